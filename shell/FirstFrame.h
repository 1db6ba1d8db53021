// Work that can wait until a window has shown a frame.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace shell {

// Calls `then` once `window` has painted its next frame, on the following turn
// of the event loop (after the frame has gone to the screen), or after
// `latestMs` if no frame comes first: a window shown minimized paints none.
// Nothing is called once the window is gone.
void AfterNextFrame(QWidget& window, std::function<void()> then, int latestMs = 250);

// Gives the program's windows the icon at `iconPath` once `window` has shown
// its first frame. Reading and rendering the icon (an SVG, through Qt's icon
// plugin and its library) is then no longer on the way to that frame; the
// title bar and task bar show it a moment later.
void SetIconAfterFirstFrame(QWidget& window, const QString& iconPath);

}  // namespace shell
