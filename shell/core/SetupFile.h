#pragma once
// A set-up: what a teacher prepares before a lecture and a student hands in.
// A small text file, readable and editable by hand, that names its program and
// holds the random seed, the speed, whether the simulation starts paused and
// every control's value in the units its box shows:
//
//     # Corvale set-up: open it with its program, or with "corvale FILE".
//     corvale-setup = 1
//     program = Dravik
//     seed = 1
//     speed = 1/4
//     paused = no
//     impulse-length = 500
//     force = on
//     end
//
// Blank lines and lines that start with '#' are skipped. The first other line
// gives the format's version; `end` closes the file, so a file cut short is
// told apart from a whole one. A file is untrusted input: reading checks every
// line and reports the first fault with its line number; what a control's
// value means is checked by the program that opens it (ControlTable).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

inline constexpr int kSetupVersion = 1;
// No set-up comes near this (a few hundred bytes); anything larger is not one.
inline constexpr std::size_t kSetupMaxBytes = 64 * 1024;
// The suffix of set-up files, without its point.
inline constexpr const char* kSetupSuffix = "corvale";

struct SetupEntry {
    std::string Key;
    std::string Value;
    int Line = 0;  // where the file gives it (1-based); 0 when made by a program

    friend bool operator==(const SetupEntry&, const SetupEntry&) = default;
};

struct Setup {
    std::string Program;
    std::uint32_t Seed = 0;
    int SlowMotion = 1;  // the pacing divisor: 1 (real time), 2, 4 or 10
    bool Paused = false;
    std::vector<SetupEntry> Controls;  // in the file's order
    int EndLine = 0;                   // the line of `end` (for a missing key)

    // The entry of a control, or null.
    const SetupEntry* Find(std::string_view key) const;

    friend bool operator==(const Setup&, const Setup&) = default;
};

enum class SetupProblem {
    None,
    Empty,         // nothing in the file
    TooLarge,      // more than kSetupMaxBytes
    NotText,       // a NUL, a control character or bytes that are not UTF-8
    NoHeader,      // the first line is not "corvale-setup = <version>"
    NewerVersion,  // a version this program does not know yet (Value: it)
    BadVersion,    // a version that is not a whole number from 1 on
    NoEquals,      // a line that is neither "key = value" nor "end"
    BadKey,        // a key with characters other than letters, digits and '-'
    EmptyValue,    // "key =" with nothing after it
    RepeatedKey,   // a key given twice (Key)
    OtherProgram,  // the set-up of another program (Value: its name)
    BadSeed,       // not a whole number from 0 to 4294967295
    BadSpeed,      // not 1, 1/2, 1/4 or 1/10
    BadPaused,     // not yes or no
    MissingKey,    // program, seed, speed or paused not given (Key)
    Truncated,     // no `end` line: the file was cut short
    AfterEnd,      // something other than comments after `end`
    // Recordings (RecordingFile.h), after their set-up:
    RecordingTooLarge,  // more than kRecordingMaxBytes
    BadRecording,       // the line after the set-up is not "recording = <version>"
    NoBlock,            // an entry before the first "at =" or "moved =" line
    BadTick,            // a tick that is not a whole number (Value)
    TickTooLarge,       // a tick past kRecordingMaxTicks (Value)
    TickOutOfOrder,     // a tick before the one of the block above it (Value)
    BadRecordedKey,  // a key that is not "restart", "input.<path>", "ask.<path>" or "control.<key>"
    NoRestartFirst,  // the first block is not a delivery at tick 0 with its restart
    BadCheck,        // a check value that is not 16 hexadecimal digits (Value)
    NoEnding,        // "ticks" and "check" are not the last lines before `end`
    UnknownInput,    // an input or request the program does not have, or a value not of its type
                     // (Key, Value)
};

struct SetupError {
    SetupProblem Problem = SetupProblem::None;
    int Line = 0;  // 0: the file as a whole
    std::string Key;
    std::string Value;

    friend bool operator==(const SetupError&, const SetupError&) = default;
};

struct SetupRead {
    std::optional<Setup> Read;  // set when the file is sound
    SetupError Error;
};

// Reads a set-up of `program` (its name as the file gives it, "Dravik").
SetupRead ReadSetup(std::string_view text, std::string_view program);

// The file's text, every line ending in '\n'.
std::string WriteSetup(const Setup& setup);

// "1/4" for 4, "1" for 1.
std::string SpeedText(int slowMotion);

}  // namespace shell
