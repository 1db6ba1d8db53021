#pragma once
// Application set-up and fonts of the launcher, which shares no code with
// the demonstrations.

#include <QApplication>
#include <QFont>

namespace menu {

// One widget style on every machine, and Arial mapped to the metric-compatible
// Liberation Sans.
void InitApplication(QApplication& app);

// A font by its design name and size in pixels.
QFont PixelFont(const QString& family, int pixelSize, bool bold = false);

}  // namespace menu
