// The recording reader and writer alone: what it writes reads back the same,
// and every kind of bad text is refused with its problem and line.
#include <gtest/gtest.h>

#include <string>

#include "RecordingFile.h"

using shell::SetupProblem;

namespace {

// Lines 1-8 the set-up, 9 the version, 10-13 the fresh start, 14-16 a
// change, 17-18 a control moved, 19-21 the ending.
const std::string kGood =
    "# Corvale recording\n"
    "corvale-setup = 1\n"
    "program = Dravik\n"
    "seed = 1\n"
    "speed = 1\n"
    "paused = no\n"
    "force = on\n"
    "end\n"
    "recording = 1\n"
    "at = 0\n"
    "restart = 1\n"
    "input.MouseRefX = 0\n"
    "input.GraphWidth = 875\n"
    "at = 120\n"
    "input.MouseRefX = 35\n"
    "ask.Presses = [0]\n"
    "moved = 121\n"
    "control.force = off\n"
    "ticks = 650\n"
    "check = 3f29a81c0d44e7b5\n"
    "end\n";

// Only the first match of `from` is swapped, so a search text must not occur earlier than the line
// it is meant for. It has to occur somewhere: otherwise find gives npos, and replace throws
// std::out_of_range for that position. Taking out a whole line with its line end moves the later
// lines up by one, and the expected line numbers below count on that.
std::string Replaced(const std::string& from, const std::string& to) {
    std::string text = kGood;
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(RecordingFile, ReadsWhatItWritesAndTellsARecordingFromASetUp) {
    const shell::RecordingRead read = shell::ReadRecording(kGood, "Dravik");
    ASSERT_TRUE(read.Read) << int(read.Error.Problem) << " line " << read.Error.Line;
    // This refers into `read`, which has to outlive it; the ASSERT before it ends the test when
    // there is no result to dereference.
    const shell::Recording& r = *read.Read;
    EXPECT_EQ(r.Start.Program, "Dravik");
    ASSERT_EQ(r.Blocks.size(), 3u);
    EXPECT_EQ(r.Blocks[0].RestartSeed, 1u);
    EXPECT_EQ(r.Blocks[0].Inputs[1].Path, "GraphWidth");
    EXPECT_EQ(r.Blocks[1].Tick, 120);
    EXPECT_EQ(r.Blocks[1].Asked[0].Value, "[0]");
    EXPECT_EQ(r.Blocks[1].Inputs[0].Line, 15);
    EXPECT_TRUE(r.Blocks[2].Moved);
    EXPECT_EQ(r.Blocks[2].Controls[0].Path, "force");
    EXPECT_EQ(r.Ticks, 650);
    EXPECT_EQ(r.Check, 0x3f29a81c0d44e7b5ull);

    const shell::RecordingRead again = shell::ReadRecording(shell::WriteRecording(r), "Dravik");
    ASSERT_TRUE(again.Read);
    // The same content (the lines differ: the writer adds no comments of the reader's).
    shell::Recording a = *again.Read, b = r;
    // The loop runs over pointers so that it changes a and b themselves; a braced list of the two
    // recordings would hold copies.
    for (shell::Recording* x : {&a, &b}) {
        x->Start.EndLine = 0;
        for (auto& e : x->Start.Controls) e.Line = 0;
        for (auto& block : x->Blocks) {
            block.Line = 0;
            for (auto* list : {&block.Inputs, &block.Asked, &block.Controls})
                for (auto& v : *list) v.Line = 0;
        }
    }
    EXPECT_EQ(a, b);

    EXPECT_TRUE(shell::IsRecording(kGood));
    EXPECT_FALSE(shell::IsRecording(kGood.substr(0, kGood.find("recording = 1"))));
    EXPECT_FALSE(shell::IsRecording("corvale-setup = 1\nprogram = Dravik\n"));
}

// Apart from the other-program case, which leaves the text alone, each case makes one edit to
// kGood, and its line is counted in the edited text. Without `recording = 1`, the `at = 0` line
// moves up to 9 and is the one reported. Without `restart = 1`, the block's own line, 10, is
// reported. A text cut before `ticks` gives its last line, 18.
TEST(RecordingFile, RefusesEveryKindOfBadRecordingWithItsLine) {
    const struct {
        const char* what;
        std::string text;
        SetupProblem problem;
        int line;
    } cases[] = {
        {"a set-up's own fault", Replaced("seed = 1", "seed = -1"), SetupProblem::BadSeed, 4},
        {"another program's", kGood, SetupProblem::OtherProgram, 3},
        {"no version line", Replaced("recording = 1\n", ""), SetupProblem::BadRecording, 9},
        {"a newer version", Replaced("recording = 1", "recording = 2"), SetupProblem::NewerVersion,
         9},
        {"an entry before any block", Replaced("at = 0\n", ""), SetupProblem::NoBlock, 10},
        {"a tick that is not a number", Replaced("at = 120", "at = 12o"), SetupProblem::BadTick,
         14},
        {"a negative tick", Replaced("at = 120", "at = -120"), SetupProblem::BadTick, 14},
        {"a tick past the limit", Replaced("at = 120", "at = 99999999999"),
         SetupProblem::TickTooLarge, 14},
        {"ticks out of order", Replaced("moved = 121", "moved = 119"), SetupProblem::TickOutOfOrder,
         17},
        {"an end before the last block", Replaced("ticks = 650", "ticks = 100"),
         SetupProblem::TickOutOfOrder, 19},
        {"an unknown kind of entry", Replaced("ask.Presses", "poke.Presses"),
         SetupProblem::BadRecordedKey, 16},
        {"an input in a moved block", Replaced("control.force", "input.force"),
         SetupProblem::BadRecordedKey, 18},
        {"a restart twice", Replaced("input.MouseRefX = 0", "restart = 2"),
         SetupProblem::RepeatedKey, 12},
        {"no fresh start first", Replaced("restart = 1\n", ""), SetupProblem::NoRestartFirst, 10},
        {"a bad check value", Replaced("3f29a81c0d44e7b5", "3f29a81c0d44e7b"),
         SetupProblem::BadCheck, 20},
        {"a check value that is not hexadecimal", Replaced("3f29a81c0d44e7b5", "3f41k55t4t73s0td"),
         SetupProblem::BadCheck, 20},
        {"no check", Replaced("check = 3f29a81c0d44e7b5\n", ""), SetupProblem::NoEnding, 20},
        {"a block after the ending",
         Replaced("check = 3f29a81c0d44e7b5\n", "check = 3f29a81c0d44e7b5\nat = 700\n"),
         SetupProblem::NoEnding, 21},
        {"cut short", kGood.substr(0, kGood.find("ticks")), SetupProblem::Truncated, 18},
        {"something after its end", kGood + "at = 1\n", SetupProblem::AfterEnd, 22},
        {"an empty value", Replaced("input.MouseRefX = 35", "input.MouseRefX ="),
         SetupProblem::EmptyValue, 15},
    };
    for (const auto& c : cases) {
        // The case is picked by its description, so this string and the one in the table must
        // change together; with "Dravik" passed instead, the untouched kGood would read well and
        // the case would fail.
        const std::string program =
            std::string(c.what) == "another program's" ? "Kelvane" : "Dravik";
        const shell::RecordingRead read = shell::ReadRecording(c.text, program);
        EXPECT_FALSE(read.Read) << c.what;
        EXPECT_EQ(read.Error.Problem, c.problem) << c.what << ": " << int(read.Error.Problem);
        EXPECT_EQ(read.Error.Line, c.line) << c.what;
    }
    // The padding alone is as long as the limit, so the text exceeds it by the length of kGood.
    // Only the problem is compared here, not a line.
    const std::string huge = kGood + std::string(shell::kRecordingMaxBytes, '#');
    EXPECT_EQ(shell::ReadRecording(huge, "Dravik").Error.Problem, SetupProblem::RecordingTooLarge);
}

}  // namespace
