// Kelvane's window gone back in time: at every moment tried, the 3-D picture
// shown (a cycle's dots at Fast, the picture as it stands at Slow and after a
// single step), the weights table with its determinant line, the error graph
// and the counters are those the uninterrupted run showed then, across new
// weights, both speeds, a change of view, single steps and a reset; and a run
// going on from a moment gone back to shows what the uninterrupted run went
// on to show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "FirstDifference.h"
#include "LectureTools.h"
#include "MainForm.h"
#include "TestSupport.h"
#include "Widgets.h"

namespace kelvane {
namespace {

// What the window shows at a moment: its pictures and boxes, and the whole
// window's image (the tools' marks left out) as a digest.
struct Shown {
    QImage ThreeD, Weights, Errors;
    QString Rms, Iterations, Reorganizations;
    std::size_t Window = 0;
    bool Paused = false;
};

Shown ShownBy(TMainForm& w) {
    const QImage window = w.Tools()->GrabWindow(1);
    return {w.ThreeDPaintBox->Picture.copy(),
            w.Weights.Picture.copy(),
            w.Errors.Picture.copy(),
            w.RmsEdit->text(),
            w.IterationsEdit->text(),
            w.ReorgCountEdit->text(),
            qHash(QByteArrayView(window.constBits(), window.sizeInBytes())),
            w.IsPaused()};
}

// What differs between two showings ("" when nothing).
std::string Difference(const Shown& a, const Shown& b) {
    std::string d;
    if (!(a.ThreeD == b.ThreeD)) d += " 3-D picture;";
    if (!(a.Weights == b.Weights)) d += " weights table;";
    if (!(a.Errors == b.Errors)) d += " error graph;";
    if (a.Rms != b.Rms || a.Iterations != b.Iterations || a.Reorganizations != b.Reorganizations)
        d += " counters;";
    if (d.empty() && a.Window != b.Window) d += " the window elsewhere;";
    return d;
}

struct KelvaneHistory : ::testing::Test {
    testsupport::FakeLoopScope scope;
    TMainForm w;
    std::int64_t base = 0;  // the ticks before the session

    // The session: what the user does when the window has taken these ticks
    // since it began (a paused window takes single steps).
    const std::multimap<std::int64_t, std::function<void(TMainForm&)>> script = {
        {100, [](TMainForm& w) { w.RotateX->setValue(60); }},
        {300, [](TMainForm& w) { w.SpeedRadio.Items[0]->click(); }},   // Fast
        {450, [](TMainForm& w) { w.WeightRadio.Items[1]->click(); }},  // the table's Reorg
        {700, [](TMainForm& w) { w.WeightsBtn->click(); }},
        {800, [](TMainForm& w) { w.ChangeSize->setValue(800); }},
        {1300, [](TMainForm& w) { w.PauseBtn->click(); }},
        {1303, [](TMainForm& w) { w.PauseBtn->click(); }},
        {1400, [](TMainForm& w) { w.PatternRadio.Items[1]->click(); }},  // Cross Axes
        {1600, [](TMainForm& w) { w.SpeedRadio.Items[1]->click(); }},    // Slow ends the cycle
        {1900, [](TMainForm& w) { w.WeightRadio.Items[0]->click(); }},
        {1900, [](TMainForm& w) { w.ReorgRadio.Items[1]->click(); }},  // Global
        {2000, [](TMainForm& w) { w.SpeedRadio.Items[0]->click(); }},
        {2100, [](TMainForm& w) { w.ResetToStart(); }},
        {2300, [](TMainForm& w) { w.PatternRadio.Items[2]->click(); }},  // Mouse Control
        {2350, [](TMainForm& w) { w.SetRefY->setValue(-80); }},
    };
    static constexpr std::int64_t kEnd = 2800;
    // Moments to go back to, since the session began; each cycle end and the
    // tick after it are added as the run meets them.
    std::set<std::int64_t> moments = {50,   150,  299,  301,  451,  701,  702,  900,
                                      1301, 1302, 1303, 1450, 1601, 1602, 1700, 2000,
                                      2100, 2101, 2102, 2320, 2360, 2799};
    std::map<std::int64_t, Shown> shown;
    int cycleEnds = 0;

    void SetUp() override {
        testsupport::StartFrom(w, 1000);
        w.showMaximized();
        QApplication::processEvents();
        Call();
        base = w.History.Now();
    }
    void Call() { testsupport::RunIdleCalls(w.Loop(), scope.clock, 1); }
    std::int64_t Now() const { return w.History.Now() - base; }
    // Runs the session from where the window stands to its end, keeping what
    // is shown at each moment wanted (`keep`) or checking it against what was
    // kept.
    void RunOn(bool keep) {
        std::int64_t lastCycleEnd = w.Model.LastCycleEndStep;
        while (Now() < kEnd) {
            const auto [from, to] = script.equal_range(Now());
            for (auto it = from; it != to; ++it) it->second(w);
            if (w.IsPaused()) w.Tools()->Step();
            Call();
            if (keep && w.Model.LastCycleEndStep != lastCycleEnd) {
                lastCycleEnd = w.Model.LastCycleEndStep;
                ++cycleEnds;
                moments.insert(Now());
                moments.insert(Now() + 1);
            }
            if (!moments.count(Now())) continue;
            if (keep)
                shown[Now()] = ShownBy(w);
            else
                EXPECT_EQ(Difference(ShownBy(w), shown.at(Now())), "")
                    << "going on, at tick " << Now();
        }
    }
    void GoBackTo(std::int64_t t) {
        if (w.IsPaused() != shown.at(t).Paused) w.TogglePause();
        w.GoBackTo(base + t);
        ASSERT_EQ(Now(), t);
    }
};

TEST_F(KelvaneHistory, GoingBackShowsWhatTheRunShowedThenAndGoesOnAsItWent) {
    RunOn(/*keep=*/true);
    const ReorgModel last = w.Model;
    ASSERT_EQ(shown.size(), moments.size());
    // The session went through what it was meant to: cycle ends at both
    // speeds (599 and 1299 at Fast, 1601 and 2699 at Slow), new weights,
    // single steps, a reset (which counts as the fifth).
    EXPECT_EQ(cycleEnds, 5);
    EXPECT_FALSE(shown.at(1301).ThreeD == shown.at(1300).ThreeD)
        << "a single step at Fast shows the picture being drawn";
    EXPECT_EQ(w.Model.Steps, kEnd - 2100);

    // What the ticks left undrawn when the window went back is dropped: two
    // more ticks at Slow, each posting its picture, are not shown after it.
    w.Loop().SimulationTick();
    w.Loop().SimulationTick();
    GoBackTo(kEnd - 1);
    w.ShowTicks();
    EXPECT_EQ(Difference(ShownBy(w), shown.at(kEnd - 1)), "");

    // Latest first, then back and forth.
    std::vector<std::int64_t> order(moments.rbegin(), moments.rend());
    for (std::size_t i = order.size(); i >= 3; i -= 3) order.push_back(order[i - 1]);
    for (std::int64_t t : order) {
        GoBackTo(t);
        EXPECT_EQ(Difference(ShownBy(w), shown.at(t)), "") << "gone back to tick " << t;
    }

    // Going on from a moment at Fast in the middle of a cycle whose start
    // lies before a draw of new weights and a change of view.
    GoBackTo(900);
    RunOn(/*keep=*/false);
    EXPECT_EQ(shell::FirstDifference(w.Model, last), "");
}

}  // namespace
}  // namespace kelvane
