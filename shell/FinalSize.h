#pragma once
// Waiting for a window's final size. A window manager maximizes a window
// asynchronously, some milliseconds after it is shown; a layout made from
// the client size before that would use a size the window no longer has.

#include <functional>

class QWidget;

namespace shell {

// What to do when no window manager maximizes the window in time.
enum class NoMaximize {
    TakeWorkArea,  // set the window's geometry to the screen's work area itself
    KeepSize,      // leave the window as it is
};

// Calls `ready` once `window` has its final size: at once when it is not asked
// to be maximized, already fills the work area, or runs on a platform with no
// window manager (offscreen); otherwise when the window manager's maximize
// arrives, or after a short time-out (see `NoMaximize`). `ready` runs at most
// once and never after the window is destroyed.
void WhenSizeFinal(QWidget* window, std::function<void()> ready, NoMaximize fallback);

// How long to wait for a window manager's maximize (milliseconds).
inline constexpr int kMaximizeTimeoutMs = 500;

}  // namespace shell
