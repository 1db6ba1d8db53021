// Long runs over targets across and beyond the arm's reach and every slider
// extreme: after every step each joint is within its limits, every value is
// finite, and every projected position is a sane pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "ArmPicture.h"
#include "ArmSimulation.h"
#include "Rounding.h"

using namespace zolkin;

namespace {

// One NaN or infinite coordinate is enough to fail the whole point.
bool Finite(const Point3& p) {
    return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z);
}

// Checks one step's state; returns an empty string when all is well.
std::string Check(const ArmModel& arm, const ArmControl& c) {
    // The joints come first and the first fault found ends the check, so the text names the
    // earliest failing test, not every one.
    for (int k = 0; k < kJointCount; ++k) {
        const JointSystem& j = c.Joints[k];
        // This must come before the range tests below: a NaN compares false with both limits and
        // with the clamp, so it would pass them.
        for (double v : {j.Velocity, j.Perception, j.Error, j.VelocityError, j.Reference,
                         j.VelocityRef, j.Angle, j.Force})
            if (!std::isfinite(v)) return "non-finite joint value " + std::to_string(k);
        // The limits are inclusive: a joint resting exactly on Lo or Hi passes.
        if (j.Angle < JointLimits[k].Lo || j.Angle > JointLimits[k].Hi)
            return "joint out of its limits " + std::to_string(k);
        if (std::fabs(j.Velocity) > 1000) return "velocity beyond its clamp";
    }
    for (double v : {c.ReachR, c.ReachP, c.ReachE, c.HeightR, c.HeightP, c.HeightE, c.SideR,
                     c.SideP, c.SideE, c.HandPitchP, c.HandPitchO, c.HandYawP, c.HandYawO,
                     c.HandRollP, c.HandRollO, c.ShoulderRollP, c.ShoulderRollO})
        if (!std::isfinite(v)) return "non-finite control value";
    for (const Point3* p : {&arm.HandPoint, &arm.ShoulderPoint, &arm.WristA, &arm.WristB,
                            &arm.WristC, &arm.WristD, &arm.ScreenWristA, &arm.ScreenWristD})
        if (!Finite(*p)) return "non-finite reference point";
    // NaN needs the explicit test here too, since fabs(NaN) > limit is false. The bound is a tenth
    // of kPixelLimit, in either direction.
    for (const FaceRec& f : arm.ArmFaces)
        for (const VertexRec& v : f.Vertices)
            if (!std::isfinite(v.SX) || !std::isfinite(v.SY) ||
                std::fabs(v.SX) > shell::kPixelLimit / 10 ||
                std::fabs(v.SY) > shell::kPixelLimit / 10)
                return "projected position out of range";
    // The empty string is the success value that the test's ASSERT_TRUE looks for.
    return {};
}

}  // namespace

TEST(ZolkinSoak, ManyTargetsAndSliderExtremesKeepEveryJointWithinItsLimits) {
    // These go into Inputs as they stand, with no slider or panel to clamp them, so they can lie
    // far outside what a user could set.
    const int targets[][3] = {{0, 0, 250},      {150, 150, 200},       {-150, -150, 320},
                              {150, -150, 320}, {0, 400, 250},         {0, -400, 200},
                              {2000, 0, 320},   {-2000, 2000, 200},    {0, 0, 2000},
                              {0, 0, -2000},    {30000, -30000, 32000}};
    // Pitch, yaw, roll, shoulder roll, view yaw and pitch, Ko, Kv, Kd positions.
    const int sliders[][9] = {
        {0, 0, -500, 0, -250, 0, 30, 1300, 0},
        {1000, 1000, 1000, 1000, 500, 500, 1500, 3000, 200},
        {-1000, -1000, -1000, -1000, -500, -500, 1500, 3000, 200},
        {1000, -1000, -1000, 1000, 500, -500, 0, 0, 0},
        {-1000, 1000, 1000, -1000, -500, 500, 1500, 0, 200},
        {500, -500, 0, 0, 0, 250, 0, 3000, 100},
    };
    // One picture serves every run, and its width also goes into the inputs, so the model and the
    // drawing agree on it.
    QImage picture(1062, 700, QImage::Format_RGB32);
    long steps = 0;
    for (const auto& t : targets)
        for (const auto& s : sliders) {
            Inputs in;
            in.PictureWidth = picture.width();
            in.TargetX = t[0];
            in.TargetY = t[1];
            in.TargetZ = t[2];
            in.HandPitch = AngleForPosition(s[0]);
            in.HandYaw = AngleForPosition(s[1]);
            in.HandRoll = RollForPosition(s[2]);
            in.ShoulderRoll = RollForPosition(s[3]);
            in.ViewYaw = AngleForPosition(s[4]);
            in.ViewPitch = AngleForPosition(s[5]);
            in.Ko = KoForPosition(s[6]);
            in.Kv = KvForPosition(s[7]);
            in.Kd = KdForPosition(s[8]);
            // Each pair of target and slider row starts from a new simulation, so a failure
            // depends on that pair alone and not on earlier runs.
            ArmSimulation sim = Start(0);
            for (int i = 0; i < 2000; ++i, ++steps) {
                Tick(sim, in);
                // The raster costs most: draw every 100th frame.
                if (i % 100 == 0) DrawArm(sim.Arm, picture);
                // Checked after the tick, and on frames 0, 100 and so on to 1900 after the drawing
                // as well.
                const std::string problem = Check(sim.Arm, sim.Control);
                ASSERT_TRUE(problem.empty()) << problem << " at step " << i << " target " << t[0]
                                             << "," << t[1] << "," << t[2];
            }
        }
    // 11 targets by 6 slider rows by 2000 ticks is 132000 steps. A row added to either table must
    // change this product too.
    EXPECT_EQ(steps, 11L * 6 * 2000);
}
