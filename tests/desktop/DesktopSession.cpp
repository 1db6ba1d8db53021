#include "DesktopSession.h"

#include <sys/resource.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "DesktopWaits.h"

namespace desktoptest {

namespace {

// The X display's root window, read over a connection of its own (the
// application's does not exist yet when a window manager starts).
class RootWindow {
  public:
    RootWindow() : connection_(xcb_connect(nullptr, &screenNumber_), xcb_disconnect) {}
    bool Connected() const { return !xcb_connection_has_error(connection_.get()); }

    // The value of the root window's property `name`, empty while unset.
    QByteArray Property(const char* name) { return Read(Root(), Atom(name)); }

    // Whether a window manager has taken the screen: it names a check
    // window of its own on the root window (_NET_SUPPORTING_WM_CHECK), and
    // that window names itself, once it redirects the root window's
    // children to itself.
    bool ManagedByAWindowManager() {
        const xcb_atom_t check = Atom("_NET_SUPPORTING_WM_CHECK");
        const QByteArray named = Read(Root(), check);
        if (named.size() != sizeof(xcb_window_t)) return false;
        const xcb_window_t window = *reinterpret_cast<const xcb_window_t*>(named.constData());
        return Read(window, check) == named;
    }

  private:
    xcb_window_t Root() {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_.get()));
        for (int i = 0; i < screenNumber_ && screens.rem; ++i) xcb_screen_next(&screens);
        return screens.data->root;
    }
    xcb_atom_t Atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_.get(), xcb_intern_atom(connection_.get(), 0, std::strlen(name), name),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }
    QByteArray Read(xcb_window_t window, xcb_atom_t property) {
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(connection_.get(),
                                   xcb_get_property(connection_.get(), 0, window, property,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                                   nullptr);
        QByteArray value;
        if (reply)
            value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        std::free(reply);
        return value;
    }

    int screenNumber_ = 0;
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_;
};

// The Debian package that installs each desktop tool.
QString PackageOf(const QString& tool) {
    if (tool == "i3") return "i3-wm";
    return tool;
}

}  // namespace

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

bool MissingToolFails() {
    return qEnvironmentVariable("CI") == "true";
}

bool StartXServer(QProcess& server, QString* why) {
    const QString program = QStandardPaths::findExecutable("Xvfb");
    if (program.isEmpty()) {
        *why = "Xvfb is not installed (Debian package xvfb; scripts/install-deps installs it)";
        return false;
    }
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -displayfd: the server writes the display it took on standard output
    // once it accepts connections.
    server.start(program, {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    QByteArray display;
    QElapsedTimer waited;
    waited.start();
    while (!display.endsWith('\n') && waited.elapsed() < testsupport::kGiveUpMs &&
           (server.state() == QProcess::Running || server.waitForStarted(testsupport::kGiveUpMs))) {
        server.waitForReadyRead(100);
        display += server.readAllStandardOutput();
    }
    if (!display.endsWith('\n')) {
        *why = "Xvfb did not start";
        return false;
    }
    qputenv("DISPLAY", ":" + display.trimmed());
    return true;
}

bool StartWindowManager(QProcess& manager, const QString& name, QString* why) {
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) {
        *why = name + " is not installed (Debian package " + PackageOf(name) +
               "; scripts/install-deps installs it)";
        return false;
    }
    QStringList arguments;
    if (name == "openbox") arguments = {"--sm-disable"};
    if (name == "i3") arguments = {"-c", QStringLiteral(CORVALE_DESKTOP_DIR "/i3.config")};
    manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    manager.setStandardOutputFile(QProcess::nullDevice());
    manager.start(program, arguments);
    if (!manager.waitForStarted(testsupport::kGiveUpMs)) {
        *why = name + " did not start";
        return false;
    }
    RootWindow root;
    if (!root.Connected()) {
        *why = "no X display to manage";
        return false;
    }
    // openbox sets the work area once it manages the screen, and i3 names
    // its command socket, which the tests use to resize tiles.
    const char* lastSet = name == "i3" ? "I3_SOCKET_PATH" : "_NET_WORKAREA";
    const bool managed = PollUntil(
        [&] { return root.ManagedByAWindowManager() && !root.Property(lastSet).isEmpty(); },
        [&] { return manager.state() == QProcess::Running; }, 5);
    if (!managed) {
        *why = name + (manager.state() == QProcess::Running ? " did not take the screen"
                                                            : " exited at once");
        return false;
    }
    return true;
}

bool Weston::Start(QString* why) {
    const QString program = QStandardPaths::findExecutable("weston");
    const QString sceneGraph = QStandardPaths::findExecutable("weston-debug");
    if (program.isEmpty() || sceneGraph.isEmpty()) {
        *why = "weston is not installed (Debian package weston; scripts/install-deps installs it)";
        return false;
    }
    const QString plugin =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqwayland-generic.so";
    if (!QFile::exists(plugin)) {
        *why =
            "Qt's Wayland plugin is not installed (Debian package qt6-wayland; "
            "scripts/install-deps installs it)";
        return false;
    }
    runtime_ = std::make_unique<QTemporaryDir>();
    QFile::setPermissions(runtime_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    socket_ = QStringLiteral("corvale-%1").arg(QCoreApplication::applicationPid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime_->path());
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    process_.setProcessEnvironment(environment);
    // Its log goes to a file, read when it fails: a pipe nobody reads could fill.
    const QString log = runtime_->path() + "/weston.log";
    process_.setStandardOutputFile(log);
    process_.setStandardErrorFile(log, QIODevice::Append);
    const auto logText = [log] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    };
    // Every window waits on the compositor for its frames, and desktops run
    // theirs above ordinary programs (GNOME's and KDE's ask for real-time
    // scheduling): on a loaded machine a weston at the same priority as busy
    // processes left windows waiting a minute for a frame. Where this test
    // may (as root) it runs weston at nice -10; elsewhere as it is.
    process_.setChildProcessModifier([] { setpriority(PRIO_PROCESS, 0, -10); });
    // --debug lets weston-debug read the scene graph, which shows the panel.
    process_.start(program, {"--backend=headless-backend.so", "--width=1280", "--height=800",
                             "--socket=" + socket_, "--idle-time=0", "--debug"});
    if (!process_.waitForStarted(testsupport::kGiveUpMs)) {
        *why = "weston did not start";
        return false;
    }
    const auto running = [this] { return process_.state() == QProcess::Running; };
    const QString socketPath = runtime_->path() + "/" + socket_;
    if (!PollUntil([&] { return QFile::exists(socketPath); }, running, 5)) {
        process_.waitForFinished(100);
        *why = "weston did not open its socket: " + logText();
        return false;
    }
    // A window maximized before the shell's panel is up would be given the
    // whole screen, then made smaller when the panel comes.
    const auto panelShown = [&] {
        QProcess dump;
        dump.setProcessEnvironment(ClientEnvironment());
        dump.start(sceneGraph, {"scene-graph"});
        return dump.waitForFinished(testsupport::kGiveUpMs) &&
               dump.readAllStandardOutput().contains("panel for output");
    };
    if (!PollUntil(panelShown, running, 10)) {
        *why = "weston's shell did not show its panel: " + logText();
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
