/*
 * Turns a set-up file given on the command line into a running demonstration. SetupOnCommandLine
 * yields the path, and OpenWithItsProgram hands it to StartSetupProgram together with the real
 * starter and a reporter. That function reads the head of the file, takes a name from it with
 * ProgramNamedIn and finds the table row with DemoNamed. Its checks run in order, and the first
 * that fails reports one sentence and returns false, so the starter is reached only once the
 * program file has been found.
 */
#include "SetupLauncher.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>

namespace menu {

namespace {

QByteArray Trimmed(const QByteArray& text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    // `end` is one past the last byte kept. In a text of blanks only, `first` runs up to `end` and
    // the result is empty.
    qsizetype first = 0, end = text.size();
    while (first < end && blank(text[first])) ++first;
    while (end > first && blank(text[end - 1])) --end;
    return text.mid(first, end - first);
}

}  // namespace

QString ProgramNamedIn(const QByteArray& text) {
    // Skips a UTF-8 byte order mark, which would otherwise stick to the key of the first line and
    // keep it from matching.
    qsizetype start = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0) end = text.size();
        const QByteArray line = Trimmed(text.mid(start, end - start));
        // A last line without a newline has `end` at the size, so this passes it and ends the
        // loop.
        start = end + 1;
        if (line.isEmpty() || line.front() == '#') continue;
        const qsizetype equals = line.indexOf('=');
        // For "program = Virmond" `equals` is 8: the left part trims to "program", the rest to
        // "Virmond". The key must match in case too.
        if (equals < 0 || Trimmed(line.left(equals)) != "program") continue;
        // The first such line decides, even when its value is empty; a further '=' stays part of
        // the value.
        return QString::fromUtf8(Trimmed(line.mid(equals + 1)));
    }
    return {};
}

const DemoEntry* DemoNamed(const QString& name) {
    for (const DemoEntry& entry : Demos)
        if (name == QLatin1String(entry.Name)) return &entry;
    return nullptr;
}

bool StartSetupProgram(const QString& path, const StartWithArguments& start,
                       const std::function<void(const QString&)>& report) {
    const QFileInfo info(path);
    const QString file = info.fileName();
    // A path that does not exist passes here and fails at open() below, which supplies the
    // system's reason.
    if (info.isDir() || (info.exists() && !info.isFile())) {
        // Opening a pipe would wait for a writer for ever.
        report(
            info.isDir()
                ? QCoreApplication::translate("menu", "Cannot open %1: it is a folder.").arg(path)
                : QCoreApplication::translate(
                      "menu", "Cannot open %1: it is not a file but a device or a pipe.")
                      .arg(path));
        return false;
    }
    QFile setup(path);
    if (!setup.open(QIODevice::ReadOnly)) {
        //: %1 the file, %2 the system's reason
        report(QCoreApplication::translate("menu", "Cannot open %1: %2.")
                   .arg(path, setup.errorString()));
        return false;
    }
    // A failed read gives no bytes and so ends as a file that names no program.
    const QString name = ProgramNamedIn(setup.read(kSetupScanBytes));
    if (name.isEmpty()) {
        report(QCoreApplication::translate(
                   "menu",
                   "%1 is not a Corvale set-up: it names no program (a line \"program = "
                   "<name>\").")
                   .arg(file));
        return false;
    }
    const DemoEntry* demo = DemoNamed(name);
    if (!demo) {
        // (However long the line, the message shows its start.)
        const QString shown = name.size() > 64 ? name.left(64) + QStringLiteral("...") : name;
        report(QCoreApplication::translate(
                   "menu", "%1 is a set-up of \"%2\", which is not one of the demonstrations.")
                   .arg(file, shown));
        return false;
    }
    const QString demoName = QString::fromLatin1(demo->Name);
    const QString folder = FolderOf(*demo);
    // Plain joining relies on the folder ending with a separator.
    const QString program = folder + FileOf(*demo);
    if (!ProgramFileExists(program)) {
        report(QCoreApplication::translate("menu", "%1 is a set-up of %2, but %2 cannot be found.")
                   .arg(file, demoName));
        return false;
    }
    // The program runs in its own folder, where a relative path to the set-up would point
    // elsewhere.
    const StartResult result = start(program, folder, {info.absoluteFilePath()});
    if (!result.Started) {
        //: %1 the program, %2 the system's reason
        report(QCoreApplication::translate("menu", "Cannot start %1 (%2).")
                   .arg(demoName, result.Reason));
        return false;
    }
    return true;
}

QString SetupOnCommandLine(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "menu",
        "Lists the Corvale demonstrations and starts the one chosen; with a set-up file, "
        "starts the demonstration the file was made for and opens it there."));
    parser.addHelpOption();
    parser.addVersionOption();
    // Declared so that the parser accepts --lang and lists it in the help; its value is not read
    // here.
    parser.addOption(
        QCommandLineOption(QStringLiteral("lang"),
                           QCoreApplication::translate(
                               "shell",
                               "The language to speak (de, es, fr, pt_BR, zh_CN, en), in place "
                               "of the desktop's."),
                           QCoreApplication::translate("shell", "language")));
    parser.addPositionalArgument(
        //: --help: the name of the command line's one argument
        QCoreApplication::translate("menu", "file"),
        QCoreApplication::translate(
            "menu", "A set-up (.corvale) or recording (.corvale-recording) to open."),
        //: --help: the argument on the usage line (the brackets: it may be left out)
        QCoreApplication::translate("menu", "[file]"));
    // Ends the process itself for --help, --version and unknown options.
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate("menu", "One set-up file at most.")));
        // Does not return: it prints the help and exits with status 2.
        parser.showHelp(2);
    }
    return files.isEmpty() ? QString() : files.front();
}

int OpenWithItsProgram(const QString& path) {
    const auto report = [](const QString& text) {
        std::fprintf(stderr, "corvale: %s\n", qPrintable(text));
        // Plain text: the message holds words of the file.
        QMessageBox box(QMessageBox::Warning,
                        QCoreApplication::translate("menu", "Corvale Demonstrations"), text,
                        QMessageBox::Ok);
        box.setObjectName("SetupNotStarted");
        box.setTextFormat(Qt::PlainText);
        // Waits until the user closes the box, so the exit status follows only then.
        box.exec();
    };
    return StartSetupProgram(path, StartDetachedWith, report) ? 0 : 1;
}

}  // namespace menu
