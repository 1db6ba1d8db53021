// The launcher: lists the demonstrations and starts the chosen one; given a
// set-up file, starts the demonstration it was made for with it instead.
#include "Main.h"

#include <QApplication>
#include <QRegularExpression>

#include "AppStyle.h"
#include "DesktopScale.h"
#include "FirstFrame.h"
#include "ProgramStarter.h"
#include "SetupLauncher.h"
#include "Translations.h"
#include "WindowFrame.h"

int main(int argc, char** argv) {
    // As every program does: an X desktop's DPI becomes Qt's scale.
    shell::FollowDesktopScale();
    QApplication app(argc, argv);
    menu::InitApplication(app);
    shell::UseLanguage(shell::ChosenLanguage(app.arguments()));
    // A language chosen on the command line goes on to the programs started.
    if (app.arguments().filter(QRegularExpression("^--lang(=|$)")).size() > 0)
        menu::PassLanguageOn(shell::ChosenLanguage(app.arguments()));
    // The desktop entry the program is started from.
    QApplication::setDesktopFileName("org.corvale.Corvale");
    QApplication::setApplicationVersion(QStringLiteral(CORVALE_VERSION));
    const QString setup = menu::SetupOnCommandLine(app);
    if (!setup.isEmpty()) return menu::OpenWithItsProgram(setup);
    auto* w = new menu::TMainForm;
    w->SetLetteringPercent(shell::SavedLetteringPercent());
    shell::SetIconAfterFirstFrame(*w, QStringLiteral(":/icons/corvale-menu.svg"));
    // The frame owns the window and scrolls it below its smallest size; it
    // takes the window's buttons (no maximize button) as its own.
    const Qt::WindowFlags flags = w->windowFlags();
    shell::WindowFrame frame(w);
    frame.setWindowFlags(flags);
    frame.showMaximized();
    return app.exec();
}
