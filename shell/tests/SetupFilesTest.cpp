// Set-up files for a window: what the user reads for every kind of bad file
// (the text's faults, the controls' values, files that are no set-up at all),
// a window left as it was by a file it cannot open, and the text written for
// each position reading back to that position.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QSlider>
#include <QTemporaryDir>

#include "Controls.h"
#include "LectureTools.h"
#include "SetupFiles.h"
#include "TestSupport.h"

namespace {

// A window with one control of each kind a table holds most: a slider in
// half units with its box, a radio group, a toggle.
class TrialWindow : public shell::DemoWindow {
  public:
    // Gives each control the position kGood later names: gain at 20, mode at 1, force at 0. SetUp
    // then moves them all away, so a test can tell a file that was applied from one that was
    // refused.
    TrialWindow() {
        SetProgram("Trial", 7);
        resize(400, 300);
        Gain = shell::MakeTrackBar(this, Qt::Horizontal, QRect(10, 10, 200, 24), 0, 100, 20);
        GainBox = new QLineEdit(this);
        GainBox->setReadOnly(true);
        GainBox->setGeometry(220, 10, 60, 24);
        // The ampersand in "&Slow" marks the keyboard shortcut and is no part of the name: the
        // messages expected below list the choice as plain Slow.
        Mode = shell::MakeRadioGroup(this, "Mode", QRect(10, 50, 120, 80),
                                     {"&Slow", "Medium", "Fast"}, 1);
        StartLoop({60, shell::WaitEvents::None, shell::WaitEnd::AtLeast});
        // Ties positions to values: position p stands for p * 0.5, so 0 to 100 covers 0.0 to 50.0
        // and the start, 20, is written as 10.0. The setter stores the value in Value, and the
        // last function makes the text for GainBox, with one decimal.
        Controls().AddSlider("gain",
                             {Gain, [](int p) { return p * 0.5; }, [this](double v) { Value = v; },
                              GainBox, [](double v) { return QString::number(v, 'f', 1); }},
                             20);
        Controls().AddChoice("mode", &Mode, 1);
        // The toggle has no widget here; its state lives in ForceOn, which the two functions read
        // and write. Its positions are 0 for off and 1 for on.
        Controls().AddToggle(
            "force", [this] { return ForceOn; }, [this](bool on) { ForceOn = on; }, false);
        InstallTools({nullptr, Qt::TopRightCorner, "Trial", {}});
    }
    QSlider* Gain;
    QLineEdit* GainBox;
    shell::RadioGroup Mode;
    bool ForceOn = false;
    double Value = 0;

  protected:
    void FirstCallSetup() override {}
    void SimulationTick() override {}
};

// Lines 1 to 5 the set-up's own, 6 to 8 the controls, 9 `end`.
const std::string kGood =
    "corvale-setup = 1\nprogram = Trial\nseed = 7\nspeed = 1\npaused = no\n"
    "gain = 10.0\nmode = Medium\nforce = off\nend\n";

// Returns kGood with the first occurrence of `from` replaced. If kGood does not hold `from`, the
// test is marked as failed, since the case would otherwise run on the unedited good text. A
// newline in either string shifts the line numbers of all that follows, which the expected
// messages must take into account.
std::string Edited(const std::string& from, const std::string& to) {
    std::string text = kGood;
    const std::size_t at = text.find(from);
    if (at == std::string::npos)
        ADD_FAILURE() << "no \"" << from << "\" in the good set-up";
    else
        text.replace(at, from.size(), to);
    return text;
}

// The members' order matters: the fake loop scope is made before the window, whose constructor
// already starts the loop, and is destroyed after it. Each test gets a new window and a new empty
// folder.
struct SetupFilesFixture : ::testing::Test {
    testsupport::FakeLoopScope scope;
    TrialWindow window;
    QTemporaryDir folder;
    // Leaves the window at positions {73, 2, 1}, paused and at half speed, where kGood asks for
    // {20, 1, 0}, running at full speed. A file applied even in part would therefore show up in
    // ExpectUnchanged.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        window.show();
        QApplication::processEvents();
        testsupport::RunIdleCalls(window.Loop(), scope.clock, 1);
        // Every control away from its start, paused and slowed.
        window.Controls().MoveTo({73, 2, 1});
        window.TogglePause();
        window.Loop().SetSlowMotion(2);
    }
    // Each call overwrites the same file, so a path returned earlier now leads to the newest text.
    // The file is closed, and its buffer written out, when `file` goes out of scope, so a reader
    // that opens the returned path finds the whole text.
    QString Write(const std::string& text) {
        const QString path = folder.filePath("trial.corvale");
        QFile file(path);
        // EXPECT and not ASSERT, because GoogleTest's fatal checks return without a value and so
        // cannot stand in a function that returns a path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The length is passed explicitly because one of the cases holds zero bytes, at which a
        // plain C string would end.
        file.write(text.data(), qint64(text.size()));
        return path;
    }
    std::vector<int> Positions() const { return window.Controls().Positions(); }
    // The window as the tests leave it before each opening.
    void ExpectUnchanged() {
        // 73 is 36.5 on the gain, 2 is Fast and 1 is on. Change these together with the MoveTo in
        // SetUp.
        EXPECT_EQ(Positions(), (std::vector<int>{73, 2, 1}));
        EXPECT_TRUE(window.IsPaused());
        EXPECT_EQ(window.Loop().SlowMotion(), 2);
        EXPECT_EQ(window.Seed(), 7u);
    }
};

}  // namespace

TEST_F(SetupFilesFixture, EveryBadFileIsReportedWithItsLineAndChangesNothing) {
    // One byte over the limit, and plain text throughout, so that the size is what the message is
    // about.
    std::string tooLarge(shell::kSetupMaxBytes + 1, '#');
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"another program's", Edited("Trial", "Dravik"),
         "Line 2: this is a set-up of Dravik, not of Trial."},
        {"a newer format", Edited("setup = 1", "setup = 2"),
         "Line 1: the set-up has format version 2, and this program reads version 1. A newer "
         "Corvale wrote it."},
        {"an unknown control", Edited("end", "gains = 5\nend"),
         "Line 9: Trial has no control \"gains\"."},
        {"a control left out", Edited("mode = Medium\n", ""),
         "Line 8: the set-up ends without a value for the control \"mode\"."},
        {"a set-up key left out", Edited("seed = 7\n", ""),
         "Line 8: the set-up ends without giving \"seed\"."},
        {"above the range", Edited("10.0", "60"),
         "Line 6: 60 is outside the range of \"gain\", 0.0 to 50.0."},
        {"below the range", Edited("10.0", "-0.3"),
         "Line 6: -0.3 is outside the range of \"gain\", 0.0 to 50.0."},
        {"far outside", Edited("10.0", "1e300"),
         "Line 6: 1e300 is outside the range of \"gain\", 0.0 to 50.0."},
        {"a decimal comma", Edited("10.0", "2,5"),
         "Line 6: \"gain\" must be a number (with a point), not \"2,5\"."},
        {"nan", Edited("10.0", "nan"),
         "Line 6: \"gain\" must be a number (with a point), not \"nan\"."},
        {"inf", Edited("10.0", "inf"),
         "Line 6: \"gain\" must be a number (with a point), not \"inf\"."},
        {"-infinity", Edited("10.0", "-infinity"),
         "Line 6: \"gain\" must be a number (with a point), not \"-infinity\"."},
        {"two points", Edited("10.0", "2.5.1"),
         "Line 6: \"gain\" must be a number (with a point), not \"2.5.1\"."},
        {"two signs", Edited("10.0", "+-2.5"),
         "Line 6: \"gain\" must be a number (with a point), not \"+-2.5\"."},
        {"hexadecimal", Edited("10.0", "0x10"),
         "Line 6: \"gain\" must be a number (with a point), not \"0x10\"."},
        {"a unit", Edited("10.0", "10 V"),
         "Line 6: \"gain\" must be a number (with a point), not \"10 V\"."},
        {"a choice in small letters", Edited("Medium", "medium"),
         "Line 7: \"mode\" must be one of Slow, Medium, Fast, not \"medium\"."},
        {"a choice by number", Edited("Medium", "1"),
         "Line 7: \"mode\" must be one of Slow, Medium, Fast, not \"1\"."},
        {"a toggle as yes", Edited("force = off", "force = yes"),
         "Line 8: \"force\" must be one of off, on, not \"yes\"."},
        {"cut short", Edited("end\n", ""),
         "The file stops at line 8 without its \"end\" line: it was cut short."},
        {"empty", "", "The file is empty."},
        {"binary garbage", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
         "Line 1 is not text: the file holds bytes no set-up has."},
        {"a malformed speed", Edited("speed = 1", "speed = 0.5"),
         "Line 4: the speed must be 1, 1/2, 1/4 or 1/10, not \"0.5\"."},
        {"too large", tooLarge, "The file is larger than 64 kB; a set-up is a few hundred bytes."},
    };
    // All cases share one window, and the state is checked after each of them, so a change is
    // reported under the case that made it and not at the end of the run.
    for (const Case& c : cases) {
        // Adds the case's name to every failure in this pass; the checks sit on the same source
        // lines for all cases and could not be told apart without it.
        SCOPED_TRACE(c.what);
        const shell::SetupOpening opening = shell::ReadSetupFile(window, Write(c.text));
        EXPECT_FALSE(opening.Read);
        EXPECT_TRUE(opening.Positions.empty());
        EXPECT_EQ(opening.Problem.toStdString(), c.message);
        ExpectUnchanged();
    }

    // Files that are no set-up at all: a folder, and a name that is not there.
    const shell::SetupOpening ofFolder = shell::ReadSetupFile(window, folder.path());
    EXPECT_FALSE(ofFolder.Read);
    EXPECT_EQ(ofFolder.Problem.toStdString(), "It is a folder, not a set-up file.");
    const shell::SetupOpening ofNothing =
        shell::ReadSetupFile(window, folder.filePath("missing.corvale"));
    EXPECT_FALSE(ofNothing.Read);
    // Only the beginning is compared, since the rest is the system's own wording.
    EXPECT_TRUE(ofNothing.Problem.startsWith("It cannot be read: "))
        << ofNothing.Problem.toStdString();
    ExpectUnchanged();
}

TEST_F(SetupFilesFixture, AFileThisUserMayNotReadIsReported) {
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, which reads a file of mode 000 all the same";
    const QString locked = Write(kGood);
    // An empty set of permissions takes away the owner's right to read as well. The temporary
    // folder can still be removed afterwards, because deleting a file needs rights to its folder
    // and not to the file.
    ASSERT_TRUE(QFile::setPermissions(locked, {}));
    const shell::SetupOpening opening = shell::ReadSetupFile(window, locked);
    EXPECT_FALSE(opening.Read);
    // (The reason after the colon is the system's, in the user's language.)
    EXPECT_TRUE(opening.Problem.startsWith("It cannot be read: ")) << opening.Problem.toStdString();
    ExpectUnchanged();
}

TEST_F(SetupFilesFixture, OpeningABadFileLeavesTheWindowAndSaysWhichLine) {
    // The call returns while its message is still on the screen, which is why the box can be
    // looked up and examined afterwards.
    EXPECT_FALSE(window.Tools()->OpenSetupFrom(Write(Edited("10.0", "2,5"))));
    ExpectUnchanged();
    auto* box = window.findChild<QMessageBox*>("SetupFailure");
    // Fatal, because the lines below use the pointer.
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->text().contains("trial.corvale")) << box->text().toStdString();
    EXPECT_TRUE(box->informativeText().startsWith("Line 6: "))
        << box->informativeText().toStdString();
    // The first message is closed, and its events dealt with, before the second file is opened in
    // the same window.
    box->close();
    QApplication::processEvents();

    // A sound file sets every control, the seed, the pause and the speed.
    ASSERT_TRUE(window.Tools()->OpenSetupFrom(
        Write(Edited("seed = 7\nspeed = 1", "seed = 99\nspeed = 1/10"))));
    // 10.0 is position 20 in half units, Medium is the second choice and so 1, and off is 0.
    EXPECT_EQ(Positions(), (std::vector<int>{20, 1, 0}));
    EXPECT_FALSE(window.IsPaused());
    // The file gives the speed as a fraction, the loop holds its divisor: 1/10 becomes 10.
    EXPECT_EQ(window.Loop().SlowMotion(), 10);
    EXPECT_EQ(window.Seed(), 99u);
    // Value and the box's text are set by the slider's own functions, so these two checks show
    // that the new position went through to the program and was not merely stored.
    EXPECT_EQ(window.Value, 10.0);
    EXPECT_EQ(window.GainBox->text(), "10.0");
}

// Whatever the controls show, the window's own set-up opens to exactly it,
// and a number between two positions takes the nearest.
TEST_F(SetupFilesFixture, EveryPositionWrittenReadsBackToItself) {
    // Tries all 303 pairs of gain and mode. The toggle follows the gain, on for odd positions,
    // which covers both its states without doubling the number of files.
    for (int gain = 0; gain <= 100; ++gain) {
        for (int mode = 0; mode < 3; ++mode) {
            window.Controls().MoveTo({gain, mode, gain % 2});
            const QByteArray bytes = shell::SetupBytes(window);
            const shell::SetupOpening opening =
                shell::ReadSetupFile(window, Write(bytes.toStdString()));
            ASSERT_TRUE(opening.Read) << opening.Problem.toStdString();
            // Fatal, so that a fault in the format stops at the first position it spoils and does
            // not repeat for hundreds more.
            ASSERT_EQ(opening.Positions, (std::vector<int>{gain, mode, gain % 2}))
                << bytes.toStdString();
        }
    }
    // The loops end at gain 100, mode 2 and force 0, hence 50.0, Fast and off. The half speed and
    // the pause come from SetUp. The controls stand in the order in which TrialWindow added them.
    EXPECT_EQ(shell::SetupBytes(window).toStdString(),
              "# Corvale set-up: open it with its program, or with \"corvale FILE\".\n"
              "corvale-setup = 1\nprogram = Trial\nseed = 7\nspeed = 1/2\npaused = yes\n"
              "gain = 50.0\nmode = Fast\nforce = off\nend\n");

    struct Near {
        const char* value;
        int position;
    };
    // Positions are half a unit apart, so 10.2 is 20.4 steps and takes 20, while 10.3 is 20.6
    // steps and takes 21. Past the ends, -0.2 and 50.2 are less than 0.25 away and count as the
    // end itself. A plus sign, an exponent and a negative zero are all read as numbers.
    for (const Near& n : {Near{"10.2", 20}, Near{"10.3", 21}, Near{"+10", 20}, Near{"-0.2", 0},
                          Near{"50.2", 100}, Near{"1e1", 20}, Near{"-0", 0}}) {
        const shell::SetupOpening opening =
            shell::ReadSetupFile(window, Write(Edited("10.0", n.value)));
        // Fatal, because a refused file leaves Positions empty and front() must not be called on
        // an empty vector.
        ASSERT_TRUE(opening.Read) << n.value << ": " << opening.Problem.toStdString();
        EXPECT_EQ(opening.Positions.front(), n.position) << n.value;
    }
}

// A row whose steps grow (a square law): a value past either end by less
// than half the step at that end is that end; by more, outside the range.
TEST(ControlTableRange, HalfTheStepAtEachEndIsTheLastPosition) {
    shell::ControlTable table;
    int position = 0;
    shell::ControlRow row;
    row.Key = "square";
    // Positions 0 to 10 read 0, 1, 4 and so on up to 81 and 100. The first step is 1 and the last
    // is 19, so the limits are -0.5 below and 109.5 above.
    row.Max = 10;
    row.Position = [&] { return position; };
    row.MoveTo = [&](int p) { position = p; };
    row.Text = [](int p) { return std::to_string(p * p); };
    table.Add(row);
    struct Case {
        const char* value;
        int position;  // -1: outside the range
    };
    // 109 is 9 past the end, within the half step of 9.5, and 109.6 is beyond it; -0.4 and -0.6
    // lie on either side of -0.5. Between positions the nearest value counts: 90 is 9 from 81 but
    // 10 from 100, so it takes position 9.
    for (const Case& c : {Case{"109", 10}, Case{"109.6", -1}, Case{"-0.4", 0}, Case{"-0.6", -1},
                          Case{"90", 9}, Case{"0.4", 0}}) {
        shell::Setup setup;
        // The set-up is built by hand, without a file or its text, so that PositionsFor is tested
        // on its own.
        setup.Controls = {{"square", c.value, 3}};
        setup.EndLine = 4;
        // A new fault for each case, so that none is left over from the case before.
        shell::ControlFault fault;
        const std::vector<int> positions = table.PositionsFor(setup, fault);
        if (c.position < 0) {
            EXPECT_EQ(fault.Problem, shell::ControlProblem::OutOfRange) << c.value;
            // The range is told in the row's own texts for its two ends, 0 and 100, and not in
            // positions.
            EXPECT_EQ(fault.Allowed, "0 to 100") << c.value;
        } else {
            EXPECT_EQ(positions, std::vector<int>{c.position}) << c.value;
        }
    }
}

// A choice a set-up names by its English captions is read and written alike
// whatever language its radio buttons speak.
TEST(ControlTableChoice, NamedByItsEnglishCaptionsInEveryLanguage) {
    QWidget parent;
    shell::RadioGroup speed = shell::MakeRadioGroup(&parent, "Geschwindigkeit", {0, 0, 100, 60},
                                                    {"Schnell", "Langsam"}, 0);
    shell::ControlTable table;
    // The names go by index: Fast stands for the button Schnell and Slow for Langsam. They must be
    // given in the order of the buttons.
    table.AddChoice("speed-choice", &speed, 0, {"Fast", "Slow"});
    speed.SetItemIndex(1);
    EXPECT_EQ(table.Values(), (std::vector<shell::SetupEntry>{{"speed-choice", "Slow", 0}}));
    shell::Setup setup;
    setup.Controls = {{"speed-choice", "Fast", 3}};
    setup.EndLine = 4;
    shell::ControlFault fault;
    // The group still shows its second button, so the 0 comes from the name in the set-up and not
    // from what is selected.
    EXPECT_EQ(table.PositionsFor(setup, fault), std::vector<int>{0});
    setup.Controls = {{"speed-choice", "Schnell", 3}};
    table.PositionsFor(setup, fault);
    EXPECT_NE(fault.Problem, shell::ControlProblem::None) << "a caption is not a set-up's name";
}
