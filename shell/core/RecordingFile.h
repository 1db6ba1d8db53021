#pragma once
// A recording: a set-up (SetupFile.h) to start from, then everything the
// model was handed, tick by tick, and the check value of the state it ended
// in. Replaying it from the set-up gives the same run exactly, since the
// models are deterministic.
//
//     corvale-setup = 1          the set-up it starts from, as a set-up file
//     program = Dravik
//     ...
//     end
//     recording = 1
//     at = 0                     a delivery after 0 ticks: a fresh start
//     restart = 1                  from seed 1, then the inputs
//     input.MouseRefX = 0
//     input.GraphWidth = 875
//     at = 120                   after 120 ticks: what changed
//     input.MouseRefX = 35
//     ask.Impulse = true
//     moved = 121                the controls as the window showed them
//     control.reference = 0.100
//     ticks = 650                how long it ran
//     check = 3f29a81c0d44e7b5   CheckValue (StateCheck.h) of the model then
//     end
//
// Input and request paths are those of the program's `Inputs` and `Requests`
// (FieldText.h); what they mean is checked by the program (Timeline.h), what
// a control's text means by its control table. A file is untrusted: reading
// checks every line and reports the first fault with its line number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SetupFile.h"

namespace shell {

inline constexpr int kRecordingVersion = 1;
// Ten minutes of dragging a reference about at 120 events a second is a few
// megabytes; anything past this is not a recording.
inline constexpr std::size_t kRecordingMaxBytes = 32 * 1024 * 1024;
// About 4.6 hours at 60,000 ticks a second, over 190 days at 60.
inline constexpr std::int64_t kRecordingMaxTicks = 1'000'000'000;
// The suffix of recording files, without its point.
inline constexpr const char* kRecordingSuffix = "corvale-recording";

struct RecordedValue {
    std::string Path;  // "MouseRefX", "View.Yaw", a control's key
    std::string Value;
    int Line = 0;
    friend bool operator==(const RecordedValue&, const RecordedValue&) = default;
};

// One delivery to the model after `Tick` ticks (from the recording's start),
// or, when `Moved`, the controls the window showed moved then.
struct RecordedBlock {
    std::int64_t Tick = 0;
    int Line = 0;
    bool Moved = false;
    std::optional<std::uint32_t> RestartSeed;
    std::vector<RecordedValue> Inputs;    // the inputs that changed
    std::vector<RecordedValue> Asked;     // the requests asked for
    std::vector<RecordedValue> Controls;  // the controls that moved (Moved blocks)
    friend bool operator==(const RecordedBlock&, const RecordedBlock&) = default;
};

struct Recording {
    Setup Start;
    std::vector<RecordedBlock> Blocks;  // by tick; a tick's blocks in the order they came
    std::int64_t Ticks = 0;
    std::uint64_t Check = 0;
    friend bool operator==(const Recording&, const Recording&) = default;
};

struct RecordingRead {
    std::optional<Recording> Read;
    SetupError Error;
};

// Whether `text` is a recording rather than a set-up: its set-up's `end` is
// followed by a "recording = ..." line.
bool IsRecording(std::string_view text);

// Reads a recording of `program`; a set-up's faults are reported as ReadSetup does.
RecordingRead ReadRecording(std::string_view text, std::string_view program);

// The file's text, every line ending in '\n'.
std::string WriteRecording(const Recording& recording);

}  // namespace shell
