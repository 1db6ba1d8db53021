/*
 * Turns a set-up file's text into a `Setup` and back. ReadSetup first checks the text as a whole
 * (size, blankness, valid UTF-8 without stray control characters), then goes through it line by
 * line: the version line first, then `key = value` lines in any order, then `end`. It stops at the
 * first fault and returns it with its line number. Keys other than the four built-in ones are kept
 * as text for the controls, without judging their meaning. WriteSetup puts out the same format,
 * and SpeedText serves both directions so that they agree on how a speed is spelled.
 */
#include "SetupFile.h"

#include <algorithm>
#include <charconv>

namespace shell {

namespace {

// The divisors a file may name; a speed outside this list is refused on reading, so a new one has
// to be added here.
constexpr int kSlowMotions[] = {1, 2, 4, 10};

// Does not strip '\n', since lines are already cut there; stripping '\r' makes CRLF files read
// like LF ones.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// The length of the UTF-8 sequence at `s`, or 0 when it is not well formed
// (overlong forms, surrogates and code points past U+10FFFF included).
std::size_t Utf8Length(std::string_view s) {
    // Needs a non-empty `s`, as the lead byte is read at once.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length;
    // The allowed range of the second byte, which some lead bytes narrow. Leads 0xC0, 0xC1 and
    // those above 0xF4 have no valid sequence and return 0.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 a second byte below 0xA0 would be an overlong form; after 0xED one above 0x9F
        // would be a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // The same for four bytes: below 0x90 after 0xF0 is overlong, above 0x8F after 0xF4 is
        // past U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Must come before the bytes after the lead are read, as a sequence may be cut off by the end
    // of the text.
    if (s.size() < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

// The first line (1-based) that is not text, or 0.
int FirstLineNotText(std::string_view text) {
    int line = 1;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++line;
            ++i;
            continue;
        }
        // Tab and '\r' are the control characters let through here; '\n' was handled above. A zero
        // byte is refused, so binary data tends to fail early.
        if (c < 0x20 && c != '\t' && c != '\r') return line;
        if (c == 0x7F) return line;
        const std::size_t length = Utf8Length(text.substr(i));
        if (length == 0) return line;
        // Steps over the whole sequence, so its later bytes are not taken for lead bytes.
        i += length;
    }
    return 0;
}

// Compares ASCII ranges directly, so the result does not depend on the locale. Dots, spaces and
// underscores are refused.
bool IsKey(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-';
    });
}

template <typename Number>
bool ParseWhole(std::string_view text, Number& value) {
    // The sign test is needed for signed types, where from_chars would take "-1". Trailing
    // characters and values out of the type's range are refused as well.
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Compares with the exact text SpeedText writes: "1/4" gives 4, while "0.25", "1 / 4" and "1/3"
// give nothing.
std::optional<int> ParseSpeed(std::string_view text) {
    for (int divisor : kSlowMotions)
        if (text == SpeedText(divisor)) return divisor;
    return std::nullopt;
}

SetupRead Fail(SetupProblem problem, int line, std::string_view key = {},
               std::string_view value = {}) {
    return {std::nullopt, {problem, line, std::string(key), std::string(value)}};
}

}  // namespace

// The pointer leads into `Controls` and is good until that vector changes; it is null when the key
// is absent.
const SetupEntry* Setup::Find(std::string_view key) const {
    for (const SetupEntry& entry : Controls)
        if (entry.Key == key) return &entry;
    return nullptr;
}

std::string SpeedText(int slowMotion) {
    return slowMotion == 1 ? "1" : "1/" + std::to_string(slowMotion);
}

// `setup` is filled along the way but returned only when all checks have passed, so a caller never
// gets a half-read one.
SetupRead ReadSetup(std::string_view text, std::string_view program) {
    if (text.size() > kSetupMaxBytes) return Fail(SetupProblem::TooLarge, 0);
    // Some editors (Notepad among them) begin a UTF-8 file with a byte order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // Trim leaves '\n' in place, so the second test is what catches a file of nothing but blank
    // lines.
    if (Trim(text).empty() || text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return Fail(SetupProblem::Empty, 0);
    // Done before any parsing, so the keys and values quoted in later errors are valid UTF-8.
    if (const int line = FirstLineNotText(text)) return Fail(SetupProblem::NotText, line);

    Setup setup;
    bool haveHeader = false, ended = false;
    bool haveProgram = false, haveSeed = false, haveSpeed = false, havePaused = false;
    std::vector<std::string> seen;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        // This is why ReadRecording passes only the part up to `end`: a recording's next line
        // would fail here.
        if (ended) return Fail(SetupProblem::AfterEnd, lineNumber);
        if (line == "end") {
            if (!haveHeader) return Fail(SetupProblem::NoHeader, lineNumber);
            ended = true;
            setup.EndLine = lineNumber;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            // Before the version line, a line without '=' means that this is not a set-up at all,
            // so that is what gets reported.
            return Fail(haveHeader ? SetupProblem::NoEquals : SetupProblem::NoHeader, lineNumber);
        }
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view value = Trim(line.substr(equals + 1));
        if (!haveHeader) {
            if (key != "corvale-setup") return Fail(SetupProblem::NoHeader, lineNumber);
            int version = 0;
            if (!ParseWhole(value, version) || version < 1)
                return Fail(SetupProblem::BadVersion, lineNumber, key, value);
            if (version > kSetupVersion)
                return Fail(SetupProblem::NewerVersion, lineNumber, key, value);
            haveHeader = true;
            continue;
        }
        if (!IsKey(key)) return Fail(SetupProblem::BadKey, lineNumber, key);
        if (value.empty()) return Fail(SetupProblem::EmptyValue, lineNumber, key);
        // The version key is named apart because the header branch does not put it into `seen`.
        if (key == "corvale-setup" || std::find(seen.begin(), seen.end(), key) != seen.end())
            return Fail(SetupProblem::RepeatedKey, lineNumber, key);
        seen.emplace_back(key);
        if (key == "program") {
            if (value != program) return Fail(SetupProblem::OtherProgram, lineNumber, key, value);
            setup.Program = std::string(value);
            haveProgram = true;
        } else if (key == "seed") {
            if (!ParseWhole(value, setup.Seed))
                return Fail(SetupProblem::BadSeed, lineNumber, key, value);
            haveSeed = true;
        } else if (key == "speed") {
            const std::optional<int> speed = ParseSpeed(value);
            if (!speed) return Fail(SetupProblem::BadSpeed, lineNumber, key, value);
            setup.SlowMotion = *speed;
            haveSpeed = true;
        } else if (key == "paused") {
            if (value != "yes" && value != "no")
                return Fail(SetupProblem::BadPaused, lineNumber, key, value);
            setup.Paused = value == "yes";
            havePaused = true;
        } else {
            // Keeps the line number, so that a fault found later in a control's value can still be
            // placed in the file.
            setup.Controls.push_back({std::string(key), std::string(value), lineNumber});
        }
    }
    if (!haveHeader) return Fail(SetupProblem::NoHeader, lineNumber);
    if (!ended) return Fail(SetupProblem::Truncated, lineNumber);
    // Checked after the loop because the keys may come in any order. Without this, a missing one
    // would silently leave the field at its starting value. The first one missing in this order is
    // reported, at the `end` line.
    const std::pair<bool, const char*> required[] = {
        {haveProgram, "program"}, {haveSeed, "seed"}, {haveSpeed, "speed"}, {havePaused, "paused"}};
    for (const auto& [given, key] : required)
        if (!given) return Fail(SetupProblem::MissingKey, setup.EndLine, key);
    return {std::move(setup), {}};
}

// The values are not checked: a `SlowMotion` of 3 would be written as "1/3", which ReadSetup
// refuses. The opening comment must stay a single line, as WriteRecording replaces the text up to
// the first '\n'.
std::string WriteSetup(const Setup& setup) {
    std::string text;
    text += "# Corvale set-up: open it with its program, or with \"corvale FILE\".\n";
    text += "corvale-setup = " + std::to_string(kSetupVersion) + "\n";
    text += "program = " + setup.Program + "\n";
    text += "seed = " + std::to_string(setup.Seed) + "\n";
    text += "speed = " + SpeedText(setup.SlowMotion) + "\n";
    text += std::string("paused = ") + (setup.Paused ? "yes" : "no") + "\n";
    for (const SetupEntry& entry : setup.Controls) text += entry.Key + " = " + entry.Value + "\n";
    text += "end\n";
    return text;
}

}  // namespace shell
