// Galdony's window: the boxes before and after the first step, the sliders,
// "Change", the arrangement of the diagram and the pixels of its lines.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QSlider>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>

#include "BlockPanel.h"
#include "Controls.h"
#include "InstructForm.h"
#include "MainForm.h"
#include "NumberFormat.h"
#include "TestSupport.h"
#include "Widgets.h"

using galdony::TMainForm;
using shell::Format;

namespace {

// A maximized window on the 1280 x 800 test screen, driven by a fake clock.
class GaldonyWindow : public ::testing::Test {
  protected:
    // The window is built here and not in the constructor, so the fake clock in scope is already
    // in place when the form is created.
    void SetUp() override {
        w = std::make_unique<TMainForm>();
        w->showMaximized();
        // Delivers the pending show and resize events, so that tests read the geometry of the
        // maximized window and not of the one just constructed.
        QApplication::processEvents();
    }
    // The first call takes no step and later calls take one each, so Idle(1) stops just before the
    // first step and Idle(2) just after it.
    void Idle(int calls) { testsupport::RunIdleCalls(w->Loop(), scope.clock, calls); }

    // The value boxes of every system and variable.
    std::vector<QLineEdit*> ValueBoxes() const {
        // Seven boxes for each of the three systems, 21 in all, in a fixed order. The "Change"
        // test pairs the results of two calls by position and relies on that order.
        std::vector<QLineEdit*> boxes;
        // Systems, variables and weights are numbered from 1, as on the screen, so the loops in
        // these tests run from 1 to 3.
        for (int k = 1; k <= 3; ++k)
            for (QLineEdit* box : {w->REdits[k], w->PEdits[k], w->EEdits[k], w->QiEdits[k],
                                   w->QoEdits[k], w->EVEdits[k], w->DEdits[k]})
                boxes.push_back(box);
        return boxes;
    }

    // Declared before the window so that it is destroyed after it: members go in reverse order,
    // and the form's loop is driven by this clock.
    testsupport::FakeLoopScope scope;
    std::unique_ptr<TMainForm> w;
};

}  // namespace

TEST_F(GaldonyWindow, ValueBoxesAreEmptyUntilTheFirstStepAndThenShowZero) {
    // The call that takes no step still fills the weight boxes, while the value boxes wait for the
    // step made by the second call below.
    Idle(1);
    for (QLineEdit* box : ValueBoxes())
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j) {
            const double in = w->Model.Systems[k].InWeights[j];
            EXPECT_EQ(w->InWeightEdits[k][j]->text(), Format("%5.3f", in));
            // Compared with the input weight on purpose: the output weights are copies of the
            // input weights, so both boxes must show the same text.
            EXPECT_EQ(w->OutWeightEdits[k][j]->text(), Format("%5.3f", in));
        }
    Idle(1);
    // Values are padded to five characters with one decimal, hence the two leading spaces.
    for (QLineEdit* box : ValueBoxes())
        EXPECT_EQ(box->text(), "  0.0") << box->objectName().toStdString();
}

TEST_F(GaldonyWindow, SlidersShowTheirValuesAtOnceAndAfterTheNextStep) {
    // Two calls, so that one step has been taken and the value boxes are already filled before a
    // slider moves.
    Idle(2);
    const struct {
        QSlider* bar;
        QLineEdit* box;
        // Slider positions are hundredths of the value: 250 stands for 2.5, and 999 for 9.99,
        // which rounds to 10.0 at one decimal.
        int position;
        const char* shown;
    } cases[] = {
        {w->RefTrackBars[1], w->REdits[1], 999, " 10.0"},
        {w->RefTrackBars[3], w->REdits[3], -999, "-10.0"},
        {w->RefTrackBars[2], w->REdits[2], 250, "  2.5"},
        {w->DTrackBars[2], w->DEdits[2], 999, " 10.0"},
        {w->DTrackBars[1], w->DEdits[1], -999, "-10.0"},
        {w->DTrackBars[3], w->DEdits[3], 2000, " 10.0"},  // clamped to the bar's end
    };
    for (const auto& c : cases) {
        c.bar->setValue(c.position);
        // Read before any further idle call, so this text comes from the slider's own change; the
        // check after Idle(1) shows that the step's redraw leaves it the same.
        EXPECT_EQ(c.box->text(), c.shown) << c.position;
        Idle(1);
        EXPECT_EQ(c.box->text(), c.shown) << c.position;
    }
    // The model keeps the unrounded value although the box shows -10.0. The disturbance was asked
    // for as 2000, stopped at 999 and so arrives as 9.99.
    EXPECT_EQ(w->Model.Systems[3].R, -9.99);
    EXPECT_EQ(w->Model.Systems[3].D, 9.99);
}

TEST_F(GaldonyWindow, ChangeRedrawsOnlyTheWeightBoxes) {
    Idle(1);
    w->RefTrackBars[1]->setValue(500);
    w->RefTrackBars[2]->setValue(-500);
    Idle(60);
    std::vector<QString> values, weights;
    for (QLineEdit* box : ValueBoxes()) values.push_back(box->text());
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j) weights.push_back(w->InWeightEdits[k][j]->text());
    const QImage lines = w->DiagramPaint->Picture.copy();
    const double qo1 = w->Model.Systems[1].Qo;

    // Paused, so that the idle call that hands the request over takes no step.
    w->SetShellPaused(true);
    w->NewWeightsBtn->click();
    Idle(1);
    std::size_t i = 0, changed = 0;
    for (QLineEdit* box : ValueBoxes()) EXPECT_EQ(box->text(), values[i++]);
    i = 0;
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j) {
            const QString shown = w->InWeightEdits[k][j]->text();
            EXPECT_EQ(shown, Format("%5.3f", w->Model.Systems[k].InWeights[j]));
            EXPECT_EQ(w->OutWeightEdits[k][j]->text(), shown);
            changed += shown != weights[i++];
        }
    EXPECT_GT(changed, 0u);
    EXPECT_EQ(w->Model.Systems[1].Qo, qo1);
    EXPECT_TRUE(w->DiagramPaint->Picture == lines);
}

TEST_F(GaldonyWindow, ScalesByScreenWidthAndArrangesFromTheClientSize) {
    EXPECT_EQ(w->windowTitle(), "Galdony Demonstration");
    EXPECT_TRUE(w->isMaximized());
    // The product is 182.5, which is rounded up.
    EXPECT_EQ(w->ControlBox->width(), 183);  // 146 x 1280 / 1024
    EXPECT_EQ(w->RefTrackBars[1]->minimum(), -999);
    EXPECT_EQ(w->DTrackBars[3]->maximum(), 999);
    // Client 1000 x 992: u = 31, w = 333, column centres 166, 499, 832.
    w->ArrangeDiagram(1000, 992);
    // Places are x, y, width and height. The reference slider shows how they hang together: 72 +
    // 188 / 2 = 166 is the column centre, its top is 2 x 31 = 62, and its value box starts where
    // it ends, at 62 + 33 = 95. The disturbance sliders lie two rows apart: 930, 868, 806.
    const struct {
        QWidget* control;
        QRect place;
    } cases[] = {
        {w->RefTrackBars[1], {72, 62, 188, 33}},
        {w->RefLabels[1], {121, 37, 91, 25}},
        {w->REdits[1], {141, 95, 51, 30}},
        {w->RLabels[1], {197, 100, 25, 25}},
        {w->CompPanels[1], {131, 217, 70, 51}},
        {w->InPanels[1], {42, 279, 89, 51}},
        {w->OutPanels[3], {867, 279, 89, 51}},
        {w->QiEdits[1], {61, 330, 51, 30}},
        {w->QoEdits[1], {220, 330, 51, 30}},
        {w->PEdits[1], {61, 187, 51, 30}},
        {w->PLabels[1], {36, 192, 25, 25}},
        {w->ELabels[1], {276, 192, 25, 25}},
        {w->QoLabels[1], {276, 335, 26, 25}},
        {w->InWeightEdits[1][1], {10, 434, 51, 30}},
        {w->OutWeightEdits[1][3], {271, 434, 51, 30}},
        {w->EVPanels[3], {112, 651, 51, 45}},
        {w->EVEdits[2], {61, 634, 51, 30}},
        {w->DTrackBars[1], {43, 930, 189, 33}},
        {w->DTrackBars[2], {202, 868, 189, 33}},
        {w->DTrackBars[3], {376, 806, 189, 33}},
        {w->DEdits[1], {112, 900, 51, 30}},
        {w->DLabels[1], {168, 905, 25, 25}},
        {w->DistLabels[1], {85, 963, 105, 25}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.control->geometry(), c.place) << c.control->objectName().toStdString();
}

// A box too short for rows of a 32nd of it gets smaller rows, starting low
// enough for the references' captions to clear the box's own (its frame is
// 23 px at the top and 3 at the bottom; Disturbance 1 and its caption take 58
// px from row 30).
TEST_F(GaldonyWindow, RowsShrinkUntilTheLowestDisturbanceEndsInsideTheFrame) {
    // An assertion that ends the test, because the heights below are worked out from these
    // margins: the lowest usable row is the height less 3.
    ASSERT_EQ(w->DiagramBox->contentsMargins(), QMargins(3, 23, 3, 3));
    // At 640 the bottom limit is 637. A unit of 19 needs a top of 10 for the caption to start at
    // 23, and 10 + 30 x 19 + 58 = 638 is one too many. A unit of 18 needs a top of 12 and ends at
    // 610, so it is taken.
    const struct {
        int height, top, unit;
    } cases[] = {
        {992, 0, 31},  // 30 x 31 + 58 = 988 fits 989
        {800, 0, 24},  // 25 would end at 808
        {781, 0, 24},  // ends on the frame
        {700, 6, 21},  // 2 x 21 - 25 would start over the box's caption
        {640, 12, 18},
    };
    for (const auto& c : cases) {
        // The rows are computed from the height passed in, so these cases need no resizing of the
        // window.
        const galdony::DiagramRows rows = w->RowsFor(c.height);
        EXPECT_EQ(rows.Top, c.top) << c.height;
        EXPECT_EQ(rows.Unit, c.unit) << c.height;
    }
}

namespace {

// Picture pixels at control-coordinate points.
struct PictureProbe {
    // Refers to the picture and does not copy it, so the picture must outlive the probe. The
    // origin is a copy, and a probe made before a new arrangement would look in the wrong place.
    const QImage& picture;
    QPoint origin;
    // Moves the point from control coordinates into the picture, where it must fall inside, and
    // drops the alpha byte so that only red, green and blue are compared.
    QRgb At(int x, int y) const { return picture.pixel(QPoint(x, y) - origin) & 0xFFFFFF; }
};

// Drops the alpha byte as At does; otherwise the two sides would not compare equal.
QRgb Rgb(shell::TColor c) {
    return shell::Q(c).rgb() & 0xFFFFFF;
}
// Whole-number halves round down: a box 51 wide has its centre 25 px from its left edge.
int X(const QWidget* c) {
    return c->x() + c->width() / 2;
}
int Y(const QWidget* c) {
    return c->y() + c->height() / 2;
}
// The first row below the control, one more than QRect::bottom() would give.
int Bottom(const QWidget* c) {
    return c->y() + c->height();
}

}  // namespace

TEST_F(GaldonyWindow, DrawsLinesAndArrowheadsInTheSystemsColours) {
    // The lines are drawn by the first idle call already, before any step is taken.
    Idle(1);
    const PictureProbe p{w->DiagramPaint->Picture, w->PictureOrigin()};
    const QRgb yellow = Rgb(shell::clYellow), red = Rgb(shell::clRed), green = Rgb(shell::clGreen),
               black = Rgb(shell::clBlack);
    const QWidget *comp1 = w->CompPanels[1], *comp2 = w->CompPanels[2];
    // Half a value box, which leads from the left edge of a box to its middle.
    const int hw = w->REdits[1]->width() / 2;
    // Points are worked out from the controls' places, so they follow the arrangement at any
    // window size. An arrowhead is probed 3 px to either side of its line, and 8 px away the
    // background must show again, which bounds its width.
    const struct {
        const char* what;
        int x, y;
        QRgb colour;
    } cases[] = {
        {"background", p.origin.x() + 1, p.origin.y() + 1, Rgb(shell::clMoneyGreen)},
        {"reference 1", X(comp1), (Bottom(w->REdits[1]) + comp1->y()) / 2 + 8, yellow},
        {"reference 1 head, left", X(comp1) - 3, Bottom(w->REdits[1]) + 12, yellow},
        {"reference 1 head, right", X(comp1) + 3, Bottom(w->REdits[1]) + 12, yellow},
        {"beside the head", X(comp1) - 8, Bottom(w->REdits[1]) + 12, Rgb(shell::clMoneyGreen)},
        {"perception 2 head", comp2->x() - 12, Y(comp2) - 3, red},
        {"error 3", X(w->OutPanels[3]), w->OutPanels[3]->y() - 20, green},
        {"output fan 2 head", w->QoEdits[2]->x() + hw - 3, Bottom(w->QoEdits[2]) + 8, red},
        {"input 1 meets EV 2", w->InWeightEdits[1][2]->x() + hw, w->EVPanels[2]->y() - 1, yellow},
        {"input 3 meets EV 1", w->EVPanels[1]->x() + w->EVPanels[1]->width(),
         w->EVPanels[1]->y() + 29, green},
        {"disturbance 2", (w->DEdits[2]->x() + X(w->EVEdits[2])) / 2,
         w->DEdits[2]->y() + w->REdits[1]->height() / 2, black},
        {"disturbance 1 head", w->EVEdits[1]->x() + hw + 3, Bottom(w->EVEdits[1]) + 12, black},
    };
    for (const auto& c : cases)
        EXPECT_EQ(p.At(c.x, c.y), c.colour) << c.what << " at " << c.x << "," << c.y;
}

TEST_F(GaldonyWindow, InstructionsOpenWithoutBlockingTheWindow) {
    Idle(1);
    w->InstructionBtn->click();
    EXPECT_TRUE(w->InstructForm->isVisible());
    EXPECT_FALSE(w->InstructForm->isModal());
    EXPECT_TRUE(w->InstructForm->InstructMemo->toPlainText().contains("weighted sum"));
    // This second call takes the first step while the instructions are open. Had the form stopped
    // the loop, the box below would still be empty.
    Idle(1);
    EXPECT_EQ(w->PEdits[1]->text(), "  0.0");
}

TEST_F(GaldonyWindow, Screenshot) {
    Idle(1);
    // Weights from a fixed seed rather than the clock, so the picture is the same on every run.
    testsupport::StartFrom(*w, 1);
    w->RefTrackBars[1]->setValue(300);
    w->RefTrackBars[2]->setValue(-450);
    w->DTrackBars[3]->setValue(600);
    Idle(120);
    const QString path = testsupport::SaveScreenshot(*w, "galdony");
    EXPECT_FALSE(QImage(path).isNull());
}

// At every size down to the smallest the diagram is arranged again for its
// box: every control whole inside its frame, the three systems apart, and the
// lines drawn again on a picture of the box's size; a size below the smallest
// gives the smallest.
TEST_F(GaldonyWindow, EverySizeDownToTheSmallestArrangesAndDrawsTheDiagramAgain) {
    Idle(1);
    const QSize smallest = w->minimumSize();
    EXPECT_LE(smallest.height(), 740);  // as tall as half a 1280 x 800 screen
    // SetUp leaves the window maximized; the sizes asked for below are meant for its normal state.
    w->showNormal();
    for (const QSize asked : {smallest, QSize(636, 740), QSize(1280, 760), QSize(1600, 1000),
                              QSize(900, 600), QSize(300, 200)}) {
        SCOPED_TRACE(testing::Message() << asked.width() << "x" << asked.height());
        w->resize(asked);
        // The resize has to be handled before the idle call and the checks, or they would still
        // see the previous arrangement.
        QApplication::processEvents();
        Idle(1);
        // expandedTo takes the larger width and the larger height separately, so 300 x 200 becomes
        // the smallest size itself.
        EXPECT_EQ(w->size(), asked.expandedTo(smallest));
        EXPECT_EQ(testsupport::ControlsCutOff(*w), std::vector<std::string>{});
        const QRect inside = w->DiagramBox->contentsRect();
        EXPECT_TRUE(inside.contains(w->RefLabels[1]->geometry()));
        EXPECT_TRUE(inside.contains(w->DistLabels[1]->geometry()));
        // Compares neighbours, 1 with 2 and 2 with 3. right() is the last pixel inside the box, so
        // being strictly less than the next box's x means that they do not overlap.
        for (int k = 1; k <= 2; ++k)
            EXPECT_LT(w->OutWeightEdits[k][3]->geometry().right(), w->InWeightEdits[k + 1][1]->x())
                << k;
        EXPECT_EQ(shell::LogicalSize(w->DiagramPaint->Picture), w->DiagramPaint->size());
        // The reference line of system 3 runs down into its comparator.
        const PictureProbe p{w->DiagramPaint->Picture, w->PictureOrigin()};
        const QWidget* comp3 = w->CompPanels[3];
        EXPECT_EQ(p.At(X(comp3), comp3->y() - 3), Rgb(shell::clGreen));
    }
}

// Every value box shows its whole text at the values the systems reach with
// references and disturbances at their ends (outputs at their limit of 2000).
TEST_F(GaldonyWindow, ValueBoxesShowTheirWholeTextAtTheLimits) {
    Idle(1);
    for (const int end : {999, -999}) {
        SCOPED_TRACE(end);
        for (int k = 1; k <= 3; ++k) {
            // System 2 is pulled against the other two, which sets the systems in conflict and
            // drives the outputs up. The second round swaps all signs, to cover the texts with a
            // minus.
            w->RefTrackBars[k]->setValue(k == 2 ? -end : end);
            w->DTrackBars[k]->setValue(end);
        }
        // Outputs build up step by step, so reaching the largest values takes a long run.
        Idle(3000);
        // Finds the weight boxes as well as the value boxes.
        for (QLineEdit* box : w->findChildren<QLineEdit*>())
            EXPECT_TRUE(shell::TextFitsBox(box))
                << '"' << box->text().toStdString() << "\" in " << box->width() << " px";
    }
}

// ---- What a screen reader and a keyboard user get ------------------------------

namespace {

using testsupport::Interactive;
using testsupport::InteractiveControls;
using testsupport::KeysListOf;
using testsupport::RefreshedDescription;

}  // namespace

TEST_F(GaldonyWindow, EveryControlHasANameOfItsOwnApartFromItsGroupsTitle) {
    Idle(1);
    const std::vector<Interactive> controls = InteractiveControls(*w);
    // 4 buttons, 6 sliders, 21 signal boxes and 18 weight boxes, and the
    // tools' history bar.
    EXPECT_EQ(controls.size(), 50u);
    QStringList titles;
    for (const QGroupBox* box : w->findChildren<QGroupBox*>()) titles << box->title();
    QSet<QString> seen;
    for (const Interactive& c : controls) {
        EXPECT_FALSE(c.name.trimmed().isEmpty()) << "role " << c.role;
        EXPECT_FALSE(titles.contains(c.name, Qt::CaseInsensitive)) << c.name.toStdString();
        seen.insert(c.name.toLower());
    }
    EXPECT_EQ(seen.size(), controls.size()) << "two controls share a name";
    EXPECT_EQ(w->RefTrackBars[2]->accessibleName(), "Reference 2");
    EXPECT_EQ(w->RefLabels[2]->buddy(), w->RefTrackBars[2]);
    EXPECT_EQ(w->PEdits[1]->accessibleName(), "Perceptual signal P1");
    EXPECT_EQ(w->InWeightEdits[3][2]->accessibleName(), "Input weight of system 3 for EV 2");
}

TEST_F(GaldonyWindow, ValueBoxesAreReadOnlyAndTabReachesOnlyButtonsAndSliders) {
    Idle(1);
    const QList<QLineEdit*> boxes = w->findChildren<QLineEdit*>();
    EXPECT_EQ(boxes.size(), 39);
    for (QLineEdit* box : boxes) {
        EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
        // Without a focus policy a box takes the focus neither by Tab nor by a click.
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus) << box->objectName().toStdString();
    }
    // The Tab chain from the first button, in order.
    std::vector<QWidget*> chain;
    // The focus chain is a ring through the window's widgets, including those Tab skips. The walk
    // ends on coming back to the window and keeps the visible ones that accept Tab.
    for (QWidget* next = w->nextInFocusChain(); next != w.get(); next = next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible()) chain.push_back(next);
    const std::vector<QWidget*> expected{w->InstructionBtn,  w->AboutBtn,        w->ExitBtn,
                                         w->NewWeightsBtn,   w->RefTrackBars[1], w->RefTrackBars[2],
                                         w->RefTrackBars[3], w->DTrackBars[1],   w->DTrackBars[2],
                                         w->DTrackBars[3]};
    EXPECT_EQ(chain, expected);
}

TEST_F(GaldonyWindow, SlidersSpeakTheValueTheyShow) {
    Idle(1);
    EXPECT_EQ(w->DTrackBars[2]->accessibleDescription(), "0.0");  // before it first moves
    w->RefTrackBars[1]->setValue(-250);
    w->DTrackBars[3]->setValue(999);
    EXPECT_EQ(w->RefTrackBars[1]->accessibleDescription(), "-2.5");
    EXPECT_EQ(w->DTrackBars[3]->accessibleDescription(), "10.0");
    // The arrow keys move a slider by its smallest step.
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    w->RefTrackBars[2]->setValue(0);
    QApplication::sendEvent(w->RefTrackBars[2], &right);
    EXPECT_EQ(w->Model.Systems[2].R, 0.0);  // the slider posts; the model takes it between ticks
    w->TakeInputsNow();
    EXPECT_EQ(w->Model.Systems[2].R, 0.01);
    EXPECT_EQ(w->RefTrackBars[2]->accessibleDescription(), "0.0");
}

TEST_F(GaldonyWindow, TheDiagramsDescriptionFollowsTheSystems) {
    Idle(1);
    EXPECT_EQ(w->DiagramPaint->accessibleName(), "Diagram of the three systems");
    const QString atRest = RefreshedDescription(w->DiagramPaint);
    EXPECT_TRUE(atRest.contains("System 1 (yellow): reference 0.0, perception 0.0"))
        << atRest.toStdString();
    w->RefTrackBars[2]->setValue(500);
    Idle(120);
    const QString moved = RefreshedDescription(w->DiagramPaint);
    EXPECT_NE(moved, atRest);
    // The expected perception is taken from the model, because the weights are not seeded here and
    // the number differs from run to run.
    EXPECT_TRUE(moved.contains(QString("System 2 (red): reference 5.0, perception %1")
                                   .arg(Format("%.1f", w->Model.Systems[2].P))))
        << moved.toStdString();
    EXPECT_TRUE(moved.contains(QString("EV 1 %1").arg(Format("%.1f", w->Model.EV[1]))));
}

TEST_F(GaldonyWindow, F1ListsTheWindowsOwnKeys) {
    const QString keys = KeysListOf(*w);
    EXPECT_TRUE(keys.startsWith("Tab")) << keys.toStdString();
    for (const QString& line : TMainForm::OwnKeys()) EXPECT_TRUE(keys.contains(line));
}

// The names painted on the diagram's blocks are the translated ones: under a
// test language that marks every translated text, every block paints its
// name marked.
TEST(GaldonyTranslation, BlocksPaintTheirNamesInTheUsersLanguage) {
    testsupport::PseudoTranslationScope pseudo;
    testsupport::FakeLoopScope scope;
    TMainForm w;
    const auto marked = [](const QString& text) {
        return QStringLiteral("\u27e6") + text + QStringLiteral("\u27e7");
    };
    for (int k = 1; k <= 3; ++k) {
        const QString n = QString::number(k);
        EXPECT_EQ(w.CompPanels[k]->Caption(), marked("COMP"));
        EXPECT_EQ(w.InPanels[k]->Caption(), marked("INPUT"));
        EXPECT_EQ(w.OutPanels[k]->Caption(), marked("OUTPUT"));
        EXPECT_EQ(w.EVPanels[k]->Caption(), marked("EV " + n));
    }
}
