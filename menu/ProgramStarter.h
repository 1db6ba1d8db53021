#pragma once
// Starting a demonstration's program as an independent process.

#include <QString>
#include <QStringList>

namespace menu {

// Every program started from now on is given `language` with --lang (the
// launcher's own --lang; empty: the programs follow the desktop as it does).
void PassLanguageOn(const QString& language);

// What became of an attempt to start a program; `Reason` says why it failed.
struct StartResult {
    bool Started = false;
    QString Reason;
};

// True when `path` names an existing file (a folder of that name does not count).
bool ProgramFileExists(const QString& path);

// Starts the program file at `program` with `workingDirectory` as its current
// directory, with no arguments and no shell in between, and lets it run on
// its own: nothing of the process is kept. Both paths may be relative to the
// current directory.
StartResult StartDetached(const QString& program, const QString& workingDirectory);
// The same with these arguments, handed to the program as they are.
StartResult StartDetachedWith(const QString& program, const QString& workingDirectory,
                              const QStringList& arguments);

}  // namespace menu
