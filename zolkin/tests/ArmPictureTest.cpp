// The arm drawn into a picture: shaded faces, the target, the wrist lines
// beneath the faces, and a picture of the pose the arm was last given.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <numbers>

#include "ArmPicture.h"
#include "Colors.h"
#include "FloatArmTrk.h"
#include "TestSupport.h"

using namespace zolkin;

namespace {

constexpr double kPi = std::numbers::pi;

ArmModel PosedArm(double yaw) {
    ArmModel arm;
    InitArmGraphics(arm, 1.5);
    arm.ViewYaw = yaw;
    arm.ViewPitch = 0;
    PoseArm(arm);
    return arm;
}

}  // namespace

TEST(ArmPicture, DrawnArmShowsShadedFacesTheTargetAndTheWristLines) {
    const ArmModel arm = PosedArm(-kPi / 4);
    QImage picture(713, 500, QImage::Format_RGB32);
    DrawArm(arm, picture);
    const QRect all = picture.rect();
    EXPECT_GT(testsupport::CountPixels(picture, all, shell::Q(shell::clGray).rgb()), 200000);
    // The target's faces are shaded greens.
    int green = 0, arm_colour = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            green += c.red() == 0 && c.blue() == 0 && c.green() > 60;
            // Shades of the arm's colour keep its proportions roughly.
            arm_colour += c.red() > c.green() && c.green() > c.blue() && c.blue() > 0;
        }
    EXPECT_GT(green, 500);
    EXPECT_GT(arm_colour, 5000);
    // The shoulder sits about 188 pixels left of the centre.
    const QColor shoulder = picture.pixelColor(713 / 2 - 188, 250);
    EXPECT_GT(shoulder.red(), shoulder.blue());
    // The wrist lines run inside the hand, under its faces: at rest none shows.
    const QRgb red = shell::Q(shell::clRed).rgb();
    EXPECT_EQ(testsupport::CountPixels(picture, all, red), 0);
}

TEST(ArmPicture, WristLinesShowWhereTheBentWristOpensAGap) {
    // A strongly bent wrist under a turned view: the forearm's end and the
    // palm's start part, and the red lines show through the gap.
    ArmModel arm;
    InitArmGraphics(arm, 1.5);
    arm.JointAngle = {-1.515, 1.075, -1.530, 2.074, -1.793, 1.557, -0.120};
    arm.ViewYaw = 0.344;
    arm.ViewPitch = 0.473;
    PoseArm(arm);
    QImage picture(713, 500, QImage::Format_RGB32);
    DrawArm(arm, picture);
    const QRgb red = shell::Q(shell::clRed).rgb();
    const int shown = testsupport::CountPixels(picture, picture.rect(), red);
    EXPECT_GT(shown, 0);
    // Every red pixel lies on one of the two lines between their screen ends.
    const QSize size(713, 500);
    auto end = [&](const Point3& s) {
        const Point2D p = FloatGraphics3D::ScreenPoint(s.X, s.Y, size.width(), size.height());
        return QPoint(p.X, p.Y);
    };
    const QRect lines =
        QRect(end(arm.ScreenWristA), end(arm.ScreenWristB))
            .normalized()
            .united(QRect(end(arm.ScreenWristC), end(arm.ScreenWristD)).normalized());
    EXPECT_EQ(testsupport::CountPixels(picture, lines.adjusted(-1, -1, 1, 1), red), shown);
}

TEST(ArmPicture, PictureShowsTheLastPoseNotTheCurrentAngles) {
    // Drawing fills in the faces as the last PoseArm left them: angles, target
    // and view changed since then show only after the next pose.
    ArmModel arm;
    InitArmGraphics(arm, 1.5);
    arm.JointAngle = {0.3, 0.6, -0.4, 1.2, -0.9, 0.5, 0.2};
    PoseArm(arm);
    QImage posed(713, 500, QImage::Format_RGB32);
    DrawArm(arm, posed);

    arm.JointAngle = {-0.5, 0.1, 0.4, 0.3, 0.9, -0.5, 0.1};
    arm.TargetX = 40;
    arm.ViewYaw = 1.0;
    QImage unposed(713, 500, QImage::Format_RGB32);
    DrawArm(arm, unposed);
    EXPECT_TRUE(unposed == posed);

    PoseArm(arm);
    QImage reposed(713, 500, QImage::Format_RGB32);
    DrawArm(arm, reposed);
    EXPECT_FALSE(reposed == posed);
}
