#pragma once
// Application set-up and fonts of the launcher.

#include <QApplication>
#include <QFont>

namespace menu {

// Right after making the application: the session bus connection begun early
// (shell::ConnectSessionBusEarly), one widget style on every machine with the
// suite's focus frame, and Arial mapped to the metric-compatible Liberation Sans.
void InitApplication(QApplication& app);

// A font by its design name and size in pixels.
QFont PixelFont(const QString& family, int pixelSize, bool bold = false);

}  // namespace menu
