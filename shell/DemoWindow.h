#pragma once
// Base of every demonstration's main window: owns the paced loop and drives
// it from the application's idle notification once the window is shown.

#include <QWidget>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "PacedLoop.h"

class QTimer;

namespace shell {

class IdleDriver;
class LectureTools;
class QtEventPump;
class SteadyClock;
class SteppingThread;
class ThreadWaitPump;

// What a test puts in place of the real counter and event processing. While
// set, windows created afterwards use these and install no idle handler
// unless `InstallIdle` is true.
struct LoopServices {
    Clock* clock = nullptr;
    EventPump* pump = nullptr;
    bool InstallIdle = false;
};

// What a window tells the lecture tools (LectureTools.h) about itself.
struct ToolsSetup {
    QWidget* Picture = nullptr;  // the simulation picture: copied, saved, marked
    // Where the "Paused" / "1/4 speed" mark shows on it: a corner where the
    // picture draws nothing.
    Qt::Corner MarkCorner = Qt::TopRightCorner;
    QString FileName;  // default file names without suffix, e.g. "Dravik"
    // The data the window shows, as CSV text (see core/Csv.h).
    std::function<std::string()> ExportCsv;
};

class DemoWindow : public QWidget {
    Q_OBJECT
  public:
    explicit DemoWindow(QWidget* parent = nullptr);
    ~DemoWindow() override;

    PacedLoop& Loop() { return *loop_; }
    const PacedLoop& Loop() const { return *loop_; }
    // 0 until the first idle call has done its setup (also before the loop exists).
    int LoopState() const { return loop_ ? loop_->LoopState : 0; }
    // The client size the first idle call's setup saw (empty before it ran).
    QSize FirstLayoutSize() const { return firstLayoutSize_; }
    // Installs services for windows created from now on (tests); nullptr restores the real ones.
    static void UseServices(const LoopServices* services);

    // The lock of everything a tick touches. The loop holds it through each
    // tick; the window holds it while it reads or changes that state (a
    // control's handler, a description, an export). It is recursive, so a
    // handler may run inside another. Uncontended unless the loop runs on a
    // thread of its own.
    std::unique_lock<std::recursive_mutex> LockModel() const {
        return std::unique_lock<std::recursive_mutex>(modelMutex_);
    }
    // The thread the loop runs on in real use (LoopConfig::OwnThread), or null
    // when the window's own idle calls run it (and always under test services).
    const SteppingThread* Stepping() const { return stepping_.get(); }
    // Ends the loop's own thread, if it has one (a window that hides does so
    // too; showing it again starts it anew). A window with its own thread
    // calls this first in its destructor, before its model goes.
    void StopLoop();

    // The tools for teaching with the window (pause, single step, slow
    // motion, reset, copy and save the picture, export the data); see
    // LectureTools.h. Null until the window installs them.
    LectureTools* Tools() const { return tools_; }

    // Whether the simulation stands still. The shell's own pause, or a
    // program's own (which then overrides this and TogglePause).
    virtual bool IsPaused() const { return paused_; }
    // Pauses a running simulation or resumes a paused one, as the program's
    // own Pause button does where it has one.
    virtual void TogglePause() { paused_ = !paused_; }
    // Sets the shell's own pause flag (Reset clears it).
    void SetShellPaused(bool paused) { paused_ = paused; }
    // One tick taken while paused: by default the tick itself.
    virtual void SingleStep() { SimulationTick(); }
    // Puts the simulation and every control back as they were right after
    // start-up (the same random seed), running.
    virtual void ResetToStart() {}

  protected:
    // Ends window creation: reads the counter and arms the idle handler, which
    // starts calling once the window has been shown.
    void StartLoop(LoopConfig config);

    // Turns the lecture tools on (once, in the constructor, after StartLoop).
    void InstallTools(const ToolsSetup& setup);

    virtual void FirstCallSetup() = 0;
    virtual void SimulationTick() = 0;
    // Puts on screen what the ticks since the last call recorded, on the
    // window's thread: after every idle call, or, when the loop has a thread
    // of its own, about 60 times a second (kShowIntervalMs). It takes the
    // model lock only to take what the ticks left for it.
    virtual void ShowTicks() {}
    static constexpr int kShowIntervalMs = 16;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Enter presses the focused button, as Space does (buttons outside a
    // dialog leave Enter to their window).
    void keyPressEvent(QKeyEvent* event) override;
    // The tools' menu, wherever no control has a menu of its own.
    void contextMenuEvent(QContextMenuEvent* event) override;

  public:
    void setVisible(bool visible) override;

  private:
    // The tick's pictures and the tools' state mark, on the window's thread.
    void ShowOnScreen();
    // The first call on the window's thread, then the loop's own thread.
    void StartStepping();
    // Starts the thread after the first call (StartStepping).
    void StartThread();
    // StartStepping once the event loop runs out of events.
    void StartSteppingWhenIdle();

    mutable std::recursive_mutex modelMutex_;
    std::unique_ptr<SteadyClock> realClock_;
    std::unique_ptr<QtEventPump> realPump_;
    std::unique_ptr<PacedLoop> loop_;
    std::unique_ptr<IdleDriver> idle_;
    std::unique_ptr<ThreadWaitPump> threadPump_;
    std::unique_ptr<SteppingThread> stepping_;
    QTimer* showTimer_ = nullptr;
    // The first call is made and the thread waits for the next frame.
    bool threadDue_ = false;
    LectureTools* tools_ = nullptr;
    bool paused_ = false;
    bool installIdle_ = true;
    bool shownBefore_ = false;
    QSize firstLayoutSize_;
};

}  // namespace shell
