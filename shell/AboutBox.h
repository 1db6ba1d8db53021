#pragma once
// The About window of a demonstration: a fixed 400 x 211 dialog with the
// program's title, file name, version, date and credits. Closed by its frame.

#include <QDialog>
#include <QString>

class QLabel;

namespace shell {

struct AboutInfo {
    QString Title;    // e.g. "Morrowfen Demonstration"
    QString Program;  // the program's file name
    QString Version;
    QString Date;
};

class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    TAboutBox(const AboutInfo& info, QWidget* parent);

    // Shows the window modally, centred on its main window. The simulation
    // keeps stepping meanwhile (the idle handler runs inside its loop).
    // Shows the box modally, centred on its main window. Asked again while
    // it is still running (a click that came in the moment Escape closed it,
    // before its event loop returned), it opens again once that loop is done.
    void ShowCentred();

    QLabel* TitleLabel = nullptr;
    QLabel* ProgramValue = nullptr;
    QLabel* VersionValue = nullptr;
    QLabel* DateValue = nullptr;

    static QString CreditsText();

  private:
    bool running_ = false;
    bool again_ = false;
};

}  // namespace shell
