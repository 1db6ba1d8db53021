/*
 * Hands matching fields of two ObjectRun models to a FieldComparer, whose result goes back as a
 * gtest assertion. The replay test calls it after each step, on the window's model and on a
 * headless one given the same seed and calls. A field added to ObjectRun is compared only once it
 * has a line here.
 */
#pragma once
// Ardenwick's models compared field by field: the object, the run state and
// counter, the recorded arrays, the analysis, the fitted curve and the
// disturbances.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "ObjectRun.h"
#include "ReplayScript.h"

namespace ardenwick {

// The first field in which the two models differ, or success.
inline ::testing::AssertionResult SameRun(const ObjectRun& a, const ObjectRun& b) {
    testsupport::FieldComparer field;
    field("MouseValue", a.MouseValue, b.MouseValue);
    field("Dist1", a.Dist1, b.Dist1);
    field("Dist2", a.Dist2, b.Dist2);
    field("Dist3", a.Dist3, b.Dist3);
    field("PositionValue", a.PositionValue, b.PositionValue);
    field("AxisValue", a.AxisValue, b.AxisValue);
    field("ShapeValue", a.ShapeValue, b.ShapeValue);
    // The box goes before the object's values, which scale with it: position 1000 in a box 1087
    // wide gives OffsetX 418.
    field("ObjectBox", std::pair{a.ObjectBoxWidth, a.ObjectBoxHeight},
          std::pair{b.ObjectBoxWidth, b.ObjectBoxHeight});
    field("ObjectColor", a.ObjectColor, b.ObjectColor);
    field("Object.Radii", std::tuple{a.Object.Radii.X, a.Object.Radii.Y, a.Object.Radii.Z},
          std::tuple{b.Object.Radii.X, b.Object.Radii.Y, b.Object.Radii.Z});
    field("Object.TiltAngle", a.Object.TiltAngle, b.Object.TiltAngle);
    field("Object.OffsetX", a.Object.OffsetX, b.Object.OffsetX);
    // Can differ from ObjectColor within one model: on the step that begins recording, this is
    // still red while ObjectColor is already lime.
    field("Object.Color", a.Object.Color, b.Object.Color);
    field("RunState", a.RunState, b.RunState);
    field("RunCounter", a.RunCounter, b.RunCounter);
    field("RecordDelay", a.RecordDelay, b.RecordDelay);
    // Not implied by RunCounter: an abort at counter 80 puts the counter back to -180 but leaves
    // this at 1.
    field("ElapsedSeconds", a.ElapsedSeconds, b.ElapsedSeconds);
    field("AnalysisDone", a.AnalysisDone, b.AnalysisDone);
    field("ChosenCharacteristic", a.ChosenCharacteristic, b.ChosenCharacteristic);
    const RecordedRun &d = a.Data, &e = b.Data;
    field("PositionData", d.PositionData, e.PositionData);
    field("AxisData", d.AxisData, e.AxisData);
    field("ShapeData", d.ShapeData, e.ShapeData);
    field("MouseData", d.MouseData, e.MouseData);
    field("Dist1Data", d.Dist1Data, e.Dist1Data);
    field("Dist2Data", d.Dist2Data, e.Dist2Data);
    field("Dist3Data", d.Dist3Data, e.Dist3Data);
    const Correlations &c = a.Corr, &k = b.Corr;
    // Both arrays must list the nine correlations in the same order, or unlike values are
    // compared.
    field(
        "Corr",
        std::array{c.CorrPosDist, c.CorrPosMouse, c.CorrDist1Mouse, c.CorrAxisDist, c.CorrAxisMouse,
                   c.CorrDist2Mouse, c.CorrShapeDist, c.CorrShapeMouse, c.CorrDist3Mouse},
        std::array{k.CorrPosDist, k.CorrPosMouse, k.CorrDist1Mouse, k.CorrAxisDist, k.CorrAxisMouse,
                   k.CorrDist2Mouse, k.CorrShapeDist, k.CorrShapeMouse, k.CorrDist3Mouse});
    // Stays apart from ChosenCharacteristic: an analysis that finds nothing sets this to -1 and
    // keeps an earlier choice of 2.
    field("AnalysisChoice", a.AnalysisChoice, b.AnalysisChoice);
    field("Params", std::tuple{a.Params.ModelGain, a.Params.ModelRef, a.Params.ModelDt},
          std::tuple{b.Params.ModelGain, b.Params.ModelRef, b.Params.ModelDt});
    field("ModelMouse", a.ModelMouse, b.ModelMouse);
    field("RmsError", a.RmsError, b.RmsError);
    field("FitDisplayHeight", a.FitDisplayHeight, b.FitDisplayHeight);
    const TDisturb* ours[] = {&a.Disturb1, &a.Disturb2, &a.Disturb3};
    const TDisturb* theirs[] = {&b.Disturb1, &b.Disturb2, &b.Disturb3};
    // Index is the Table entry read next, so models whose disturbances are out of step differ here
    // even when their last values agree.
    for (int n = 0; n < 3; ++n) {
        const std::string name = "Disturb" + std::to_string(n + 1);
        field.Member(name, ".Index", ours[n]->Index, theirs[n]->Index);
        field.Member(name, ".Table", ours[n]->Table, theirs[n]->Table);
        field.Member(name, ".Stages", std::tuple{ours[n]->Stage1, ours[n]->Stage2, ours[n]->Stage3},
                     std::tuple{theirs[n]->Stage1, theirs[n]->Stage2, theirs[n]->Stage3});
    }
    return field.Result();
}

}  // namespace ardenwick
