#pragma once
// The lecture tools that move through time, over the window's timeline
// (Timeline.h): one tick back while paused, a history bar over the picture
// (shown while paused) that goes back and forth over the kept past, recording
// a session and saving it, and taking over from a replay. Part of the
// lecture tools (LectureTools.h), which own it and put its actions in their
// menu.

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QSlider;
class QWidget;

namespace shell {

class Announcer;
class DemoWindow;
class PacedLoop;

class TimeTools : public QObject {
    Q_OBJECT
  public:
    // The window's design was drawn at a new scale: the bar follows.
    void DesignScaled();
    // Asks for a file to save to: a title, the suffix of the default name, the filter.
    using AskFileName = std::function<QString(const QString&, const QString&, const QString&)>;
    TimeTools(DemoWindow* window, PacedLoop& loop, QWidget* picture, Announcer& announcer,
              AskFileName askFileName);

    // Adds the actions to the tools' menu (after the single step).
    void AddTo(QMenu* menu);

    void StepBack();
    // One tick forward: through the kept past while viewing it, else a live step.
    void StepForward();
    // Pauses if need be and puts the keyboard on the history bar.
    void FocusHistory();
    // Starts recording from a fresh start with the controls as they are, or stops.
    void ToggleRecording();
    void SaveRecording();
    // Saves what was recorded without asking; true on success.
    bool SaveRecordingTo(const QString& path);
    void TakeOver();

    // Brings the bar and the actions up to date (cheap when nothing changed).
    void ShowState();
    // What the mark says of time, before the pause and speed: "Recording",
    // "Replay 12.3 of 60.0 s", "Replay ended as recorded", or ""; and after
    // them, while looking at the past: "2.00 s back: resuming drops what came after".
    QString MarkPart() const;
    QString PastPart() const;
    // What the mark's time parts depend on: equal keys, equal texts.
    std::array<std::int64_t, 3> MarkKey() const;
    // A replay reached its end, with the model as recorded or not.
    void ReplayEnded(bool matched);
    // A short word for the screen reader when the kind of state changes.
    QString StateName() const;

    QSlider* HistoryBar() const { return bar_; }
    static QStringList KeyLines();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QAction* Add(const QString& text, const QKeySequence& key, void (TimeTools::*slot)());
    void PlaceBar();
    double Seconds(std::int64_t ticks) const;

    DemoWindow* window_;
    PacedLoop& loop_;
    QWidget* picture_;
    Announcer& announcer_;
    AskFileName askFileName_;
    QSlider* bar_ = nullptr;
    QAction *back_ = nullptr, *focus_ = nullptr, *record_ = nullptr, *save_ = nullptr,
            *takeOver_ = nullptr;
    // A bar move not yet shown: the latest one is gone to once events are handled.
    // What ShowState last showed.
    struct Shown {
        bool Paused = false, Recording = false, Recorded = false, Replaying = false;
        std::int64_t Oldest = 0, Newest = 0, Now = 0;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    std::optional<Shown> shown_;
    bool goPending_ = false;
    bool endedAsRecorded_ = false;
    // The state's words, asked for every frame.
    const QString recordingText_, replayText_;
    std::int64_t barOrigin_ = 0;  // the tick at the bar's left end
};

}  // namespace shell
