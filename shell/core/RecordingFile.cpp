/*
 * Turns a recording's text into a `Recording` and back. Reading cuts the text just past the
 * set-up's first `end` line: the front goes to ReadSetup, and the rest is walked line by line
 * through a fixed order of parts: the version line, the tick blocks, `ticks`, `check`, and a
 * closing `end`. ForEachLine drives these walks, stopping when its callback returns false, and the
 * first fault ends the reading with its line number in the whole file. Writing puts out the same
 * order, starting from WriteSetup's text.
 */
#include "RecordingFile.h"

#include <charconv>

namespace shell {

namespace {

// Taking '\r' off as well lets a file with CRLF line ends read the same as one with LF.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// The text's lines, each with its number, until `visit` returns false.
template <typename F>
void ForEachLine(std::string_view text, F visit) {
    // Numbers start at 1. The callback's third argument is the offset just past the line's '\n';
    // for a last line without one it is text.size() + 1, so a caller that cuts there must clamp
    // it. A '\n' at the very end does not give an extra empty line.
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++number;
        if (!visit(number, Trim(text.substr(start, end - start)), end + 1)) return;
        start = end + 1;
    }
}

// Where the set-up ends: the offset just past its `end` line, or npos.
std::size_t SetupLength(std::string_view text) {
    // The first line that trims to `end` wins, so a recording's own closing `end` is not taken for
    // the set-up's. The clamp matters when that line is the last and has no '\n': "end" alone
    // gives next = 4 for a size of 3, and substr(4) would throw.
    std::size_t length = std::string_view::npos;
    ForEachLine(text, [&](int, std::string_view line, std::size_t next) {
        if (line != "end") return true;
        length = std::min(next, text.size());
        return false;
    });
    return length;
}

// Digits only, to the last character: "120" gives 120, while "-5", "12x" and a number too large
// for 64 bits are refused. After a refusal `tick` may still have been written ("12x" leaves 12),
// so it must not be used.
bool ParseTick(std::string_view text, std::int64_t& tick) {
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), tick);
    return error == std::errc() && end == text.data() + text.size();
}

// Same rules as ParseTick, with the range of an unsigned 32-bit number: 4294967295 is read,
// 4294967296 is refused.
bool ParseWhole(std::string_view text, std::uint32_t& value) {
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Copies the key and the value into the error, so it does not depend on the file's text staying
// alive.
RecordingRead Fail(SetupProblem problem, int line, std::string_view key = {},
                   std::string_view value = {}) {
    return {std::nullopt, {problem, line, std::string(key), std::string(value)}};
}

// Pads with zeros to 16 hex digits, since the reader refuses any other length: 0xabc becomes
// "0000000000000abc". A 64-bit value needs at most 16 digits, so to_chars cannot run out of room.
std::string CheckText(std::uint64_t check) {
    char text[17];
    const auto written = std::to_chars(text, text + 16, check, 16);
    const std::string digits(text, written.ptr);
    return std::string(16 - digits.size(), '0') + digits;
}

}  // namespace

// The first line after the set-up that is neither blank nor a `#` comment decides. The version is
// not looked at, so a recording that is too new still counts as one and gets its proper error from
// ReadRecording.
bool IsRecording(std::string_view text) {
    const std::size_t length = SetupLength(text);
    if (length == std::string_view::npos) return false;
    bool recording = false;
    ForEachLine(text.substr(length), [&](int, std::string_view line, std::size_t) {
        if (line.empty() || line.front() == '#') return true;
        const std::size_t equals = line.find('=');
        recording = equals != std::string_view::npos && Trim(line.substr(0, equals)) == "recording";
        return false;
    });
    return recording;
}

// Checks go from the outside in: sizes, then the set-up, then the recording's own lines.
// `recording` is handed over only after the closing `end` has been reached without a fault.
RecordingRead ReadRecording(std::string_view text, std::string_view program) {
    if (text.size() > kRecordingMaxBytes) return Fail(SetupProblem::RecordingTooLarge, 0);
    const std::size_t length = SetupLength(text);
    // A file with no `end` at all is a set-up cut short: the set-up reader says so.
    const std::string_view setupText = text.substr(0, length);
    // The set-up part has its own, separate limit, checked here before ReadSetup sees it.
    if (setupText.size() > kSetupMaxBytes) return Fail(SetupProblem::TooLarge, 0);
    SetupRead setup = ReadSetup(setupText, program);
    if (!setup.Read) return {std::nullopt, setup.Error};
    // ReadSetup refuses a text with no `end` line, so this stands as a guard for
    // text.substr(length) below, which would throw on npos.
    if (length == std::string_view::npos) return Fail(SetupProblem::BadRecording, 0);

    Recording recording;
    recording.Start = std::move(*setup.Read);
    int lineOffset = 0;
    ForEachLine(setupText, [&](int number, std::string_view, std::size_t) {
        lineOffset = number;
        return true;
    });

    // Which part of the file the reader is in.
    enum class Part { Header, Blocks, Ticks, Check, Ended } part = Part::Header;
    RecordingRead failure;
    bool failed = false;
    int lastLine = lineOffset;
    // Returns false so that `return fail(...)` in the callback both keeps the error and stops
    // ForEachLine.
    const auto fail = [&](SetupProblem problem, int line, std::string_view key = {},
                          std::string_view value = {}) {
        failure = Fail(problem, line, key, value);
        failed = true;
        return false;
    };
    ForEachLine(text.substr(length), [&](int relative, std::string_view line, std::size_t) {
        const int number = lineOffset + relative;
        lastLine = number;
        if (line.empty() || line.front() == '#') return true;
        // Blank lines and comments may follow the closing `end`; anything else is refused.
        if (part == Part::Ended) return fail(SetupProblem::AfterEnd, number);
        if (line == "end") {
            if (part != Part::Check) return fail(SetupProblem::NoEnding, number);
            part = Part::Ended;
            return true;
        }
        // The first '=' splits the line, so a value may itself contain '='.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return fail(SetupProblem::NoEquals, number);
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view value = Trim(line.substr(equals + 1));
        if (value.empty()) return fail(SetupProblem::EmptyValue, number, key);
        if (part == Part::Header) {
            if (key != "recording") return fail(SetupProblem::BadRecording, number);
            int version = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), version);
            if (error != std::errc() || end != value.data() + value.size() || version < 1)
                return fail(SetupProblem::BadVersion, number, key, value);
            if (version > kRecordingVersion)
                return fail(SetupProblem::NewerVersion, number, key, value);
            part = Part::Blocks;
            return true;
        }
        // `ticks` shares the checks of a block's tick, so the run cannot end before its last
        // block. Equal ticks are allowed: `at = 121` may be followed by `moved = 121`.
        if (key == "at" || key == "moved" || key == "ticks") {
            if (part != Part::Blocks) return fail(SetupProblem::NoEnding, number);
            std::int64_t tick = 0;
            if (!ParseTick(value, tick)) return fail(SetupProblem::BadTick, number, key, value);
            if (tick > kRecordingMaxTicks)
                return fail(SetupProblem::TickTooLarge, number, key, value);
            if (!recording.Blocks.empty() && tick < recording.Blocks.back().Tick)
                return fail(SetupProblem::TickOutOfOrder, number, key, value);
            if (key == "ticks") {
                // The run must begin with a delivery at tick 0 that restarts from a seed. The
                // fault is put on the first block's line, or on the `ticks` line when there are no
                // blocks.
                if (recording.Blocks.empty() || recording.Blocks.front().Moved ||
                    recording.Blocks.front().Tick != 0 || !recording.Blocks.front().RestartSeed)
                    return fail(SetupProblem::NoRestartFirst,
                                recording.Blocks.empty() ? number : recording.Blocks.front().Line);
                recording.Ticks = tick;
                part = Part::Ticks;
                return true;
            }
            // From here until the next `at` or `moved`, value lines belong to this block.
            RecordedBlock block;
            block.Tick = tick;
            block.Line = number;
            block.Moved = key == "moved";
            recording.Blocks.push_back(std::move(block));
            return true;
        }
        if (key == "check") {
            if (part != Part::Ticks) return fail(SetupProblem::NoEnding, number);
            std::uint64_t check = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), check, 16);
            // The length is checked apart from the parse because from_chars would take a shorter
            // number; "3f29" is refused although it is valid hex.
            if (value.size() != 16 || error != std::errc() || end != value.data() + value.size())
                return fail(SetupProblem::BadCheck, number, key, value);
            recording.Check = check;
            part = Part::Check;
            return true;
        }
        // Value lines belong to blocks, so one that comes after `ticks` is refused.
        if (part != Part::Blocks) return fail(SetupProblem::NoEnding, number);
        if (recording.Blocks.empty()) return fail(SetupProblem::NoBlock, number, key);
        RecordedBlock& block = recording.Blocks.back();
        // Gives what follows the prefix: "input.GraphWidth" gives "GraphWidth". A bare "input."
        // gives nothing and ends up as BadRecordedKey.
        const auto field = [&](std::string_view prefix) {
            return key.substr(0, prefix.size()) == prefix && key.size() > prefix.size()
                       ? std::optional(std::string(key.substr(prefix.size())))
                       : std::nullopt;
        };
        // A `moved` block takes `control.` lines alone, and an `at` block refuses them.
        if (block.Moved) {
            if (const auto control = field("control.")) {
                block.Controls.push_back({*control, std::string(value), number});
                return true;
            }
            return fail(SetupProblem::BadRecordedKey, number, key);
        }
        if (key == "restart") {
            // `restart` must be the first value line of its block and come once, which matches the
            // order of a delivery: restart, then inputs, then requests. A late one is reported as
            // RepeatedKey too.
            if (block.RestartSeed || !block.Inputs.empty() || !block.Asked.empty())
                return fail(SetupProblem::RepeatedKey, number, key);
            std::uint32_t seed = 0;
            if (!ParseWhole(value, seed)) return fail(SetupProblem::BadSeed, number, key, value);
            block.RestartSeed = seed;
        } else if (const auto input = field("input.")) {
            block.Inputs.push_back({*input, std::string(value), number});
        } else if (const auto asked = field("ask.")) {
            block.Asked.push_back({*asked, std::string(value), number});
        } else {
            return fail(SetupProblem::BadRecordedKey, number, key);
        }
        return true;
    });
    if (failed) return failure;
    // No line past the set-up held anything but blanks or comments, so the `recording` line was
    // never met.
    if (part == Part::Header) return Fail(SetupProblem::BadRecording, lastLine);
    // Stopping in any part before the closing `end` means the file was cut short.
    if (part != Part::Ended) return Fail(SetupProblem::Truncated, lastLine);
    if (!recording.Blocks.empty() && recording.Ticks < recording.Blocks.back().Tick)
        return Fail(SetupProblem::TickOutOfOrder, recording.Blocks.back().Line, "at",
                    std::to_string(recording.Blocks.back().Tick));
    return {std::move(recording), {}};
}

// Nothing is checked here, so the caller must keep to what ReadRecording accepts: blocks in tick
// order, the first one a restart at tick 0, and `Controls` filled in `Moved` blocks alone. The
// `Line` fields are not written; reading sets them from the new text.
std::string WriteRecording(const Recording& recording) {
    std::string text = WriteSetup(recording.Start);
    // The set-up's own comment says it is a set-up.
    const std::string setupComment = text.substr(0, text.find('\n') + 1);
    // Swaps the first line for the recording's own, which relies on WriteSetup beginning with a
    // comment of exactly one line.
    text = "# Corvale recording: open it with its program, or with \"corvale FILE\".\n" +
           text.substr(setupComment.size());
    text += "recording = " + std::to_string(kRecordingVersion) + "\n";
    for (const RecordedBlock& block : recording.Blocks) {
        text += (block.Moved ? "moved = " : "at = ") + std::to_string(block.Tick) + "\n";
        // Written before the inputs and requests because the reader refuses a `restart` that
        // follows them.
        if (block.RestartSeed) text += "restart = " + std::to_string(*block.RestartSeed) + "\n";
        for (const RecordedValue& v : block.Inputs)
            text += "input." + v.Path + " = " + v.Value + "\n";
        for (const RecordedValue& v : block.Asked) text += "ask." + v.Path + " = " + v.Value + "\n";
        for (const RecordedValue& v : block.Controls)
            text += "control." + v.Path + " = " + v.Value + "\n";
    }
    text += "ticks = " + std::to_string(recording.Ticks) + "\n";
    text += "check = " + CheckText(recording.Check) + "\n";
    text += "end\n";
    return text;
}

}  // namespace shell
