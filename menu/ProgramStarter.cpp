#include "ProgramStarter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace menu {

namespace {
// The language the launcher was told to speak with --lang, handed on.
QString g_languageOption;
}  // namespace

void PassLanguageOn(const QString& language) {
    g_languageOption = language;
}

bool ProgramFileExists(const QString& path) {
    return QFileInfo(path).isFile();
}

StartResult StartDetached(const QString& program, const QString& workingDirectory) {
    return StartDetachedWith(program, workingDirectory, {});
}

StartResult StartDetachedWith(const QString& program, const QString& workingDirectory,
                              const QStringList& arguments) {
    // The child changes to its working directory before it runs the program,
    // so a relative program path would be looked up from there: hand over
    // absolute paths, worked out from the launcher's current directory.
    QProcess process;
    process.setProgram(QFileInfo(program).absoluteFilePath());
    QStringList handedOn = arguments;
    if (!g_languageOption.isEmpty()) handedOn = QStringList{"--lang", g_languageOption} + arguments;
    process.setArguments(handedOn);
    process.setWorkingDirectory(QDir(workingDirectory).absolutePath());
    if (process.startDetached()) return {true, {}};
    return {false, process.errorString()};
}

}  // namespace menu
