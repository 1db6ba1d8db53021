#pragma once
// Base of every demonstration's main window: owns the paced loop and drives
// it from the application's idle notification once the window is shown.

#include <QWidget>
#include <memory>

#include "PacedLoop.h"

namespace shell {

class IdleDriver;
class QtEventPump;
class SteadyClock;

// What a test puts in place of the real counter and event processing. While
// set, windows created afterwards use these and install no idle handler
// unless `InstallIdle` is true.
struct LoopServices {
    Clock* clock = nullptr;
    EventPump* pump = nullptr;
    bool InstallIdle = false;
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

  protected:
    // Ends window creation: reads the counter and arms the idle handler, which
    // starts calling once the window has been shown.
    void StartLoop(LoopConfig config);

    virtual void FirstCallSetup() = 0;
    virtual void SimulationTick() = 0;
    virtual bool IsPaused() const { return false; }

    void showEvent(QShowEvent* event) override;
    // Enter presses the focused button, as Space does (buttons outside a
    // dialog leave Enter to their window).
    void keyPressEvent(QKeyEvent* event) override;

  public:
    void setVisible(bool visible) override;

  private:
    std::unique_ptr<SteadyClock> realClock_;
    std::unique_ptr<QtEventPump> realPump_;
    std::unique_ptr<PacedLoop> loop_;
    std::unique_ptr<IdleDriver> idle_;
    bool installIdle_ = true;
    bool shownBefore_ = false;
    QSize firstLayoutSize_;
};

}  // namespace shell
