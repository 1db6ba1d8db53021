// Kelvane's window driven by a fake counter: the sliders' ends, the first
// call, cycle ends and the counters, the speeds, pause, the determinant
// slider, Get New Weights, the Weights choice, the Instructions window, the
// value boxes at extreme values, and screenshots.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "DesignScale.h"
#include "FirstDifference.h"
#include "InstructForm.h"
#include "LectureTools.h"
#include "MainForm.h"
#include "NumberFormat.h"
#include "Spoken.h"
#include "TestSupport.h"
#include "Widgets.h"

using kelvane::TMainForm;
using testsupport::CountPixels;
using testsupport::RefreshedDescription;

namespace {

constexpr QRgb kBlack = 0x000000;

struct KelvaneWindow : ::testing::Test {
    testsupport::FakeLoopScope scope;
    std::unique_ptr<TMainForm> w;
    void SetUp() override {
        w = std::make_unique<TMainForm>();
        w->showMaximized();
        QApplication::processEvents();
    }
    void Idle(int calls) { testsupport::RunIdleCalls(w->Loop(), scope.clock, calls); }
    kelvane::ReorgModel& M() { return w->Model; }
    // Runs to the end of the current cycle (the tick in which it ends).
    void ToCycleEnd() {
        const int before = M().Iterations;
        for (int i = 0; i < 2000 && M().Iterations == before; ++i) Idle(1);
    }
};

}  // namespace

// What each slider gives at the ends of its range, pushed beyond them.
TEST_F(KelvaneWindow, SlidersGiveTheirEndValuesAndNoMore) {
    Idle(1);
    w->PatternRadio.Items[2]->click();  // Mouse Control: the references are the positions
    const kelvane::View3D& view = w->ThreeD.View;
    const struct {
        const char* name;
        QSlider* bar;
        int push;
        std::function<double()> value;
        double atEnd;
    } cases[] = {
        {"X-Axis", w->SetRefX, 1000, [&] { return M().Systems[1].R; }, 125},
        {"Y-Axis", w->SetRefY, -1000, [&] { return M().Systems[2].R; }, -125},
        {"Z-Axis", w->SetRefZ, 1000, [&] { return M().Systems[3].R; }, 125},
        {"determinant low", w->DetTrackBar, -5, [&] { return M().DetLow; }, 0.1},
        {"determinant high", w->DetTrackBar, 50, [&] { return M().DetLow; }, 0.9},
        {"size low", w->ChangeSize, -100000, [&] { return view.SizeOffset; }, -500},
        {"size high", w->ChangeSize, 100000, [&] { return view.SizeOffset; }, 10000},
        {"rotate X", w->RotateX, 1000, [&] { return view.cx; }, -1},  // 180 degrees
        {"rotate Y", w->RotateY, -1000, [&] { return view.cy; }, -1},
        {"rotate Z", w->RotateZ, 1000, [&] { return view.cz; }, -1},
    };
    for (const auto& c : cases) {
        c.bar->setValue(c.push);
        Idle(1);  // the references are read by the next tick, the view drawn from it
        EXPECT_EQ(c.value(), c.atEnd) << c.name;
    }
}

TEST_F(KelvaneWindow, FirstCallSetsUpAndTheNextDeliversTheStart) {
    Idle(1);
    // Until the first delivery the model is as constructed; the 3-D picture
    // shows the empty cube.
    EXPECT_TRUE(M() == kelvane::ReorgModel{}) << shell::FirstDifference(M(), {});
    EXPECT_GT(CountPixels(w->ThreeDPaintBox->Picture, w->ThreeDPaintBox->Picture.rect(), kBlack),
              0);
    w->TakeInputsNow();  // as the next call does, before its step
    EXPECT_EQ(M().Phase, 0);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(M().Systems[k].Qo, 0);
    EXPECT_EQ(M().CycleMSE, 1000000);
    EXPECT_EQ(M().Iterations, 0);
    const double d = kelvane::Determinant(M());
    EXPECT_TRUE(d >= 0.4 && d < 0.49) << d;
    EXPECT_EQ(w->ThreeD.Picture.size(), w->ThreeDPaintBox->size());
    EXPECT_EQ(w->Weights.Picture.size(), w->WeightsPaintBox->size());
    EXPECT_EQ(w->Errors.Picture.size(), w->ReorgPaintBox->size());
    EXPECT_EQ(w->ThreeD.View.CX, w->ThreeDPaintBox->width() / 2);
    Idle(1);
    EXPECT_GT(M().Phase, 0);
    // The start's frame: the picture drawn into holds a fresh cube.
    EXPECT_GT(CountPixels(w->ThreeD.Picture, w->ThreeD.Picture.rect(), kBlack), 0);
}

TEST_F(KelvaneWindow, CycleEndsShowTheCountersAsTheyWereBefore) {
    Idle(1);
    Idle(599);
    EXPECT_EQ(M().Iterations, 1);
    EXPECT_EQ(w->RmsEdit->text(), " 1000.00");
    EXPECT_EQ(w->IterationsEdit->text(), "       0");
    EXPECT_EQ(w->ReorgCountEdit->text(), "       0");
    // The decision came in the step after the display, so its red tick is
    // drawn and counted at the next cycle end.
    EXPECT_TRUE(M().ReorgTick);
    EXPECT_EQ(w->Errors.PointCount, 1);
    const double mse = M().CycleMSE;
    ToCycleEnd();
    EXPECT_EQ(M().Iterations, 2);
    EXPECT_EQ(w->RmsEdit->text(), shell::Format("%8.2f", std::sqrt(mse)));
    EXPECT_EQ(w->IterationsEdit->text(), "       1");
    EXPECT_EQ(w->ReorgCountEdit->text(), "       0");
    EXPECT_EQ(M().Reorganizations, 1);
    ToCycleEnd();
    EXPECT_EQ(w->ReorgCountEdit->text(), "       1");
}

TEST_F(KelvaneWindow, FastShowsWholeCyclesAndSlowEndsTheCycleAtOnce) {
    Idle(1);
    w->SpeedRadio.Items[0]->click();
    w->TakeInputsNow();
    EXPECT_TRUE(M().Fast);
    EXPECT_EQ(w->Loop().StepsPerSecond(), 60000);
    Idle(10);
    // Between cycle ends the shown picture stays as it was.
    const QImage shown = w->ThreeDPaintBox->Picture.copy();
    Idle(200);
    EXPECT_TRUE(w->ThreeDPaintBox->Picture == shown);
    ToCycleEnd();
    EXPECT_FALSE(w->ThreeDPaintBox->Picture == shown);
    // The whole cycle's trail is on the shown picture, the drawn one is fresh.
    const QImage& cycle = w->ThreeDPaintBox->Picture;
    EXPECT_GT(CountPixels(cycle, cycle.rect(), 0xFFFFFF), 500);
    EXPECT_LT(CountPixels(w->ThreeD.Picture, w->ThreeD.Picture.rect(), 0xFFFFFF), 50);  // one dot

    Idle(100);
    const int iterations = M().Iterations;
    w->SpeedRadio.Items[1]->click();
    w->TakeInputsNow();
    EXPECT_EQ(w->Loop().StepsPerSecond(), 100);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(M().Systems[k].Qo, 0);
    Idle(1);
    EXPECT_EQ(M().Iterations, iterations + 1);
    // At Slow the shown picture grows with every tick.
    const QImage slow = w->ThreeDPaintBox->Picture.copy();
    Idle(5);
    EXPECT_FALSE(w->ThreeDPaintBox->Picture == slow);
}

TEST_F(KelvaneWindow, PauseInTheMiddleOfCrossAxesContinuesFromTheSamePhase) {
    Idle(1);
    w->PatternRadio.Items[1]->click();
    Idle(800);  // on the second axis
    const double phase = M().Phase, r2 = M().Systems[2].R, r1 = M().Systems[1].R;
    w->PauseBtn->click();
    EXPECT_EQ(w->PauseBtn->text(), "Continue");
    const auto reads = scope.clock.reads;
    Idle(50);
    EXPECT_GT(scope.clock.reads, reads);  // still waiting each period
    EXPECT_EQ(M().Phase, phase);
    EXPECT_EQ(M().Systems[2].R, r2);
    w->PauseBtn->click();
    EXPECT_EQ(w->PauseBtn->text(), "Pause");
    Idle(1);
    EXPECT_EQ(M().Systems[2].R, 125 * std::sin(phase));
    EXPECT_EQ(M().Systems[1].R, r1);
}

TEST_F(KelvaneWindow, DeterminantSliderChangesOnlyTheLabel) {
    Idle(1);
    w->TakeInputsNow();  // the start
    const kelvane::ReorgModel before = M();
    const char* texts[] = {"",
                           "0.10 to 0.19",
                           "0.20 to 0.29",
                           "0.30 to 0.39",
                           "0.40 to 0.49",
                           "0.50 to 0.59",
                           "0.60 to 0.69",
                           "0.70 to 0.79",
                           "0.80 to 0.89",
                           "0.90 to 0.99"};
    for (int position : {9, 1, 2, 3, 5, 6, 7, 8, 4}) {
        w->DetTrackBar->setValue(position);
        EXPECT_EQ(w->DetRangeLabel->text(), QString("Determinant = ") + texts[position]);
        w->TakeInputsNow();
        EXPECT_EQ(M().DetLow, position / 10.0);
    }
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(M().Systems[k].InWeights[j], before.Systems[k].InWeights[j]);
    // Slider at 9: only nearly orthogonal right-handed sets.
    w->DetTrackBar->setValue(9);
    for (int draw = 0; draw < 10; ++draw) {
        w->WeightsBtn->click();
        w->TakeInputsNow();
        const double d = kelvane::Determinant(M());
        EXPECT_TRUE(d >= 0.9 && d < 0.99) << d;
    }
}

TEST_F(KelvaneWindow, GetNewWeightsStartsLearningAgainAndKeepsTheRest) {
    Idle(1);
    Idle(599 * 3 + 100);
    const kelvane::ReorgModel before = M();
    ASSERT_GT(w->Errors.PointCount, 0);
    w->WeightsBtn->click();
    w->TakeInputsNow();
    w->ShowTicks();
    EXPECT_EQ(M().Phase, 0);
    EXPECT_EQ(M().Iterations, 0);
    EXPECT_EQ(M().Reorganizations, 0);
    EXPECT_EQ(w->Errors.PointCount, 0);
    EXPECT_EQ(M().CycleMSE, before.CycleMSE);
    EXPECT_EQ(M().SumSq, before.SumSq);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(M().PrevError[k], before.PrevError[k]);
        EXPECT_EQ(M().Systems[k].Qo, before.Systems[k].Qo);
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(M().Systems[k].OutWeights[j], 0);
            EXPECT_EQ(M().ReorgWeights[k][j], before.ReorgWeights[k][j]);
        }
    }
    // The graph starts again from its left edge: no points left on it.
    const QImage& graph = w->Errors.Picture;
    EXPECT_EQ(CountPixels(graph, QRect(0, 20, graph.width() - 40, graph.height() - 60), kBlack), 0);
    ToCycleEnd();
    EXPECT_EQ(w->IterationsEdit->text(), "       0");
    EXPECT_EQ(w->Errors.PointCount, 1);
}

namespace {

struct PaintCount : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

}  // namespace

// New input weights reach the screen with the next frame, not with the next
// cycle end (up to 18 seconds later at Slow), and the table is described as it
// shows them: the new input weights beside the old run's output weights.
TEST_F(KelvaneWindow, NewWeightsShowAtOnceAndAreDescribedAsTheTableShowsThem) {
    Idle(1);
    Idle(900);
    QApplication::processEvents();
    PaintCount table, graph;
    w->WeightsPaintBox->installEventFilter(&table);
    w->ReorgPaintBox->installEventFilter(&graph);
    w->WeightsBtn->click();
    Idle(1);
    QApplication::processEvents();
    ASSERT_EQ(M().Iterations, 0);
    EXPECT_GT(table.count, 0);
    EXPECT_GT(graph.count, 0);

    double largest = 0;
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j)
            if (std::abs(M().DrawnWeights.Out[k][j]) > std::abs(largest))
                largest = M().DrawnWeights.Out[k][j];
    const QString shown = shell::Format("%8.3f", largest).trimmed();
    ASSERT_NE(shown, shell::Format("%8.3f", 0.0).trimmed());
    const QString said = RefreshedDescription(w->WeightsPaintBox);
    EXPECT_TRUE(said.contains(shown)) << said.toStdString();
}

TEST_F(KelvaneWindow, ReorgChoiceChangesTheTitleAtOnceAndTheNumbersAtTheCycleEnd) {
    Idle(1);
    const QImage& table = w->Weights.Picture;
    const QRect title(0, 20, table.width(), 15), numbers(130, 40, 200, 45);
    const QImage titleBefore = table.copy(title), numbersBefore = table.copy(numbers);
    w->WeightRadio.Items[1]->click();
    EXPECT_FALSE(w->Weights.ShowInputWeights);
    EXPECT_FALSE(table.copy(title) == titleBefore);
    EXPECT_TRUE(table.copy(numbers) == numbersBefore);
    ToCycleEnd();
    EXPECT_FALSE(table.copy(numbers) == numbersBefore);
}

TEST_F(KelvaneWindow, LocalAndGlobalChoiceSetsOnlyTheMode) {
    Idle(1);
    Idle(300);
    const double phase = M().Phase;
    w->ReorgRadio.Items[1]->click();
    w->TakeInputsNow();
    EXPECT_TRUE(M().GlobalMode);
    EXPECT_EQ(M().Phase, phase);
    w->ReorgRadio.Items[0]->click();
    w->TakeInputsNow();
    EXPECT_FALSE(M().GlobalMode);
}

TEST_F(KelvaneWindow, ViewControlsAndResetView) {
    Idle(1);
    w->RotateX->setValue(-180);
    w->RotateZ->setValue(90);
    w->ChangeSize->setValue(10000);
    Idle(1);  // the view the tick's dots are drawn in
    EXPECT_DOUBLE_EQ(w->ThreeD.View.cx, -1);
    EXPECT_NEAR(w->ThreeD.View.sz, 1, 1e-15);
    EXPECT_EQ(w->ThreeD.View.SizeOffset, 10000);
    w->ResetViewBtn->click();
    Idle(1);
    EXPECT_EQ(w->RotateX->value(), 20);
    EXPECT_EQ(w->RotateZ->value(), 0);
    EXPECT_EQ(w->ChangeSize->value(), 10000);  // not reset
    EXPECT_DOUBLE_EQ(w->ThreeD.View.cx, std::cos(20 * M_PI / 180));
    EXPECT_EQ(w->ThreeD.View.sz, 0);
}

TEST_F(KelvaneWindow, ValueBoxesKeepTheirWholeTextAtExtremes) {
    Idle(1);
    for (double mse : {0.001, 1e6, 1e10, 1e14}) {
        kelvane::CycleEndRecord cycle;
        cycle.CycleMSE = mse;
        cycle.Iterations = 99999999;
        cycle.Reorganizations = 99999999;
        w->ShowCounters(cycle);
        for (QLineEdit* box : {w->RmsEdit, w->IterationsEdit, w->ReorgCountEdit})
            EXPECT_TRUE(shell::TextFitsBox(box)) << box->text().toStdString();
    }
}

TEST_F(KelvaneWindow, InstructionsShowModallyWithTheirText) {
    Idle(1);
    const QString text = w->InstructForm->InstructMemo->toPlainText();
    EXPECT_TRUE(text.contains("reorganization", Qt::CaseInsensitive));
    EXPECT_TRUE(text.contains("Global"));
    EXPECT_TRUE(text.contains("determinant", Qt::CaseInsensitive));
    EXPECT_TRUE(w->InstructForm->InstructMemo->isReadOnly());
    bool wasModal = false;
    QTimer::singleShot(0, [&] {
        wasModal = QApplication::activeModalWidget() == w->InstructForm.get();
        w->InstructForm->close();
    });
    w->InstructionBtn->click();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(w->InstructForm->isVisible());
}

// From the smallest size up (a smaller size comes out at the smallest):
// nothing is cut off, each picture is the size of its box, the view is
// centred with the whole cube in it, and the error graph keeps its points.
TEST_F(KelvaneWindow, EverySizeFromTheSmallestShowsEverythingWhole) {
    Idle(1);
    ToCycleEnd();
    ToCycleEnd();
    const QSize smallest = w->SmallestClientSize();
    ASSERT_EQ(w->minimumSize(), smallest);
    // At the left of the scale, black is only the points.
    const auto pointPixels = [this] {
        const QRect scale(0, w->Errors.Y(1000) - 2, 40, w->Errors.Y(1) - w->Errors.Y(1000) + 4);
        return CountPixels(w->Errors.Picture, scale, kBlack);
    };
    const int points = pointPixels();
    ASSERT_GT(points, 0);
    w->showNormal();
    QApplication::processEvents();
    for (const QSize size :
         {smallest, QSize(636, 740), QSize(1280, 760), QSize(900, 600), smallest - QSize(40, 30)}) {
        w->resize(size);
        QApplication::processEvents();
        Idle(1);
        ASSERT_EQ(w->size(), size.expandedTo(smallest));
        EXPECT_EQ(testsupport::ControlsCutOff(*w), std::vector<std::string>{});
        const QSize view = w->ThreeDPaintBox->size();
        EXPECT_EQ(w->ThreeD.Size(), view);
        EXPECT_EQ(shell::LogicalSize(w->ThreeDPaintBox->Picture), view);
        EXPECT_EQ(shell::LogicalSize(w->Weights.Picture), w->WeightsPaintBox->size());
        EXPECT_EQ(w->Errors.Size(), w->ReorgPaintBox->size());
        EXPECT_EQ(w->ThreeD.View.CX, view.width() / 2);
        EXPECT_EQ(w->ThreeD.View.CY, view.height() / 2);
        for (int corner = 0; corner < 8; ++corner) {
            const double h = kelvane::ThreeDView::kCubeHalf;
            const kelvane::ProjectedPoint p = kelvane::Project3D(
                w->ThreeD.View, corner & 1 ? h : -h, corner & 2 ? h : -h, corner & 4 ? h : -h);
            EXPECT_TRUE(QRect(QPoint(2, 2), view - QSize(4, 4)).contains(p.X, p.Y))
                << p.X << "," << p.Y << " in " << view.width() << "x" << view.height();
        }
        EXPECT_EQ(pointPixels(), points);
    }
}

namespace {

// The rightmost column of `picture` holding anything but its background.
int LastDrawnColumn(const QImage& picture, QRgb background) {
    for (int x = picture.width() - 1; x >= 0; --x)
        for (int y = 0; y < picture.height(); ++y)
            if ((picture.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) return x;
    return -1;
}

}  // namespace

// At every lettering size the pictures draw at the scale (the table's and the
// graph's lettering, the cube), the controls take their scaled room and the
// 3-D view what is left, never less than a square of 200 at the scale; from
// the smallest size up nothing is cut off or overlaps, and the table's
// numbers end inside their picture. Back at 100 % the window is exactly as
// before, its pictures drawn again from the model.
TEST_F(KelvaneWindow, EveryLetteringSizeFitsFromItsSmallestSizeAndTheDesignedOneComesBack) {
    testsupport::StartFrom(*w, 7);
    Idle(1);
    Idle(700);  // one cycle end: a point on the graph, numbers in the table
    w->PauseBtn->click();
    Idle(2);
    QApplication::processEvents();
    const QImage before = w->Tools()->GrabWindow(1);
    const QSize designedSmallest = w->SmallestClientSize();
    const QRgb tableBackground = w->Weights.Picture.pixel(0, w->Weights.Picture.height() - 1);
    for (const int percent : {125, 150, 200}) {
        const std::string at = std::to_string(percent) + " %";
        w->SetLetteringPercent(percent);
        const double scale = w->DesignScale();
        ASSERT_EQ(scale, percent / 100.0);
        EXPECT_EQ(w->Weights.Scale, scale) << at;
        EXPECT_EQ(w->Errors.Scale, scale) << at;
        EXPECT_EQ(w->ThreeD.Scale(), scale) << at;
        EXPECT_EQ(kelvane::WeightsTable::TableFont(scale).pixelSize(), shell::Scaled(13, scale));
        const QSize smallest = w->SmallestClientSize();
        EXPECT_GT(smallest.width(), designedSmallest.width()) << at;
        EXPECT_GT(smallest.height(), designedSmallest.height()) << at;
        w->showNormal();
        for (const QSize size : {smallest, smallest + QSize(300, 200)}) {
            w->resize(size);
            QApplication::processEvents();
            Idle(1);
            ASSERT_EQ(w->size(), size) << at;
            EXPECT_EQ(testsupport::ControlsCutOff(*w), std::vector<std::string>{}) << at;
            const QSize view = w->ThreeDPaintBox->size();
            EXPECT_GE(std::min(view.width(), view.height()), shell::Scaled(200, scale)) << at;
            EXPECT_EQ(w->ThreeD.Size(), view) << at;
            EXPECT_EQ(shell::LogicalSize(w->Weights.Picture), w->WeightsPaintBox->size()) << at;
            EXPECT_EQ(w->Errors.Size(), w->ReorgPaintBox->size()) << at;
            EXPECT_GE(w->ReorgPaintBox->width(), kelvane::ErrorGraph::SmallestWidth(scale)) << at;
            // The cube, drawn larger at the scale, shows whole.
            for (int corner = 0; corner < 8; ++corner) {
                const double h = kelvane::ThreeDView::kCubeHalf;
                const kelvane::ProjectedPoint p = kelvane::Project3D(
                    w->ThreeD.View, corner & 1 ? h : -h, corner & 2 ? h : -h, corner & 4 ? h : -h);
                EXPECT_TRUE(QRect(QPoint(2, 2), view - QSize(4, 4)).contains(p.X, p.Y))
                    << at << ": " << p.X << "," << p.Y;
            }
            // The table drawn from the model at the scale: its numbers stand
            // clear of the picture's right edge.
            const QImage& table = w->Weights.Picture;
            const int last = LastDrawnColumn(table, tableBackground);
            EXPECT_GT(last, shell::Scaled(300, scale)) << at;
            EXPECT_LT(last, table.width() - 4) << at;
        }
        w->showMaximized();
        QApplication::processEvents();
    }
    w->SetLetteringPercent(100);
    QApplication::processEvents();
    Idle(2);
    EXPECT_EQ(w->SmallestClientSize(), designedSmallest);
    EXPECT_TRUE(w->Tools()->GrabWindow(1) == before);
}

TEST_F(KelvaneWindow, ScreenshotsAtSlowAndAfterManyCyclesAtFast) {
    // Fixed weights and a fixed sequence after them (the window seeds from
    // the clock): some clock seeds need more than 300 cycles to bring the
    // error under the bound below.
    testsupport::StartFrom(*w, 7);
    Idle(1);
    Idle(599 * 3 + 300);
    QApplication::processEvents();
    testsupport::SaveScreenshot(*w, "kelvane-slow");
    w->SpeedRadio.Items[0]->click();
    Idle(599 * 300);
    QApplication::processEvents();
    testsupport::SaveScreenshot(*w, "kelvane-fast");
    EXPECT_GE(M().Iterations, 300);
    EXPECT_EQ(w->Errors.PointCount, M().Iterations);
    EXPECT_LT(std::sqrt(M().CycleMSE), 100);
}

namespace {

QString AccessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

}  // namespace

// Every control says a name of its own; Tab reaches every button and slider
// and each radio group, and never a value box, which is read-only and named
// after what it shows.
TEST_F(KelvaneWindow, EveryControlIsNamedAndTabReachesItButNoValueBox) {
    Idle(1);
    std::vector<QWidget*> controls;
    std::set<QString> names;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        // A radio group is one Tab stop (its chosen item); every item is a control.
        const bool control = (c->focusPolicy() & Qt::TabFocus) || qobject_cast<QRadioButton*>(c);
        if (!control || !c->isVisibleTo(w.get())) continue;
        controls.push_back(c);
        const QString name = AccessibleName(c);
        EXPECT_FALSE(name.isEmpty()) << c->metaObject()->className();
        EXPECT_TRUE(names.insert(name).second) << name.toStdString();
        // Every slider says its value from the start.
        if (qobject_cast<QSlider*>(c)) {
            EXPECT_FALSE(c->accessibleDescription().isEmpty()) << name.toStdString();
        }
    }
    EXPECT_EQ(controls.size(), 23u);  // 6 buttons, 9 radio items, 8 sliders
    const struct {
        QLineEdit* box;
        const char* name;
    } boxes[] = {{w->RmsEdit, "RMS Error"},
                 {w->IterationsEdit, "Iterations"},
                 {w->ReorgCountEdit, "Reorganizations"}};
    for (const auto& b : boxes) {
        EXPECT_EQ(AccessibleName(b.box), b.name);
        EXPECT_TRUE(b.box->isReadOnly()) << b.name;
        EXPECT_EQ(b.box->focusPolicy(), Qt::NoFocus) << b.name;
    }
    EXPECT_EQ(w->RotateXLabel->buddy(), w->RotateX);

    QApplication::setActiveWindow(w.get());
    w->InstructionBtn->setFocus();
    std::set<QWidget*> reached;
    for (int i = 0; i < 40; ++i) {
        reached.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // A radio group is one stop: Tab enters it, the arrow keys choose.
    const auto stop = [](QWidget* c) -> QObject* {
        return qobject_cast<QRadioButton*>(c) ? c->parent() : c;
    };
    std::set<QObject*> stopsReached;
    for (QWidget* c : reached) stopsReached.insert(stop(c));
    for (QWidget* c : controls)
        EXPECT_TRUE(stopsReached.count(stop(c))) << AccessibleName(c).toStdString();
    for (const auto& b : boxes) EXPECT_FALSE(reached.count(b.box)) << b.name;
}

// The sliders say what they set: degrees, the size offset, the determinant
// range, the reference.
TEST_F(KelvaneWindow, SlidersSayTheirValues) {
    const struct {
        QSlider* track;
        int position;
        const char* said;
    } cases[] = {
        {w->RotateX, 45, "45 degrees"},
        {w->RotateZ, -180, "-180 degrees"},
        {w->ChangeSize, 0, "0, larger draws smaller"},  // where it starts
        {w->ChangeSize, 500, "500, larger draws smaller"},
        {w->DetTrackBar, 7, "0.70 to 0.79"},
        {w->DetTrackBar, 1, "0.10 to 0.19"},
        {w->SetRefY, -30, "-30"},
    };
    for (const auto& c : cases) {
        c.track->setValue(c.position);
        EXPECT_EQ(c.track->accessibleDescription(), c.said)
            << AccessibleName(c.track).toStdString();
    }
}

// The three pictures are described from the model and follow the run: the
// signals in the cube, the weights, the RMS error graph with the counters.
TEST_F(KelvaneWindow, PictureDescriptionsFollowTheRun) {
    Idle(1);
    Idle(300);
    const QString cube = RefreshedDescription(w->ThreeDPaintBox);
    EXPECT_EQ(cube, kelvane::ThreeDDescription(M()));
    EXPECT_TRUE(cube.contains("References ")) << cube.toStdString();
    EXPECT_TRUE(RefreshedDescription(w->ReorgPaintBox).contains("No cycle finished yet"));
    const QString weights = RefreshedDescription(w->WeightsPaintBox);
    EXPECT_TRUE(weights.contains(shell::Format("Determinant %.2f", kelvane::Determinant(M()))))
        << weights.toStdString();
    EXPECT_TRUE(weights.contains("input weights")) << weights.toStdString();
    EXPECT_TRUE(weights.contains("Output weights, system 0: ")) << weights.toStdString();

    Idle(299);  // the first cycle end
    ASSERT_EQ(M().Iterations, 1);
    Idle(100);
    EXPECT_NE(RefreshedDescription(w->ThreeDPaintBox), cube);
    const QString errors = RefreshedDescription(w->ReorgPaintBox);
    EXPECT_TRUE(errors.endsWith("RMS error 1000.00, iterations 0, reorganizations 0."))
        << errors.toStdString();
    EXPECT_EQ(RefreshedDescription(w->WeightsPaintBox), kelvane::WeightsDescription(M(), true));
}

// A red tick on the error graph is said at once.
TEST_F(KelvaneWindow, ReorganizationsAreAnnounced) {
    Idle(1);
    Idle(599);  // the first cycle end decides to reorganize ...
    EXPECT_EQ(w->Announcements.LastText(), "");
    ToCycleEnd();  // ... and the next one shows its red tick
    ASSERT_TRUE(M().LastCycleEnd.ReorgTick);
    EXPECT_EQ(w->Announcements.LastText(), "Reorganization 1 at iteration 2");
}

// Enter presses the focused button as Space does; F1 lists the window's keys.
TEST_F(KelvaneWindow, EnterPressesTheFocusedButtonAndF1ListsTheKeys) {
    QApplication::setActiveWindow(w.get());
    w->PauseBtn->setFocus();
    QTest::keyClick(w->PauseBtn, Qt::Key_Return);
    EXPECT_TRUE(w->IsPaused());
    QTest::keyClick(w->PauseBtn, Qt::Key_Space);
    EXPECT_FALSE(w->IsPaused());

    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown = box->text();
        box->accept();
    });
    QTest::keyClick(w.get(), Qt::Key_F1);
    EXPECT_TRUE(shown.startsWith("Tab")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Space or Enter on Pause: pause or continue"))
        << shown.toStdString();
}
