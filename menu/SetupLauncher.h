#pragma once
// `corvale FILE`: a set-up file opened with the launcher starts the
// demonstration it was made for, with the file. The file is untrusted: of it
// the launcher reads only the name on its `program = <Name>` line, from its
// first 64 kB, and uses that name only to choose a row of its own table of
// demonstrations; the program started, its folder and its one argument (the
// file's absolute path) come from the table and the path, and no shell runs.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>

#include "DemoTable.h"
#include "ProgramStarter.h"

namespace menu {

// How much of a file is looked at: no set-up comes near it.
inline constexpr qint64 kSetupScanBytes = 64 * 1024;

// The name the first `program = <Name>` line of `text` gives (blanks around
// the key and the value left out; comment lines skipped), or empty.
QString ProgramNamedIn(const QByteArray& text);

// The table's row of a demonstration by its exact name, or null.
const DemoEntry* DemoNamed(const QString& name);

// Starts a program file in a folder with these arguments (tests record it).
using StartWithArguments = std::function<StartResult(
    const QString& program, const QString& workingDirectory, const QStringList& arguments)>;

// Starts the demonstration the set-up at `path` names, from its folder below
// the current directory, with the file's absolute path as its argument. On
// any fault (the file unreadable, no program named, a name the table does not
// have, the program missing or not starting) `report` gets the sentence for
// the user and the result is false.
bool StartSetupProgram(const QString& path, const StartWithArguments& start,
                       const std::function<void(const QString&)>& report);

// The launcher's command line, `corvale [FILE]` with --help and --version:
// the set-up file given, or empty. Ends the program for --help, --version and
// a wrong command line.
QString SetupOnCommandLine(const QCoreApplication& app);
// `corvale FILE`: starts the file's demonstration as above, with a message
// box (and a line on the standard error) for a fault; the exit status.
int OpenWithItsProgram(const QString& path);

}  // namespace menu
