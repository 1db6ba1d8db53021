// Going back in time and replaying in every program: a session recorded with
// every control moved many times, saved, opened in a fresh window and replayed
// gives the model a live run of the same session has, tick for tick; going
// back to a moment shows the model and the window as they were then.
#include <QImage>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

#include "LectureTools.h"
#include "ProgramTestSupport.h"
#include "RecordingFile.h"
#include "TimeTools.h"

namespace programtest {

namespace {

// The buttons of each program that act on the model, and how many ticks
// apart the session presses them (a pause, which stops the ticks the session
// counts, and buttons that open windows are left out; a Bode measurement
// takes long, so it comes more rarely).
struct ActionButtonsOf {
    QStringList Texts;
    int Every = 5;
};
ActionButtonsOf ActionButtons(const QString& program) {
    if (program == "Ardenwick") return {{"Start", "Abort"}};
    if (program == "Morrowfen") return {{"Reset"}};
    if (program == "Fenwold") return {{"Update Bode Plots"}, 150};
    if (program == "Galdony") return {{"Change"}};
    if (program == "Kelvane") return {{"Get New Weights", "Reset View"}};
    if (program == "Zolkin") return {{"Reset to Defaults"}};
    if (program == "Dravik") return {{"Deliver &Impulse", "&Reset"}};
    return {};
}

QPushButton* ButtonNamed(shell::DemoWindow& window, const QString& text) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

// The session a user plays: every other tick a control moves, each row in
// turn, to a position drawn from the tick (a toggle flips); every fifth tick
// a button that acts on the model is pressed, each in turn.
void Play(shell::DemoWindow& window, std::int64_t tick, bool pressButtons = false) {
    const ActionButtonsOf buttons = ActionButtons(window.ProgramName());
    if (pressButtons && tick % buttons.Every == 3 && !buttons.Texts.isEmpty()) {
        const QString& text = buttons.Texts[int(tick / buttons.Every) % buttons.Texts.size()];
        QPushButton* button = ButtonNamed(window, text);
        if (button && button->isEnabled()) button->click();
    }
    const auto& rows = window.Controls().Rows();
    if (tick % 2 != 0 || rows.empty()) return;
    const shell::ControlRow& row = rows[std::size_t(tick / 2) % rows.size()];
    if (row.Max == row.Min) return;
    std::uint32_t h = std::uint32_t(tick) * 2654435761u + 977u;
    h ^= h >> 15;
    const int span = row.Max - row.Min + 1;
    int position = row.Min + int(h % std::uint32_t(span));
    if (span == 2) position = 1 - row.Position();
    row.MoveTo(position);
}

// The ticks a session lasts: at least 600, 20 moves of every control and 20
// presses of every button (4 of a Bode measurement's).
std::int64_t SessionTicks(const shell::DemoWindow& window) {
    const std::int64_t rows = std::int64_t(window.Controls().Rows().size());
    const ActionButtonsOf buttons = ActionButtons(window.ProgramName());
    const std::int64_t presses = buttons.Every > 5 ? 4 : 20;
    return std::max<std::int64_t>(
        {600, 2 * 20 * rows + 2, buttons.Every * presses * buttons.Texts.size() + 5});
}

// Pauses and runs on to where the pause takes (a program's own pause may wait for a mark).
void PauseNow(shell::DemoWindow& window, const std::function<void(int)>& calls,
              const std::function<void()>& toggle = {}) {
    if (!window.IsPaused()) toggle ? toggle() : window.Tools()->TogglePause();
    for (int call = 0; call < 600 && !window.IsPaused(); ++call) calls(1);
    ASSERT_TRUE(window.IsPaused());
}

QImage Shown(shell::DemoWindow& window) {
    return window.Tools()->GrabWindow(1);
}

}  // namespace

using HistoryOf = EveryProgram;

TEST_P(HistoryOf, ARecordingReplaysTheSessionTickByTick) {
    auto recorder = Started();
    ASSERT_TRUE(recorder->Timeline());
    for (const QString& button : ActionButtons(recorder->ProgramName()).Texts)
        ASSERT_TRUE(ButtonNamed(*recorder, button)) << button.toStdString();
    recorder->Tools()->Time()->ToggleRecording();
    ASSERT_TRUE(recorder->Timeline()->RecordingOn());
    const std::int64_t ticks = SessionTicks(*recorder);
    const std::int64_t base = recorder->Timeline()->Now();
    while (recorder->Timeline()->Now() < base + ticks) {
        Play(*recorder, recorder->Timeline()->Now() - base, /*pressButtons=*/true);
        Calls(*recorder, 1);
    }
    recorder->Tools()->Time()->ToggleRecording();
    QTemporaryDir folder;
    const QString path = folder.filePath("session.corvale-recording");
    ASSERT_TRUE(recorder->Tools()->Time()->SaveRecordingTo(path));

    // A live twin plays the session again, the replay takes it from the file.
    auto live = Started();
    auto replay = Started();
    ASSERT_TRUE(OpenSetupText(*live, shell::WriteSetup(recorder->Timeline()->Recorded({})->Start)));
    ASSERT_TRUE(replay->Tools()->OpenSetupFrom(path));
    ASSERT_TRUE(replay->Timeline()->Replaying());
    const std::int64_t liveBase = live->Timeline()->Now();
    for (std::int64_t t = 0; t < ticks; ++t) {
        Play(*live, live->Timeline()->Now() - liveBase, /*pressButtons=*/true);
        Calls(*live, 1);
        Calls(*replay, 1);
        ASSERT_EQ(replay->ModelDifference(*live), "") << "tick " << t;
        if (t == ticks / 2) {
            EXPECT_TRUE(replay->Tools()->MarkText().contains("Replay"))
                << replay->Tools()->MarkText().toStdString();
            // The controls move by themselves.
            EXPECT_EQ(replay->Controls().Positions(), live->Controls().Positions());
            // Paused, a replay steps back and forth, and goes on from where it was.
            replay->Tools()->TogglePause();
            if (replay->IsPaused()) {
                const std::int64_t now = replay->Timeline()->Now();
                replay->Tools()->Time()->StepBack();
                EXPECT_EQ(replay->Timeline()->Now(), now - 1);
                replay->Tools()->Step();
                EXPECT_EQ(replay->Timeline()->Now(), now);
                EXPECT_EQ(replay->ModelDifference(*live), "");
            }
            replay->Tools()->TogglePause();
        }
    }
    EXPECT_EQ(replay->ModelDifference(*recorder), "");
    // Its end reached, it stopped there and said the model came out as recorded.
    Calls(*replay, 2);
    EXPECT_TRUE(replay->IsPaused());
    EXPECT_FALSE(replay->Timeline()->Replaying());
    EXPECT_TRUE(replay->Tools()->MarkText().contains("as recorded"))
        << replay->Tools()->MarkText().toStdString();
    CloseMessageBoxes();
}

TEST_P(HistoryOf, GoingBackShowsTheModelAndWindowOfThatMoment) {
    auto [window, twin] = Twins();
    ASSERT_TRUE(window->Timeline() && twin->Timeline());
    shell::TimelineControl& history = *window->Timeline();
    const std::int64_t start = history.Now();
    // The pause toggled, by tick: a program's own pause may be the model's.
    std::vector<std::int64_t> toggles;
    const auto togglePause = [&] {
        toggles.push_back(history.Now() - start);
        window->Tools()->TogglePause();
    };
    const auto calls = [&](int n) {
        for (int i = 0; i < n; ++i) {
            Play(*window, history.Now() - start);
            Calls(*window, 1);
        }
    };
    // Run a while, then take the picture of a moment while paused there.
    for (int t = 0; t < 230; ++t) {
        Play(*window, history.Now() - start);
        Calls(*window, 1);
    }
    PauseNow(*window, calls, togglePause);
    const std::int64_t moment = history.Now();
    const QImage then = Shown(*window);
    togglePause();
    for (int t = 0; t < 700; ++t) {
        Play(*window, history.Now() - start);
        Calls(*window, 1);
    }
    PauseNow(*window, calls, togglePause);
    const std::int64_t newest = history.Now();

    // The twin runs the same session forward; at each moment the window goes back to, they agree.
    const std::int64_t keep = history.KeepEvery();
    // The twins agree from their common fresh start on.
    const std::int64_t first = std::max(history.Oldest(), start + 1);
    std::vector<std::int64_t> moments = {first, moment};
    for (std::int64_t k = (history.Oldest() / keep + 1) * keep; k < newest && moments.size() < 12;
         k += keep)
        for (std::int64_t t : {k - 1, k, k + 1}) moments.push_back(t);
    moments.push_back(newest - 1);
    std::sort(moments.begin(), moments.end());
    moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
    const std::int64_t twinStart = twin->Timeline()->Now();
    ASSERT_EQ(twinStart, start);
    std::vector<bool> twinToggled(toggles.size(), false);
    // The twin plays the session, its pauses included, up to `t`.
    const auto twinTo = [&](std::int64_t t) {
        while (twin->Timeline()->Now() < t) {
            const std::int64_t at = twin->Timeline()->Now() - twinStart;
            for (std::size_t i = 0; i < toggles.size(); ++i)
                if (toggles[i] == at && !twinToggled[i]) {
                    twinToggled[i] = true;
                    twin->Tools()->TogglePause();
                }
            Play(*twin, at);
            Calls(*twin, 1);
        }
    };
    for (std::int64_t t : moments) {
        if (t < first || t > newest) continue;
        twinTo(t);
        window->GoBackTo(t);
        ASSERT_EQ(history.Now(), t);
        ASSERT_EQ(window->ModelDifference(*twin), "") << "going back to tick " << t;
    }
    // The picture of the moment, as it was.
    window->GoBackTo(moment);
    EXPECT_TRUE(window->Tools()->Time()->HistoryBar()->isVisible());
    EXPECT_EQ(Shown(*window), then) << "the window differs from what it showed at tick " << moment;
    // One back, one forward: where one was.
    window->Tools()->Time()->StepBack();
    EXPECT_EQ(history.Now(), moment - 1);
    window->Tools()->Step();
    EXPECT_EQ(history.Now(), moment);
    EXPECT_EQ(Shown(*window), then);
    // Back N and forward N through the bar: the latest state again.
    window->GoBackTo(newest - 200);
    window->GoBackTo(newest);
    twinTo(newest);
    EXPECT_EQ(window->ModelDifference(*twin), "");
    EXPECT_FALSE(history.ViewingPast());
}

TEST_P(HistoryOf, ResumingFromAnEarlierMomentGoesOnFromThereAndDropsTheRest) {
    auto [window, twin] = Twins();
    ASSERT_TRUE(window->Timeline() && twin->Timeline());
    const auto calls = [&](int n) { Calls(*window, n); };
    const std::int64_t start = window->Timeline()->Now();
    Calls(*window, 300);
    Calls(*twin, 200);
    PauseNow(*window, calls);
    window->GoBackTo(start + 200);
    ASSERT_EQ(window->ModelDifference(*twin), "");
    EXPECT_TRUE(window->Tools()->MarkText().contains("resuming drops"))
        << window->Tools()->MarkText().toStdString();
    window->Tools()->TogglePause();
    Calls(*window, 120);
    Calls(*twin, 120);
    EXPECT_EQ(window->ModelDifference(*twin), "");
    EXPECT_EQ(window->Timeline()->Newest(), window->Timeline()->Now());
    EXPECT_EQ(window->Timeline()->Now(), start + 320);
}

// A bad recording, as a bad set-up, is refused with its line and leaves the
// running program as it was: an input the program does not have, ticks out
// of order, a tick past any recording's length.
TEST_P(HistoryOf, ABadRecordingChangesNothing) {
    auto [window, twin] = Twins();
    ASSERT_TRUE(window->Timeline());
    window->Tools()->Time()->ToggleRecording();
    Calls(*window, 40);
    window->Tools()->Time()->ToggleRecording();
    const auto recorded = window->Timeline()->Recorded({});
    ASSERT_TRUE(recorded);
    const std::string good = shell::WriteRecording(*recorded);
    // The twin from the same fresh start, as the window began its recording.
    ASSERT_TRUE(OpenSetupText(*twin, shell::WriteSetup(recorded->Start)));
    Calls(*twin, 40);
    ASSERT_EQ(window->ModelDifference(*twin), "");
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string ticks = "ticks = " + std::to_string(recorded->Ticks);
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"an unknown input", replaced("\ninput.", "\ninput.NoSuchInput = 1\ninput.")},
        {"ticks out of order", replaced(ticks, "at = 5\nat = 4\n" + ticks)},
        {"a tick past any recording", replaced(ticks, "ticks = 99999999999")},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(OpenSetupText(*window, c.text)) << c.what;
        EXPECT_FALSE(window->Timeline()->Replaying()) << c.what;
        CloseMessageBoxes();
    }
    Calls(*window, 20);
    Calls(*twin, 20);
    EXPECT_EQ(window->ModelDifference(*twin), "");
}

INSTANTIATE_TEST_SUITE_P(Programs, HistoryOf, ::testing::ValuesIn(ProgramWindows), ProgramName);

}  // namespace programtest
