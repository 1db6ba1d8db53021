// What Zolkin's window shows of the teaching tools, through the real idle
// handler and a fake clock: pause (with the view still turning the standing
// arm), the picture after one step and after the reset, the export of the
// arm's poses and what the state mark covers (what every program does with
// the tools is tested in tests/programs).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSlider>

#include "ArmPicture.h"
#include "Csv.h"
#include "DragPanel.h"
#include "LectureTools.h"
#include "MainForm.h"
#include "TestSupport.h"
#include "Widgets.h"

using zolkin::ArmSimulation;
using zolkin::TMainForm;

namespace {

class ZolkinTools : public ::testing::Test {
  protected:
    void SetUp() override {
        scope.pump.OnProcess = [] { QApplication::processEvents(); };
    }
    std::unique_ptr<TMainForm> Window() {
        auto w = std::make_unique<TMainForm>();
        w->show();
        QApplication::processEvents();
        Idle(*w, 1);
        return w;
    }
    void Idle(TMainForm& w, int calls) {
        testsupport::RunIdleCalls(w.Loop(), scope.clock, calls);
        QApplication::processEvents();
    }
    // A target off the rest axis and a turned hand: the joints keep moving for a while.
    static void Drive(TMainForm& w) {
        w.TargetZTrack->setValue(230);
        w.PitchTrack->setValue(300);
        const int pw = w.TargetPanel->width(), ph = w.TargetPanel->height();
        w.Mailbox.Change([=](zolkin::Inputs& in) { zolkin::DragTarget(in, 20, 30, pw, ph); });
    }

    testsupport::FakeLoopScope scope;
};

}  // namespace

// Paused, the arm stands; a hand slider still sets its reference, and a turn
// of the view draws the standing arm from the new side without a step: after
// one step the arm is where a run without that redraw puts it.
TEST_F(ZolkinTools, PausedArmStandsWhileTheSlidersStillAct) {
    auto w = Window();
    Drive(*w);
    Idle(*w, 10);
    w->Tools()->TogglePause();
    EXPECT_EQ(w->Tools()->MarkText(), "Paused");
    ArmSimulation expected = w->Model;
    const QImage before = w->ArmPaintBox->Picture.copy();

    w->RollTrack->setValue(0);
    w->RotateHorizTrack->setValue(100);
    Idle(*w, 100);
    EXPECT_EQ(w->Model.Control.HandRollR, 0);
    expected.Control.HandRollR = 0;
    expected.Arm.ViewYaw = zolkin::AngleForPosition(100);
    EXPECT_TRUE(w->Model == expected);
    EXPECT_FALSE(w->ArmPaintBox->Picture == before);

    w->Tools()->Step();
    Idle(*w, 1);
    zolkin::Tick(expected, w->Mailbox.Pending());
    EXPECT_TRUE(w->Model == expected);
}

TEST_F(ZolkinTools, OneStepWhilePausedIsExactlyOneTickAndItsPicture) {
    auto w = Window();
    Drive(*w);
    Idle(*w, 15);
    w->Tools()->TogglePause();
    ArmSimulation headless = w->Model;
    zolkin::Tick(headless, w->Mailbox.Pending());

    w->Tools()->Step();
    Idle(*w, 1);
    EXPECT_TRUE(w->Model == headless);
    QImage expected(w->ArmPaintBox->Picture.size(), QImage::Format_RGB32);
    expected.setDevicePixelRatio(w->ArmPaintBox->Picture.devicePixelRatio());
    zolkin::DrawArm(headless.Arm, expected);
    EXPECT_TRUE(w->ArmPaintBox->Picture == expected);
}

TEST_F(ZolkinTools, ResetGivesTheStateOfAFreshStart) {
    auto w = Window();
    Drive(*w);
    for (QSlider* track : {w->RotateHorizTrack, w->RotateVertTrack, w->YawTrack, w->RollTrack,
                           w->ShoulderTrack, w->KoTrack, w->KvTrack, w->KdTrack})
        track->setValue(track->maximum());
    Idle(*w, 80);
    w->Tools()->TogglePause();

    w->Tools()->Reset();
    w->TakeInputsNow();
    auto fresh = Window();
    fresh->TakeInputsNow();  // its maximized picture's width
    for (const int after : {0, 1, 30}) {
        SCOPED_TRACE(after);
        EXPECT_EQ(w->KvLabel->text(), fresh->KvLabel->text());
        EXPECT_TRUE(w->ArmPaintBox->Picture == fresh->ArmPaintBox->Picture);
        Idle(*w, after);
        Idle(*fresh, after);
    }
}

TEST_F(ZolkinTools, ExportGivesTheLastMinuteOfPoses) {
    auto w = Window();
    Drive(*w);
    constexpr int kTicks = 3620;  // past the minute the record keeps
    Idle(*w, kTicks - 1);
    const auto angles = w->Model.Arm.JointAngle;  // what the last tick poses
    Idle(*w, 1);
    const std::vector<shell::CsvTable> tables = shell::ReadCsv(testsupport::ExportedText(*w));
    ASSERT_EQ(tables.size(), 1u);
    const shell::CsvTable& poses = tables[0];
    ASSERT_EQ(poses.Header.size(), 22u);
    EXPECT_EQ(poses.Header[1], "time (s)");
    EXPECT_EQ(poses.Header[5], "elbow pitch (rad)");
    EXPECT_EQ(poses.Header[16], "hand X (arm units)");
    EXPECT_EQ(poses.Header[21], "target Z (arm units)");
    ASSERT_EQ(poses.Rows.size(), 3600u);
    EXPECT_EQ(poses.Rows.front()[0], std::to_string(kTicks - 3600));
    const std::vector<std::string>& last = poses.Rows.back();
    const zolkin::ArmModel& arm = w->Model.Arm;
    EXPECT_EQ(last[0], std::to_string(kTicks - 1));
    EXPECT_EQ(std::stod(last[1]), (kTicks - 1) * w->Model.Control.Dt);
    for (int k = 0; k < zolkin::kJointCount; ++k) EXPECT_EQ(std::stod(last[2 + k]), angles[k]) << k;
    const double points[] = {arm.HandPoint.X,   arm.HandPoint.Y,   arm.HandPoint.Z,
                             arm.TargetPoint.X, arm.TargetPoint.Y, arm.TargetPoint.Z};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(std::stod(last[16 + i]), points[i]) << i;
}

// The mark, at its widest, covers only the grey of the picture in the start
// view and with the view turned to the sliders' like ends (turned while
// paused), also at the window's smallest size. (Turned to unlike ends, the
// arm points up to the left and passes under it.)
TEST_F(ZolkinTools, PausedAtQuarterSpeedTheMarkCoversOnlyGrey) {
    auto w = Window();
    Idle(*w, 90);
    w->Tools()->SetSlowMotion(4);
    w->Tools()->TogglePause();
    EXPECT_EQ(w->Tools()->Mark()->text(), "Paused, 1/4 speed");
    const QRgb grey = shell::Q(shell::clGray).rgb();
    const std::pair<int, int> views[] = {{-500, -500}, {500, 500}, {0, 0}, {-250, 0}};
    for (const bool smallest : {false, true}) {
        if (smallest) {
            w->showNormal();
            w->resize(w->minimumSize());
            QApplication::processEvents();
        }
        for (const auto& [yaw, pitch] : views) {
            w->RotateHorizTrack->setValue(yaw);
            w->RotateVertTrack->setValue(pitch);
            Idle(*w, 1);  // paused: the standing arm drawn again, no step
            // The mark and the margin round it.
            const QRect mark = w->Tools()->Mark()->geometry().adjusted(-6, -6, 6, 6);
            const QImage& picture = w->ArmPaintBox->Picture;
            EXPECT_EQ(testsupport::CountPixels(picture, mark, grey), mark.width() * mark.height())
                << yaw << ", " << pitch;
        }
        testsupport::SaveScreenshot(*w, smallest ? "zolkin-paused-smallest" : "zolkin-paused");
    }
}
