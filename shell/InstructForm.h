#pragma once
// The Instructions window: a read-only rich-text view of the program's
// ":/INSTRUCT" document, placed over the lower middle of the work area.

#include <QDialog>

class QTextBrowser;

namespace shell {

class TInstructForm : public QDialog {
    Q_OBJECT
  public:
    explicit TInstructForm(QWidget* parent);

    // Loads ":/INSTRUCT" (HTML when it starts with '<', otherwise Markdown).
    // Returns false and leaves the view empty when the resource is missing.
    bool LoadInstructions();
    // Shows the window without making it modal, or brings it forward.
    void ShowInstructions();

    // Width 2/3 and height 1/3 of the work area, centred, top at its middle.
    static QRect Placement(const QRect& workArea);

    QTextBrowser* InstructMemo = nullptr;
};

}  // namespace shell
