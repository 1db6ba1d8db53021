// A set-up of Ardenwick saved and opened again: every control of the table
// (the Control Pad and the model window's gain, reference and choice) set
// away from its start, saved, and opened in a fresh window started from
// another seed gives the same controls and, tick for tick, the same model
// as the first window after the same fresh start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <random>
#include <vector>

#include "MainForm.h"
#include "SetupFiles.h"
#include "TestSupport.h"

using namespace ardenwick;

namespace {

struct ArdenwickSetup : ::testing::Test {
    testsupport::FakeLoopScope scope;

    // A window as the program opens it (a seed of the clock), shown and past its first call.
    std::unique_ptr<TMainForm> Opened() {
        auto form = std::make_unique<TMainForm>();
        form->showMaximized();
        QApplication::processEvents();
        Calls(*form, 1);
        return form;
    }
    void Calls(TMainForm& form, int count) {
        testsupport::RunIdleCalls(form.Loop(), scope.clock, count);
    }
};

// A seeded position away from the start for every row: a random one for a
// number, another item for a choice, the other state for a toggle.
std::vector<int> AwayFromStart(const TMainForm& form, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<int> positions;
    for (const shell::ControlRow& row : form.Controls().Rows()) {
        int position = row.Start;
        while (position == row.Start)
            position = std::uniform_int_distribution<int>(row.Min, row.Max)(random);
        positions.push_back(position);
    }
    return positions;
}

TEST_F(ArdenwickSetup, RoundTripGivesTheSameControlsAndModelTickForTick) {
    auto original = Opened();
    std::vector<std::string> keys;
    for (const shell::ControlRow& row : original->Controls().Rows()) keys.push_back(row.Key);
    EXPECT_EQ(keys, (std::vector<std::string>{"control-pad", "fit-gain", "fit-reference",
                                              "fit-characteristic"}));
    const std::vector<int> chosen = AwayFromStart(*original, 2027);
    original->Controls().MoveTo(chosen);
    Calls(*original, 45);
    ASSERT_EQ(original->Controls().Positions(), chosen);

    QTemporaryDir folder;
    const QString path = folder.filePath("lecture.corvale");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(shell::SetupBytes(*original));
    file.close();

    auto opened = Opened();
    ASSERT_NE(opened->Seed(), original->Seed());
    const shell::SetupOpening reading = shell::ReadSetupFile(*opened, path);
    ASSERT_TRUE(reading.Read) << reading.Problem.toStdString();
    opened->ApplySetup(*reading.Read, reading.Positions);
    // The first window after the same fresh start.
    original->ApplySetup(*reading.Read, reading.Positions);
    EXPECT_EQ(opened->Seed(), original->Seed());
    EXPECT_EQ(opened->Controls().Positions(), chosen);
    EXPECT_EQ(original->Controls().Positions(), chosen);

    for (int tick = 0; tick < 600; ++tick) {
        Calls(*original, 1);
        Calls(*opened, 1);
        ASSERT_EQ(opened->ModelDifference(*original), "") << "tick " << tick;
        ASSERT_EQ(opened->Controls().Positions(), original->Controls().Positions())
            << "tick " << tick;
    }
    // The set-up reached the model: the Pad, and the gain the model window asked for.
    EXPECT_EQ(opened->Run->MouseValue, chosen[0]);
    EXPECT_EQ(opened->Run->Params.ModelGain, GainFromUpDown(chosen[1]));
    EXPECT_EQ(opened->Run->ChosenCharacteristic, chosen[3] - 1);
}

}  // namespace
