#pragma once
// What Ardenwick's windows hand its model, and the model's start and step as
// the shell drives them: the values the controls and the layout set
// (`Inputs`), the buttons' one-shot actions (`Requests`), the state right
// after start-up for a seed, and one tick.

#include <cstdint>

#include "InputMailbox.h"
#include "ObjectRun.h"

namespace ardenwick {

// The largest picture side Apply takes from the layout, in pixels; a
// recording edited by hand may give any number.
inline constexpr int kLargestPicture = 16384;

// Everything a step takes from the windows, in the model's units; the
// defaults are the controls' start positions.
struct Inputs {
    int Mouse = 0;  // the Control Pad (-600..600)
    // The object's picture and the model display, in pixels (set by the layout).
    int ObjectBoxWidth = 0, ObjectBoxHeight = 0;
    int FitDisplayHeight = 1;
    bool FitWindowOpen = false;  // the model window is shown

    friend bool operator==(const Inputs&, const Inputs&) = default;
};

// A value a control asks the model to take, or none asked. Used as an
// optional is, but a plain struct, so that a recording writes and reads it
// like any other field ("ask.ModelGain.Given = true", "ask.ModelGain.Value = 4").
template <typename T>
struct AskedValue {
    bool Given = false;
    T Value{};

    AskedValue& operator=(T value) {
        Given = true;
        Value = value;
        return *this;
    }
    explicit operator bool() const { return Given; }
    const T& operator*() const { return Value; }

    friend bool operator==(const AskedValue&, const AskedValue&) = default;
};

// The one-shot actions of the buttons and of the model window's controls;
// the default asks for nothing.
struct Requests {
    bool Start = false, Abort = false;
    bool FitModel = false;
    AskedValue<double> ModelGain;    // per second
    AskedValue<double> ModelRef;     // in display pixels
    AskedValue<int> Characteristic;  // the model window's choice (0..2)

    friend bool operator==(const Requests&, const Requests&) = default;
};

// What a tick did, for the window to draw.
struct TickEvents {
    StepEvent Step = StepEvent::None;

    friend bool operator==(const TickEvents&, const TickEvents&) = default;
};

using RunMailbox = shell::InputMailbox<Inputs, Requests>;

// The state right after start-up: the members' start values, the generator
// seeded with `seed` and the three disturbances' first tables made from it
// in the order position, axis, shape.
ObjectRun Start(std::uint32_t seed);

// The values into the model (the Pad, the picture sizes); applying them again
// changes nothing. Each is held to what its control or the layout gives: the
// Pad to +-600, the sizes to 0..kLargestPicture.
void Apply(ObjectRun& run, const Inputs& inputs);
// The requests in a fixed order: Abort, Start (both asked at once start a run
// afresh), Fit Model, then the model window's choice, gain and reference.
// Run.Answered tells what they did.
void Apply(ObjectRun& run, const Requests& requests);

// The inputs applied, then one step.
TickEvents Tick(ObjectRun& run, const Inputs& inputs);

}  // namespace ardenwick
