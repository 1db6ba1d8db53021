#pragma once
// Writing a file so that it is never left half written: the bytes go into a
// temporary file beside the target, which is renamed over it only once
// everything is on disk. A failure leaves the old file as it was.

#include <QByteArray>
#include <QString>

class QWidget;

namespace shell {

// Writes `bytes` to `path` in one piece; returns an empty string on success
// or, on failure, what went wrong (the old file, if any, is untouched and no
// temporary file is left behind).
QString WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Says in a message box above `window` that `path` could not be saved and
// why. The box does not block: the simulation goes on behind it.
void ShowSaveFailure(QWidget* window, const QString& path, const QString& reason);

// The folder the save and open dialogs start in: where the last file went,
// at first the user's documents.
QString& LastSaveFolder();

}  // namespace shell
