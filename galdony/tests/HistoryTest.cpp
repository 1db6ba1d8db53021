// Going back in Galdony: the window gone back to a moment shows what it
// showed then (every box, the sliders, the diagram), across new weights, a
// fresh start and sliders moved while paused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <functional>
#include <iterator>
#include <map>
#include <memory>

#include "FirstDifference.h"
#include "LectureTools.h"
#include "MainForm.h"
#include "TestSupport.h"

using galdony::ThreeSystems;
using galdony::TMainForm;

namespace {

// What the window shows at a moment, and the model then.
struct Shown {
    QImage Window;
    QStringList Boxes;
    ThreeSystems Model;
};

Shown ShownBy(TMainForm& w) {
    Shown shown{w.Tools()->GrabWindow(1), {}, w.Model};
    for (const QLineEdit* box : w.findChildren<QLineEdit*>()) shown.Boxes << box->text();
    return shown;
}

}  // namespace

TEST(GaldonyHistory, GoingBackShowsTheWindowOfThatMoment) {
    testsupport::FakeLoopScope scope;
    TMainForm w;
    w.showMaximized();
    QApplication::processEvents();
    const auto idle = [&](int calls) { testsupport::RunIdleCalls(w.Loop(), scope.clock, calls); };
    idle(1);
    testsupport::StartFrom(w, 6148);
    // What the user does before a tick, by the tick's number.
    const std::map<int, std::function<void()>> script = {
        {5, [&] { w.RefTrackBars[1]->setValue(700); }},
        {40, [&] { w.DTrackBars[3]->setValue(-250); }},
        {90, [&] { w.NewWeightsBtn->click(); }},
        {130, [&] { w.RefTrackBars[2]->setValue(-999); }},
        {200, [&] { w.Tools()->Reset(); }},  // a fresh start: the value boxes empty until a step
        {230, [&] { w.DTrackBars[1]->setValue(420); }},
    };
    std::map<std::int64_t, Shown> moments;
    const std::int64_t start = w.History.Now();
    for (int tick = 1; tick <= 320; ++tick) {
        if (const auto due = script.find(tick); due != script.end()) due->second();
        idle(1);
        if (tick % 45 == 0 || tick == 91 || tick == 201)
            moments.emplace(w.History.Now(), ShownBy(w));
        if (tick == 150) {
            // Paused there, a slider moves and "Change" is pressed: what the
            // moment shows comes before them, and the run goes on with them.
            w.Tools()->TogglePause();
            moments.emplace(w.History.Now(), ShownBy(w));
            w.RefTrackBars[3]->setValue(-300);
            w.NewWeightsBtn->click();
            idle(2);
            w.Tools()->TogglePause();
        }
    }
    // Paused after a fresh start, with a slider moved: boxes empty but its own.
    w.Tools()->TogglePause();
    w.Tools()->Reset();
    w.Tools()->TogglePause();
    w.DTrackBars[2]->setValue(150);
    idle(2);
    ASSERT_TRUE(w.IsPaused());
    const std::int64_t newest = w.History.Now();
    moments.emplace(newest, ShownBy(w));
    EXPECT_TRUE(w.PEdits[1]->text().isEmpty());
    EXPECT_FALSE(w.DEdits[2]->text().isEmpty());
    ASSERT_GE(moments.size(), 8u);
    ASSERT_LE(w.History.Oldest(), start);

    // Backwards through every moment, then forth to the present (kept whole).
    std::vector<std::int64_t> order;
    for (auto it = std::next(moments.rbegin()); it != moments.rend(); ++it)
        order.push_back(it->first);
    order.push_back(start + 100);
    order.push_back(newest);
    for (const std::int64_t t : order) {
        SCOPED_TRACE(testing::Message() << "tick " << t - start);
        w.GoBackTo(t);
        ASSERT_EQ(w.History.Now(), t);
        if (!moments.contains(t)) continue;  // passing by
        const Shown& then = moments.at(t);
        const Shown now = ShownBy(w);
        EXPECT_EQ(shell::FirstDifference(now.Model, then.Model), "");
        EXPECT_EQ(now.Boxes, then.Boxes);
        EXPECT_TRUE(now.Window == then.Window);
    }
}
