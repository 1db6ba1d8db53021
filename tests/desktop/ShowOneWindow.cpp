#include "ShowOneWindow.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QMenu>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

#include "DesignScale.h"
#include "DesktopScale.h"
#include "DesktopWaits.h"
#include "FinalSize.h"
#include "LectureTools.h"
#include "ProgramWindows.h"
#include "TestSupport.h"
#include "Translations.h"
#include "Widgets.h"
#include "WindowFrame.h"
#include "menu/Main.h"

namespace desktoptest {

namespace {

// How long a window may take to be ready before the child gives up: only a
// fault comes near it, however loaded the machine is.
constexpr int kReadyGiveUpMs = 60'000;
// How many frames of the laid-out window the display server is to take.
constexpr int kFramesTaken = 2;

// What a child checks (layout, connection, cut-offs, what a screen reader
// reads) does not depend on the priority of a stepping thread, and a
// real-time one can hold the frames up on a loaded machine: with six busy
// processes on the two processors the compositor shares with it, Dravik's
// window under weston had drawn no second frame after 90 s (2 s without).
// So a child may not take real-time priority: no RLIMIT_RTPRIO, and as
// root no CAP_SYS_NICE either. Pacing at real-time priority is measured by
// the benchmarks.
void GiveUpRealTimePriority() {
    const rlimit none{0, 0};
    setrlimit(RLIMIT_RTPRIO, &none);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) return;
    const unsigned bit = 1u << (CAP_SYS_NICE % 32);
    data[CAP_SYS_NICE / 32].effective &= ~bit;
    data[CAP_SYS_NICE / 32].permitted &= ~bit;
    data[CAP_SYS_NICE / 32].inheritable &= ~bit;
    syscall(SYS_capset, &header, data);
}

std::unique_ptr<QWidget> MakeWindow(const QString& name) {
    if (name == "Menu") return std::make_unique<menu::TMainForm>();
    for (const ProgramWindow& program : ProgramWindows)
        if (name == program.Name) return program.Make();
    return nullptr;
}

void Print(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QString SizeText(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Calls `then` once `window` has laid out for the size it was given. A
// demonstration lays out in its first call, which runs once its size is
// final; the launcher lays out on every resize, so it has laid out for good
// once its size is final.
void WhenLaidOut(QWidget& window, std::function<void()> then) {
    auto* demo = qobject_cast<shell::DemoWindow*>(&window);
    if (!demo) return shell::WhenSizeFinal(&window, std::move(then));
    auto* poll = new QTimer(demo);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, demo, [demo, poll, then = std::move(then)] {
        if (demo->LoopState() != 1) return;
        poll->stop();
        poll->deleteLater();
        then();
    });
    poll->start();
}

// Calls `then` once a line arrives on standard input, or its end.
void WhenInputEnds(QObject* context, std::function<void()> then) {
    if (fcntl(STDIN_FILENO, F_GETFD) == -1) {
        QTimer::singleShot(0, context, std::move(then));
        return;
    }
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context,
                     [notifier, then = std::move(then)] {
                         char buffer[256];
                         const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
                         if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
                         if (got > 0 && !std::memchr(buffer, '\n', std::size_t(got))) return;
                         notifier->setEnabled(false);
                         then();
                     });
}

// The smallest line height of any visible text of `window`, in device pixels.
int SmallestLettering(const QWidget& window) {
    int smallest = 0;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || shell::TextRoom(w) == 0) continue;
        const int height = qRound(w->fontMetrics().height() * w->devicePixelRatioF());
        if (smallest == 0 || height < smallest) smallest = height;
    }
    return smallest;
}

// Shows `what` of `window`: "about", "instructions", "menu" (the tools) or
// "save" (the dialog a save asks in), then reports its faults and saves it.
void ShowAlso(QWidget& window, const QString& what, const QString& shot) {
    auto* demo = qobject_cast<shell::DemoWindow*>(&window);
    QWidget* shown = nullptr;
    std::unique_ptr<QFileDialog> dialog;
    if (demo && what == "about" && demo->AboutBox.CanMake()) shown = demo->AboutBox.get();
    if (demo && what == "instructions" && demo->InstructForm.CanMake())
        shown = demo->InstructForm.get();
    if (demo && what == "menu" && demo->Tools()) {
        demo->Tools()->Menu()->popup(window.mapToGlobal(window.rect().center()));
        shown = demo->Tools()->Menu();
    }
    if (what == "save") {
        dialog = std::make_unique<QFileDialog>(&window,
                                               QApplication::translate("shell", "Save picture"));
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        shown = dialog.get();
    }
    if (!shown) {
        Print("no " + what);
        return;
    }
    if (what != "menu") shown->show();
    QEventLoop settle;
    QTimer::singleShot(800, &settle, &QEventLoop::quit);
    settle.exec();
    for (const std::string& cut : testsupport::ControlsCutOff(*shown))
        Print(what + " cut-off " + QString::fromStdString(cut));
    QString path = shot;
    path.replace(QStringLiteral(".png"), "-" + what + ".png");
    shown->grab().save(path);
}

}  // namespace

int ShowOneWindow(int argc, char** argv) {
    if (argc < 4) return 2;
    GiveUpRealTimePriority();
    // As a program does: the X desktop's DPI becomes Qt's scale.
    shell::FollowDesktopScale();
    QApplication app(argc, argv);
    shell::InitApplication(app);
    // Optional after the mode: the language to speak.
    if (argc > 6) shell::UseLanguage(QString::fromLocal8Bit(argv[6]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    std::unique_ptr<QWidget> owned = MakeWindow(name);
    if (!owned) return 3;
    // Optional: the lettering size, and "framed" (in the frame a program's
    // window has in real use, which scrolls below its smallest size) or
    // "full-screen" (framed and full screen).
    const int lettering = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 100;
    const QString mode = argc > 5 ? QString::fromLocal8Bit(argv[5]) : QString();
    if (auto* demo = qobject_cast<shell::DemoWindow*>(owned.get()))
        demo->SetLetteringPercent(lettering);
    else if (auto* launcher = qobject_cast<menu::TMainForm*>(owned.get()))
        launcher->SetLetteringPercent(lettering);
    QWidget* window = owned.get();
    std::unique_ptr<shell::WindowFrame> frame;
    if (!mode.isEmpty()) frame = std::make_unique<shell::WindowFrame>(owned.release());
    QWidget* top = frame ? static_cast<QWidget*>(frame.get()) : window;
    QEventLoop loop;
    bool ready = false;
    if (mode == "full-screen")
        top->showFullScreen();
    else
        top->showMaximized();
    QWidget& shown = *window;
    WhenLaidOut(shown, [&] {
        AfterFramesTaken(*top->windowHandle(), kFramesTaken, [&] {
            ready = true;
            Print("ready");
            WhenInputEnds(&shown, [&] { loop.quit(); });
        });
    });
    QTimer::singleShot(kReadyGiveUpMs, &loop, [&] {
        if (!ready) loop.quit();
    });
    loop.exec();

    if (!ready) Print("not-ready");
    Print("size " + SizeText(window->size()));
    if (frame) Print("frame " + SizeText(frame->size()));
    if (auto* demo = qobject_cast<shell::DemoWindow*>(window))
        Print("first-layout " + SizeText(demo->FirstLayoutSize()));
    Print(QStringLiteral("smallest-lettering %1").arg(SmallestLettering(*window)));
    for (const std::string& cut : testsupport::ControlsCutOff(*window))
        Print("cut-off " + QString::fromStdString(cut));
    top->grab().save(QString::fromLocal8Bit(argv[3]));
    // Optional last: a window of the program shown over it, reported and
    // saved the same way ("<shot>-<what>.png").
    if (argc > 7)
        ShowAlso(*window, QString::fromLocal8Bit(argv[7]), QString::fromLocal8Bit(argv[3]));
    return ready ? 0 : 4;
}

}  // namespace desktoptest
