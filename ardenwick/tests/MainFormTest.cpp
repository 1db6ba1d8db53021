// Ardenwick's main window driven by a fake counter: its start-up state, the
// first call that starts afresh and the step after it, the object at the
// extremes, a whole recorded run by a simulated person up to its analysis,
// Start, Abort and Fit Model in each state, the correlation texts, resizing
// and screenshots; what a keyboard and a screen reader get: names, the Tab
// order, the Control Pad's keys, the pictures' descriptions, the announced
// result and the F1 list, and a whole run held by a student with the
// keyboard alone.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "Accessibility.h"
#include "Controls.h"
#include "FirstDifference.h"
#include "InstructForm.h"
#include "MainForm.h"
#include "ModelingForm.h"
#include "NumberFormat.h"
#include "TestSupport.h"
#include "Widgets.h"

using namespace ardenwick;
using testsupport::CountPixels;
using testsupport::FakeLoopScope;
using testsupport::RefreshedDescription;

namespace {

constexpr QRgb kWhite = 0xFFFFFF, kRed = 0xFF0000, kLime = 0x00FF00, kBlack = 0x000000;
constexpr std::uint32_t kSeed = 20080915;

QRgb Background(const QWidget* w) {
    return w->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
}
QRgb BoxColour(const QLineEdit* w) {
    return w->palette().color(QPalette::Base).rgb() & 0xFFFFFF;
}

// Pixels of a shade of lime (the object while recording).
int GreenPixels(const QImage& p) {
    int count = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const QRgb c = p.pixel(x, y);
            if (qGreen(c) > 0 && qRed(c) == 0 && qBlue(c) == 0) ++count;
        }
    return count;
}

struct ArdenwickFixture : ::testing::Test {
    // How far from its middle a student lets a characteristic go before a key.
    static constexpr double kPadTolerance = 15;
    FakeLoopScope scope;
    // The same disturbances (and pictures) on every run.
    std::unique_ptr<TMainForm> owner = std::make_unique<TMainForm>(kSeed);
    TMainForm& form = *owner;
    void SetUp() override {
        form.showMaximized();
        QApplication::processEvents();
        Passes(1);  // the first call: the layout and the fresh start
    }
    void Passes(int n) { testsupport::RunIdleCalls(form.Loop(), scope.clock, n); }
    // Steps with the slider held against the disturbance of `held` as seen in
    // the previous step, `n` times.
    void HoldFor(int held, int n) {
        for (int i = 0; i < n; ++i) {
            const int seen = held == 0   ? form.Run->Dist1
                             : held == 1 ? form.Run->Dist2
                                         : form.Run->Dist3;
            form.MouseTrack->setValue(-seen);
            Passes(1);
        }
    }
    int NonWhite(const shell::PaintBox* box) const {
        const QImage& p = box->Picture;
        return p.width() * p.height() - CountPixels(p, p.rect(), kWhite);
    }
    // Runs `check` while the model window is open, then closes it.
    void WhileModelOpen(const std::function<void()>& check, bool* opened) {
        *opened = false;
        QTimer::singleShot(0, form.ModelingForm, [this, check, opened] {
            *opened = form.ModelingForm->isVisible();
            check();
            form.ModelingForm->reject();
        });
    }
};

TEST_F(ArdenwickFixture, StartsInPracticeAndThePadReachesTheModel) {
    EXPECT_EQ(form.StatusBox->text(), "Practice");
    EXPECT_EQ(BoxColour(form.StatusBox), kRed);
    EXPECT_EQ(form.ETcounter->text(), "0");
    EXPECT_EQ(form.Run->RunState, rsPractice);
    EXPECT_EQ(form.Run->RunCounter, -180);
    EXPECT_FALSE(form.ModelingForm->isVisible());
    EXPECT_FALSE(form.InstructForm->InstructMemo->toPlainText().isEmpty());
    // The Pad's ends are the model's +-600, taken up by the next step.
    for (TDisturb* dist : {&form.Run->Disturb1, &form.Run->Disturb2, &form.Run->Disturb3})
        dist->Table.fill(0);
    const std::pair<Qt::Key, int> ends[] = {{Qt::Key_End, 600}, {Qt::Key_Home, -600}};
    for (auto [key, mouse] : ends) {
        QTest::keyClick(form.MouseTrack, key);
        form.TakeInputsNow();
        EXPECT_EQ(form.Run->MouseValue, mouse);
        EXPECT_NE(form.Run->PositionValue, mouse * 3 / 2);
        Passes(1);
        EXPECT_EQ(form.Run->PositionValue, mouse * 3 / 2);
        EXPECT_EQ(form.Run->ShapeValue, mouse);
    }
}

// The rectangle of `w` in the window's coordinates.
QRect InWindow(const QWidget* w, const QWidget& window) {
    return QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
}

TEST_F(ArdenwickFixture, EveryPictureFillsItsBoxAndThePanelsShareTheWindow) {
    const QSize sizes[] = {QSize(1280, 800), QSize(1000, 700), QSize(640, 480)};
    for (const QSize& size : sizes) {
        form.showNormal();
        form.resize(size);
        QApplication::processEvents();
        form.TakeInputsNow();
        SCOPED_TRACE(QString("%1x%2").arg(form.width()).arg(form.height()).toStdString());
        const QRect window = form.rect();
        const QRect object = InWindow(form.ObjectPaint, form);
        EXPECT_EQ(form.ObjectPaint->Picture.size(), form.ObjectPaint->size());
        // The model sizes the object from the picture it is drawn in.
        EXPECT_EQ(form.Run->ObjectBoxWidth, form.ObjectPaint->Picture.width());
        EXPECT_EQ(form.Run->ObjectBoxHeight, form.ObjectPaint->Picture.height());
        EXPECT_TRUE(window.contains(InWindow(form.MouseTrack, form)));
        EXPECT_TRUE(window.contains(InWindow(form.StatusBox, form)));
        EXPECT_FALSE(object.intersects(InWindow(form.PadPanel, form)));
        EXPECT_FALSE(object.intersects(InWindow(form.ControlPanel, form)));
        std::vector<QRect> graphs;
        for (const GraphGroup* g : {&form.PositionGroup, &form.AxisGroup, &form.ShapeGroup}) {
            EXPECT_EQ(g->Graph->Picture.size(), g->Graph->size());
            const QRect graph = InWindow(g->Graph, form);
            EXPECT_TRUE(window.contains(graph));
            EXPECT_FALSE(graph.intersects(object));
            EXPECT_FALSE(graph.intersects(InWindow(g->Edits[0], form)));
            for (const QRect& other : graphs) EXPECT_FALSE(graph.intersects(other));
            graphs.push_back(graph);
        }
        // The object's half above the graphs' half, each about half the window.
        EXPECT_LT(object.bottom(), graphs.front().top());
        EXPECT_NEAR(object.height(), form.height() / 2, 40);
    }
}

// From the smallest size up, and below it (which the window refuses), every
// control is whole and every picture fills its box; at the smallest size the
// object, centred in its widest shape, stays clear of the picture's sides.
TEST_F(ArdenwickFixture, EverySizeDownToTheSmallestShowsEverythingWhole) {
    Passes(3);
    form.showNormal();
    const QSize least = form.minimumSize();
    for (QSize size :
         {least, QSize(636, 740), QSize(900, 600), QSize(1280, 760), QSize(500, 350)}) {
        form.resize(size);
        QApplication::processEvents();
        Passes(1);
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        EXPECT_EQ(form.size(), size.expandedTo(least));
        EXPECT_EQ(testsupport::ControlsCutOff(form), std::vector<std::string>{});
        EXPECT_EQ(form.ObjectPaint->Picture.size(), form.ObjectPaint->size());
        EXPECT_EQ(form.Run->ObjectBoxHeight, form.ObjectPaint->height());
        for (const GraphGroup* g : {&form.PositionGroup, &form.AxisGroup, &form.ShapeGroup})
            EXPECT_EQ(g->Graph->Picture.size(), g->Graph->size());
    }
    form.resize(least);
    QApplication::processEvents();
    form.MouseTrack->setValue(0);
    form.Run->Disturb1.Table.fill(0);
    form.Run->Disturb2.Table.fill(0);
    form.Run->Disturb3.Table.fill(ObjectRun::kShapeLimit);
    Passes(1);
    ASSERT_EQ(form.Run->ShapeValue, ObjectRun::kShapeLimit);
    const QImage& p = form.ObjectPaint->Picture;
    EXPECT_EQ(CountPixels(p, QRect(0, 0, 1, p.height()), kBlack), p.height());
    EXPECT_EQ(CountPixels(p, QRect(p.width() - 1, 0, 1, p.height()), kBlack), p.height());
    EXPECT_GT(p.width() * p.height() - CountPixels(p, p.rect(), kBlack), 1000);
}

// The first call (in SetUp) hands over the fresh start from the window's
// seed with the layout's sizes, which is the start state the window was made
// with, not yet stepped; the next call takes the first step and draws it.
TEST_F(ArdenwickFixture, FirstIdleCallStartsAfreshAndTheNextSteps) {
    ObjectRun start = ardenwick::Start(kSeed);
    Apply(start, form.Mailbox.Pending());
    EXPECT_EQ(shell::FirstDifference(*form.Run, start), "");
    EXPECT_GT(form.Run->ObjectBoxHeight, 100);
    const QImage& p = form.ObjectPaint->Picture;
    EXPECT_EQ(CountPixels(p, p.rect(), kBlack), p.width() * p.height());
    Passes(1);
    EXPECT_EQ(form.Run->Disturb1.Index, 1);
    EXPECT_EQ(form.Run->Disturb3.Index, 1);
    EXPECT_GT(p.width() * p.height() - CountPixels(p, p.rect(), kBlack), 1000);
    EXPECT_EQ(GreenPixels(p), 0);
}

// Horizontal middle of the object's lit pixels.
double ObjectCentreX(const QImage& p) {
    double sum = 0;
    long count = 0;
    for (int y = 0; y < p.height(); y += 2)
        for (int x = 0; x < p.width(); ++x)
            if ((p.pixel(x, y) & 0xFFFFFF) != 0) {
                sum += x;
                ++count;
            }
    return count ? sum / count : -1;
}

TEST_F(ArdenwickFixture, ObjectStaysDrawableAtEveryExtremeAndSize) {
    const QSize sizes[] = {QSize(1280, 800), QSize(300, 200), QSize(2600, 1900), QSize(1, 1)};
    for (const QSize& size : sizes) {
        form.showNormal();
        form.resize(size);
        QApplication::processEvents();
        form.DockPanels();
        for (int slider : {-600, 600}) {
            for (double d : {-600.0, 600.0}) {
                form.MouseTrack->setValue(slider);
                for (TDisturb* dist :
                     {&form.Run->Disturb1, &form.Run->Disturb2, &form.Run->Disturb3})
                    dist->Table.fill(d);
                Passes(2);
                const int expected = slider + int(d);
                EXPECT_EQ(form.Run->AxisValue, std::clamp(expected, -1000, 1000));
                EXPECT_EQ(form.Run->ShapeValue, std::clamp(expected, -800, 800));
            }
        }
    }
    // At a usual size the object follows its position to either side.
    form.resize(1280, 800);
    QApplication::processEvents();
    const int mid = form.ObjectPaint->Picture.width() / 2;
    for (auto [d, right] : {std::pair{-600.0, false}, std::pair{600.0, true}}) {
        for (TDisturb* dist : {&form.Run->Disturb1, &form.Run->Disturb2, &form.Run->Disturb3})
            dist->Table.fill(d);
        form.MouseTrack->setValue(0);
        Passes(1);
        const double x = ObjectCentreX(form.ObjectPaint->Picture);
        EXPECT_EQ(x > mid + 100, right) << x;
        EXPECT_EQ(x < mid - 100, !right) << x;
    }
}

TEST_F(ArdenwickFixture, WholeRunHeldByAPersonIsRecordedAnalysedAndHighlighted) {
    const int held = 1;  // axis orientation
    Passes(5);
    form.StartBtn->click();
    form.TakeInputsNow();
    EXPECT_EQ(form.StatusBox->text(), "Started");
    EXPECT_EQ(BoxColour(form.StatusBox), kRed);  // its colour stays
    HoldFor(held, 1);
    EXPECT_EQ(form.ETcounter->text(), " -2");
    HoldFor(held, 178);
    EXPECT_EQ(form.StatusBox->text(), "Started");
    HoldFor(held, 1);  // the 180th step after Start
    EXPECT_EQ(form.StatusBox->text(), "Recording");
    EXPECT_EQ(BoxColour(form.StatusBox), kLime);
    EXPECT_EQ(form.ETcounter->text(), "  0");
    HoldFor(held, 1);
    const QImage& object = form.ObjectPaint->Picture;
    EXPECT_GT(GreenPixels(object), 1000);  // green while recording
    EXPECT_EQ(form.Run->Data.MouseData[0], form.MouseTrack->value());
    HoldFor(held, 3598);
    EXPECT_EQ(form.Run->RunState, rsRunning);
    HoldFor(held, 1);  // the 3600th sample
    EXPECT_EQ(form.Run->RunState, rsPlotting);
    EXPECT_EQ(form.StatusBox->text(), "Plotting");
    EXPECT_EQ(form.ETcounter->text(), " 60");
    EXPECT_EQ(form.Run->RunCounter, -180);
    EXPECT_EQ(NonWhite(form.AxisGroup.Graph), 0);

    Passes(1);  // the analysis
    EXPECT_EQ(form.Run->RunState, rsAnalysed);
    EXPECT_TRUE(form.Run->AnalysisDone);
    EXPECT_EQ(form.Run->ChosenCharacteristic, held);
    EXPECT_EQ(form.StatusBox->text(), "Practice");
    EXPECT_EQ(BoxColour(form.StatusBox), kRed);
    EXPECT_EQ(Background(form.AxisGroup.Box), 0xFFFF00u);
    EXPECT_EQ(Background(form.PositionGroup.Box), 0xF0F0F0u);
    EXPECT_EQ(Background(form.ShapeGroup.Box), 0xF0F0F0u);
    EXPECT_EQ(BoxColour(form.ADCorrM), kWhite);  // boxes keep their own white
    EXPECT_EQ(form.ADCorrM->text(), "-1.00");
    EXPECT_EQ(form.ModelingForm->Characteristic.ItemIndex(), held);
    for (const GraphGroup* g : {&form.PositionGroup, &form.AxisGroup, &form.ShapeGroup}) {
        EXPECT_GT(NonWhite(g->Graph), 500);
        for (QLineEdit* e : g->Edits) {
            EXPECT_FALSE(e->text().isEmpty());
            EXPECT_TRUE(shell::TextFitsBox(e)) << e->text().toStdString();
        }
    }
    const QImage& graph = form.AxisGroup.Graph->Picture;
    EXPECT_GT(CountPixels(graph, graph.rect(), 0x008000), 100);  // disturbance in green
    EXPECT_GT(CountPixels(graph, graph.rect(), kRed), 100);      // the slider in red
    Passes(1);
    EXPECT_EQ(GreenPixels(object), 0);  // the object is red again from the next step
    testsupport::SaveScreenshot(form, "ardenwick-analysed");

    // The model window over the analysed run, refreshed by the steps it lets through.
    bool opened = false;
    WhileModelOpen(
        [this] {
            form.ModelingForm->GainUpDown->setValue(80);
            Passes(2);
            EXPECT_EQ(form.ModelingForm->Characteristic.ItemIndex(), 1);
            QImage both = form.grab().toImage();
            QPainter painter(&both);
            painter.drawPixmap(form.ModelingForm->geometry().topLeft() - form.geometry().topLeft(),
                               form.ModelingForm->grab());
            painter.end();
            const QString shot =
                testsupport::SaveScreenshot(*form.ModelingForm, "ardenwick-model-fit");
            both.save(QFileInfo(shot).path() + "/ardenwick-model-over-analysed.png");
        },
        &opened);
    form.ModelBtn->click();
    EXPECT_TRUE(opened);

    // A resized graph shows the run again at its new size.
    form.showNormal();
    form.resize(1000, 700);
    QApplication::processEvents();
    EXPECT_EQ(form.AxisGroup.Graph->Picture.size(), form.AxisGroup.Graph->size());
    EXPECT_GT(NonWhite(form.AxisGroup.Graph), 500);

    // Start again: the highlight and the graphs go, the texts stay.
    const QString kept = form.HCorrHD->text();
    form.StartBtn->click();
    form.TakeInputsNow();
    EXPECT_EQ(form.Run->RunState, rsRunning);
    EXPECT_EQ(Background(form.AxisGroup.Box), 0xF0F0F0u);
    EXPECT_EQ(NonWhite(form.AxisGroup.Graph), 0);
    EXPECT_EQ(form.HCorrHD->text(), kept);
    EXPECT_EQ(form.Run->RunCounter, -180);
}

TEST_F(ArdenwickFixture, StartAndAbortWhereTheRunStateAllows) {
    Passes(2);
    form.ResetBtn->click();  // outside a run: nothing
    form.TakeInputsNow();
    EXPECT_EQ(form.Run->RunState, rsPractice);
    form.StartBtn->click();
    Passes(250);
    EXPECT_EQ(form.Run->RunCounter, 70);
    form.StartBtn->click();  // during a run: nothing
    form.TakeInputsNow();
    EXPECT_EQ(form.Run->RunCounter, 70);
    EXPECT_EQ(form.StatusBox->text(), "Recording");
    form.ResetBtn->click();
    form.TakeInputsNow();
    EXPECT_EQ(form.Run->RunState, rsPractice);
    EXPECT_EQ(form.Run->RunCounter, -180);
    EXPECT_EQ(form.StatusBox->text(), "Practice");
    EXPECT_EQ(BoxColour(form.StatusBox), kRed);
    EXPECT_EQ(form.ETcounter->text(), "  1");  // keeps its last text
    Passes(1);
    const QImage& object = form.ObjectPaint->Picture;
    EXPECT_EQ(GreenPixels(object), 0);
    Passes(100);
    EXPECT_EQ(form.ETcounter->text(), "  1");  // no recording in practice
}

TEST_F(ArdenwickFixture, FitModelOnlyAfterACompleteRun) {
    bool opened = true;
    form.ModelBtn->click();  // before any run: nothing opens (exec would block)
    EXPECT_FALSE(form.ModelingForm->isVisible());
    form.StartBtn->click();
    Passes(10);
    form.ModelBtn->click();
    EXPECT_EQ(form.Run->RunState, rsRunning);

    form.Run->RunState = rsAnalysed;
    form.Run->ChosenCharacteristic = 2;
    WhileModelOpen([] {}, &opened);
    form.ModelBtn->click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(form.ModelingForm->Characteristic.ItemIndex(), 2);
}

TEST_F(ArdenwickFixture, FitModelRightAfterTheLastSampleAnalysesTheRunFirst) {
    form.StartBtn->click();
    HoldFor(0, 180 + 3600);
    ASSERT_EQ(form.Run->RunState, rsPlotting);
    ASSERT_EQ(form.HDCorrM->text(), "");
    bool opened = false;
    TRunState during = rsPractice;
    int radio = -5;
    WhileModelOpen(
        [&] {
            during = form.Run->RunState;
            radio = form.ModelingForm->Characteristic.ItemIndex();
        },
        &opened);
    form.ModelBtn->click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(during, rsAnalysed);
    EXPECT_EQ(radio, 0);
    EXPECT_EQ(form.Run->ChosenCharacteristic, 0);
    EXPECT_EQ(form.HDCorrM->text(), "-1.00");
    EXPECT_EQ(Background(form.PositionGroup.Box), 0xFFFF00u);
    EXPECT_GT(NonWhite(form.PositionGroup.Graph), 500);
    EXPECT_EQ(form.StatusBox->text(), "Practice");
    // The next step finds the run analysed and does not analyse it again.
    form.HDCorrM->setText("kept");
    Passes(1);
    EXPECT_EQ(form.HDCorrM->text(), "kept");
}

TEST_F(ArdenwickFixture, CorrelationTextsHaveTwoDecimalsAndFitTheirBoxes) {
    form.Run->Corr = {-0.996, 0.004, -1.0, 1.0, -0.005, 0.994, 0.125, -0.5, 0.0};
    form.ShowCorrelations();
    const std::pair<QLineEdit*, const char*> expected[] = {
        {form.HCorrHD, "-1.00"}, {form.HCorrM, "0.00"},  {form.HDCorrM, "-1.00"},
        {form.ACorrAD, "1.00"},  {form.ACorrM, "-0.01"}, {form.ADCorrM, "0.99"},
        {form.SCorrSD, "0.12"},  {form.SCorrM, "-0.50"}, {form.SDCorrM, "0.00"}};
    for (auto [box, text] : expected) {
        EXPECT_EQ(box->text(), text);
        EXPECT_TRUE(shell::TextFitsBox(box)) << text;
    }
}

TEST_F(ArdenwickFixture, ValueBoxesKeepTheirTextAtTheExtremes) {
    form.ETcounter->setText(shell::Format("%3d", -2));
    EXPECT_TRUE(shell::TextFitsBox(form.ETcounter));
    form.ETcounter->setText(shell::Format("%3d", 60));
    EXPECT_TRUE(shell::TextFitsBox(form.ETcounter));
    for (const char* status : {"Practice", "Started", "Recording", "Plotting"}) {
        form.StatusBox->setText(status);
        EXPECT_TRUE(shell::TextFitsBox(form.StatusBox)) << status;
    }
}

TEST_F(ArdenwickFixture, ScreenshotInPractice) {
    form.MouseTrack->setValue(-250);
    Passes(30);
    const QString path = testsupport::SaveScreenshot(form, "ardenwick-practice");
    EXPECT_FALSE(QImage(path).isNull());
}

// The name a screen reader reads for `w`.
QString ReadName(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// Every control Tab reaches from the window's first, once round.
QSet<QWidget*> TabChain(QWidget& window) {
    QSet<QWidget*> reached;
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(&window) &&
            !qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            reached.insert(w);
    return reached;
}

// Both windows: every control has a name of its own, no group's title stands
// for a control inside it, value boxes are read-only and out of the Tab
// order, and Tab reaches every other control.
TEST_F(ArdenwickFixture, ControlsAreNamedApartAndTabReachesAllButTheValueBoxes) {
    for (QWidget* window :
         {static_cast<QWidget*>(&form), static_cast<QWidget*>(form.ModelingForm)}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        QSet<QString> names;
        QSet<QWidget*> tabbed;
        for (QWidget* w : testsupport::ControlWidgets(*window)) {
            const QString name = ReadName(w);
            SCOPED_TRACE(name.toStdString());
            EXPECT_FALSE(name.trimmed().isEmpty()) << w->metaObject()->className();
            EXPECT_FALSE(names.contains(name));
            names.insert(name);
            for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
                if (auto* group = qobject_cast<QGroupBox*>(p)) {
                    EXPECT_NE(group->title(), name);
                }
            }
            if (auto* box = qobject_cast<QLineEdit*>(w)) {
                EXPECT_TRUE(box->isReadOnly());
                EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
            } else if (!w->isVisibleTo(window)) {
                // Shown only at times (the tools' history bar, while paused).
            } else if (!qobject_cast<QRadioButton*>(w) || (w->focusPolicy() & Qt::TabFocus)) {
                tabbed.insert(w);  // a radio group is one stop, on its chosen item
            }
        }
        EXPECT_EQ(TabChain(*window), tabbed);
    }
}

TEST_F(ArdenwickFixture, PadKeysMoveInStepsThatHoldAndSpeakThePadsValue) {
    const std::pair<Qt::Key, int> presses[] = {
        {Qt::Key_Down, 10},   {Qt::Key_Down, 20},   {Qt::Key_PageDown, 120}, {Qt::Key_Up, 110},
        {Qt::Key_PageUp, 10}, {Qt::Key_Home, -600}, {Qt::Key_Up, -600},      {Qt::Key_End, 600}};
    EXPECT_EQ(form.MouseTrack->accessibleDescription(), "0");
    for (auto [key, mouse] : presses) {
        QTest::keyClick(form.MouseTrack, key);
        form.TakeInputsNow();
        EXPECT_EQ(form.Run->MouseValue, mouse);
        EXPECT_EQ(form.MouseTrack->accessibleDescription(), QString::number(mouse));
    }
}

TEST_F(ArdenwickFixture, PicturesAreDescribedFromTheModelAsTheRunGoesOn) {
    Passes(1);
    const ObjectRun& r = *form.Run;
    const QString practice = form.ObjectDescription();
    EXPECT_TRUE(practice.startsWith("Practice.")) << practice.toStdString();
    EXPECT_TRUE(practice.contains(QString("Position %1 ").arg(r.PositionValue)));
    EXPECT_TRUE(practice.contains(QString("shape %1 ").arg(r.ShapeValue)));
    EXPECT_TRUE(form.GraphDescription(1).contains("empty until a run"));
    // Shown to a screen reader at its pace, following the moving object.
    const QString shown = RefreshedDescription(form.ObjectPaint);
    EXPECT_EQ(shown, practice);
    Passes(20);
    EXPECT_NE(form.ObjectDescription(), shown);
    EXPECT_EQ(RefreshedDescription(form.ObjectPaint), form.ObjectDescription());
    EXPECT_EQ(form.AxisGroup.Graph->accessibleName(), "Axis Orientation graph");

    // The count-down and the recorded seconds, as the counter shows them.
    form.StartBtn->click();
    const std::pair<int, const char*> run[] = {{1, "Started, recording begins in 3 s."},
                                               {60, "Started, recording begins in 2 s."},
                                               {118, "Started, recording begins in 1 s."},
                                               {1, "Recording, 0 of 60 s."},
                                               {60, "Recording, 1 of 60 s."}};
    for (auto [steps, state] : run) {
        Passes(steps);
        EXPECT_TRUE(form.ObjectDescription().startsWith(state))
            << r.RunCounter << " " << form.ObjectDescription().toStdString();
    }
    EXPECT_TRUE(form.GraphDescription(0).contains("empty while a run records"));
}

TEST_F(ArdenwickFixture, F1ListsTheControlPadsKeys) {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QString shown;
    QTimer::singleShot(0, &form, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_TRUE(shown.contains("Page Up, Page Down on the Control Pad: move it 100 units"))
        << shown.toStdString();
    for (const QString& key : TMainForm::OwnKeys()) EXPECT_TRUE(shown.contains(key));
}

// A student who cannot use a mouse: Start by the keyboard, then, watching the
// screen, one key on the Control Pad at most every third step (twenty a
// second) against whatever the held characteristic shows. The analysis finds
// the characteristic held, highlights it and says so.
TEST_F(ArdenwickFixture, KeyboardOnlyStudentHoldsACharacteristicAndGetsItChosen) {
    for (int held : {0, 1, 2}) {
        SCOPED_TRACE(held);
        Passes(5);
        form.StartBtn->setFocus();
        QTest::keyClick(form.StartBtn, Qt::Key_Space);
        form.TakeInputsNow();
        ASSERT_EQ(form.Run->RunState, rsRunning);
        ASSERT_EQ(form.focusWidget(), form.MouseTrack);
        const ObjectRun& r = *form.Run;
        for (int step = 0; r.RunState == rsRunning; ++step) {
            // What the screen shows of the held characteristic, in Pad units.
            const double seen = held == 0   ? r.PositionValue / 1.5
                                : held == 1 ? r.AxisValue
                                            : r.ShapeValue;
            if (step % 3 == 0 && std::abs(seen) > ArdenwickFixture::kPadTolerance) {
                const bool far = std::abs(seen) > 10 * ArdenwickFixture::kPadTolerance;
                // Up moves the Pad's thumb up, towards its smaller values.
                const Qt::Key key = seen > 0 ? (far ? Qt::Key_PageUp : Qt::Key_Up)
                                             : (far ? Qt::Key_PageDown : Qt::Key_Down);
                QTest::keyClick(form.focusWidget(), key);
            }
            Passes(1);
        }
        Passes(1);  // the analysis
        ASSERT_EQ(r.RunState, rsAnalysed);
        EXPECT_EQ(r.AnalysisChoice, held);
        const GraphGroup* groups[] = {&form.PositionGroup, &form.AxisGroup, &form.ShapeGroup};
        EXPECT_EQ(Background(groups[held]->Box), 0xFFFF00u);
        const QString name = TMainForm::CharacteristicName(held);
        EXPECT_EQ(form.Announcements->LastText(), form.AnalysisAnnouncement());
        EXPECT_TRUE(form.AnalysisAnnouncement().contains(
            QString("controlled characteristic is %1,").arg(name)));
        EXPECT_TRUE(form.GraphDescription(held).contains("Highlighted yellow"));
        EXPECT_TRUE(form.ObjectDescription().contains("controlled characteristic: " + name));
        // Really held: the characteristic, in Pad units, stayed a small part of its disturbance.
        const RecordedRun& d = r.Data;
        const Series* kept[] = {&d.PositionData, &d.AxisData, &d.ShapeData};
        const Series* pushed[] = {&d.Dist1Data, &d.Dist2Data, &d.Dist3Data};
        double keptSquares = 0, pushedSquares = 0;
        for (int i = 0; i < kSamples; ++i) {
            keptSquares += (*kept[held])[i] * (*kept[held])[i];
            pushedSquares += (*pushed[held])[i] * (*pushed[held])[i];
        }
        // (With one unit an arrow, Page Up and Down alone leave it at 0.2 to 0.4.)
        const double gain = held == 0 ? 1.5 : 1;
        EXPECT_LT(std::sqrt(keptSquares / pushedSquares) / gain, 0.15);
    }
}

}  // namespace
