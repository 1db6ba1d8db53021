// Set-ups in every program: every control set away from its start, saved,
// and opened in a fresh window gives the same controls and, tick for tick, the
// same model as the first window after the same fresh start; a bad file
// changes nothing in the running program.
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include "LectureTools.h"
#include "ProgramTestSupport.h"
#include "SetupFiles.h"

namespace programtest {

using SetupOf = EveryProgram;

TEST_P(SetupOf, RoundTripGivesTheSameControlsAndModel) {
    auto original = Started();
    ASSERT_FALSE(original->Controls().Rows().empty());
    original->Controls().MoveTo(PositionsAwayFromStart(*original, 2027));
    original->Tools()->SetSlowMotion(4);
    Calls(*original, 45);
    const std::vector<int> chosen = original->Controls().Positions();

    QTemporaryDir folder;
    const QString path = folder.filePath("lecture.corvale");
    ASSERT_TRUE(original->Tools()->SaveSetupTo(path));
    auto opened = Started();
    ASSERT_TRUE(opened->Tools()->OpenSetupFrom(path));
    // The first window after the same fresh start: its own set-up opened again.
    ASSERT_TRUE(original->Tools()->OpenSetupFrom(path));
    EXPECT_EQ(opened->Controls().Positions(), chosen);
    EXPECT_EQ(original->Controls().Positions(), chosen);
    EXPECT_EQ(opened->Loop().SlowMotion(), 4);
    EXPECT_EQ(opened->Seed(), original->Seed());
    EXPECT_EQ(shell::SetupBytes(*opened), shell::SetupBytes(*original));

    for (int tick = 0; tick < 600; ++tick) {
        Calls(*original, 1);
        Calls(*opened, 1);
        ASSERT_EQ(opened->ModelDifference(*original), "") << "tick " << tick;
        ASSERT_EQ(opened->Controls().Positions(), original->Controls().Positions())
            << "tick " << tick;
    }
}

// What a set-up's own words say is kept: paused, the speed and the seed.
TEST_P(SetupOf, PauseSpeedAndSeedComeFromTheFile) {
    auto window = Started();
    shell::Setup setup = window->CurrentSetup();
    setup.Paused = true;
    setup.SlowMotion = 10;
    setup.Seed = 4242;
    ASSERT_TRUE(OpenSetupText(*window, shell::WriteSetup(setup)));
    for (int call = 0; call < 600 && !window->IsPaused(); ++call) Calls(*window, 1);
    EXPECT_TRUE(window->IsPaused());
    EXPECT_EQ(window->Loop().SlowMotion(), 10);
    EXPECT_EQ(window->Seed(), 4242u);
    EXPECT_EQ(window->CurrentSetup().Controls, setup.Controls);
}

// A bad file leaves the controls, the pause, the speed and the model as they
// were, and the message names the line at fault.
TEST_P(SetupOf, BadFileChangesNothing) {
    auto [window, twin] = Twins();
    window->Controls().MoveTo(PositionsAwayFromStart(*window, 5));
    twin->Controls().MoveTo(PositionsAwayFromStart(*twin, 5));
    Calls(*window, 30);
    Calls(*twin, 30);
    const std::string good = shell::WriteSetup(window->CurrentSetup());
    const shell::ControlRow& first = window->Controls().Rows().front();
    const std::string firstLine = first.Key + " = " + first.Text(first.Position());

    struct Case {
        const char* what;
        std::string text;
        const char* line;  // what the message must name
    };
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    const Case cases[] = {
        {"another program", replaced("program = ", "program = Elsewhere"), "Line 3"},
        {"an unknown control", replaced("\nend\n", "\nno-such-control = 1\nend\n"),
         "no-such-control"},
        {"a control left out", replaced(firstLine + "\n", ""), first.Key.c_str()},
        {"a value no control takes", replaced(firstLine, first.Key + " = 1e300"),
         first.Key.c_str()},
        {"cut short", good.substr(0, good.size() - 4), "end"},
    };
    const std::vector<int> before = window->Controls().Positions();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(OpenSetupText(*window, c.text));
        auto* box = window->findChild<QMessageBox*>("SetupFailure");
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->informativeText().contains(c.line))
            << box->informativeText().toStdString();
        CloseMessageBoxes();
        EXPECT_EQ(window->Controls().Positions(), before);
        EXPECT_FALSE(window->IsPaused());
        EXPECT_EQ(window->Loop().SlowMotion(), 1);
    }
    Calls(*window, 60);
    Calls(*twin, 60);
    EXPECT_EQ(window->ModelDifference(*twin), "");
}

INSTANTIATE_TEST_SUITE_P(Programs, SetupOf, ::testing::ValuesIn(ProgramWindows), ProgramName);

}  // namespace programtest
