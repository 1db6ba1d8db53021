#pragma once
// Base of every demonstration's main window: owns the paced loop and drives
// it from the application's idle notification once the window is shown.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "AboutBox.h"
#include "ControlTable.h"
#include "InstructForm.h"
#include "Later.h"
#include "PacedLoop.h"
#include "Timeline.h"

class QPushButton;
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

// The buttons every demonstration has (each may be missing).
struct ProgramButtons {
    QPushButton* About = nullptr;
    AboutInfo Info;  // what the About box says
    QPushButton* Instructions = nullptr;
    bool InstructionsModal = false;  // shown modally (else modeless, brought forward)
    QPushButton* Exit = nullptr;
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
    // idle call; the shell's own pieces (the lecture tools) and tests hold it
    // to act between two ticks. A program's window never takes it: its
    // handlers post to its input mailbox, its pictures come through a frame
    // mailbox, and what else it reads it copies with `CopyBetweenTicks`.
    std::unique_lock<std::recursive_mutex> LockModel() const {
        return std::unique_lock<std::recursive_mutex>(modelMutex_);
    }
    // A copy of `state` (the model, or a part of it) made between two ticks,
    // for a description or an export to read at leisure.
    template <typename State>
    State CopyBetweenTicks(const State& state) const {
        auto lock = LockModel();
        return state;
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
    // start-up (the same random seed), running: Restart, then every control
    // of the table to its start. A program extends it only for what the
    // table does not cover (a picture cleared, a window of its own reset).
    virtual void ResetToStart();

    // Every control of the window (ControlTable.h): reset, set-ups and
    // recordings read and move them through it.
    ControlTable& Controls() { return controls_; }
    const ControlTable& Controls() const { return controls_; }
    // The random seed the simulation started from (at start-up, a reset, a set-up).
    std::uint32_t Seed() const { return seed_; }
    // A seed from the clock, for a program whose every run differs.
    static std::uint32_t ClockSeed();
    // The program's name as set-ups name it ("Dravik").
    QString ProgramName() const { return programName_; }

    // The About box and the Instructions window, made at their first use.
    Later<TAboutBox> AboutBox;
    Later<TInstructForm> InstructForm;
    // Wires About (the About box, modal, centred), Instructions (its window)
    // and Exit (closes the window and ends the program), in the constructor.
    void UseProgramButtons(const ProgramButtons& buttons);

    // Hands the model what the controls posted, now, between two ticks, as
    // the next idle call would (tests, and the shell before it reads the model).
    void TakeInputsNow() {
        auto lock = LockModel();
        TakeInputs();
    }

    // For tests: "" when this window's model equals `other`'s (a window of
    // the same program), else the first field that differs (FirstDifference.h).
    virtual std::string ModelDifference(const DemoWindow& other) const;

    // Starts the simulation afresh from `seed`, as at start-up: the program
    // puts the controls that show model state (a toggle's caption) back to
    // their start without posting anything, forgets what its pictures show,
    // and posts the restart to its input mailbox. Reset and set-ups then move
    // the controls, which post their inputs after it.
    virtual void Restart(std::uint32_t seed);

    // Applies a set-up read and checked: a fresh start from its seed, every
    // control moved to its position as if the user had moved it, its speed
    // and pause. `positions` come from Controls().PositionsFor(setup).
    void ApplySetup(const Setup& setup, const std::vector<int>& positions);
    // The set-up of the window as it is now (its seed is the seed it started from).
    Setup CurrentSetup() const;
    // Opens a set-up file once the first call has laid the window out (the
    // program's command-line argument); a bad file shows its message then.
    void OpenSetupAtStart(const QString& path);
    // The program's run through time (Timeline.h): going back, recording,
    // replay. Null for a window that has none.
    TimelineControl* Timeline() const { return timeline_; }
    // Puts the window in the state after `ticks` ticks (clamped to what is
    // kept): the model, every picture (ShowModelState) and every control.
    // Between two ticks; the loop keeps its pause.
    void GoBackTo(std::int64_t ticks);
    // Moves each control whose position differs to its position in
    // `positions` (the table's order), as a user would.
    void MoveControlsTo(const std::vector<int>& positions);

    // How the program's main() shows the window (or the frame it is in):
    // maximized (a window that maximizes itself in its first call shows normally).
    virtual void ShowAtStart() { window()->showMaximized(); }

    // The scale the window's design is drawn at (DesignScale.h): the screen's
    // fit times the lettering size.
    double DesignScale() const { return fitScale_ * lettering_ / 100.0; }
    int LetteringPercent() const { return lettering_; }
    // Draws the whole design, its dialogs and the tools at another lettering
    // size (one of kLetteringSizes; others are taken to the nearest), now:
    // the window lays out again, and its pictures are drawn from the model.
    void SetLetteringPercent(int percent);
    // Full screen on or off (F11; Escape leaves it too).
    void ToggleFullScreen();
    // A dialog of the window (made after it) drawn at the window's scale, now
    // and whenever the lettering size changes; its own size too unless it is
    // sized from the screen (`sizeDialog` false).
    void UseDesignScaleFor(QWidget* dialog, bool sizeDialog = true);

  protected:
    // In the constructor, once every control is made, in place of the
    // design's own sizes: the design is drawn at `fit` times the lettering
    // size from then on.
    void UseDesignScale(double fit);
    // The design was drawn at a new scale (the lettering size changed),
    // between two ticks: the program reads again what it keeps of the scaled
    // controls' sizes, lays the window out for its size (its pictures too)
    // and sets its smallest client size. The shell then draws every picture
    // from the model (ShowModelState).
    virtual void DesignScaleChanged() {}

    // The program's timeline, given once in the constructor: its ticks are
    // counted and logged from then on, and the tools offer going back,
    // recording and replay.
    void UseTimeline(TimelineControl& timeline) { timeline_ = &timeline; }
    // Redraws every picture, box and graph, and every control that shows
    // model state (a toggle's caption), from the model as it is now: after
    // the model was put back to an earlier moment, on the window's thread,
    // between two ticks. The window then shows exactly what it showed at
    // that moment. A toggle's row (ControlTable) reads what this shows.
    virtual void ShowModelState() {}

    // Ends window creation: reads the counter and arms the idle handler, which
    // starts calling once the window has been shown.
    void StartLoop(LoopConfig config);

    // Turns the lecture tools on (once, in the constructor, after StartLoop).
    void InstallTools(const ToolsSetup& setup);

    // The program's name for set-ups and default file names, and the seed
    // of its first start (a program without randomness keeps 0). In the
    // constructor, before StartLoop.
    void SetProgram(const QString& name, std::uint32_t seed) {
        programName_ = name;
        seed_ = seed;
    }

    virtual void FirstCallSetup() = 0;
    virtual void SimulationTick() = 0;
    // Hands the model what the controls posted (the input mailbox's
    // delivery), at the start of every idle call after the first, paused or
    // not, on the thread that steps the model and before its tick.
    virtual void TakeInputs() {}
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
    // Replays' control moves, the controls as shown, a replay's end.
    void FollowTimeline();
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
    TimelineControl* timeline_ = nullptr;
    ControlTable controls_;
    QString programName_;
    std::uint32_t seed_ = 0;
    QString setupAtStart_;
    bool paused_ = false;
    bool installIdle_ = true;
    bool shownBefore_ = false;
    QSize firstLayoutSize_;
    double fitScale_ = 1.0;
    int lettering_ = 100;
    std::vector<std::pair<QPointer<QWidget>, bool>> dialogs_;
};

}  // namespace shell
