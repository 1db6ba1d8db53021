/*
 * Runs one demonstration from its command line to its exit status. The application object and the
 * language come first, since the command line's own texts are translated as the parser is built.
 * Only a command line that parses gets a window, which is set up, handed to its frame and shown
 * before the event loop starts.
 */
#include "ProgramMain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

#include "DesktopScale.h"
#include "FirstFrame.h"
#include "Translations.h"
#include "Version.h"
#include "Widgets.h"
#include "WindowFrame.h"

namespace shell {

int RunDemo(int argc, char** argv, const DemoProgram& program) {
    FollowDesktopScale();
    QApplication app(argc, argv);
    InitApplication(app);
    // Taken from the arguments before the parser exists, so that --help and the error below
    // already speak the chosen language.
    UseLanguage(ChosenLanguage(app.arguments()));
    const QString name = QString::fromUtf8(program.Name);
    // The desktop entry the program is started from, and the application's
    // own title (task bar and window class), set before any window.
    QApplication::setDesktopFileName(QStringLiteral("org.corvale.Corvale.") + name);
    QApplication::setApplicationName(name);
    QApplication::setApplicationVersion(QStringLiteral(CORVALE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QApplication::translate("shell", "%1, a demonstration of negative-feedback control.")
            .arg(name));
    parser.addHelpOption();
    parser.addVersionOption();
    // Declared so that process() accepts it and --help lists it; the language itself was set
    // above.
    parser.addOption(QCommandLineOption(
        QStringLiteral("lang"),
        QApplication::translate("shell",
                                "The language to speak (de, es, fr, pt_BR, zh_CN, en), in place of "
                                "the desktop's."),
        QApplication::translate("shell", "language")));
    parser.addPositionalArgument(
        QApplication::translate("shell", "set-up"),
        QApplication::translate(
            "shell",
            "A set-up (.corvale) or a recording to replay (.corvale-recording) to open at start."),
        QApplication::translate("shell", "[set-up]"));
    // Ends the process itself on --help, --version or an unknown option, before any window is
    // made.
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(
            stderr, "%s\n",
            qPrintable(QApplication::translate("shell", "%1: one set-up at most.").arg(name)));
        // Exits with status 2 and does not return, so below this `files` holds one name or none.
        parser.showHelp(2);
    }

    DemoWindow* window = program.MakeWindow().release();
    SetIconAfterFirstFrame(
        *window, QStringLiteral(":/icons/corvale-%1.svg").arg(QString::fromUtf8(program.Folder)));
    if (!files.isEmpty()) window->OpenSetupAtStart(QFileInfo(files.front()).absoluteFilePath());
    window->SetLetteringPercent(SavedLetteringPercent());
    // The frame owns the window and scrolls it below its smallest size.
    WindowFrame frame(window);
    window->ShowAtStart();
    // On return the frame, declared after `app`, is destroyed first, so the window goes while the
    // application still exists.
    return app.exec();
}

}  // namespace shell
