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

// Runs the event loop for `ms`.
void RunFor(int ms);
// Runs the event loop until `done` holds or `ms` pass; returns `done()`.
bool RunUntil(const std::function<bool()>& done, int ms);
// Saves the whole screen as <build>/screenshots/desktop-<name>.png.
void SaveScreen(const QString& name);

// Which desktop the test binary was asked for (CORVALE_DESKTOP: "openbox",
// the default, "i3" or "weston").
QString RequestedDesktop();

// Starts a window manager on the current X display; false (with `why`) when
// it is missing or does not start.
bool StartWindowManager(QProcess& manager, const QString& name, QString* why);

// A headless weston with its own runtime folder and socket.
class Weston {
  public:
    // False (with `why`) when weston is missing or does not start.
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
