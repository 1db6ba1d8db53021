/*
 * Starts the desktop servers that the tests need and lets Qt events run while a test waits. A
 * window manager runs in a QProcess owned by the caller, while Weston owns its process together
 * with a private runtime folder and socket. Weston's Start must succeed before ClientEnvironment
 * is used, since that hands the folder and socket name to client processes. Failures to start are
 * returned as false with a reason, so the caller decides what to do.
 */
#include "DesktopSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace desktoptest {

void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool RunUntil(const std::function<bool()>& done, int ms) {
    // The condition is checked before each 20 ms slice, so one that already holds returns without
    // waiting. Time is counted in whole slices: 50 ms allows three, about 60 ms. `done` is called
    // once more at the end and must bear repeated calls.
    for (int waited = 0; waited < ms && !done(); waited += 20) RunFor(20);
    return done();
}

void SaveScreen(const QString& name) {
    const QString dir = QStringLiteral(CORVALE_SHOT_DIR);
    QDir().mkpath(dir);
    QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(dir + "/desktop-" + name +
                                                                   ".png");
}

QString RequestedDesktop() {
    const QString asked = qEnvironmentVariable("CORVALE_DESKTOP");
    return asked.isEmpty() ? QStringLiteral("openbox") : asked;
}

// The caller must keep `manager` alive while the desktop is in use, since destroying a QProcess
// kills its program.
bool StartWindowManager(QProcess& manager, const QString& name, QString* why) {
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) {
        *why = name + " is not installed";
        return false;
    }
    QStringList arguments;
    if (name == "openbox") arguments = {"--sm-disable"};
    if (name == "i3") arguments = {"-c", QStringLiteral(CORVALE_DESKTOP_DIR "/i3.config")};
    manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    manager.start(program, arguments);
    if (!manager.waitForStarted(5000)) {
        *why = name + " did not start";
        return false;
    }
    QThread::msleep(800);  // until it manages the screen
    if (manager.state() != QProcess::Running) {
        *why = name + " exited at once";
        return false;
    }
    return true;
}

bool Weston::Start(QString* why) {
    const QString program = QStandardPaths::findExecutable("weston");
    if (program.isEmpty()) {
        *why = "weston is not installed (scripts/install-deps installs it)";
        return false;
    }
    runtime_ = std::make_unique<QTemporaryDir>();
    // A runtime folder must be accessible to its owner only.
    QFile::setPermissions(runtime_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    socket_ = QStringLiteral("corvale-%1").arg(QCoreApplication::applicationPid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime_->path());
    // Without these, weston inherits no link to the display the tests were started from.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(program, {"--backend=headless-backend.so", "--width=1280", "--height=800",
                             "--socket=" + socket_, "--idle-time=0"});
    if (!process_.waitForStarted(5000)) {
        *why = "weston did not start";
        return false;
    }
    const QString socketPath = runtime_->path() + "/" + socket_;
    // The socket file appearing is the sign that clients can connect; it is looked for every 50 ms
    // for up to five seconds.
    for (int waited = 0; waited < 5000 && !QFile::exists(socketPath); waited += 50)
        QThread::msleep(50);
    QThread::msleep(300);  // its shell client
    if (!QFile::exists(socketPath) || process_.state() != QProcess::Running) {
        // Also takes in output that weston has written, which readAll then adds to the reason.
        process_.waitForFinished(100);
        *why = "weston did not open its socket: " + QString::fromLocal8Bit(process_.readAll());
        return false;
    }
    return true;
}

// Asks weston to end and kills it after three seconds. runtime_ is declared before process_, so
// the folder is removed after the process object is gone.
Weston::~Weston() {
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(3000)) process_.kill();
        process_.waitForFinished(1000);
    }
}

QProcessEnvironment Weston::ClientEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime_->path());
    environment.insert("WAYLAND_DISPLAY", socket_);
    environment.insert("QT_QPA_PLATFORM", "wayland");
    // With no X display named and the platform set to wayland, a client cannot fall back to X.
    environment.remove("DISPLAY");
    return environment;
}

}  // namespace desktoptest
