#include "Spoken.h"

#include <QCoreApplication>
#include <cmath>
#include <numbers>

#include "NumberFormat.h"

namespace zolkin {

namespace {

// Rounded to a whole number, never "-0".
QString Whole(double v) {
    const double rounded = std::round(v);
    return shell::Format("%.0f", rounded == 0 ? 0.0 : rounded);
}

// A sensed point in the target's terms: X across, Y up, Z along the arm's
// rest axis (the model frame holds them as Z, Y, X).
QString Place(const Point3& p) {
    //: A point in the arm's space: its X, Y and Z in arm units.
    return QCoreApplication::translate("zolkin", "X %1, Y %2, Z %3")
        .arg(Whole(p.Z), Whole(p.Y), Whole(p.X));
}

}  // namespace

QString ArmPictureDescription(const ArmModel& arm) {
    const Point3& h = arm.HandPoint;
    const Point3& t = arm.TargetPoint;
    const double apart = std::hypot(h.X - t.X, h.Y - t.Y, h.Z - t.Z);
    return QCoreApplication::translate(
               "zolkin", "The arm reaching for the target. Hand at %1; target at %2; %3 apart.")
        .arg(Place(h), Place(t), DistanceText(apart));
}

QString ViewDescription(const Inputs& in) {
    return QCoreApplication::translate(
               "zolkin", "View turned %1 about the vertical axis and %2 about the horizontal axis.")
        .arg(DegreesText(in.ViewYaw), DegreesText(in.ViewPitch));
}

QString TargetAreaDescription(const Inputs& in) {
    return QCoreApplication::translate(
               "zolkin",
               "Target X %1, Y %2. Arrow keys move it as a drag does, Shift in larger steps.")
        .arg(in.TargetX)
        .arg(in.TargetY);
}

QString DegreesText(double radians) {
    //: An angle spoken by a screen reader, with one decimal.
    return QCoreApplication::translate("zolkin", "%1 degrees")
        .arg(shell::Format("%.1f", radians * 180 / std::numbers::pi));
}

QString UnitsText(double units) {
    //: A length spoken by a screen reader, in the arm's units of length.
    return QCoreApplication::translate("zolkin", "%1 units").arg(Whole(units));
}

QString DistanceText(double units) {
    //: A length spoken by a screen reader, in the arm's units of length.
    return QCoreApplication::translate("zolkin", "%1 units").arg(shell::Format("%.1f", units));
}

}  // namespace zolkin
