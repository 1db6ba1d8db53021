// The set-up reader and writer alone: every kind of bad text with the problem
// and the line it reports, and the files it must take (what it writes, line
// ends of other systems, comments, limits).
#include <gtest/gtest.h>

#include <string>

#include "SetupFile.h"

using shell::ReadSetup;
using shell::SetupError;
using shell::SetupProblem;

namespace {

// A set-up of Dravik as a teacher would keep it: line 1 a comment, 2 the
// version, 3 to 6 the set-up's own keys, 7 and 8 controls, 9 `end`.
const std::string kGood =
    "# Dravik: a long impulse, paused.\n"
    "corvale-setup = 1\n"
    "program = Dravik\n"
    "seed = 1\n"
    "speed = 1/4\n"
    "paused = yes\n"
    "impulse-length = 500\n"
    "force = on\n"
    "end\n";

// What kGood must read as, built by hand so that the reader is not checked against itself. The
// third member of each control and EndLine are line numbers in kGood, so a line added to or taken
// from that text has to be followed here.
shell::Setup GoodSetup() {
    shell::Setup setup;
    setup.Program = "Dravik";
    setup.Seed = 1;
    // The speed is held as its divisor: "1/4" in the text is 4 here.
    setup.SlowMotion = 4;
    setup.Paused = true;
    setup.Controls = {{"impulse-length", "500", 7}, {"force", "on", 8}};
    setup.EndLine = 9;
    return setup;
}

// kGood with the first `from` replaced by `to`.
std::string Edited(const std::string& from, const std::string& to) {
    std::string text = kGood;
    const std::size_t at = text.find(from);
    // An edit that finds nothing would hand back the good text and test nothing, so it is reported
    // as a failure of its own; the else also keeps npos away from replace, which would throw.
    if (at == std::string::npos)
        ADD_FAILURE() << "no \"" << from << "\" in the good set-up";
    else
        text.replace(at, from.size(), to);
    return text;
}

// Builds an expected error in one line of a table. Key and value stay empty unless given, and
// since whole errors are compared, leaving them out demands that the reader reports none.
SetupError E(SetupProblem problem, int line, std::string key = {}, std::string value = {}) {
    return {problem, line, std::move(key), std::move(value)};
}

// Puts all four fields into a failure message, the problem as its enumerator's number.
std::string Describe(const SetupError& e) {
    return "problem " + std::to_string(int(e.Problem)) + " line " + std::to_string(e.Line) +
           " key \"" + e.Key + "\" value \"" + e.Value + "\"";
}

}  // namespace

// Checks reader and writer against GoodSetup separately before joining them, so that a mistake
// made alike in both cannot cancel out in the round trip.
TEST(SetupReader, ReadsTheGoodFileAndWhatItsOwnWriterWrites) {
    const shell::SetupRead read = ReadSetup(kGood, "Dravik");
    ASSERT_TRUE(read.Read) << Describe(read.Error);
    EXPECT_EQ(*read.Read, GoodSetup());
    EXPECT_EQ(read.Error, SetupError{});

    // The writer's text is the format as documented, and reads back equal.
    const std::string written = shell::WriteSetup(GoodSetup());
    EXPECT_EQ(written,
              "# Corvale set-up: open it with its program, or with \"corvale FILE\".\n"
              "corvale-setup = 1\nprogram = Dravik\nseed = 1\nspeed = 1/4\npaused = yes\n"
              "impulse-length = 500\nforce = on\nend\n");
    const shell::SetupRead again = ReadSetup(written, "Dravik");
    ASSERT_TRUE(again.Read) << Describe(again.Error);
    EXPECT_EQ(*again.Read, GoodSetup());

    // Every speed, the largest seed and a set-up without controls.
    for (int divisor : {1, 2, 4, 10}) {
        shell::Setup setup = GoodSetup();
        setup.SlowMotion = divisor;
        // This is 2^32 - 1, the last seed that fits; the table of bad texts below has the next
        // number, 4294967296, refused.
        setup.Seed = 4294967295u;
        setup.Paused = false;
        setup.Controls.clear();
        setup.EndLine = 7;
        const shell::SetupRead read = ReadSetup(shell::WriteSetup(setup), "Dravik");
        ASSERT_TRUE(read.Read) << divisor << ": " << Describe(read.Error);
        EXPECT_EQ(*read.Read, setup);
    }
}

// What an editor or another system may leave in a file: Windows line ends,
// a byte order mark, indentation, tabs, comments and blank lines anywhere,
// no line end after `end`, no spaces around '='.
TEST(SetupReader, TakesLineEndsCommentsAndSpacingOfOtherEditors) {
    std::string crlf;
    for (char c : kGood) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string noFinalLineEnd = kGood;
    noFinalLineEnd.pop_back();
    // No variant moves a line of the set-up, so the line numbers in GoodSetup hold for all of
    // them: a byte order mark adds no line, and the extra comments and blank lines of the last
    // variant come after `end`.
    const std::string variants[] = {
        crlf,
        "\xEF\xBB\xBF" + kGood,
        "\xEF\xBB\xBF" + crlf,
        noFinalLineEnd,
        Edited("program = Dravik\n", "  program\t=\tDravik  \n"),
        Edited("seed = 1\n", "seed=1\n"),
        Edited("force = on\nend\n", "force = on\n   end   \n"),
        kGood + "\n# after the end: only comments\n\n   # and blank lines\n",
    };
    for (const std::string& text : variants) {
        SCOPED_TRACE(text);
        const shell::SetupRead read = ReadSetup(text, "Dravik");
        ASSERT_TRUE(read.Read) << Describe(read.Error);
        EXPECT_EQ(*read.Read, GoodSetup());
    }
    // Comments and blank lines count as lines for the numbers reported.
    const shell::SetupRead spaced = ReadSetup(
        Edited("corvale-setup = 1\n", "\n# prepared for a lecture\n\ncorvale-setup = 1\n"),
        "Dravik");
    ASSERT_TRUE(spaced.Read);
    // The edit puts three lines before the version line, so the first control moves from 7 to 10
    // and `end` from 9 to 12.
    EXPECT_EQ(spaced.Read->Controls.front().Line, 10);
    EXPECT_EQ(spaced.Read->EndLine, 12);
    // A '#' within a line is part of its value, not a comment.
    EXPECT_EQ(ReadSetup(Edited("seed = 1", "seed = 1 # the default"), "Dravik").Error,
              E(SetupProblem::BadSeed, 4, "seed", "1 # the default"));
}

TEST(SetupReader, ReportsEveryKindOfBadTextWithItsLine) {
    std::string largest = kGood;
    // Pads the text to exactly the limit with one long comment line in front: the '#' run, its
    // line end and kGood add up to kSetupMaxBytes. The limit must be larger than kGood, or the
    // unsigned subtraction wraps round. The table adds a single line end to this text, a blank
    // line that is allowed after `end`, so that size is the only fault left.
    largest.insert(0, shell::kSetupMaxBytes - kGood.size() - 1, '#');
    largest.insert(shell::kSetupMaxBytes - kGood.size() - 1, "\n");
    ASSERT_EQ(largest.size(), shell::kSetupMaxBytes);
    ASSERT_TRUE(ReadSetup(largest, "Dravik").Read);  // the limit itself is allowed

    struct Case {
        const char* what;
        // A std::string rather than a char pointer, because two cases contain NUL bytes. Those are
        // built with an explicit length: "5\00000" with length 4 is '5', a NUL and two zeros.
        std::string text;
        SetupError error;
    };
    const Case cases[] = {
        {"another program's", Edited("Dravik\n", "Kelvane\n"),
         E(SetupProblem::OtherProgram, 3, "program", "Kelvane")},
        {"a name in other letters", Edited("Dravik\n", "dravik\n"),
         E(SetupProblem::OtherProgram, 3, "program", "dravik")},
        {"a newer format", Edited("setup = 1", "setup = 2"),
         E(SetupProblem::NewerVersion, 2, "corvale-setup", "2")},
        {"version 0", Edited("setup = 1", "setup = 0"),
         E(SetupProblem::BadVersion, 2, "corvale-setup", "0")},
        {"a version in words", Edited("setup = 1", "setup = one"),
         E(SetupProblem::BadVersion, 2, "corvale-setup", "one")},
        {"a signed version", Edited("setup = 1", "setup = +1"),
         E(SetupProblem::BadVersion, 2, "corvale-setup", "+1")},
        {"no version line", Edited("corvale-setup = 1\n", ""), E(SetupProblem::NoHeader, 2)},
        {"another file's first line", "[Desktop Entry]\nName=Dravik\n",
         E(SetupProblem::NoHeader, 1)},
        {"`end` before the version", "# nothing yet\nend\n", E(SetupProblem::NoHeader, 2)},
        {"only comments", "# a\n# b\n", E(SetupProblem::NoHeader, 2)},
        {"no program", Edited("program = Dravik\n", ""), E(SetupProblem::MissingKey, 8, "program")},
        {"no seed", Edited("seed = 1\n", ""), E(SetupProblem::MissingKey, 8, "seed")},
        {"no speed", Edited("speed = 1/4\n", ""), E(SetupProblem::MissingKey, 8, "speed")},
        {"no pause", Edited("paused = yes\n", ""), E(SetupProblem::MissingKey, 8, "paused")},
        {"cut short", Edited("end\n", ""), E(SetupProblem::Truncated, 8)},
        {"cut in a line", kGood.substr(0, kGood.find("0\nforce")), E(SetupProblem::Truncated, 7)},
        {"empty", "", E(SetupProblem::Empty, 0)},
        {"blank", " \n\t\r\n\n", E(SetupProblem::Empty, 0)},
        {"a program file", std::string("\177ELF\2\1\1\0\0\0", 10), E(SetupProblem::NotText, 1)},
        {"a NUL", Edited("500", std::string("5\00000", 4)), E(SetupProblem::NotText, 7)},
        {"not UTF-8", Edited("1/4", "1/4\xFF"), E(SetupProblem::NotText, 5)},
        {"an overlong '/'", Edited("1/4", "1\300\2574"), E(SetupProblem::NotText, 5)},
        {"a surrogate", Edited("on\n", "on\xED\xA0\x80\n"), E(SetupProblem::NotText, 8)},
        {"a byte order mark of UTF-16", "\xFF\xFE" + kGood, E(SetupProblem::NotText, 1)},
        {"an escape", Edited("# Dravik", "\x1B[2J"), E(SetupProblem::NotText, 1)},
        {"one byte too large", largest + "\n", E(SetupProblem::TooLarge, 0)},
        {"no '='", Edited("force = on", "force on"), E(SetupProblem::NoEquals, 8)},
        {"a key with '_'", Edited("impulse-length", "impulse_length"),
         E(SetupProblem::BadKey, 7, "impulse_length")},
        {"no key", Edited("force = on", "= on"), E(SetupProblem::BadKey, 8)},
        {"no value", Edited("force = on", "force ="), E(SetupProblem::EmptyValue, 8, "force")},
        {"a control twice", Edited("end\n", "force = off\nend\n"),
         E(SetupProblem::RepeatedKey, 9, "force")},
        {"the version twice", Edited("seed", "corvale-setup = 1\nseed"),
         E(SetupProblem::RepeatedKey, 4, "corvale-setup")},
        {"a seed past 32 bits", Edited("seed = 1", "seed = 4294967296"),
         E(SetupProblem::BadSeed, 4, "seed", "4294967296")},
        {"a negative seed", Edited("seed = 1", "seed = -1"),
         E(SetupProblem::BadSeed, 4, "seed", "-1")},
        {"a seed with a fraction", Edited("seed = 1", "seed = 1.5"),
         E(SetupProblem::BadSeed, 4, "seed", "1.5")},
        {"a speed of 1/3", Edited("1/4", "1/3"), E(SetupProblem::BadSpeed, 5, "speed", "1/3")},
        {"a speed as a fraction", Edited("1/4", "0.25"),
         E(SetupProblem::BadSpeed, 5, "speed", "0.25")},
        {"paused in capitals", Edited("= yes", "= Yes"),
         E(SetupProblem::BadPaused, 6, "paused", "Yes")},
        {"paused as true", Edited("= yes", "= true"),
         E(SetupProblem::BadPaused, 6, "paused", "true")},
        {"a line after `end`", kGood + "seed = 2\n", E(SetupProblem::AfterEnd, 10)},
        {"two set-ups in one", kGood + kGood, E(SetupProblem::AfterEnd, 11)},
    };
    // Expectations that do not stop the loop let one run show every failing case, named by its
    // description. The whole error is compared, so a right problem with a wrong line, key or value
    // fails too.
    for (const Case& c : cases) {
        const shell::SetupRead read = ReadSetup(c.text, "Dravik");
        EXPECT_FALSE(read.Read) << c.what;
        EXPECT_EQ(read.Error, c.error) << c.what << ": " << Describe(read.Error);
    }
}
