#include "ObjectRun.h"

#include <algorithm>

#include "Rounding.h"

namespace ardenwick {

using namespace shell;

void ObjectRun::SetObjectBox(int width, int height) {
    ObjectBoxWidth = width;
    ObjectBoxHeight = height;
}

void ObjectRun::SetFitDisplayHeight(int height) {
    FitDisplayHeight = height;
}

StepEvent ObjectRun::Step(bool fitWindowOpen) {
    Answered = {};
    Stepped = true;
    ObjectStep();
    switch (RunState) {
        case rsRunning:
            AnalysisDone = false;
            return RecordStep();
        case rsPlotting:
            if (AnalysisDone) return StepEvent::None;
            AnalyseRun();
            AnalysisDone = true;
            return StepEvent::Analysed;
        case rsAnalysed:
            if (!fitWindowOpen) return StepEvent::None;
            RefreshModel();
            return StepEvent::FitRefreshed;
        case rsPractice:
            break;
    }
    return StepEvent::None;
}

void ObjectRun::ObjectStep() {
    // The disturbances stay within +-600 and Apply holds the Pad to +-600, so
    // the sums are small; they are formed in 64 bits all the same, so that
    // SetMouse stays safe for any value.
    const UniformFn uniform = Random.AsFunction();
    const std::int64_t mouse = MouseValue;
    Dist1 = ToPixel(Disturb1.NextValue(uniform));
    PositionValue =
        std::clamp(ToPixel(double(mouse + Dist1) * 1.5), -kPositionLimit, kPositionLimit);
    Dist2 = ToPixel(Disturb2.NextValue(uniform));
    AxisValue = static_cast<int>(std::clamp<std::int64_t>(mouse + Dist2, -kAxisLimit, kAxisLimit));
    Dist3 = ToPixel(Disturb3.NextValue(uniform));
    ShapeValue =
        static_cast<int>(std::clamp<std::int64_t>(mouse + Dist3, -kShapeLimit, kShapeLimit));

    Object.TiltAngle = 2 * AxisValue;  // up to about 88 degrees either way
    Object.Color = ObjectColor;
    Object = ObjectIn(ObjectBoxWidth, ObjectBoxHeight);
}

ObjectValues ObjectRun::ObjectIn(int width, int height) const {
    // The size follows the box's height, the travel its width: at +-1000 the
    // centre sits about 0.38 of the width from the middle.
    ObjectValues object = Object;
    object.Radii = Radii(ShapeValue, height / 3);
    // In 64 bits, so that SetObjectBox stays safe for any width.
    object.OffsetX = static_cast<int>(std::int64_t{PositionValue} * width / 2600);
    return object;
}

StepEvent ObjectRun::RecordStep() {
    StepEvent event = StepEvent::Counted;
    Counted = true;
    ++RunCounter;
    ElapsedSeconds = RunCounter / 60;  // truncating toward zero: -2, -1, 0 in the delay
    if (RunCounter == 0) {
        ObjectColor = clLime;
        event = StepEvent::RecordingBegan;
    }
    if (RunCounter > 0 && RunCounter <= kSamples) {
        const auto n = static_cast<std::size_t>(RunCounter - 1);
        Data.PositionData[n] = PositionValue;
        Data.ShapeData[n] = ShapeValue;
        Data.AxisData[n] = AxisValue;
        Data.MouseData[n] = MouseValue;
        Data.Dist1Data[n] = Dist1;
        Data.Dist2Data[n] = Dist2;
        Data.Dist3Data[n] = Dist3;
    }
    if (RunCounter >= kSamples) {
        RunCounter = -RecordDelay;
        RunState = rsPlotting;
        event = StepEvent::RunComplete;
    }
    return event;
}

void ObjectRun::AnalyseRun() {
    ObjectColor = clRed;
    Corr = ComputeCorrelations(Data);
    AnalysisChoice = ChooseCharacteristic(Corr);
    HasAnalysis = true;
    // With no negative disturbance-slider value the previous choice stays.
    if (AnalysisChoice >= 0) ChosenCharacteristic = AnalysisChoice;
    InitModelFit();
    RunState = rsAnalysed;
}

void ObjectRun::RefreshModel() {
    const Series* disturbance = ChosenCharacteristic == 0   ? &Data.Dist1Data
                                : ChosenCharacteristic == 1 ? &Data.Dist2Data
                                : ChosenCharacteristic == 2 ? &Data.Dist3Data
                                                            : nullptr;
    if (disturbance) ComputeModel(*disturbance, Params, FitDisplayHeight, ModelMouse);
    RmsError = RmsErrorPercent(Data.MouseData, ModelMouse);
    FitComputed = true;
}

void ObjectRun::SetMouse(int position) {
    MouseValue = position;
}

bool ObjectRun::StartRun() {
    if (RunState == rsRunning) return false;
    RunState = rsRunning;
    return true;
}

bool ObjectRun::AbortRun() {
    if (RunState != rsRunning) return false;
    RunCounter = -kRecordDelay;
    RunState = rsPractice;
    ObjectColor = clRed;
    return true;
}

FitOpening ObjectRun::OpenModelFit() {
    if (!CanFitModel()) return FitOpening::Refused;
    // A run completed in the last step has not been analysed yet; the model
    // window would fit a stale choice, so the analysis runs first.
    FitOpening opening = FitOpening::Open;
    if (RunState == rsPlotting && !AnalysisDone) {
        AnalyseRun();
        AnalysisDone = true;
        opening = FitOpening::AnalysedThenOpen;
    }
    RunState = rsAnalysed;
    RefreshModel();
    return opening;
}

void ObjectRun::SetModelGain(double gain) {
    Params.ModelGain = gain;
    RefreshModel();
}

void ObjectRun::SetModelRef(double ref) {
    Params.ModelRef = ref;
    RefreshModel();
}

// Gain and reference carry over to the new characteristic, and AnalysisChoice keeps what the
// analysis found.
bool ObjectRun::SetChosenCharacteristic(int characteristic) {
    if (characteristic == ChosenCharacteristic) return false;
    ChosenCharacteristic = characteristic;
    RefreshModel();
    return true;
}

void ObjectRun::InitModelFit() {
    Params = ModelParams{};
}

// A box 300 high gives h = 100, so shape 800 gives 166, 34, 34 and shape -800 gives 34, 166, 166.
ObjectRadii ObjectRun::Radii(int shapeValue, int h) {
    const int d = shapeValue / 12;  // truncating toward zero
    return {h + d, h - d, h - d};
}

}  // namespace ardenwick
