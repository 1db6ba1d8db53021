#pragma once
// The launcher's window: the list of demonstrations and the buttons that
// start the chosen one or end the launcher.

#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

#include "ProgramStarter.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace menu {

// Top-left corners of the three controls, relative to the panel.
struct ControlPlaces {
    QPoint Select;
    QPoint Execute;
    QPoint Exit;
};

// Centres the list in a client area of `client` pixels, puts the Run button
// 20 pixels below it at its left edge and the Exit button at its right edge,
// with integer division truncating towards zero.
ControlPlaces PlaceControls(QSize client, QSize select, int exitWidth);

// The launcher's main window, 870 x 616 as designed, opened maximized.
class TMainForm : public QWidget {
    Q_OBJECT
  public:
    explicit TMainForm(QWidget* parent = nullptr);

    // Folder of the selected demonstration relative to the current directory,
    // ending with a separator, and its program file name.
    const QString& DemoFolder() const { return demoFolder_; }
    const QString& DemoFile() const { return demoFile_; }

    // Index of the selected list item, -1 when none is.
    int ItemIndex() const;
    // The list item at `index` (0 to 12).
    QRadioButton* Item(int index) const;

    // Copies the selected row's folder and file; with no row selected, changes nothing.
    void DemoSelectClick();
    // Starts the selected program, or says why it cannot.
    void ExecuteBtnClick();
    // Ends the launcher; programs it started keep running.
    void ExitBtnClick();

    // Starts a program file in a working directory (tests put a recorder here).
    std::function<StartResult(const QString& program, const QString& workingDirectory)> Starter =
        StartDetached;
    // Shows a message to the user; by default a message box with an OK button.
    std::function<void(const QString& text)> Report;

    QWidget* Panel1;
    QGroupBox* DemoSelect;
    QPushButton* ExecuteBtn;
    QPushButton* ExitBtn;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // Enter on a list item runs it; Enter on a button presses it.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FormCreate();
    // Centres the list in the client area, with the buttons below it.
    void PlaceControlsInClient();
    void ShowMessage(const QString& text);

    QButtonGroup* items_;
    QString demoFolder_;
    QString demoFile_;
};

}  // namespace menu
