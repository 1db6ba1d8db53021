// The Fenwold window: start values, layout, slider bindings, the Bode button,
// the Instructions window and a screenshot.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QSlider>
#include <QTextBrowser>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AboutBox.h"
#include "BodePlots.h"
#include "Colors.h"
#include "InstructForm.h"
#include "MainForm.h"
#include "TestSupport.h"
#include "Widgets.h"
#include "WindowFrame.h"
#include "WordsTranslation.h"

namespace fenwold {
namespace {

constexpr QRgb kRed = 0xFF0000, kBlue = 0x0000FF;

using testsupport::Interactive;
using testsupport::InteractiveControls;
using testsupport::KeysListOf;
using testsupport::RefreshedDescription;

// The scope member comes before the window, so it is constructed first and destroyed last. The
// window therefore lives wholly inside the fake loop, and swapping the two members would break
// that.
class MainFormTest : public ::testing::Test {
  protected:
    // No idle call runs here, so each test decides how far the window gets: one call sets the
    // start values, a second one computes and draws the first run.
    void SetUp() override {
        form = std::make_unique<TMainForm>();
        form->showMaximized();
    }
    void Idle(int calls) { testsupport::RunIdleCalls(form->Loop(), scope.clock, calls); }

    testsupport::FakeLoopScope scope;
    std::unique_ptr<TMainForm> form;
};

TEST_F(MainFormTest, FirstCallSetsStartValuesAndDrawsNoRun) {
    EXPECT_EQ(form->windowTitle(), "Fenwold");
    EXPECT_EQ(form->Loop().StepsPerSecond(), 4);
    Idle(1);
    // Slider positions are whole numbers and each box shows the scaled value: 15 / 10 gives 1.5,
    // 12 * 5 gives 60.0 and the target's -20 * -5 gives 100. The leading blanks pad every text to
    // five characters and are part of the comparison.
    const struct {
        QSlider* track;
        int position;
        QLineEdit* box;
        const char* text;
    } starts[] = {
        {form->PosGainTrack, 15, form->PosGainEdit, "  1.5"},
        {form->VelGainTrack, 12, form->VelGainEdit, " 60.0"},
        {form->MassTrack, 0, form->MassEdit, "  0.0"},
        {form->SpringTrack, 0, form->SpringEdit, "  0.0"},
        {form->DampingTrack, 0, form->DampingEdit, "  0.0"},
        {form->TargetTrack, -20, form->TargetPosEdit, "  100"},
    };
    for (const auto& s : starts) {
        EXPECT_EQ(s.track->value(), s.position);
        EXPECT_EQ(s.box->text().toStdString(), s.text);
    }
    // With the load slider at 0 only the base mass of 0.2 is left.
    EXPECT_DOUBLE_EQ(form->Model().Load.TotalMass(), 0.2);
    EXPECT_EQ(form->Model().Load.TargetSetting, 100);
    // Taken by reference, so the same name shows the empty plot now and the drawn one after the
    // next idle call.
    const QImage& plot = form->TimePlotPaint->Picture;
    EXPECT_EQ(testsupport::CountPixels(plot, plot.rect(), kRed), 0);
    Idle(1);
    EXPECT_GT(testsupport::CountPixels(plot, plot.rect(), kRed), 100);
}

TEST_F(MainFormTest, ArrangePanelsSpacesTheBodePanelsEvenly) {
    Idle(1);
    EXPECT_EQ(form->DiagramPanel->height(), form->DiagramPanel->width());
    // Three panels of equal width leave four gaps: one before each panel and one after the last. A
    // box 640 wide with plots 200 wide gives (640 - 600) / 4 = 10. The integer division can leave
    // up to 3 pixels over at the right end.
    const int gap = (form->BodePlotsBox->width() - 3 * form->BodePaint[0]->width()) / 4;
    EXPECT_GT(gap, 0);
    EXPECT_EQ(form->BodePanel[0]->x(), gap);
    EXPECT_EQ(form->BodePanel[1]->x(), form->BodePanel[0]->width() + 2 * gap);
    // QRect::right() is the last column inside the rectangle, x + width - 1, so 1 is added to
    // reach the first column after the panel.
    EXPECT_EQ(form->BodePanel[2]->x(), form->BodePanel[1]->geometry().right() + 1 + gap);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(form->BodeLabel[k]->x(), form->BodePanel[k]->x());
        EXPECT_EQ(form->BodeLabel[k]->text(), kBodeCases[k].Title);
        EXPECT_EQ(form->BodePaint[k]->Picture.size(), form->BodePaint[k]->size());
    }
    // The time plot keeps the same gap to the right edge of its own box, which ties its layout to
    // that of the Bode panels.
    EXPECT_EQ(form->TimePlotPanel->geometry().right() + 1 + gap, form->TimePlotBox->width());
    EXPECT_EQ(form->TimePlotPaint->Picture.size(), form->TimePlotPaint->size());
    EXPECT_EQ(form->DiagramImage->Picture.size(), QSize(191, 190));
}

TEST_F(MainFormTest, DockPanelsKeepsTheControlWidthAndTimePlotHeightOnResize) {
    Idle(1);
    // Both measures are taken while the window is maximized and must survive each later size; the
    // rest of the layout follows from them.
    const int controlWidth = form->ControlBox->width();
    const int timePlotHeight = form->TimePlotBox->height();
    // The window leaves the maximized state, and the pending events are handled, before a size is
    // set, so that the sizes below are the window's own.
    form->showNormal();
    QApplication::processEvents();
    for (const QSize size : {QSize(1000, 700), QSize(1200, 760)}) {
        form->resize(size);
        QApplication::processEvents();
        // The rectangles below are computed from the requested size, so the test stops here if the
        // window came out at another one.
        ASSERT_EQ(form->size(), size);
        // The main panel takes the width that the controls leave, and the Bode box the height that
        // the time plot leaves. Both child boxes are placed relative to the main panel, hence
        // their x of 0.
        const int w = size.width() - controlWidth, h = size.height();
        EXPECT_EQ(form->ControlBox->geometry(), QRect(0, 0, controlWidth, h));
        EXPECT_EQ(form->MainPanel->geometry(), QRect(controlWidth, 0, w, h));
        EXPECT_EQ(form->TimePlotBox->geometry(), QRect(0, 0, w, timePlotHeight));
        EXPECT_EQ(form->BodePlotsBox->geometry(), QRect(0, timePlotHeight, w, h - timePlotHeight));
    }
}

TEST_F(MainFormTest, SlidersScaleIntoTheModelAndTheirBoxes) {
    Idle(1);
    const TwoLevelLoad& load = form->Model().Load;
    const struct {
        QSlider* track;
        int position;
        QLineEdit* box;
        const char* text;
        std::function<double()> value;
        double expected;
    } cases[] = {
        {form->PosGainTrack, 10, form->PosGainEdit, "  1.0", [&] { return load.PositionGain; },
         1.0},
        {form->PosGainTrack, 200, form->PosGainEdit, " 20.0", [&] { return load.PositionGain; },
         20.0},
        {form->VelGainTrack, 1, form->VelGainEdit, "  5.0", [&] { return load.VelocityGain; }, 5},
        {form->VelGainTrack, 100, form->VelGainEdit, "500.0", [&] { return load.VelocityGain; },
         500},
        {form->MassTrack, 200, form->MassEdit, " 20.0", [&] { return load.TotalMass(); }, 20.2},
        {form->MassTrack, 37, form->MassEdit, "  3.7", [&] { return load.LoadMass; }, 3.7},
        {form->SpringTrack, 250, form->SpringEdit, "250.0", [&] { return load.Spring; }, 250},
        {form->DampingTrack, 1000, form->DampingEdit, "100.0", [&] { return load.Damping; }, 100},
        {form->DampingTrack, 5, form->DampingEdit, "  0.5", [&] { return load.Damping; }, 0.5},
        {form->TargetTrack, 20, form->TargetPosEdit, " -100", [&] { return load.TargetSetting; },
         -100},
        {form->TargetTrack, 0, form->TargetPosEdit, "    0", [&] { return load.TargetSetting; }, 0},
        {form->TargetTrack, -7, form->TargetPosEdit, "   35", [&] { return load.TargetSetting; },
         35},
    };
    for (const auto& c : cases) {
        c.track->setValue(c.position);
        EXPECT_EQ(c.box->text().toStdString(), c.text);
        form->TakeInputsNow();
        EXPECT_NEAR(c.value(), c.expected, 1e-12) << c.text;
    }
}

// Every extreme of every slider: the runs, the Bode plots and the boxes stay finite.
TEST_F(MainFormTest, SliderExtremesKeepEverythingFinite) {
    Idle(1);
    // The order matters: bit k of the corner number below belongs to tracks[k].
    QSlider* tracks[] = {form->PosGainTrack, form->VelGainTrack, form->MassTrack,
                         form->SpringTrack,  form->DampingTrack, form->TargetTrack};
    QLineEdit* boxes[] = {form->PosGainEdit, form->VelGainEdit, form->MassEdit,
                          form->SpringEdit,  form->DampingEdit, form->TargetPosEdit};
    // Six sliders with two ends each make 2^6 = 64 corners. Corner 5 is binary 000101, which puts
    // the position gain and the mass at their maximum and the other four at their minimum.
    for (int corner = 0; corner < 64; ++corner) {
        for (int k = 0; k < 6; ++k)
            tracks[k]->setValue(corner & (1 << k) ? tracks[k]->maximum() : tracks[k]->minimum());
        // One idle call recomputes the run with this corner's settings; without it the state
        // checked below would belong to the previous corner.
        Idle(1);
        const TwoLevelLoad& s = form->Model().Load;
        for (double v : {s.Position, s.Velocity, s.Acceleration, s.Force, s.MeasuredVelocity})
            ASSERT_TRUE(std::isfinite(v)) << "corner " << corner;
        for (QLineEdit* box : boxes)
            ASSERT_FALSE(box->text().contains("nan") || box->text().contains("inf")) << corner;
    }
    // The Bode plots depend on the gains only; their extremes are measured in full
    // elsewhere, so one press at the largest gains stands for the window here.
    form->PosGainTrack->setValue(200);
    // Together the two sliders stand at a position gain of 20.0 and a velocity gain of 500.0.
    form->VelGainTrack->setValue(100);
    form->BodeUpDateBtn->click();
    Idle(1);
    EXPECT_TRUE(std::isfinite(form->Model().Load.Position));
}

TEST_F(MainFormTest, UpdateBodePlotsDrawsCurvesAndKeepsTheSliderLoad) {
    Idle(2);
    form->SpringTrack->setValue(120);
    const QImage before = form->BodePaint[1]->Picture.copy();
    const BodeGeometry g(before.width(), before.height());
    const QRect plot(41, 20, g.PlotW - 1, g.PlotH);
    EXPECT_EQ(testsupport::CountPixels(before, plot, kRed), 0);
    form->BodeUpDateBtn->click();
    Idle(1);  // the measurement is taken at the next call and drawn after it
    for (int k = 0; k < 3; ++k) {
        const QImage& after = form->BodePaint[k]->Picture;
        EXPECT_GT(testsupport::CountPixels(after, plot, kRed), 50) << k;
        EXPECT_GT(testsupport::CountPixels(after, plot, kBlue), 50) << k;
    }
    EXPECT_EQ(form->Model().Load.Spring, 120);
    EXPECT_EQ(form->Model().Load.Damping, 0);
    EXPECT_DOUBLE_EQ(form->Model().Load.TotalMass(), 0.2);
    // Moving a slider afterwards leaves the curves as measured.
    const QImage measured = form->BodePaint[0]->Picture.copy();
    form->PosGainTrack->setValue(100);
    Idle(1);
    EXPECT_EQ(form->BodePaint[0]->Picture, measured);
}

TEST_F(MainFormTest, InstructionsOpenWithoutBlockingAndAboutNamesTheProgram) {
    Idle(1);
    // The click has to return while the window stays open; a modal dialog with its own event loop
    // would hold the test at this line.
    form->InstructionBtn->click();
    EXPECT_TRUE(form->InstructForm->isVisible());
    EXPECT_FALSE(form->InstructForm->isModal());
    EXPECT_TRUE(form->InstructForm->InstructMemo->toPlainText().contains("Bode plots"));
    // The About box is read without being opened, so its texts must be set before it is first
    // shown.
    EXPECT_EQ(form->AboutBox->ProgramValue->text(), "Fenwold");
    EXPECT_EQ(form->AboutBox->TitleLabel->text(), "Fenwold Demonstration");
}

// From the smallest size up (a smaller size comes out at the smallest), at
// each lettering size: the plots are arranged again for each size, nothing is
// cut off or overlaps, every caption shows its whole text, each picture is the
// size of its box and the next run fills the time plot's new width.
TEST_F(MainFormTest, EverySizeFromTheSmallestShowsEverythingWhole) {
    Idle(2);
    form->showNormal();
    QApplication::processEvents();
    QSize smallestAt100;
    for (const int percent : {100, 125, 150, 200}) {
        SCOPED_TRACE(percent);
        form->SetLetteringPercent(percent);
        const QSize smallest = form->SmallestClientSize();
        ASSERT_EQ(shell::SmallestDesignSize(form.get()), smallest);
        std::vector<QSize> sizes = {smallest, smallest + QSize(300, 160)};
        if (percent == 100) {
            // The test screen holds the smallest size here, so the window
            // itself keeps to it (larger lettering scrolls in its frame).
            ASSERT_EQ(form->minimumSize(), smallest);
            smallestAt100 = smallest;
            sizes = {smallest, QSize(636, 740), QSize(1280, 760), QSize(900, 600),
                     smallest - QSize(40, 30)};
        } else {
            // The controls take their scaled room: the smallest size grows with them.
            EXPECT_GE(smallest.width(), smallestAt100.width() * percent / 100 - 4);
            EXPECT_GE(smallest.height(), smallestAt100.height() * percent / 100 - 4);
        }
        for (const QSize size : sizes) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
            form->resize(size);
            QApplication::processEvents();
            Idle(1);
            ASSERT_EQ(form->size(), size.expandedTo(smallest));
            EXPECT_EQ(testsupport::ControlsCutOff(*form), std::vector<std::string>{});
            const int gap = (form->BodePlotsBox->width() - 3 * form->BodePaint[0]->width()) / 4;
            EXPECT_GE(gap, form->BodeUpDateBtn->x());
            EXPECT_EQ(form->BodePanel[0]->x(), gap);
            EXPECT_EQ(form->DiagramPanel->height(), form->DiagramPanel->width());
            EXPECT_GE(form->TimePlotPanel->width(), form->BodePanel[0]->width());
            for (const shell::PaintBox* box :
                 {form->TimePlotPaint, form->BodePaint[0], form->BodePaint[1], form->BodePaint[2]})
                EXPECT_EQ(shell::LogicalSize(box->Picture), box->size());
            const QImage& plot = form->TimePlotPaint->Picture;
            EXPECT_EQ(form->Model().PlotColumns, plot.width());
            EXPECT_EQ(form->Model().Run.size(), static_cast<size_t>(plot.width()));
            // The step of the target reaches the right end of the plot.
            EXPECT_GT(testsupport::CountPixels(plot, QRect(plot.width() - 20, 0, 20, plot.height()),
                                               kRed),
                      0);
        }
    }
}

// The picture of the load, the lettering and lines of the Bode plots and the
// traces of the time plot grow with the lettering size; back at 100 % the
// window is exactly what it was.
TEST_F(MainFormTest, LetteringSizeScalesThePicturesAndComesBackExactly) {
    Idle(2);
    form->BodeUpDateBtn->click();
    Idle(1);
    // Where a picture is not its background colour.
    const auto inked = [](const QImage& image, QRgb background) {
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != background) r |= QRect(x, y, 1, 1);
        return r;
    };
    // The Bode picture's lettering under its plot, and the load's drawing.
    const auto bodeAxisLettering = [&] {
        const QImage& bode = form->BodePaint[0]->Picture;
        const BodeGeometry g(bode.width(), bode.height(), form->DesignScale());
        const int below = g.YBottom + 3;  // clear of the bottom grid line
        return inked(bode.copy(0, below, bode.width(), bode.height() - below),
                     shell::Q(shell::clCream).rgb() & 0xFFFFFF);
    };
    const auto drawing = [&] { return inked(form->DiagramImage->grab().toImage(), 0xFFFFFF); };
    const QImage before = form->grab().toImage();
    const QRect lettering = bodeAxisLettering(), load = drawing();
    ASSERT_FALSE(lettering.isEmpty());
    ASSERT_FALSE(load.isEmpty());

    form->SetLetteringPercent(150);
    const double grown = 1.5;
    EXPECT_NEAR(bodeAxisLettering().height(), lettering.height() * grown, 3);
    EXPECT_NEAR(drawing().width(), load.width() * grown, 3);
    EXPECT_NEAR(drawing().height(), load.height() * grown, 3);
    form->SetLetteringPercent(100);
    EXPECT_EQ(form->grab().toImage(), before);
}

// The words of the picture of the load are written over it at each paint, in
// the language installed then, at the picture's scale (the drawing has none).
TEST_F(MainFormTest, ThePictureOfTheLoadWritesItsWordsInTheLanguageOfThePaint) {
    Idle(1);
    const QImage english = form->DiagramImage->grab().toImage();
    QImage other;
    {
        const WordsTranslation german({{"mass", "Masse"}, {"damping", "D\u00e4mpfung"}});
        other = form->DiagramImage->grab().toImage();
    }
    EXPECT_NE(other, english);
    EXPECT_EQ(form->DiagramImage->grab().toImage(), english);
    form->DiagramImage->DrawOver = nullptr;
    EXPECT_NE(form->DiagramImage->grab().toImage(), english);
}

// The model takes a reset at the next call; a resize before it redraws the
// empty plot of the fresh start, not the run about to be forgotten.
TEST_F(MainFormTest, ResizeRightAfterAResetKeepsThePlotEmpty) {
    Idle(3);
    form->showNormal();
    QApplication::processEvents();
    const QImage& plot = form->TimePlotPaint->Picture;
    ASSERT_GT(testsupport::CountPixels(plot, plot.rect(), kRed), 100);
    form->ResetToStart();
    form->resize(form->minimumSize() + QSize(80, 40));
    QApplication::processEvents();
    EXPECT_EQ(testsupport::CountPixels(plot, plot.rect(), kRed), 0);
    Idle(1);
    EXPECT_GT(testsupport::CountPixels(plot, plot.rect(), kRed), 100);
}

TEST_F(MainFormTest, ScreenshotAfterTheBodePlots) {
    // A fixed size keeps the screenshots comparable from run to run.
    ASSERT_EQ(form->size(), QSize(1280, 800));
    Idle(2);
    form->BodeUpDateBtn->click();
    Idle(1);
    const QString path = testsupport::SaveScreenshot(*form, "fenwold");
    // QFileInfo gives size 0 for a file that does not exist, so this covers a failed save as well
    // as an empty file.
    EXPECT_TRUE(QFileInfo(path).size() > 0);
}

}  // namespace
}  // namespace fenwold

namespace fenwold {
namespace {

// Input that arrives during the quarter-second wait is handled the moment it
// comes, inside the wait, not when the wait ends (which would leave it up to
// 250 ms late). On the fake counter an event wakes a wait blocked for events,
// as the event loop does; only the last few milliseconds before the deadline
// are slept, and input that comes then waits at most that long. The wait
// still lasts its whole period.
TEST_F(MainFormTest, InputArrivingDuringTheWaitIsHandledAtOnce) {
    Idle(2);  // the first call and a tick
    shell::PacedLoop& loop = form->Loop();
    scope.clock.AutoAdvance = 1;  // so that the spin over the wake margin ends
    const shell::Ticks ms = loop.CounterFrequency / 1000;
    const auto period = static_cast<shell::Ticks>(loop.PeriodCounts());
    const auto lastStretch = static_cast<shell::Ticks>(shell::PacedLoop::kEventBlockSeconds *
                                                       double(loop.CounterFrequency));
    shell::Ticks handledAt = -1;
    QObject::connect(form->PosGainTrack, &QSlider::valueChanged,
                     [&] { handledAt = scope.clock.now; });
    const struct {
        const char* when;
        shell::Ticks after;   // the wait's start to the press
        shell::Ticks within;  // the press to its handler
    } presses[] = {
        {"at the start", ms, ms},
        {"in the middle", period / 2, ms},
        {"just before the last stretch", period - lastStretch - 2 * ms, ms},
        {"in the last stretch", period - 2 * ms, lastStretch},
    };
    QSlider* track = form->PosGainTrack;
    for (const auto& press : presses) {
        SCOPED_TRACE(press.when);
        const shell::Ticks start = loop.LastTick;
        const shell::Ticks arrival = start + press.after;
        handledAt = -1;
        scope.pump.Arrive(arrival,
                          [track] { track->triggerAction(QAbstractSlider::SliderSingleStepAdd); });
        bool done = true;
        loop.IdleHandler(done);  // a tick, then the wait the press comes in
        ASSERT_GE(handledAt, arrival);
        EXPECT_LE(handledAt - arrival, press.within);
        EXPECT_LT(handledAt, start + period);
        EXPECT_GT(loop.LastTick - start, period);
    }
}

}  // namespace
}  // namespace fenwold

// ---- What a screen reader and a keyboard user get ------------------------------

namespace fenwold {
namespace {

TEST_F(MainFormTest, EveryControlHasANameOfItsOwnApartFromItsGroupsTitle) {
    Idle(1);
    const std::vector<Interactive> controls = InteractiveControls(*form);
    // 4 buttons, 6 sliders and their 6 value boxes, and the tools' history bar.
    EXPECT_EQ(controls.size(), 17u);
    QStringList titles;
    for (const QGroupBox* box : form->findChildren<QGroupBox*>()) titles << box->title();
    QSet<QString> seen;
    for (const Interactive& c : controls) {
        EXPECT_FALSE(c.name.trimmed().isEmpty()) << "role " << c.role;
        EXPECT_FALSE(titles.contains(c.name, Qt::CaseInsensitive)) << c.name.toStdString();
        seen.insert(c.name.toLower());
    }
    EXPECT_EQ(seen.size(), controls.size()) << "two controls share a name";
    EXPECT_EQ(form->PosGainTrack->accessibleName(), "Position Gain");
    EXPECT_EQ(form->VelGainEdit->accessibleName(), "Velocity Gain value");
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
    }
}

TEST_F(MainFormTest, SlidersSpeakTheValueTheProgramUsesAndKeysMoveThemAsADragDoes) {
    Idle(1);
    EXPECT_EQ(form->PosGainTrack->accessibleDescription(), "1.5");
    EXPECT_EQ(form->TargetTrack->accessibleDescription(), "Target 100");
    const struct {
        QSlider* track;
        Qt::Key key;
        const char* spoken;
        double target;
    } cases[] = {
        {form->TargetTrack, Qt::Key_Down, "Target 95", 95},
        {form->TargetTrack, Qt::Key_PageDown, "Target 45", 45},
        {form->TargetTrack, Qt::Key_Up, "Target 50", 50},
        {form->TargetTrack, Qt::Key_End, "Target -100", -100},
        {form->DampingTrack, Qt::Key_Right, "0.1", 0.1},
        {form->MassTrack, Qt::Key_PageUp, "1.0", 1.0},
    };
    for (const auto& c : cases) {
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(c.track, &press);
        EXPECT_EQ(c.track->accessibleDescription(), c.spoken);
        form->TakeInputsNow();
        const TwoLevelLoad& load = form->Model().Load;
        const double value = c.track == form->TargetTrack    ? load.TargetSetting
                             : c.track == form->DampingTrack ? load.Damping
                                                             : load.LoadMass;
        EXPECT_DOUBLE_EQ(value, c.target) << c.spoken;
    }
}

TEST_F(MainFormTest, PicturesDescribeTheLoadTheRunAndTheMarkedBodeRatios) {
    Idle(1);
    EXPECT_EQ(RefreshedDescription(form->TimePlotPaint), "Empty: no run yet.");
    EXPECT_EQ(RefreshedDescription(form->BodePaint[2]), "Empty axes: not measured yet.");
    Idle(1);
    const QString run = RefreshedDescription(form->TimePlotPaint);
    EXPECT_TRUE(run.startsWith("The target steps to 100 at 0.15 seconds")) << run.toStdString();
    form->TargetTrack->setValue(10);  // target -50
    form->SpringTrack->setValue(100);
    Idle(1);
    EXPECT_NE(RefreshedDescription(form->TimePlotPaint), run);
    EXPECT_TRUE(form->TimePlotPaint->accessibleDescription().startsWith("The target steps to -50"));
    EXPECT_TRUE(RefreshedDescription(form->DiagramImage).contains("spring 100.0, damping 0.0"));

    form->BodeUpDateBtn->click();
    form->TakeInputsNow();
    for (int k = 0; k < 3; ++k) {
        const BodeCurve& curve = form->Model().Bode[k];
        const QString text = RefreshedDescription(form->BodePaint[k]);
        for (const BodePoint& p : {curve.front(), curve.back()})
            EXPECT_TRUE(text.contains(
                QString("ratio %1 and phase %2 degrees").arg(RatioLabel(p.Ratio)).arg(p.Phase)))
                << text.toStdString();
        EXPECT_TRUE(text.contains("at 0.1 radians per second")) << text.toStdString();
        EXPECT_TRUE(text.contains("at 13.0 radians per second")) << text.toStdString();
    }
    EXPECT_EQ(form->BodePaint[1]->accessibleName(), "Bode plot, Single-Integral Load");
}

TEST_F(MainFormTest, F1ListsTheWindowsOwnKeys) {
    const QString keys = KeysListOf(*form);
    EXPECT_TRUE(keys.startsWith("Tab")) << keys.toStdString();
    // The list comes from the window class itself, so a key added to OwnKeys() is checked here
    // without a change to the test.
    for (const QString& line : TMainForm::OwnKeys()) EXPECT_TRUE(keys.contains(line));
}

}  // namespace
}  // namespace fenwold
