#include "ObjectRun.h"

#include <algorithm>

#include "NumberFormat.h"

namespace ardenwick {

namespace {

int RoundToInt(double v) {
    return shell::ToPixel(v);
}

}  // namespace

ObjectRun::ObjectRun(const shell::UniformFn& uniform)
    : Disturb1(uniform), Disturb2(uniform), Disturb3(uniform) {}

void ObjectRun::Setup() {
    RunState = rsPractice;
    RecordDelay = 180;
    RunCounter = -180;
    AnalysisDone = false;
    ChosenCharacteristic = -1;
    DisturbAmplitude = 1200;
    Disturb1.Init(0.05, DisturbAmplitude);
    Disturb2.Init(0.05, DisturbAmplitude);
    Disturb3.Init(0.05, DisturbAmplitude);
}

void ObjectRun::ReadCharacteristics() {
    // The disturbances stay within +-600 and the Pad within +-600, so the
    // sums are small; the rounding helper clamps anyway.
    Dist1 = RoundToInt(Disturb1.NextValue());
    PositionValue =
        std::clamp(RoundToInt((MouseValue + Dist1) * 1.5), -kPositionLimit, kPositionLimit);
    Dist2 = RoundToInt(Disturb2.NextValue());
    AxisValue = std::clamp(MouseValue + Dist2, -kAxisLimit, kAxisLimit);
    Dist3 = RoundToInt(Disturb3.NextValue());
    ShapeValue = std::clamp(MouseValue + Dist3, -kShapeLimit, kShapeLimit);
}

RecordEvent ObjectRun::RecordStep() {
    RecordEvent event = RecordEvent::None;
    ++RunCounter;
    ElapsedSeconds = RunCounter / 60;  // truncating toward zero: -2, -1, 0 in the delay
    if (RunCounter == 0) event = RecordEvent::RecordingBegan;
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
        event = RecordEvent::RunComplete;
    }
    return event;
}

bool ObjectRun::Start() {
    if (RunState == rsRunning) return false;
    RunState = rsRunning;
    return true;
}

bool ObjectRun::Abort() {
    if (RunState != rsRunning) return false;
    RunCounter = -180;
    RunState = rsPractice;
    return true;
}

ObjectRadii ObjectRun::Radii(int shapeValue, int h) {
    const int d = shapeValue / 12;  // truncating toward zero
    return {h + d, h - d, h - d};
}

}  // namespace ardenwick
