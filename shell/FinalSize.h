#pragma once
// Waiting for a window's final size, and the smallest size a window allows.
// A window manager or compositor sizes a window asynchronously, some
// milliseconds after it is shown (maximized by a stacking manager, tiled by a
// tiling one); a layout made from the client size before that would use a size
// the window no longer has. The size it gives is final: a window never sets
// its own geometry against it (on Wayland a maximized or tiled window that
// did would be disconnected by the compositor).

#include <QSize>
#include <functional>

class QWidget;

namespace shell {

// Calls `ready` once `window` has its final size: at once when it is not asked
// to be maximized or already fills the work area; otherwise when the window
// manager's size has arrived and held for a moment, or after a short time-out
// (the window manager kept the size). On a platform with no window manager
// (offscreen) the window takes the work area itself. `ready` runs at most once
// and never after the window is destroyed.
void WhenSizeFinal(QWidget* window, std::function<void()> ready);

// Whether a window manager (and a display) is there: not offscreen, not the
// minimal platform. Without one a window's size is final at once and nothing
// of it reaches a screen.
bool PlatformHasWindowManager();

// Makes `client` the smallest client size of `window`, but never more than the
// screen's work area leaves for a framed window, so that a window manager can
// always maximize or tile it to the size it chooses. A window inside a
// WindowFrame keeps the whole size: the frame scrolls below it.
void SetSmallestClientSize(QWidget* window, QSize client);

// How long to wait for a window manager's size (milliseconds).
inline constexpr int kMaximizeTimeoutMs = 500;
// How long a size must hold before it counts as final (milliseconds).
inline constexpr int kSizeSettleMs = 120;

}  // namespace shell
