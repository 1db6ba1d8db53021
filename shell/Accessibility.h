#pragma once
// What a screen reader and a keyboard user need of a window: names for the
// controls, descriptions of the pictures kept current, announcements of what
// a sighted user sees happen, a focus frame that shows on every background,
// and F1 for the window's keys.

#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QWidget;

namespace shell {

// Gives `control` the name a screen reader says. `caption`, when given, is the
// visible label that names it: it becomes the label's buddy, so that the two
// are read together and the label's mnemonic focuses the control.
void NameControl(QWidget* control, const QString& name, QLabel* caption = nullptr);

// The object name of the timer that refreshes a picture's description.
inline constexpr char kDescriptionTimerName[] = "DescriptionRefresh";

// Names a picture and keeps its description current: `describe` is asked
// every `intervalMs` while the picture is shown, and the description (which
// a screen reader reads on demand) changes only when the text does.
void DescribePicture(QWidget* picture, const QString& name, std::function<QString()> describe,
                     int intervalMs = 1000);

// Says something once through a screen reader: an alert that appears inside
// `window` with the text, invisible on screen, and kept for reading again.
class Announcer {
  public:
    explicit Announcer(QWidget* window);
    void Announce(const QString& text);
    QString LastText() const;

  private:
    QWidget* alert_;
};

// F1 in `window` opens a short list of its keys, one "key: action" per line,
// after the keys every window shares (Tab, arrows, Space, Enter).
void InstallKeysHelp(QWidget* window, const QStringList& keys);
// The whole list F1 shows for `keys`.
QStringList KeysHelpLines(const QStringList& keys);

// Makes the application's style `baseStyle` (a style name such as "Fusion")
// with a focus frame drawn two-toned (dark and light) and three pixels wide
// around the focused control, plain on the launcher's black list and on the
// coloured panels alike. Call it once, instead of setting a style.
void InstallFocusFrame(const QString& baseStyle);

// Starts connecting to the session bus on a thread of its own, on the
// platforms whose accessibility bridge connects to it (X11, Wayland). The
// bridge connects, blocking, when the first window is built; on an X session
// without a bus address that means running dbus-launch to find or start the
// bus. Begun at once, that wait runs while the window is built, and the bridge
// finds the connection made: the same bus, found the same way. Call it once,
// right after the application is made; the thread ends with the application.
void ConnectSessionBusEarly();

}  // namespace shell
