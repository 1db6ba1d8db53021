#include "RunInputs.h"

#include <algorithm>

namespace ardenwick {

ObjectRun Start(std::uint32_t seed) {
    ObjectRun run;
    run.Random.Seed(seed);
    const shell::UniformFn uniform = run.Random.AsFunction();
    for (TDisturb* disturb : {&run.Disturb1, &run.Disturb2, &run.Disturb3})
        disturb->Init(ObjectRun::kSlowing, run.DisturbAmplitude, uniform);
    return run;
}

void Apply(ObjectRun& run, const Inputs& inputs) {
    // A value from the controls or the layout is always inside, and stays as it is.
    const auto picture = [](int pixels) { return std::clamp(pixels, 0, kLargestPicture); };
    run.SetMouse(std::clamp(inputs.Mouse, -ObjectRun::kMouseLimit, ObjectRun::kMouseLimit));
    run.SetObjectBox(picture(inputs.ObjectBoxWidth), picture(inputs.ObjectBoxHeight));
    run.SetFitDisplayHeight(picture(inputs.FitDisplayHeight));
}

namespace {

// Whether `value` is one the model window's controls can ask for. A
// recording read from a file may ask for anything; what no control gives
// (a gain that makes the fit diverge, a fourth characteristic) is ignored.
bool Within(double value, double low, double high) {
    return value >= low && value <= high;
}

}  // namespace

void Apply(ObjectRun& run, const Requests& requests) {
    RequestAnswers& answered = run.Answered;
    answered = {};
    if (requests.Abort) answered.Aborted = run.AbortRun();
    if (requests.Start) answered.Started = run.StartRun();
    if (requests.FitModel) answered.Fit = run.OpenModelFit();
    // -1 is no choice, as the model window shows before the first analysis.
    if (requests.Characteristic && Within(*requests.Characteristic, -1, 2) &&
        run.SetChosenCharacteristic(*requests.Characteristic))
        answered.FitRedrawn = true;
    if (requests.ModelGain && Within(*requests.ModelGain, GainFromUpDown(kGainUpDownMin),
                                     GainFromUpDown(kGainUpDownMax))) {
        run.SetModelGain(*requests.ModelGain);
        answered.FitRedrawn = true;
    }
    if (requests.ModelRef && Within(*requests.ModelRef, kRefMin, kRefMax)) {
        run.SetModelRef(*requests.ModelRef);
        answered.FitRedrawn = true;
    }
}

TickEvents Tick(ObjectRun& run, const Inputs& inputs) {
    Apply(run, inputs);
    return {run.Step(inputs.FitWindowOpen)};
}

}  // namespace ardenwick
