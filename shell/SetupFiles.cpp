/*
 * Reads a set-up or recording file for a window, words its faults for the user, and gives back the
 * text to save. ReadSetupFile leads the reading: it fetches a bounded number of bytes, decides by
 * their content which of the two parsers gets them, then has the window's control table turn the
 * values into positions. The parsers and the control table report faults as plain data, which the
 * two text functions turn into sentences. A step that fails ends the reading with its sentence in
 * the result's Problem, so the later steps can rely on the earlier ones. The functions keep
 * nothing between calls.
 */
#include "SetupFiles.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include "DemoWindow.h"
#include "RecordingFile.h"

namespace shell {

namespace {

// The readers work on std::string and the messages on QString; the conversion takes the bytes as
// UTF-8.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// Qt splits this text at ";;" into separate filters and takes the patterns from the parentheses,
// parted by spaces. A translation may change the words but must keep those marks and patterns.
QString SetupFilter() {
    return QApplication::translate("shell", "Corvale set-ups (*.corvale);;All files (*)");
}

QString OpenFilter() {
    return QApplication::translate(
        "shell", "Corvale set-ups and recordings (*.corvale *.corvale-recording);;All files (*)");
}

QString RecordingFilter() {
    return QApplication::translate("shell",
                                   "Corvale recordings (*.corvale-recording);;All files (*)");
}

// Picks one sentence by the kind of problem and fills its numbered places from the fault. Which of
// Key and Value are used depends on the kind, so whoever reports a fault must fill the ones its
// sentence names.
QString SetupProblemText(const SetupError& e, const QString& program) {
    // As text, the line number can go into the same arg call as the key or the value.
    const QString line = QString::number(e.Line);
    const QString key = Q(e.Key), value = Q(e.Value);
    // The switch has no default, so a compiler that warns about unhandled enumerators points here
    // when a new problem is added. The empty return after it serves a value outside the
    // enumeration.
    switch (e.Problem) {
        case SetupProblem::None:
            return {};
        case SetupProblem::Empty:
            return QApplication::translate("shell", "The file is empty.");
        case SetupProblem::TooLarge:
            return QApplication::translate(
                       "shell", "The file is larger than %1 kB; a set-up is a few hundred bytes.")
                .arg(kSetupMaxBytes / 1024);
        case SetupProblem::NotText:
            return QApplication::translate(
                       "shell", "Line %1 is not text: the file holds bytes no set-up has.")
                .arg(line);
        case SetupProblem::NoHeader:
            // A string and a number cannot share one arg call, so there are two. Each call fills
            // the lowest-numbered place still open: the line goes to %1 first, then the version to
            // %2. Swapping the calls would swap the two in the sentence.
            return QApplication::translate("shell",
                                           "Line %1: a set-up starts with \"corvale-setup = %2\".")
                .arg(line)
                .arg(kSetupVersion);
        case SetupProblem::NewerVersion:
            return QApplication::translate(
                       "shell",
                       "Line %1: the set-up has format version %2, and this program reads "
                       "version %3. A newer Corvale wrote it.")
                .arg(line, value)
                .arg(kSetupVersion);
        case SetupProblem::BadVersion:
            return QApplication::translate("shell", "Line %1: \"%2\" is not a format version.")
                .arg(line, value);
        case SetupProblem::NoEquals:
            return QApplication::translate("shell", "Line %1: expected \"key = value\" or \"end\".")
                .arg(line);
        case SetupProblem::BadKey:
            return QApplication::translate(
                       "shell", "Line %1: \"%2\" is not a key (letters, digits and '-' only).")
                .arg(line, key);
        case SetupProblem::EmptyValue:
            return QApplication::translate("shell", "Line %1: \"%2\" has no value.").arg(line, key);
        case SetupProblem::RepeatedKey:
            return QApplication::translate("shell", "Line %1: \"%2\" is given twice.")
                .arg(line, key);
        case SetupProblem::OtherProgram:
            // One arg call fills the three places in a single pass, so a "%3" that happens to
            // stand in the file's value is shown as it is and not replaced by the program's name.
            return QApplication::translate("shell", "Line %1: this is a set-up of %2, not of %3.")
                .arg(line, value, program);
        case SetupProblem::BadSeed:
            // The upper bound is the largest value of an unsigned 32-bit number, 2^32 - 1.
            return QApplication::translate(
                       "shell",
                       "Line %1: the seed must be a whole number from 0 to 4294967295, not \"%2\".")
                .arg(line, value);
        case SetupProblem::BadSpeed:
            return QApplication::translate(
                       "shell", "Line %1: the speed must be 1, 1/2, 1/4 or 1/10, not \"%2\".")
                .arg(line, value);
        case SetupProblem::BadPaused:
            return QApplication::translate("shell",
                                           "Line %1: paused must be yes or no, not \"%2\".")
                .arg(line, value);
        case SetupProblem::MissingKey:
            return QApplication::translate("shell",
                                           "Line %1: the set-up ends without giving \"%2\".")
                .arg(line, key);
        case SetupProblem::Truncated:
            return QApplication::translate(
                       "shell",
                       "The file stops at line %1 without its \"end\" line: it was cut short.")
                .arg(line);
        case SetupProblem::AfterEnd:
            return QApplication::translate("shell", "Line %1: nothing may follow \"end\".")
                .arg(line);
        case SetupProblem::RecordingTooLarge:
            return QApplication::translate(
                       "shell", "The file is larger than %1 MB; no recording is that long.")
                .arg(kRecordingMaxBytes / (1024 * 1024));
        case SetupProblem::BadRecording:
            return QApplication::translate(
                       "shell",
                       "Line %1: after its set-up a recording goes on with \"recording = %2\".")
                .arg(line)
                .arg(kRecordingVersion);
        case SetupProblem::NoBlock:
            return QApplication::translate("shell",
                                           "Line %1: \"%2\" comes before any \"at = TICK\" line.")
                .arg(line, key);
        case SetupProblem::BadTick:
            return QApplication::translate(
                       "shell", "Line %1: a tick must be a whole number from 0 on, not \"%2\".")
                .arg(line, value);
        case SetupProblem::TickTooLarge:
            return QApplication::translate(
                       "shell", "Line %1: tick %2 is past the longest recording, %3 ticks.")
                .arg(line, value)
                .arg(kRecordingMaxTicks);
        case SetupProblem::TickOutOfOrder:
            return QApplication::translate(
                       "shell",
                       "Line %1: tick %2 comes before the tick of the line above it: the "
                       "recording is out of order.")
                .arg(line, value);
        case SetupProblem::BadRecordedKey:
            return QApplication::translate(
                       "shell",
                       "Line %1: \"%2\" is not a recorded input (restart, input.NAME, ask.NAME "
                       "or control.NAME).")
                .arg(line, key);
        case SetupProblem::NoRestartFirst:
            return QApplication::translate(
                       "shell", "Line %1: a recording begins with \"at = 0\" and its \"restart\".")
                .arg(line);
        case SetupProblem::BadCheck:
            return QApplication::translate(
                       "shell",
                       "Line %1: the check value must be 16 hexadecimal digits, not \"%2\".")
                .arg(line, value);
        case SetupProblem::NoEnding:
            return QApplication::translate(
                       "shell",
                       "Line %1: a recording ends with \"ticks\", \"check\" and \"end\", in "
                       "that order.")
                .arg(line);
        case SetupProblem::UnknownInput:
            return QApplication::translate("shell",
                                           "Line %1: %2 has no input \"%3\" that takes \"%4\".")
                .arg(line, program, key, value);
    }
    return {};
}

// The counterpart of SetupProblemText for a file that parsed well but whose values do not fit the
// window's controls. The allowed range or list of choices arrives as finished text in the fault,
// so this function needs no access to the controls.
QString ControlFaultText(const ControlFault& f, const QString& program) {
    const QString line = QString::number(f.Line);
    const QString key = Q(f.Key), value = Q(f.Value), allowed = Q(f.Allowed);
    switch (f.Problem) {
        case ControlProblem::None:
            return {};
        case ControlProblem::UnknownKey:
            return QApplication::translate("shell", "Line %1: %2 has no control \"%3\".")
                .arg(line, program, key);
        case ControlProblem::MissingKey:
            return QApplication::translate(
                       "shell", "Line %1: the set-up ends without a value for the control \"%2\".")
                .arg(line, key);
        case ControlProblem::NotANumber:
            return QApplication::translate(
                       "shell", "Line %1: \"%2\" must be a number (with a point), not \"%3\".")
                .arg(line, key, value);
        case ControlProblem::OutOfRange:
            // The value is %2 and the key %3 here, the other way round from the case above; the
            // arguments follow the places in the sentence.
            return QApplication::translate("shell",
                                           "Line %1: %2 is outside the range of \"%3\", %4.")
                .arg(line, value, key, allowed);
        case ControlProblem::NotAChoice:
            return QApplication::translate("shell",
                                           "Line %1: \"%2\" must be one of %3, not \"%4\".")
                .arg(line, key, allowed, value);
    }
    return {};
}

namespace {

// The file's bytes, at most one past `limit` whatever its size, or why it
// cannot be read.
std::optional<QByteArray> ReadBytes(const QString& path, std::size_t limit, QString& problem) {
    // QFileInfo follows symbolic links, so the two checks below judge what a link points to. A
    // path where nothing exists passes both and fails at open, which supplies the system's reason.
    const QFileInfo info(path);
    if (info.isDir()) {
        problem = QApplication::translate("shell", "It is a folder, not a set-up file.");
        return std::nullopt;
    }
    // A pipe or a device could keep a read waiting for ever.
    if (info.exists() && !info.isFile()) {
        problem = QApplication::translate("shell", "It is not a file but a device or a pipe.");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem =
            QApplication::translate("shell", "It cannot be read: %1.").arg(file.errorString());
        return std::nullopt;
    }
    // The extra byte lets the caller tell a file that just fits from one that is too large without
    // reading the rest. With a limit of 1000, a file of 1000 bytes gives 1000 and a file of any
    // greater size gives 1001.
    QByteArray bytes = file.read(qint64(limit) + 1);
    // A failed read returns an empty array, just as an empty file does, so the error state has to
    // be asked for separately.
    if (file.error() != QFileDevice::NoError) {
        problem =
            QApplication::translate("shell", "It cannot be read: %1.").arg(file.errorString());
        return std::nullopt;
    }
    return bytes;
}

// The view copies nothing: it holds as long as the array lives and is not changed. ReadSetupFile
// keeps the array until it returns, which covers both parsers.
std::string_view View(const QByteArray& bytes) {
    return std::string_view(bytes.constData(), std::size_t(bytes.size()));
}

// The controls' positions after each moved block, from the set-up's on.
bool MovesFor(const ControlTable& controls, const Recording& recording,
              std::vector<std::pair<std::int64_t, std::vector<int>>>& moves, ControlFault& fault) {
    // A block lists just the controls that moved, while PositionsFor wants a value for the whole
    // table, so the moves are laid one after another over a copy of the set-up. If it starts with
    // a = 1 and b = 2, and b moves to 3 at tick 50 and a to 4 at tick 90, the list gets the
    // positions for (1, 3) at 50 and for (4, 3) at 90.
    Setup shown = recording.Start;
    for (const RecordedBlock& block : recording.Blocks) {
        if (!block.Moved) continue;
        for (const RecordedValue& moved : block.Controls) {
            // The entry carries the line of the move, so a fault in its value names that line and
            // not the one in the set-up at the top.
            SetupEntry entry{moved.Path, moved.Value, moved.Line};
            bool found = false;
            for (SetupEntry& e : shown.Controls)
                if (e.Key == entry.Key) {
                    e = entry;
                    found = true;
                }
            // A key the set-up does not have is added, not dropped, so that PositionsFor gets to
            // judge it.
            if (!found) shown.Controls.push_back(entry);
        }
        // Converted after the whole block is laid on, so several controls moved at one tick make
        // one entry.
        std::vector<int> positions = controls.PositionsFor(shown, fault);
        // The moves gathered so far stay in the list; ReadSetupFile goes by the fault, not by this
        // result, and clears them.
        if (fault.Problem != ControlProblem::None) return false;
        moves.emplace_back(block.Tick, std::move(positions));
    }
    return true;
}

}  // namespace

SetupOpening ReadSetupFile(const DemoWindow& window, const QString& path) {
    SetupOpening opening;
    // The kind of file is not known before its bytes are seen, so the larger limit, that of
    // recordings, applies here. The smaller one for set-ups is checked further down.
    const std::optional<QByteArray> bytes = ReadBytes(path, kRecordingMaxBytes, opening.Problem);
    if (!bytes) return opening;
    const QString program = window.ProgramName();
    const std::string name = program.toStdString();
    std::optional<Setup> setup;
    // The content decides, not the file's suffix, so a renamed recording still opens as one.
    if (IsRecording(View(*bytes))) {
        RecordingRead read = ReadRecording(View(*bytes), name);
        if (!read.Read) {
            opening.Problem = SetupProblemText(read.Error, program);
            return opening;
        }
        // The starting set-up must be copied before the recording is moved on the next line; the
        // recording keeps its own, which MovesFor starts from.
        setup = read.Read->Start;
        opening.Replay = std::move(read.Read);
    } else {
        if (std::size_t(bytes->size()) > kSetupMaxBytes) {
            // The sentence for TooLarge names no line, so 0 does for the line number.
            opening.Problem = SetupProblemText({SetupProblem::TooLarge, 0, {}, {}}, program);
            return opening;
        }
        const SetupRead read = ReadSetup(View(*bytes), name);
        if (!read.Read) {
            opening.Problem = SetupProblemText(read.Error, program);
            return opening;
        }
        setup = read.Read;
    }
    // One fault serves both checks below. The moves are looked at only if the starting positions
    // are good, so the first fault found is the one reported.
    ControlFault fault;
    opening.Positions = window.Controls().PositionsFor(*setup, fault);
    if (fault.Problem == ControlProblem::None && opening.Replay)
        MovesFor(window.Controls(), *opening.Replay, opening.Moves, fault);
    // Positions, moves and replay may be partly filled by now. They are emptied so that a failed
    // opening holds nothing but its problem.
    if (fault.Problem != ControlProblem::None) {
        opening.Positions.clear();
        opening.Moves.clear();
        opening.Replay.reset();
        opening.Problem = ControlFaultText(fault, program);
        return opening;
    }
    // Set last, once the checks above have passed: a caller that finds Read set can use the
    // positions and, for a recording, the replay and its moves.
    opening.Read = std::move(setup);
    return opening;
}

// The array gets its own copy of the text, with the length given, so the local string may go when
// the function returns.
QByteArray RecordingBytes(const Recording& recording) {
    const std::string text = WriteRecording(recording);
    return QByteArray(text.data(), qsizetype(text.size()));
}

QByteArray SetupBytes(const DemoWindow& window) {
    const std::string text = WriteSetup(window.CurrentSetup());
    return QByteArray(text.data(), qsizetype(text.size()));
}

}  // namespace shell
