#include "RunInputs.h"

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
    run.SetMouse(inputs.Mouse);
    run.SetObjectBox(inputs.ObjectBoxWidth, inputs.ObjectBoxHeight);
    run.SetFitDisplayHeight(inputs.FitDisplayHeight);
}

void Apply(ObjectRun& run, const Requests& requests) {
    RequestAnswers& answered = run.Answered;
    answered = {};
    if (requests.Abort) answered.Aborted = run.AbortRun();
    if (requests.Start) answered.Started = run.StartRun();
    if (requests.FitModel) answered.Fit = run.OpenModelFit();
    if (requests.Characteristic && run.SetChosenCharacteristic(*requests.Characteristic))
        answered.FitRedrawn = true;
    if (requests.ModelGain) {
        run.SetModelGain(*requests.ModelGain);
        answered.FitRedrawn = true;
    }
    if (requests.ModelRef) {
        run.SetModelRef(*requests.ModelRef);
        answered.FitRedrawn = true;
    }
}

TickEvents Tick(ObjectRun& run, const Inputs& inputs) {
    Apply(run, inputs);
    return {run.Step(inputs.FitWindowOpen)};
}

}  // namespace ardenwick
