// libFuzzer target of the set-up and recording readers (shell/core/SetupFile.cpp,
// RecordingFile.cpp): any bytes at
// all are read without a crash, a leak or undefined behaviour; a fault is
// reported on a line the text has; and a set-up or recording read, written
// again, reads back to the same.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "RecordingFile.h"
#include "SetupFile.h"

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "SetupFuzz: %s\n", what);
    std::abort();
}

// The set-up without the line numbers of the file it came from.
shell::Setup WithoutLines(shell::Setup setup) {
    setup.EndLine = 0;
    for (shell::SetupEntry& entry : setup.Controls) entry.Line = 0;
    return setup;
}

shell::Recording WithoutLines(shell::Recording recording) {
    recording.Start = WithoutLines(recording.Start);
    for (shell::RecordedBlock& block : recording.Blocks) {
        block.Line = 0;
        for (auto* list : {&block.Inputs, &block.Asked, &block.Controls})
            for (shell::RecordedValue& value : *list) value.Line = 0;
    }
    return recording;
}

int CheckRecording(std::string_view text, std::size_t lines) {
    const shell::RecordingRead read = shell::ReadRecording(text, "Dravik");
    const bool faulty = read.Error.Problem != shell::SetupProblem::None;
    if (faulty == read.Read.has_value()) Fail("neither a recording nor a fault, or both");
    if (read.Error.Line < 0 || std::size_t(read.Error.Line) > lines)
        Fail("a recording's fault on a line the text does not have");
    if (!read.Read) return 0;
    const shell::Recording& recording = *read.Read;
    std::int64_t tick = 0;
    for (const shell::RecordedBlock& block : recording.Blocks) {
        if (block.Tick < tick || block.Tick > shell::kRecordingMaxTicks)
            Fail("a tick out of order");
        tick = block.Tick;
    }
    const std::string written = shell::WriteRecording(recording);
    if (written.size() > shell::kRecordingMaxBytes) return 0;
    const shell::RecordingRead again = shell::ReadRecording(written, "Dravik");
    if (!again.Read) Fail("what the recording writer wrote does not read back");
    if (WithoutLines(*again.Read) != WithoutLines(recording))
        Fail("a recording written and read back differs");
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (shell::IsRecording(text)) {
        std::size_t lines = 1;
        for (char c : text) lines += c == '\n';
        return CheckRecording(text, lines);
    }
    const shell::SetupRead read = shell::ReadSetup(text, "Dravik");
    const bool faulty = read.Error.Problem != shell::SetupProblem::None;
    if (faulty == read.Read.has_value()) Fail("neither a set-up nor a fault, or both");

    std::size_t lines = 1;
    for (char c : text) lines += c == '\n';
    if (read.Error.Line < 0 || std::size_t(read.Error.Line) > lines)
        Fail("a fault on a line the text does not have");
    if (!read.Read) return 0;

    const shell::Setup& setup = *read.Read;
    int previous = 0;
    for (const shell::SetupEntry& entry : setup.Controls) {
        if (entry.Line <= previous || entry.Line >= setup.EndLine)
            Fail("a control's line out of order or after `end`");
        previous = entry.Line;
    }
    const std::string written = shell::WriteSetup(setup);
    // Short lines written with their spaces may grow past the limit; no
    // program's set-up comes near it.
    if (written.size() > shell::kSetupMaxBytes) return 0;
    const shell::SetupRead again = shell::ReadSetup(written, "Dravik");
    if (!again.Read) Fail("what the writer wrote does not read back");
    if (WithoutLines(*again.Read) != WithoutLines(setup)) Fail("written and read back, it differs");
    if (shell::WriteSetup(*again.Read) != written) Fail("written twice, the texts differ");
    return 0;
}
