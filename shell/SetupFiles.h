#pragma once
// Set-up files on disk: reading one for a window (every fault of the file or
// of its values as a sentence with its line) and writing the window's own.

#include <QString>
#include <optional>
#include <vector>

#include "ControlTable.h"
#include "SetupFile.h"

namespace shell {

class DemoWindow;

struct SetupOpening {
    std::optional<Setup> Read;   // set when the file can be applied
    std::vector<int> Positions;  // the controls' positions it asks for
    QString Problem;             // otherwise what is wrong, for the user
};

// Reads `path` as a set-up of `window` and checks every value against its
// controls; nothing of the window changes.
SetupOpening ReadSetupFile(const DemoWindow& window, const QString& path);
// The set-up's text of the window as it is now.
QByteArray SetupBytes(const DemoWindow& window);

// What a reading fault means, for the user ("Line 7: ...").
QString SetupProblemText(const SetupError& error, const QString& program);
QString ControlFaultText(const ControlFault& fault, const QString& program);

// The file dialogs' filter for set-ups.
QString SetupFilter();

}  // namespace shell
