#pragma once
// Waiting in a desktop test for what it needs (a window on the screen, a
// frame drawn, a step taken) with a generous time-out as a safety net
// (testsupport::kGiveUpMs; testsupport::RunEventsUntil waits for any condition).

#include <functional>

#include "TestSupport.h"

class QWidget;
class QWindow;

namespace shell {
class DemoWindow;
}

namespace desktoptest {

// Polls `done` every `everyMs` without an event loop (before the
// application, or while it waits on a server) until it holds, `running`
// stops holding, or testsupport::kGiveUpMs pass; returns `done()`.
bool PollUntil(const std::function<bool()>& done, const std::function<bool()>& running,
               int everyMs);

// Has `window` draw `frames` frames, one after the other, and calls `then`
// once the display server has taken them all. Each frame is asked for
// through the window (QWindow::requestUpdate), which repaints all of it when
// the request comes. A Wayland compositor lets the next request come only
// once it has taken the frame committed before: a window that it
// disconnected for a frame (one of a size against the state it configured)
// never gets there. An X server lets it come at once, and handles what the
// frame put on the screen before anything this process asks it later (a
// screenshot).
void AfterFramesTaken(QWindow& window, int frames, std::function<void()> then);

// Runs the event loop until `window` is on the screen and has drawn what it
// shows now there; false when it has not after testsupport::kGiveUpMs.
bool RunUntilDrawn(QWidget& window);

// Runs the event loop until the demonstration has taken at least `ticks`
// more steps; false when it has not after testsupport::kGiveUpMs.
bool RunTicks(shell::DemoWindow& window, int ticks);

}  // namespace desktoptest
