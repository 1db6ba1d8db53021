#pragma once
// Set-up files on disk: reading one for a window (every fault of the file or
// of its values as a sentence with its line) and writing the window's own.

#include <QString>
#include <optional>
#include <vector>

#include "ControlTable.h"
#include "RecordingFile.h"
#include "SetupFile.h"

namespace shell {

class DemoWindow;

struct SetupOpening {
    std::optional<Setup> Read;   // set when the file can be applied
    std::vector<int> Positions;  // the controls' positions it asks for
    QString Problem;             // otherwise what is wrong, for the user
    // A recording: what it replays after its set-up, and the controls'
    // positions it shows by tick.
    std::optional<Recording> Replay;
    std::vector<std::pair<std::int64_t, std::vector<int>>> Moves;
};

// Reads `path` as a set-up or a recording of `window` and checks every
// value against its controls (a recording's inputs are checked as its replay
// starts); nothing of the window changes.
SetupOpening ReadSetupFile(const DemoWindow& window, const QString& path);
// The set-up's text of the window as it is now.
QByteArray SetupBytes(const DemoWindow& window);

// What a reading fault means, for the user ("Line 7: ...").
QString SetupProblemText(const SetupError& error, const QString& program);
QString ControlFaultText(const ControlFault& fault, const QString& program);

// A recording's text.
QByteArray RecordingBytes(const Recording& recording);

// The file dialogs' filters: set-ups, set-ups and recordings (to open), recordings.
QString SetupFilter();
QString OpenFilter();
QString RecordingFilter();

}  // namespace shell
