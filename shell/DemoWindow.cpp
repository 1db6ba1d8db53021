#include "DemoWindow.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <chrono>
#include <utility>

#include "DesignScale.h"
#include "FinalSize.h"
#include "FirstFrame.h"
#include "LectureTools.h"
#include "Modal.h"
#include "QtLoopServices.h"
#include "SteppingThread.h"
#include "WindowFrame.h"

namespace shell {

namespace {
const LoopServices* g_services = nullptr;
}

void DemoWindow::UseServices(const LoopServices* services) {
    g_services = services;
}

DemoWindow::DemoWindow(QWidget* parent) : QWidget(parent) {}

DemoWindow::~DemoWindow() {
    StopLoop();
    if (idle_) idle_->Uninstall();
}

void DemoWindow::StartLoop(LoopConfig config) {
    Clock* clock = nullptr;
    EventPump* pump = nullptr;
    QtEventPump* qtPump = nullptr;
    if (g_services) {
        clock = g_services->clock;
        pump = g_services->pump;
        installIdle_ = g_services->InstallIdle;
    }
    if (!clock) {
        realClock_ = std::make_unique<SteadyClock>();
        clock = realClock_.get();
    }
    // Test services keep every call on the window's thread, so tests step
    // the window as they always have.
    const bool ownThread = config.OwnThread && !g_services;
    if (ownThread) {
        threadPump_ = std::make_unique<ThreadWaitPump>(*clock);
        pump = threadPump_.get();
    } else if (!pump) {
        realPump_ = std::make_unique<QtEventPump>(*clock);
        pump = realPump_.get();
        qtPump = realPump_.get();
    }
    loop_ = std::make_unique<PacedLoop>(config, *clock, *pump);
    loop_->SetModelLock(&modelMutex_);
    loop_->FirstCallSetup = [this] {
        firstLayoutSize_ = size();
        FirstCallSetup();
        if (!setupAtStart_.isEmpty()) {
            // Opened after this call, once the window's first layout is done.
            const QString path = std::exchange(setupAtStart_, QString());
            QTimer::singleShot(0, this, [this, path] {
                if (tools_) tools_->OpenSetupFrom(path);
            });
        }
    };
    loop_->BeforeEachCall = [this] { TakeInputs(); };
    // The timeline counts every tick; one taken from a moment gone back to
    // drops what came after it. A replay's end holds the ticks until the
    // window has said how it ended.
    loop_->SimulationTick = [this] {
        if (timeline_) timeline_->BeforeTick();
        SimulationTick();
        if (timeline_) timeline_->Ticked();
    };
    loop_->IsPaused = [this] { return IsPaused() || (timeline_ && timeline_->HoldsTicks()); };
    loop_->SingleStep = [this] {
        if (timeline_) timeline_->BeforeTick();
        SingleStep();
        if (timeline_) timeline_->Ticked();
    };
    if (ownThread) {
        stepping_ =
            std::make_unique<SteppingThread>(*loop_, *threadPump_, modelMutex_, config.RealTime);
        showTimer_ = new QTimer(this);
        showTimer_->setInterval(kShowIntervalMs);
        connect(showTimer_, &QTimer::timeout, this, &DemoWindow::ShowOnScreen);
    } else {
        loop_->AfterEachCall = [this] { ShowOnScreen(); };
        idle_ = std::make_unique<IdleDriver>(*loop_, qtPump);
    }
}

void DemoWindow::ShowOnScreen() {
    ShowTicks();
    if (timeline_) FollowTimeline();
    if (tools_) tools_->ShowState();
}

void DemoWindow::FollowTimeline() {
    auto lock = LockModel();
    if (auto move = timeline_->TakeReplayMove()) MoveControlsTo(*move);
    timeline_->ControlsShown(controls_.Positions());
    const ReplayEnd end = timeline_->TakeReplayEnd();
    if (end != ReplayEnd::Running) {
        if (!IsPaused()) TogglePause();
        if (tools_) tools_->ReplayEnded(end == ReplayEnd::Matched);
    }
}

void DemoWindow::GoBackTo(std::int64_t ticks) {
    if (!timeline_) return;
    auto lock = LockModel();
    timeline_->GoTo(ticks);
    ShowModelState();
    if (const std::vector<int>* shown = timeline_->ControlsAt(timeline_->Now()))
        MoveControlsTo(*shown);
    // The controls just posted what the moment had; the mailbox holds
    // exactly its inputs, so going on from here changes nothing.
    timeline_->SettleMailbox();
    timeline_->ControlsShown(controls_.Positions());
    if (tools_) tools_->ShowState();
}

void DemoWindow::MoveControlsTo(const std::vector<int>& positions) {
    const auto& rows = controls_.Rows();
    for (std::size_t i = 0; i < rows.size() && i < positions.size(); ++i)
        if (rows[i].Position() != positions[i]) rows[i].MoveTo(positions[i]);
}

void DemoWindow::StartStepping() {
    if (stepping_->Running() || threadDue_) return;
    {
        auto lock = LockModel();
        if (loop_->LoopState == 0) {
            loop_->FirstCallSetup();
            loop_->LoopState = 1;
        }
    }
    ShowOnScreen();
    // The thread starts once the frame the first call laid out is on the
    // screen: a thread ticking thousands of times a second would otherwise
    // share the processor with that first paint and the display server.
    // Without a window manager (offscreen) there is no display to wait for.
    if (!PlatformHasWindowManager()) return StartThread();
    threadDue_ = true;
    AfterNextFrame(*this, [this] {
        threadDue_ = false;
        if (isVisible()) StartThread();
    });
}

void DemoWindow::StartThread() {
    if (stepping_->Running()) return;
    {
        auto lock = LockModel();
        // The schedule starts now: the thread's first wait ends a period later.
        loop_->LastTick = realClock_->Now();
    }
    stepping_->Start();
    showTimer_->start();
}

void DemoWindow::StartSteppingWhenIdle() {
    // As a window's own first idle call: once the event loop has run out of
    // events, so that a size the window manager has just sent is handled
    // before the first call lays the window out.
    // Without a window manager (offscreen) the size is final at once.
    auto* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || !PlatformHasWindowManager()) return StartStepping();
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(
        dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
        [this, once, dispatcher] {
            disconnect(*once);
            StartStepping();
            dispatcher->wakeUp();  // the first call may have posted events
        },
        Qt::DirectConnection);
    dispatcher->wakeUp();
}

std::uint32_t DemoWindow::ClockSeed() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(now ^ (now >> 32));
}

void DemoWindow::Restart(std::uint32_t) {}

std::string DemoWindow::ModelDifference(const DemoWindow&) const {
    return "this program does not compare its model";
}

void DemoWindow::UseDesignScale(double fit) {
    fitScale_ = fit;
    ScaleDesign(this, DesignScale());
}

void DemoWindow::UseDesignScaleFor(QWidget* dialog, bool sizeDialog) {
    ScaleDesign(dialog, DesignScale(), sizeDialog);
    dialogs_.emplace_back(dialog, sizeDialog);
}

void DemoWindow::SetLetteringPercent(int percent) {
    const int nearest = NearestLetteringSize(percent);
    if (nearest == lettering_) return;
    lettering_ = nearest;
    const double scale = DesignScale();
    // Before the window is first shown its own size is the design's too.
    ScaleDesign(this, scale, /*sizeForm=*/!shownBefore_);
    for (const auto& [dialog, sizeDialog] : dialogs_)
        if (dialog) ScaleDesign(dialog, scale, sizeDialog);
    DesignScaleChanged();
    if (tools_) tools_->DesignScaled();
    if (LoopState() == 1) {
        auto lock = LockModel();
        ShowModelState();
    }
    update();
}

void DemoWindow::ToggleFullScreen() {
    QWidget* shown = window();
    shown->setWindowState(shown->windowState() ^ Qt::WindowFullScreen);
}

void DemoWindow::UseProgramButtons(const ProgramButtons& buttons) {
    if (buttons.About) {
        const AboutInfo info = buttons.Info;
        AboutBox.MakeWith([this, info] {
            auto* box = new TAboutBox(info, this);
            UseDesignScaleFor(box);
            return box;
        });
        connect(buttons.About, &QPushButton::clicked, this, [this] { AboutBox->ShowCentred(); });
    }
    if (buttons.Instructions) {
        InstructForm.MakeWith([this] {
            auto* form = new TInstructForm(this);
            UseDesignScaleFor(form, /*sizeDialog=*/false);
            return form;
        });
        const bool modal = buttons.InstructionsModal;
        connect(buttons.Instructions, &QPushButton::clicked, this, [this, modal] {
            if (modal)
                ExecAboveAll(*InstructForm);
            else
                InstructForm->ShowInstructions();
        });
    }
    if (buttons.Exit) {
        connect(buttons.Exit, &QPushButton::clicked, this, [this] {
            window()->close();
            QCoreApplication::quit();
        });
    }
}

void DemoWindow::ResetToStart() {
    Restart(seed_);
    controls_.MoveAllToStart();
}

void DemoWindow::ApplySetup(const Setup& setup, const std::vector<int>& positions) {
    auto lock = LockModel();
    seed_ = setup.Seed;
    if (loop_) loop_->DropStepRequests();
    Restart(seed_);
    controls_.MoveTo(positions);
    if (IsPaused() != setup.Paused) TogglePause();
    if (loop_) loop_->SetSlowMotion(setup.SlowMotion);
    if (tools_) tools_->ShowState();
}

Setup DemoWindow::CurrentSetup() const {
    Setup setup;
    setup.Program = programName_.toStdString();
    setup.Seed = seed_;
    setup.SlowMotion = loop_ ? loop_->SlowMotion() : 1;
    setup.Paused = IsPaused();
    setup.Controls = controls_.Values();
    return setup;
}

void DemoWindow::OpenSetupAtStart(const QString& path) {
    setupAtStart_ = path;
}

void DemoWindow::StopLoop() {
    if (!stepping_ || !stepping_->Running()) return;
    stepping_->Stop();
    showTimer_->stop();
    // What the last ticks recorded reaches the pictures too.
    ShowOnScreen();
}

void DemoWindow::setVisible(bool visible) {
    if (visible && !shownBefore_ && isWindow()) PlaceForFirstShow(this);
    QWidget::setVisible(visible);
}

void DemoWindow::InstallTools(const ToolsSetup& setup) {
    if (tools_ || !loop_) return;
    tools_ = new LectureTools(this, *loop_, setup);
}

void DemoWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (!tools_) {
        QWidget::contextMenuEvent(event);
        return;
    }
    tools_->ShowMenu(event->globalPos());
    event->accept();
}

void DemoWindow::keyPressEvent(QKeyEvent* event) {
    auto* button = qobject_cast<QAbstractButton*>(focusWidget());
    if (button && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        button->click();
    else if (event->key() == Qt::Key_Escape && window()->isFullScreen())
        ToggleFullScreen();
    else
        QWidget::keyPressEvent(event);
}

void DemoWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shownBefore_) {
        // Shown again after it was hidden: the loop's thread goes on.
        if (stepping_ && loop_->LoopState == 1 && installIdle_) StartStepping();
        return;
    }
    shownBefore_ = true;
    // The first idle call lays the window out from its client size, so the
    // handler is armed only once the window has its final (maximized or
    // tiled) size. Later sizes are the window's resize handler's.
    QPointer<DemoWindow> self(this);
    WhenSizeFinal(window(), [self] {
        if (!self || !self->installIdle_) return;
        if (self->stepping_)
            self->StartSteppingWhenIdle();
        else if (self->idle_)
            self->idle_->Install();
    });
}

void DemoWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Closed or hidden by the program (not minimized): the thread stops.
    if (!event->spontaneous()) StopLoop();
}

}  // namespace shell
