#pragma once
// The tools for teaching with a demonstration, the same in every program:
// pause and resume, one tick at a time while paused, slow motion (by the
// pacing alone, so the results are those of real time, only slower), reset
// to the start, the picture or the window to the clipboard or a PNG file,
// and the window's data as CSV. Each has a key, and all are in the menu that
// a right click (or the Menu key) opens on the window. While paused or slowed
// the picture carries a small mark saying so.

#include <QImage>
#include <QObject>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

#include "DemoWindow.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;

namespace shell {

class Announcer;
class TimeTools;

class LectureTools : public QObject {
    Q_OBJECT
  public:
    LectureTools(DemoWindow* window, PacedLoop& loop, const ToolsSetup& setup);
    ~LectureTools() override;

    // The slow-motion divisors offered: 1 (real time), 2, 4 and 10.
    static constexpr int kSlowMotions[] = {1, 2, 4, 10};

    void TogglePause();
    // One tick at the next idle call, while paused (otherwise nothing).
    void Step();
    void SetSlowMotion(int divisor);
    int SlowMotion() const;
    void Slower();
    void Faster();
    void Reset();

    // The simulation picture or the whole window as the screen shows it, at
    // `ratio` device pixels per pixel, without the state mark.
    QImage GrabPicture(qreal ratio) const;
    QImage GrabWindow(qreal ratio) const;
    // The ratio of the screen the window is on.
    qreal ScreenRatio() const;
    void CopyPicture();
    void CopyWindow();
    // Asks for a file name, then saves; a failure is reported in a message box.
    void SavePicture();
    void SaveWindow();
    void ExportData();
    // Saves without asking; true on success, otherwise the message box shows.
    bool SaveImageTo(const QString& path, const QImage& image);
    bool ExportTo(const QString& path);

    // Set-ups (SetupFile.h): ask for a file, then open or save it.
    void OpenSetup();
    void SaveSetup();
    // Opens a set-up without asking; a bad file leaves everything as it was
    // and says what is wrong in a message box. True when it was applied.
    bool OpenSetupFrom(const QString& path);
    bool SaveSetupTo(const QString& path);

    // Lettering size (DemoWindow::SetLetteringPercent, remembered for the
    // next start) and full screen.
    void SetLettering(int percent);
    void LargerLettering();
    void SmallerLettering();
    void DesignedLettering();
    void ToggleFullScreen();
    // The window's design was drawn at a new scale: menus, mark and bar follow.
    void DesignScaled();

    // A replay reached its end: says whether the model came out as recorded.
    void ReplayEnded(bool matched);

    // Brings the mark, the menu's texts and the screen reader up to date
    // with the pause and speed (cheap when nothing changed).
    void ShowState();
    // What the mark says now ("" when running at real time).
    QString MarkText() const;
    QLabel* Mark() const { return mark_; }
    // Going back, recording and replay (TimeTools.h).
    TimeTools* Time() const { return time_; }

    // The menu of every tool with its key; `ShowMenu` opens it at `globalPos`.
    QMenu* Menu() const { return menu_; }
    void ShowMenu(const QPoint& globalPos);
    QList<QAction*> Actions() const;

    // "key: action" lines for the F1 list.
    static QStringList KeyLines();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QAction* AddAction(const QString& text, const QList<QKeySequence>& keys,
                       void (LectureTools::*slot)());
    void BuildMenu();
    void BuildViewMenu();
    void ScaleMark();
    void PlaceMark();
    // A file that could not be opened: a message box naming it and its fault.
    void ShowOpenFailure(const QString& path, const QString& problem);
    QString AskFileName(const QString& title, const QString& suffix, const QString& filter);
    QImage Grab(QWidget* widget, qreal ratio) const;

    DemoWindow* window_;
    PacedLoop& loop_;
    ToolsSetup setup_;
    QLabel* mark_ = nullptr;
    std::unique_ptr<Announcer> announcer_;
    QMenu* menu_ = nullptr;
    QAction *pause_ = nullptr, *step_ = nullptr;
    QActionGroup* speeds_ = nullptr;
    QActionGroup* letterings_ = nullptr;
    QAction* fullScreen_ = nullptr;
    // What the menu and the mark show now (as built: running at real time).
    bool shownPaused_ = false;
    int shownSlowMotion_ = 1;
    QString shownText_, shownStateName_;
    std::optional<std::array<std::int64_t, 3>> markKey_;
    TimeTools* time_ = nullptr;
};

}  // namespace shell
