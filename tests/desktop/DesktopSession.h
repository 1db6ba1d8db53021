#pragma once
// Desktop servers the desktop tests run under: a window manager on the X
// display (openbox, or the tiling i3), or a headless Wayland compositor
// (weston) whose clients are started as separate processes.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace desktoptest {

// Saves the whole screen as <build>/screenshots/desktop-<name>.png.
void SaveScreen(const QString& name);

// Which desktop the test binary was asked for (CORVALE_DESKTOP: "openbox",
// the default, "i3" or "weston").
QString RequestedDesktop();

// Whether a desktop tool that is not installed fails a test instead of
// skipping it: under CI (CI=true), which is to have every one of them.
bool MissingToolFails();

// Starts an X server of its own (Xvfb, one 1280 x 800 screen) on the first
// display number free, which the server picks itself (so that servers
// started side by side never take the same one), and makes it the display
// of this process and its children; false (with `why`) when it is missing
// or does not start.
bool StartXServer(QProcess& server, QString* why);

// Starts a window manager on the current X display and waits until it
// manages the screen; false (with `why`) when it is missing or does not.
bool StartWindowManager(QProcess& manager, const QString& name, QString* why);

// A headless weston with its own runtime folder and socket, and its desktop
// shell (whose panel takes a strip of the screen from maximized windows).
class Weston {
  public:
    // Starts it and waits until its shell has put up its panel; false (with
    // `why`) when weston or Qt's Wayland plugin is missing, or it does not
    // start.
    bool Start(QString* why);
    ~Weston();
    // The environment a client needs to connect natively.
    QProcessEnvironment ClientEnvironment() const;

  private:
    std::unique_ptr<QTemporaryDir> runtime_;
    QProcess process_;
    QString socket_;
};

}  // namespace desktoptest
