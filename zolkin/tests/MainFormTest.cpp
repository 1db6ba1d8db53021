// Zolkin's window: controls and defaults, the first idle call, the picture
// of each step, the target drag, resizing, the angled caption, the hidden
// panels and their labels, Reset to Defaults, what a screen reader and a
// keyboard user get, and the screenshots.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "ArmPicture.h"
#include "DragPanel.h"
#include "MainForm.h"
#include "NumberFormat.h"
#include "Spoken.h"
#include "TestSupport.h"
#include "Widgets.h"

using zolkin::TMainForm;

namespace {

constexpr double kPi = std::numbers::pi;

// Shares a shown window and a fake clock among the tests. No idle call is made here, so each test
// decides when the first one, which sets up without a step, takes place.
class ZolkinWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // Window events are handled inside the wait, as the real loop does.
        scope.pump.OnProcess = [] { QApplication::processEvents(); };
        w = std::make_unique<TMainForm>();
        w->show();
        QApplication::processEvents();
    }
    // Drives the window's own loop on the fake clock, one tick for each call after the first. The
    // events left over are then handled, so layout and painting have settled before a test looks
    // at the widgets.
    void Idle(int calls) {
        testsupport::RunIdleCalls(w->Loop(), scope.clock, calls);
        QApplication::processEvents();
    }
    // The straight distance between hand and target in arm units, read from the points of the last
    // pose. Before the first step the hand point is still zero, so the result says nothing about
    // reaching yet.
    double Miss() const {
        const auto &h = w->Model.Arm.HandPoint, &t = w->Model.Arm.TargetPoint;
        return std::hypot(h.X - t.X, h.Y - t.Y, h.Z - t.Z);
    }
    // A move event carries the held buttons in its state and names no button as its cause, hence
    // Qt::NoButton. Sending it straight to the widget also delivers points outside its bounds,
    // which the drag test needs.
    void Move(QWidget* target, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent e(QEvent::MouseMove, QPointF(at), target->mapToGlobal(QPointF(at)),
                      Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    // Unlike a move, a press names the button as its cause and also as held. The event is handled
    // before the call returns.
    void Press(QWidget* target, QPoint at, Qt::MouseButton button) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), target->mapToGlobal(QPointF(at)),
                      button, button, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }

    // Declared before the window, so it is destroyed after it: the fake clock and the pump's
    // handler are still in place while the window goes away.
    testsupport::FakeLoopScope scope;
    std::unique_ptr<TMainForm> w;
};

}  // namespace

TEST_F(ZolkinWindow, ControlsHaveTheirRangesDefaultsAndCaptions) {
    EXPECT_EQ(w->windowTitle(), "Zolkin Demo");
    // Positions are whole slider steps, not model values: -250 on the horizontal view slider is
    // -45 degrees, 30 on KoTrack is a gain of 0.30 and 1300 on KvTrack is 130. Changing a range or
    // a default here also changes the values the later tests expect.
    const struct {
        QSlider* track;
        int lo, hi, position, ticks;
        Qt::Orientation orientation;
    } cases[] = {
        {w->TargetZTrack, 200, 320, 250, 15, Qt::Horizontal},
        {w->RotateHorizTrack, -500, 500, -250, 100, Qt::Horizontal},
        {w->RotateVertTrack, -500, 500, 0, 100, Qt::Vertical},
        {w->PitchTrack, -1000, 1000, 0, 200, Qt::Horizontal},
        {w->YawTrack, -1000, 1000, 0, 200, Qt::Horizontal},
        {w->RollTrack, -1000, 1000, -500, 200, Qt::Horizontal},
        {w->ShoulderTrack, -1000, 1000, 0, 200, Qt::Horizontal},
        {w->KoTrack, 0, 1500, 30, 150, Qt::Horizontal},
        {w->KvTrack, 0, 3000, 1300, 300, Qt::Horizontal},
        {w->KdTrack, 0, 200, 0, 20, Qt::Horizontal},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.track->minimum(), c.lo);
        EXPECT_EQ(c.track->maximum(), c.hi);
        EXPECT_EQ(c.track->value(), c.position);
        EXPECT_EQ(c.track->tickInterval(), c.ticks);
        EXPECT_EQ(c.track->orientation(), c.orientation);
    }
    EXPECT_EQ(w->RotateVertTrack->tickPosition(), QSlider::TicksRight);
    EXPECT_EQ(w->PitchTrack->tickPosition(), QSlider::TicksBelow);
    EXPECT_EQ(w->ControlPanel->title(), "Control Panel");
    EXPECT_EQ(w->GroupBox1->title(), "Program");
    EXPECT_EQ(w->GroupBox1->palette().color(QPalette::WindowText), shell::Q(shell::clRed));
    EXPECT_EQ(w->TargetBox->title(), "Target Position Controls");
    EXPECT_EQ(w->TargetPanel->text(), "Target X and Y (Drag)");
    EXPECT_EQ(w->TargetPanel->palette().color(QPalette::Window), shell::Q(shell::clTeal));
    EXPECT_EQ(w->DisplayPanel->title(), "Display Panel");
    EXPECT_EQ(w->ArmControls->title(), "Arm Controls");
    EXPECT_EQ(w->HandPanel->title(), "Hand");
    EXPECT_EQ(w->ReachPanel->title(), "Arm");
    EXPECT_EQ(w->GainBox->title(), "Gain Settings");
    EXPECT_EQ(w->AboutBtn->text(), "About . . .");
    EXPECT_EQ(w->ExitBtn->text(), "Exit");
    EXPECT_EQ(w->GainResetBtn->text(), "Reset to Defaults");
    EXPECT_EQ(w->RotateViewHorizLabel->text(), "Rotate View About Vertical Axis");
    for (QLabel* l : {w->Label1, w->PitchLabel, w->YawLabel, w->RollLabel, w->ShoulderLabel})
        EXPECT_FALSE(l->text().isEmpty());
    EXPECT_EQ(w->ControlPanel->width(), 265);
    EXPECT_EQ(w->ArmControls->width(), 217);
    EXPECT_EQ(w->DisplayRtPanel->width(), 79);
    EXPECT_EQ(w->DisplayBotPanel->height(), 72);
    EXPECT_EQ(w->Panel2->height(), 55);
    // 13 pixels is the lettering at 100 %; other lettering sizes scale from it.
    EXPECT_EQ(w->font().pixelSize(), 13);
}

TEST_F(ZolkinWindow, FirstCallMaximizesAndSetsUpWithoutAStep) {
    Idle(1);
    // The state moves on although no step was taken, so the setup is done once and the next call
    // goes on to the first tick.
    EXPECT_EQ(w->LoopState(), 1);
    EXPECT_TRUE(w->isMaximized());
    // The defaults: view turned -45 degrees about the vertical axis, not tilted.
    EXPECT_DOUBLE_EQ(w->Model.Arm.ViewYaw, -kPi / 4);
    EXPECT_EQ(w->Model.Arm.ViewPitch, 0);
    EXPECT_EQ(w->Model.Arm.TargetZ, 250);
    // The roll slider starts at -500 of 1000, and its full scale is a quarter turn, so half of it
    // gives -45 degrees.
    EXPECT_DOUBLE_EQ(w->Model.Control.HandRollR, -kPi / 4);
    EXPECT_EQ(w->Model.Control.Ko, 0.3);
    EXPECT_EQ(w->Model.Control.Kv, 130);
    EXPECT_EQ(w->Model.Control.Dt, 1.0 / 60);
    EXPECT_EQ(w->KoLabel->text(), "Ko = 0.30");
    EXPECT_EQ(w->KvLabel->text(), "Kv = 130.00");
    EXPECT_EQ(w->KdLabel->text(), "Kd = 0.00");
    EXPECT_EQ(w->Model.Arm.HandPoint.X, 0);  // nothing posed or measured yet
    EXPECT_TRUE(w->Model.Arm.ArmFaces.empty());
    // The second call takes the first step: it poses the arm from its joint angles, which moves
    // the hand point from 0 to beyond 300.
    Idle(1);
    EXPECT_GT(w->Model.Arm.HandPoint.X, 300);
}

TEST_F(ZolkinWindow, EachPictureShowsTheJointAnglesOfTheStepBefore) {
    Idle(20);
    // Kept before the step, because a tick poses and draws the arm first and then moves the
    // joints. Afterwards the model already holds the angles for the next picture.
    const auto before = w->Model.Arm.JointAngle;
    Idle(1);
    EXPECT_NE(w->Model.Arm.JointAngle, before);
    // The copy keeps the view, the scale and the target of the step just taken, and only its
    // angles are put back. PoseArm then works out the points and faces again from them, so the
    // model under test is not touched.
    zolkin::ArmModel replay = w->Model.Arm;
    replay.JointAngle = before;
    zolkin::PoseArm(replay);
    QImage expected(w->ArmPaintBox->Picture.size(), QImage::Format_RGB32);
    // The ratio has to match the shown picture's. On a screen with a ratio other than 1 the same
    // pixels would otherwise stand for a different logical size, and the arm would be drawn at
    // another scale.
    expected.setDevicePixelRatio(w->ArmPaintBox->Picture.devicePixelRatio());
    zolkin::DrawArm(replay, expected);
    EXPECT_TRUE(expected == w->ArmPaintBox->Picture);
    // And the hand reaches the start target within about a second.
    Idle(60);
    EXPECT_LT(Miss(), 1.0);
}

TEST_F(ZolkinWindow, TargetMovesOnlyWhileTheLeftButtonDragsInsideThePanel) {
    Idle(2);
    QWidget* panel = w->TargetPanel;
    const int pw = panel->width(), ph = panel->height();
    ASSERT_GT(pw, 100);
    ASSERT_GT(ph, 100);
    // The rows run in order, and a refused move leaves the target of the row before. The target is
    // the panel's centre minus the pointer: (10, 20) gives pw / 2 - 10 and ph / 2 - 20. The last
    // pixel, pw - 1, still counts as inside, while -1 and pw are outside.
    const struct {
        const char* what;
        QPoint at;
        Qt::MouseButtons buttons;
        int x, y;  // the target afterwards
    } steps[] = {
        {"no button", {10, 10}, Qt::NoButton, 0, 0},
        {"right button", {10, 10}, Qt::RightButton, 0, 0},
        {"left button", {10, 20}, Qt::LeftButton, pw / 2 - 10, ph / 2 - 20},
        {"left and right",
         {pw - 1, ph - 1},
         Qt::LeftButton | Qt::RightButton,
         pw / 2 - pw + 1,
         ph / 2 - ph + 1},
        {"left of the panel", {-1, 30}, Qt::LeftButton, pw / 2 - pw + 1, ph / 2 - ph + 1},
        {"right of the panel", {pw, 30}, Qt::LeftButton, pw / 2 - pw + 1, ph / 2 - ph + 1},
        {"below the panel", {40, ph}, Qt::LeftButton, pw / 2 - pw + 1, ph / 2 - ph + 1},
        {"back inside", {pw / 2, 0}, Qt::LeftButton, 0, ph / 2},
        {"released", {5, 5}, Qt::NoButton, 0, ph / 2},
    };
    // If a press moved the target, X would become pw / 2 - 7 here instead of staying 0.
    Press(panel, {7, 7}, Qt::LeftButton);
    w->TakeInputsNow();
    EXPECT_EQ(w->Model.Arm.TargetX, 0) << "a press alone";
    for (const auto& s : steps) {
        Move(panel, s.at, s.buttons);
        // Brings the waiting inputs into the model without a step, so each row is checked by
        // itself and the arm does not move in between.
        w->TakeInputsNow();
        EXPECT_EQ(w->Model.Arm.TargetX, s.x) << s.what;
        EXPECT_EQ(w->Model.Arm.TargetY, s.y) << s.what;
    }
    // The next picture puts the target there.
    Idle(1);
    // The inputs and the point have different axes: the target's Y becomes the point's Y, and its
    // X, now 0, becomes the point's Z. The point is renewed by a step, not by taking the inputs.
    EXPECT_EQ(w->Model.Arm.TargetPoint.Y, ph / 2);
    EXPECT_EQ(w->Model.Arm.TargetPoint.Z, 0);
}

TEST_F(ZolkinWindow, SlidersWriteTheirVariables) {
    Idle(1);
    // Each slider goes to one of its ends, so the checks below show the full scale of each: a
    // quarter turn for the view, the hand's roll and the shoulder, and a half turn for the hand's
    // pitch and yaw.
    w->TargetZTrack->setValue(320);
    w->RotateHorizTrack->setValue(500);
    w->RotateVertTrack->setValue(-500);
    w->PitchTrack->setValue(1000);
    w->YawTrack->setValue(-1000);
    w->RollTrack->setValue(1000);
    w->ShoulderTrack->setValue(-1000);
    w->TakeInputsNow();
    EXPECT_EQ(w->Model.Arm.TargetZ, 320);
    EXPECT_DOUBLE_EQ(w->Model.Arm.ViewYaw, kPi / 2);
    EXPECT_DOUBLE_EQ(w->Model.Arm.ViewPitch, -kPi / 2);
    EXPECT_DOUBLE_EQ(w->Model.Control.HandPitchR, kPi);
    EXPECT_DOUBLE_EQ(w->Model.Control.HandYawR, -kPi);
    // The same position 1000 that gives the pitch a half turn gives the roll a quarter turn.
    EXPECT_DOUBLE_EQ(w->Model.Control.HandRollR, kPi / 2);
    EXPECT_DOUBLE_EQ(w->Model.Control.ShoulderRollR, -kPi / 2);
    w->TargetZTrack->setValue(999);  // clamped to the slider's end
    w->TakeInputsNow();
    EXPECT_EQ(w->Model.Arm.TargetZ, 320);
}

TEST_F(ZolkinWindow, GainSlidersAndResetToDefaults) {
    Idle(30);
    // Each gain has its own scale: Ko is the position over 100 (1500 gives 15.00), Kv over 10 (5
    // gives 0.50) and Kd over 20 (200 gives 10.00).
    const struct {
        QSlider* track;
        int position;
        QLabel* label;
        const char* caption;
    } cases[] = {
        {w->KoTrack, 1500, w->KoLabel, "Ko = 15.00"},
        {w->KvTrack, 5, w->KvLabel, "Kv = 0.50"},
        {w->KdTrack, 200, w->KdLabel, "Kd = 10.00"},
    };
    for (const auto& c : cases) {
        c.track->setValue(c.position);
        // The caption follows the slider at once, with no idle call in between; the model has the
        // new gain after its inputs are taken.
        EXPECT_EQ(c.label->text(), c.caption);
    }
    w->TakeInputsNow();
    EXPECT_DOUBLE_EQ(w->Model.Control.Ko, 15);
    EXPECT_DOUBLE_EQ(w->Model.Control.Kv, 0.5);
    EXPECT_DOUBLE_EQ(w->Model.Control.Kd, 10);
    Idle(5);
    // Taken just before the reset, to show that it puts back the gains and leaves the arm where it
    // stands.
    const auto angles = w->Model.Arm.JointAngle;
    w->GainResetBtn->click();
    w->TakeInputsNow();
    EXPECT_EQ(w->KoTrack->value(), 30);
    EXPECT_EQ(w->KvTrack->value(), 1300);
    EXPECT_EQ(w->KdTrack->value(), 0);
    EXPECT_DOUBLE_EQ(w->Model.Control.Ko, 0.3);
    EXPECT_DOUBLE_EQ(w->Model.Control.Kv, 130);
    EXPECT_EQ(w->Model.Control.Kd, 0);
    EXPECT_EQ(w->KoLabel->text(), "Ko = 0.30");
    EXPECT_EQ(w->KvLabel->text(), "Kv = 130.00");
    EXPECT_EQ(w->KdLabel->text(), "Kd = 0.00");
    EXPECT_EQ(w->Model.Arm.JointAngle, angles);
    // The sliders and the button work although their box is hidden, and using them must not bring
    // it up.
    EXPECT_FALSE(w->GainBox->isVisible());
}

TEST_F(ZolkinWindow, ResizeRescalesTheArmAndRecentresTheViewSliders) {
    Idle(2);
    // The first call maximized the window, so it has to be made normal again before it can be
    // given sizes of its own.
    w->showNormal();
    for (QSize size : {QSize(1280, 760), QSize(900, 600), QSize(700, 420), QSize(1100, 780)}) {
        w->resize(size);
        QApplication::processEvents();
        Idle(1);
        // The checks below start from the sizes the widgets really have, not from those asked for,
        // so they also hold where the window keeps to its smallest size.
        const int bw = w->ArmPaintBox->width();
        EXPECT_EQ(w->Model.Arm.Graphics.DrawScale, bw * 1.5 / 713) << size.width();
        EXPECT_EQ(w->ArmPaintBox->Picture.deviceIndependentSize().toSize(), w->ArmPaintBox->size());
        const QSlider* v = w->RotateVertTrack;
        // Both heights are halved before the subtraction, as in the layout. (H - h) / 2 can differ
        // by a pixel: for 500 and 401 it gives 49, while 250 - 200 gives 50.
        EXPECT_EQ(v->y(), w->DisplayRtPanel->height() / 2 - v->height() / 2);
        const QSlider* h = w->RotateHorizTrack;
        // The right panel's width is taken off first, so the slider is centred under the arm
        // picture and not under the whole bottom panel.
        EXPECT_EQ(h->x(),
                  (w->DisplayBotPanel->width() - w->DisplayRtPanel->width()) / 2 - h->width() / 2);
        const QLabel* l = w->RotateViewHorizLabel;
        EXPECT_EQ(l->x(), h->x() + h->width() / 2 - l->width() / 2);
        // The shoulder stays 188 pixels left of the picture's centre.
        EXPECT_EQ(w->ArmPaintBox->Picture.height(), w->ArmPaintBox->height());
        EXPECT_FALSE(w->GainBox->isVisible());
        EXPECT_FALSE(w->DebugPanel->isVisible());
    }
    // A scale of 1.5 at a picture 713 wide.
    const int extra = 713 - w->ArmPaintBox->width();
    w->resize(w->width() + extra, 600);
    QApplication::processEvents();
    // The new width reaches the model as an input, so the scale changes without a step.
    w->TakeInputsNow();
    EXPECT_EQ(w->ArmPaintBox->width(), 713);
    EXPECT_EQ(w->Model.Arm.Graphics.DrawScale, 1.5);
}

// From the smallest size up, and below it (which the window refuses), every
// control is whole, the pictures fill their boxes and the arm is whole.
TEST_F(ZolkinWindow, EverySizeDownToTheSmallestShowsEverythingWhole) {
    Idle(3);
    w->showNormal();
    const QSize least = w->minimumSize();
    for (QSize size :
         {least, QSize(636, 740), QSize(900, 600), QSize(1280, 760), QSize(300, 200)}) {
        w->resize(size);
        QApplication::processEvents();
        Idle(1);
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        // expandedTo takes the larger of the two in each direction, so a size too small in one
        // direction only is corrected in that one alone.
        EXPECT_EQ(w->size(), size.expandedTo(least));
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // which controls are cut off.
        EXPECT_EQ(testsupport::ControlsCutOff(*w), std::vector<std::string>{});
        const QSize box = w->ArmPaintBox->size();
        EXPECT_EQ(w->ArmPaintBox->Picture.deviceIndependentSize().toSize(), box);
        EXPECT_EQ(w->RtDisplayPaint->Picture.deviceIndependentSize().toSize(),
                  w->RtDisplayPaint->size());
        // The arm, drawn a fixed distance left of the middle, keeps clear of the left edge.
        const QImage& picture = w->ArmPaintBox->Picture;
        const QRgb grey = shell::Q(shell::clGray).rgb();
        // The leftmost column of pixels has to be grey from top to bottom; an arm that reached the
        // edge would break it.
        EXPECT_EQ(testsupport::CountPixels(picture, QRect(0, 0, 1, picture.height()), grey),
                  picture.height());
    }
}

TEST_F(ZolkinWindow, HiddenPanelsStayHidden) {
    Idle(3);
    w->AboutBtn->setFocus();
    // The hidden controls are used and the window's state is changed, since each of these could
    // show the panels by mistake.
    w->GainResetBtn->click();
    w->KoTrack->setValue(300);
    Idle(3);
    w->showNormal();
    w->showMaximized();
    QApplication::processEvents();
    Idle(2);
    // A widget counts as visible only while its window is too. Without this check, and the one for
    // the target box, the two hidden panels would also pass in a window that had closed.
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->GainBox->isVisible());
    EXPECT_FALSE(w->DebugPanel->isVisible());
    EXPECT_TRUE(w->TargetBox->isVisible());
}

TEST_F(ZolkinWindow, DiagnosticLabelsFollowTheStepsOnlyWhileShown) {
    Idle(3);
    // Three calls have gone by, two of them steps, and the labels are still empty: they are not
    // written while their panel is hidden.
    for (QLabel* label : w->DebugLabels) EXPECT_EQ(label->text(), "") << "hidden";
    w->DebugPanel->show();
    Idle(1);
    EXPECT_EQ(w->DebugLabels[0]->text(), "Hand Pitch R    = 0.00");
    EXPECT_EQ(w->DebugLabels[2]->text(), "Hand Roll R     = -45.00");
    // The angle depends on how far the arm has moved, so the expected text is made from the model
    // after the step, turned from radians into degrees.
    EXPECT_EQ(w->DebugLabels[11]->text(),
              "Shoulder Pitch    = " +
                  shell::Format("%4.2f", w->Model.Control.Joints[1].Angle * 180 / kPi));
    // The end of the roll slider is a quarter turn, so the label has to read 90.00.
    w->RollTrack->setValue(1000);
    Idle(1);
    EXPECT_EQ(w->DebugLabels[2]->text(), "Hand Roll R     = 90.00");
    // Hidden again, they keep what they last showed.
    w->DebugPanel->hide();
    // Position 0 would read 0.00 if the label were still written, which tells a kept text from a
    // renewed one.
    w->RollTrack->setValue(0);
    Idle(2);
    EXPECT_EQ(w->DebugLabels[2]->text(), "Hand Roll R     = 90.00");
}

// The texts the translation test cannot see on a started window: the hidden
// diagnostic labels, a gain caption written when its slider moves, and the
// caption painted beside the vertical view slider. Each is looked up when it
// is written, so a language installed after the window was made reaches it.
TEST_F(ZolkinWindow, TextsWrittenLaterAreTranslatedWhenWritten) {
    // Put in place after the window was made, so a text looked up once at the start would show up
    // without marks.
    testsupport::PseudoTranslationScope pseudo;
    w->DebugPanel->show();
    w->KoTrack->setValue(450);
    Idle(2);
    for (const QLabel* label : w->DebugLabels) {
        // The caption and the angle's name inside it, each marked.
        EXPECT_TRUE(label->text().startsWith(QStringLiteral("\u27e6\u27e6")) &&
                    label->text().endsWith(QStringLiteral("\u27e7")))
            << label->text().toStdString();
    }
    EXPECT_EQ(w->KoLabel->text(), QStringLiteral("\u27e6Ko = 4.50\u27e7"));
    // repaint() paints before it returns, so the caption has been looked up by the time the list
    // of asked texts is read.
    w->RtDisplayPaint->repaint();
    const auto asked = pseudo.AskedTexts();
    EXPECT_NE(std::find_if(asked.begin(), asked.end(),
                           [](const auto& a) {
                               return a.Context == "zolkin::TMainForm" &&
                                      a.Source == "Rotate View About Horizontal Axis";
                           }),
              asked.end());
    w->DebugPanel->hide();
}

TEST_F(ZolkinWindow, CaptionBesideTheVerticalSliderReadsUpwards) {
    Idle(2);
    w->RtDisplayPaint->repaint();
    const QImage& picture = w->RtDisplayPaint->Picture;
    ASSERT_FALSE(picture.isNull());
    const QSlider* track = w->RotateVertTrack;
    // The caption has to begin at least five pixels to the right of the slider.
    const int x0 = track->x() + track->width() + 5;
    // Text pixels lie right of the slider, in a column about one line wide,
    // centred on the slider's middle.
    int top = picture.height(), bottom = -1, left = picture.width(), right = -1;
    // The bounds start inside out, with bottom at -1, and each dark pixel widens them. With no
    // dark pixel at all bottom stays -1, and the check after the loop stops the test before the
    // other bounds are used.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 100) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(bottom, 0);
    EXPECT_GE(left, x0);
    // At most 20 pixels across and more than 150 along: text that had not been turned would fail
    // both.
    EXPECT_LE(right - left, 20);
    EXPECT_GT(bottom - top, 150);
    const int middle = track->y() + track->height() / 2;
    EXPECT_NEAR((top + bottom) / 2, middle, 6);
}

TEST_F(ZolkinWindow, ExitClosesTheWindow) {
    Idle(2);
    w->ExitBtn->click();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ZolkinWindow, Screenshots) {
    Idle(30);
    // A reference to the window's picture, not a copy, so the count of green pixels further down
    // sees the picture after the later steps.
    const QImage& picture = w->ArmPaintBox->Picture;
    const QRgb grey = shell::Q(shell::clGray).rgb();
    EXPECT_GT(testsupport::CountPixels(picture, picture.rect(), grey), 0);
    testsupport::SaveScreenshot(*w, "zolkin-start");

    // A moved target under a turned view: the hand gets there.
    Press(w->TargetPanel, {10, 10}, Qt::LeftButton);
    // 40 right of the centre and 60 above it makes the target X -40 and Y 60, which appear below
    // as the point's Z and Y.
    Move(w->TargetPanel, {w->TargetPanel->width() / 2 + 40, w->TargetPanel->height() / 2 - 60},
         Qt::LeftButton);
    w->TargetZTrack->setValue(230);
    w->RotateHorizTrack->setValue(150);
    w->RotateVertTrack->setValue(-120);
    // 240 steps of 1/60 second give the hand four seconds to get there.
    Idle(240);
    EXPECT_EQ(w->Model.Arm.TargetPoint.Y, 60);
    EXPECT_EQ(w->Model.Arm.TargetPoint.Z, -40);
    EXPECT_LT(Miss(), 8.0);
    int green = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // The comparison adds 1 or 0. Any shade with no red or blue and green above 60 counts,
            // so shaded faces are included.
            green += c.red() == 0 && c.blue() == 0 && c.green() > 60;
        }
    EXPECT_GT(green, 200);
    testsupport::SaveScreenshot(*w, "zolkin-moved-target-turned-view");
}

namespace {

// Asks Qt's accessibility interface, as a screen reader does, instead of reading the widget's own
// property. A name that comes from a button's text or from a label's buddy is therefore found as
// well.
QString AccessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

}  // namespace

// Tab from the first button walks every shown control once, the target area
// included, and each says a name of its own.
TEST_F(ZolkinWindow, TabReachesEveryControlAndEachHasANameOfItsOwn) {
    Idle(1);
    // Qt gives no focus widget while no window of the program is active, and the loop below
    // depends on it.
    QApplication::setActiveWindow(w.get());
    w->AboutBtn->setFocus();
    QStringList names;
    // The name is taken before Tab is pressed, so ten rounds record the ten controls and the tenth
    // Tab leads back to the first. The gain controls are missing from the list because their box
    // is hidden.
    for (int i = 0; i < 10; ++i) {
        names << AccessibleName(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), w->AboutBtn) << "round to the start";
    EXPECT_EQ(names,
              QStringList({"About . . .", "Exit", "Target X and Y", "Target Z",
                           "Rotate View About Vertical Axis", "Rotate View About Horizontal Axis",
                           "Hand Pitch", "Hand Yaw", "Hand Roll", "Shoulder Roll"}));
    EXPECT_EQ(w->PitchLabel->buddy(), w->PitchTrack);
    EXPECT_EQ(w->Label1->buddy(), w->TargetZTrack);
}

// Each slider says its value in degrees (or arm units for the target's
// distance), following the slider as it moves.
TEST_F(ZolkinWindow, SlidersSayTheirValuesInDegreesAndUnits) {
    Idle(1);
    // The sliders' scales apply here too: 10 of 1000 on a half turn is 1.8 degrees, and 1 of 1000
    // on a quarter turn is 0.09, said as 0.1. The horizontal view and roll rows use the starting
    // positions, where setValue changes nothing, so the description must be there already.
    const struct {
        QSlider* track;
        int position;
        const char* said;
    } cases[] = {
        {w->TargetZTrack, 305, "305 units"},       {w->RotateHorizTrack, -250, "-45.0 degrees"},
        {w->RotateVertTrack, 501, "90.0 degrees"},  // clamped to the end
        {w->PitchTrack, 10, "1.8 degrees"},        {w->YawTrack, -1000, "-180.0 degrees"},
        {w->RollTrack, -500, "-45.0 degrees"},  // half the scale of pitch and yaw
        {w->ShoulderTrack, 1, "0.1 degrees"},      {w->KvTrack, 1234, "123.40"},
    };
    for (const auto& c : cases) {
        c.track->setValue(c.position);
        EXPECT_EQ(c.track->accessibleDescription(), c.said)
            << AccessibleName(c.track).toStdString();
    }
}

// An arrow key on the target area moves the target exactly as dragging the
// pointer that far would, and stops at the panel's edge as a drag does.
TEST_F(ZolkinWindow, ArrowKeysMoveTheTargetAsADragDoes) {
    Idle(2);
    QWidget* panel = w->TargetPanel;
    const int pw = panel->width(), ph = panel->height();
    const int step = zolkin::DragPanel::kKeyStep, big = zolkin::DragPanel::kShiftStep;
    // dragTo is where a pointer would have to go for the same result. In the two edge rows it is
    // the last pixel inside the panel, because the step is cut short there.
    const struct {
        const char* what;
        QPoint from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint dragTo;
    } cases[] = {
        {"right: nearer", {50, 60}, Qt::Key_Right, Qt::NoModifier, {50 + step, 60}},
        {"left", {50, 60}, Qt::Key_Left, Qt::NoModifier, {50 - step, 60}},
        {"up: higher", {50, 60}, Qt::Key_Up, Qt::NoModifier, {50, 60 - step}},
        {"down with Shift", {50, 60}, Qt::Key_Down, Qt::ShiftModifier, {50, 60 + big}},
        {"to the right edge", {pw - 3, 60}, Qt::Key_Right, Qt::ShiftModifier, {pw - 1, 60}},
        {"to the top edge", {50, 2}, Qt::Key_Up, Qt::NoModifier, {50, 0}},
    };
    for (const auto& c : cases) {
        // Both ways have to start from the same target, so this move is made before the key and
        // again before the drag.
        Move(panel, c.from, Qt::LeftButton);
        QTest::keyClick(panel, c.key, c.modifiers);
        w->TakeInputsNow();
        const int keyX = w->Model.Arm.TargetX, keyY = w->Model.Arm.TargetY;
        Move(panel, c.from, Qt::LeftButton);
        Move(panel, c.dragTo, Qt::LeftButton);
        w->TakeInputsNow();
        EXPECT_EQ(keyX, w->Model.Arm.TargetX) << c.what;
        EXPECT_EQ(keyY, w->Model.Arm.TargetY) << c.what;
        // Checked against the formula as well, since keys and drag could agree and both be wrong.
        // Moving right lowers the target's X and moving up raises its Y.
        EXPECT_EQ(keyX, pw / 2 - c.dragTo.x()) << c.what;
        EXPECT_EQ(keyY, ph / 2 - c.dragTo.y()) << c.what;
    }
    EXPECT_EQ(panel->focusPolicy(), Qt::StrongFocus);
    // Each press is said at once.
    QTest::keyClick(panel, Qt::Key_Left);
    // The last row left the pointer's place at (50, 0). One step to the left makes X pw / 2 - 50 +
    // step, and Y stays ph / 2. No inputs are taken in between, so the text does not wait for the
    // model.
    EXPECT_TRUE(panel->accessibleDescription().startsWith(
        QString("Target X %1, Y %2.").arg(pw / 2 - 50 + step).arg(ph / 2)))
        << panel->accessibleDescription().toStdString();
}

// The arm picture is described from the model: where the hand and the target
// are and how far apart, following the arm as it moves.
TEST_F(ZolkinWindow, TheArmPicturesDescriptionFollowsTheArm) {
    Idle(2);
    // 40 left of the centre and 30 below it gives X 40 and Y -30; Z is the slider's starting 250.
    Move(w->TargetPanel, {w->TargetPanel->width() / 2 - 40, w->TargetPanel->height() / 2 + 30},
         Qt::LeftButton);
    Idle(2);
    const QString early = testsupport::RefreshedDescription(w->ArmPaintBox);
    EXPECT_TRUE(early.contains("target at X 40, Y -30, Z 250")) << early.toStdString();
    EXPECT_TRUE(early.contains(zolkin::DistanceText(Miss()) + " apart")) << early.toStdString();
    // Two seconds of steps, so the distance in the text has changed and the description cannot be
    // the early one.
    Idle(120);  // the hand reaches for the target
    const QString later = testsupport::RefreshedDescription(w->ArmPaintBox);
    EXPECT_NE(later, early);
    EXPECT_EQ(later, zolkin::ArmPictureDescription(w->Model.Arm));
    EXPECT_EQ(testsupport::RefreshedDescription(w->RtDisplayPaint),
              "View turned -45.0 degrees about the vertical axis and 0.0 degrees about the "
              "horizontal axis.");
}

// F1 lists the target area's keys after the shared ones.
TEST_F(ZolkinWindow, F1ListsTheTargetAreasKeys) {
    QApplication::setActiveWindow(w.get());
    QString shown;
    // Set up before the key is pressed, because an open message box runs its own event loop and
    // holds up the key press until it is closed. The timer fires inside that loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Without a box the text stays empty, and the checks below fail instead of the test
        // crashing.
        if (!box) return;
        shown = box->text();
        box->accept();
    });
    QTest::keyClick(w.get(), Qt::Key_F1);
    EXPECT_TRUE(shown.startsWith("Tab")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Arrow keys on the target area: move the target as a drag does"))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains("Shift+arrow keys")) << shown.toStdString();
}
