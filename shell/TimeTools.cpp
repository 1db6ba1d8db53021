/*
 * Lets the user go back and forth over the recent past of a paused window, and record, save or
 * take over a run. The actions and the history bar ask the window or its timeline for a change and
 * then call ShowState, which reads the timeline afresh and brings bar and actions in line with it.
 * Timeline state is read and changed under the window's model lock, since ticks may come from
 * another thread. Some methods call ShowState with that lock held, so it has to be one the same
 * thread can take again. A window without a timeline keeps the actions disabled and the bar
 * hidden.
 */
#include "TimeTools.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "Accessibility.h"
#include "DemoWindow.h"
#include "DesignScale.h"
#include "NumberFormat.h"
#include "SaveFile.h"
#include "SetupFiles.h"
#include "Widgets.h"

namespace shell {

namespace {

constexpr int kBarMargin = 6;

}  // namespace

// The window is the parent of this object and of the actions, and the picture is the parent of the
// bar, so Qt deletes them with their parents.
TimeTools::TimeTools(DemoWindow* window, PacedLoop& loop, QWidget* picture, Announcer& announcer,
                     AskFileName askFileName)
    : QObject(window),
      window_(window),
      loop_(loop),
      picture_(picture),
      announcer_(announcer),
      askFileName_(std::move(askFileName)),
      recordingText_(QApplication::translate("shell", "Recording")),
      replayText_(QApplication::translate("shell", "Replay")) {
    back_ = Add(QApplication::translate("shell", "Step one tick back"), QKeySequence(Qt::Key_B),
                &TimeTools::StepBack);
    focus_ = Add(QApplication::translate("shell", "Go back in time..."), QKeySequence(Qt::Key_H),
                 &TimeTools::FocusHistory);
    record_ = Add(QApplication::translate("shell", "Start recording"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), &TimeTools::ToggleRecording);
    save_ = Add(QApplication::translate("shell", "Save recording..."),
                QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R), &TimeTools::SaveRecording);
    takeOver_ = Add(QApplication::translate("shell", "Take over"), QKeySequence(Qt::Key_T),
                    &TimeTools::TakeOver);

    // The bar lies along the bottom of the picture while paused: the whole
    // kept past from its left end to now at its right.
    bar_ = new QSlider(Qt::Horizontal, picture_);
    bar_->setObjectName("HistoryBar");
    bar_->setProperty(kOwnScaleProperty, true);
    bar_->setAccessibleName(QApplication::translate("shell", "History"));
    bar_->setAccessibleDescription(QApplication::translate(
        "shell",
        "Goes back and forth over the recent past while paused; resuming goes on from the "
        "moment shown"));
    bar_->setFocusPolicy(Qt::StrongFocus);
    bar_->setAutoFillBackground(true);
    bar_->hide();
    bar_->setEnabled(false);
    // ShowState moves the bar with its signals blocked, so what arrives here is a change made on
    // the bar itself, not an echo of the timeline.
    connect(bar_, &QSlider::valueChanged, this, [this] {
        // Only the bar shown while paused goes back (a screen reader can
        // reach a hidden one and set its value).
        if (!bar_->isVisible() || !window_->IsPaused()) return;
        // Many moves of a drag are shown as one: the latest, once events are handled.
        if (goPending_) return;
        // The value is read when the timer fires, not now. If a drag passes 40, 41 and 45 before
        // events are handled, one call goes to barOrigin_ + 45.
        goPending_ = true;
        QTimer::singleShot(0, this, [this] {
            goPending_ = false;
            // The window may have been resumed between the move and this call, and then the move
            // no longer counts.
            if (!window_->IsPaused()) return;
            window_->GoBackTo(barOrigin_ + bar_->value());
            ShowState();
        });
    });
    // The bar is no part of a layout, so it has to hear of the picture's resizes through
    // eventFilter.
    picture_->installEventFilter(this);
    // ShowState enables them once it finds a timeline. Until then their shortcuts do nothing
    // either, as Qt ignores those of a disabled action.
    for (QAction* action : {back_, focus_, record_, save_, takeOver_}) action->setEnabled(false);
}

// Adding the action to the window itself makes its shortcut work while the window is active,
// whether or not a menu holds the action too.
QAction* TimeTools::Add(const QString& text, const QKeySequence& key, void (TimeTools::*slot)()) {
    auto* action = new QAction(text, window_);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, slot);
    window_->addAction(action);
    return action;
}

// The menu shows the same action objects that ShowState updates, so their texts and enabled states
// need no second refresh here.
void TimeTools::AddTo(QMenu* menu) {
    menu->addAction(back_);
    menu->addAction(focus_);
    menu->addSeparator();
    menu->addAction(record_);
    menu->addAction(save_);
    menu->addAction(takeOver_);
}

// The keys are written out by hand here and must be kept in step with the shortcuts set in the
// constructor.
QStringList TimeTools::KeyLines() {
    return {
        QApplication::translate("shell", "B: one tick back while paused"),
        QApplication::translate(
            "shell",
            "H: the history bar (arrows, Page Up, Page Down, Home, End go back and forth)"),
        QApplication::translate("shell",
                                "Ctrl+Shift+R: start recording from a fresh start, or stop"),
        QApplication::translate("shell", "Ctrl+Alt+R: save the recording"),
        QApplication::translate("shell", "T: take over from a replay and go on live"),
    };
}

// 90 ticks at 60 steps a second give 1.5. A rate of zero gives 0 instead of a division by zero.
double TimeTools::Seconds(std::int64_t ticks) const {
    const double rate = loop_.StepsPerSecond();
    return rate > 0 ? double(ticks) / rate : 0.0;
}

void TimeTools::StepBack() {
    TimelineControl* timeline = window_->Timeline();
    if (!timeline || !window_->IsPaused()) return;
    std::int64_t now;
    {
        // Both ends are read under one lock, so they belong to the same moment. At the oldest kept
        // tick there is nothing further back and the call ends.
        auto lock = window_->LockModel();
        now = timeline->Now();
        if (now <= timeline->Oldest()) return;
    }
    window_->GoBackTo(now - 1);
    ShowState();
}

// Forward has two meanings. While an earlier moment is shown, it moves to the next kept tick; at
// the newest one, or without a timeline, it asks the loop to compute a new step. The lock spans
// the test and the action, so no tick can come between them.
void TimeTools::StepForward() {
    TimelineControl* timeline = window_->Timeline();
    auto lock = window_->LockModel();
    if (!window_->IsPaused()) return;
    if (timeline && timeline->ViewingPast()) {
        window_->GoBackTo(timeline->Now() + 1);
        ShowState();
    } else {
        loop_.RequestSingleStep();
    }
}

void TimeTools::FocusHistory() {
    if (!window_->Timeline()) return;
    // TogglePause would resume a paused window, hence the test. The bar exists for the user only
    // while paused, so a running window is paused first.
    if (!window_->IsPaused()) {
        auto lock = window_->LockModel();
        window_->TogglePause();
    }
    // This must come before the focus is set, because it is what shows the bar. With no past kept
    // yet the bar stays hidden and the focus stays where it was.
    ShowState();
    if (bar_->isVisible()) bar_->setFocus(Qt::ShortcutFocusReason);
}

void TimeTools::ToggleRecording() {
    TimelineControl* timeline = window_->Timeline();
    if (!timeline) return;
    auto lock = window_->LockModel();
    if (timeline->RecordingOn()) {
        timeline->StopRecording();
        announcer_.Announce(QApplication::translate("shell", "Recording stopped"));
    } else {
        // A replay still going is ended first, so the recording does not start in the middle of
        // one.
        if (timeline->Replaying()) timeline->TakeOver();
        // A recording replays from its set-up, so it begins with a fresh
        // start from the controls as they are.
        const Setup setup = window_->CurrentSetup();
        // Armed before ApplySetup makes the fresh start, so the recording is ready when it
        // happens. Both calls get the same set-up, which keeps the recorded start equal to the
        // applied one.
        timeline->ArmRecording(setup);
        window_->ApplySetup(setup, window_->Controls().Positions());
        announcer_.Announce(QApplication::translate("shell", "Recording from a fresh start"));
    }
    ShowState();
}

void TimeTools::SaveRecording() {
    if (!window_->Timeline()) return;
    const QString path = askFileName_(QApplication::translate("shell", "Save the recording"),
                                      "." + QString(kRecordingSuffix), RecordingFilter());
    // An empty path means that no file was chosen, and nothing is written.
    if (!path.isEmpty()) SaveRecordingTo(path);
}

// Returns true only when the file is written. Without a timeline or a recording it returns false
// silently; a failed write also shows a message box, which does not hold up the return.
bool TimeTools::SaveRecordingTo(const QString& path) {
    TimelineControl* timeline = window_->Timeline();
    if (!timeline) return false;
    std::optional<Recording> recording;
    {
        // The lock covers gathering the recording but ends before the file is written, so a slow
        // disk does not hold up the ticks.
        auto lock = window_->LockModel();
        TimelineControl::ControlTexts texts;
        const auto& rows = window_->Controls().Rows();
        for (const ControlRow& row : rows) texts.Keys.push_back(row.Key);
        // The row number passed in is an index into the same rows that filled Keys, so both must
        // keep one order. The function holds a reference to the rows and goes out of use with this
        // block.
        texts.Text = [&rows](std::size_t row, int position) { return rows[row].Text(position); };
        recording = timeline->Recorded(texts);
    }
    if (!recording) return false;
    const QString reason = WriteFileAtomically(path, RecordingBytes(*recording));
    if (!reason.isEmpty()) ShowSaveFailure(window_, path, reason);
    return reason.isEmpty();
}

void TimeTools::TakeOver() {
    TimelineControl* timeline = window_->Timeline();
    if (!timeline) return;
    {
        auto lock = window_->LockModel();
        // Tested under the lock, so the replay cannot end between the test and the call. Without a
        // replay nothing is announced.
        if (!timeline->Replaying()) return;
        timeline->TakeOver();
    }
    announcer_.Announce(
        QApplication::translate("shell", "Replay stopped: going on live from here"));
    ShowState();
}

// A replay comes before a recording, and both before the note on a replay's end. At 60 steps a
// second, tick 150 of 600 reads "Replay 2.5 of 10.0 s".
QString TimeTools::MarkPart() const {
    const TimelineControl* timeline = window_->Timeline();
    if (!timeline) return {};
    auto lock = window_->LockModel();
    if (timeline->Replaying())
        return QApplication::translate("shell", "Replay %1 of %2 s")
            .arg(Format("%.1f", Seconds(timeline->ReplayTick())),
                 Format("%.1f", Seconds(timeline->ReplayLength())));
    if (timeline->RecordingOn()) return recordingText_;
    if (endedAsRecorded_ && window_->IsPaused())
        return QApplication::translate("shell", "Replay ended as recorded");
    return {};
}

QString TimeTools::PastPart() const {
    const TimelineControl* timeline = window_->Timeline();
    if (!timeline) return {};
    auto lock = window_->LockModel();
    if (!timeline->ViewingPast()) return {};
    return QApplication::translate("shell", "%1 s back: resuming drops what came after")
        .arg(Format("%.2f", Seconds(timeline->Newest() - timeline->Now())));
}

// Sums up in three numbers what MarkPart and PastPart would say, so two moments can be compared
// without building the texts. At 60 steps a second, replay tick 150 gives 25 tenths. The last
// number is 0 at the newest moment and otherwise one more than the hundredths back: 30 ticks back
// give 51. The added one keeps a step back of less than a hundredth distinct from no step at all.
std::array<std::int64_t, 3> TimeTools::MarkKey() const {
    const TimelineControl* timeline = window_->Timeline();
    if (!timeline) return {};
    auto lock = window_->LockModel();
    // The floor of 1 keeps the divisions below defined when the loop reports a rate of 0.
    const double rate = std::max(1.0, loop_.StepsPerSecond());
    const std::int64_t kind = timeline->Replaying()                     ? 1
                              : timeline->RecordingOn()                 ? 2
                              : endedAsRecorded_ && window_->IsPaused() ? 3
                                                                        : 0;
    // The replay's clock in tenths and the way back in hundredths of a second, as shown.
    return {kind, kind == 1 ? std::int64_t(double(timeline->ReplayTick()) * 10 / rate) : 0,
            timeline->ViewingPast()
                ? 1 + std::int64_t(double(timeline->Newest() - timeline->Now()) * 100 / rate)
                : 0};
}

// The result is kept until ShowState next finds the window running, so the note on the ending
// lasts for the pause that follows.
void TimeTools::ReplayEnded(bool matched) {
    endedAsRecorded_ = matched;
}

// Has no clock in it, unlike MarkPart, so the text stays the same for as long as the state does.
QString TimeTools::StateName() const {
    const TimelineControl* timeline = window_->Timeline();
    if (!timeline) return {};
    auto lock = window_->LockModel();
    if (timeline->Replaying()) return QApplication::translate("shell", "Replay");
    if (timeline->RecordingOn()) return recordingText_;
    return {};
}

void TimeTools::ShowState() {
    TimelineControl* timeline = window_->Timeline();
    if (!timeline) return;
    auto lock = window_->LockModel();
    const bool paused = window_->IsPaused();
    if (!paused) endedAsRecorded_ = false;
    const std::int64_t oldest = timeline->Oldest(), newest = timeline->Newest();
    const std::int64_t now = timeline->Now();
    // With a single moment kept there is nowhere to go, so the bar needs a span above zero.
    const bool show = paused && newest > oldest;
    // Called every frame: while running, only what the actions show can change.
    const Shown shown{paused,
                      timeline->RecordingOn(),
                      timeline->HasRecorded(),
                      timeline->Replaying(),
                      show ? oldest : 0,
                      show ? newest : 0,
                      show ? now : 0};
    // While the bar is hidden its three positions count as 0, so passing ticks alone do not get
    // beyond this line. Whatever is set below must follow from the fields of Shown; a display that
    // depends on something else needs a field there, or it will go stale.
    if (shown == shown_) return;
    shown_ = shown;
    if (show) {
        // Setting the range and value would otherwise emit valueChanged and send the window back
        // in time from here.
        const QSignalBlocker quiet(bar_);
        // The bar counts from the oldest moment kept: a slider's int holds
        // the kept span however long the run.
        barOrigin_ = oldest;
        // The range goes first, as setValue clamps to it. With 100000 as the oldest tick, 103600
        // as the newest and 103000 shown, the bar runs from 0 to 3600 and stands at 3000.
        bar_->setRange(0, int(newest - oldest));
        bar_->setValue(int(now - oldest));
        // An arrow key moves by a sixtieth of a second and a page key by a whole one, but by at
        // least one tick: 4 and 240 ticks at 240 steps a second, 1 and 10 at 10.
        const int frame = std::max(1, int(std::lround(loop_.StepsPerSecond() / 60)));
        bar_->setSingleStep(frame);
        bar_->setPageStep(std::max(1, int(std::lround(loop_.StepsPerSecond()))));
        const QString where = QApplication::translate("shell", "%1 s back of %2 s kept")
                                  .arg(Format("%.2f", Seconds(newest - now)),
                                       Format("%.2f", Seconds(newest - oldest)));
        if (bar_->accessibleDescription() != where) bar_->setAccessibleDescription(where);
    }
    if (bar_->isVisible() != show) {
        bar_->setVisible(show);
        bar_->setEnabled(show);
        // A hidden bar is skipped on resizes and scale changes, so its old place may be wrong by
        // the time it is shown.
        if (show) PlaceBar();
    }
    back_->setEnabled(paused && now > oldest);
    // Enabled while running too, since FocusHistory pauses the window itself.
    focus_->setEnabled(true);
    record_->setText(shown.Recording ? QApplication::translate("shell", "Stop recording")
                                     : QApplication::translate("shell", "Start recording"));
    record_->setEnabled(true);
    save_->setEnabled(timeline->HasRecorded());
    takeOver_->setEnabled(timeline->Replaying());
}

void TimeTools::DesignScaled() {
    if (bar_->isVisible()) PlaceBar();
}

void TimeTools::PlaceBar() {
    const double scale = window_->DesignScale();
    const int margin = Scaled(kBarMargin, scale);
    const QRect area = picture_->rect().adjusted(margin, margin, -margin, -margin);
    const int height = std::max(bar_->sizeHint().height(), Scaled(16, scale));
    // QRect's bottom is the last row inside it, hence the added 1. With a bottom of 105 and a
    // height of 20 the bar starts at row 86 and ends at 105.
    bar_->setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
    bar_->raise();
}

// The resize is only observed: the base class's answer is returned, so the picture still handles
// the event itself.
bool TimeTools::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture_ && event->type() == QEvent::Resize && bar_->isVisible()) PlaceBar();
    return QObject::eventFilter(watched, event);
}

}  // namespace shell
