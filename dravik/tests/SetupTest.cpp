// Dravik's set-up: every control of the table set away from its start,
// saved, and opened in a fresh window gives the same controls, the same model
// tick for tick and the same pictures as the first window after the same
// fresh start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <vector>

#include "MainForm.h"
#include "SetupFiles.h"
#include "TestSupport.h"

using dravik::TMainForm;

namespace {

// A seeded random position for a number, the other state for a switch.
std::vector<int> AwayFromStart(const TMainForm& form, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<int> positions;
    for (const shell::ControlRow& row : form.Controls().Rows()) {
        int position = row.Start;
        if (!row.Numeric)
            position = row.Start == row.Max ? row.Min : row.Start + 1;
        else
            while (position == row.Start)
                position = std::uniform_int_distribution<int>(row.Min, row.Max)(random);
        positions.push_back(position);
    }
    return positions;
}

struct DravikSetup : ::testing::Test {
    testsupport::FakeLoopScope scope;
    TMainForm original, opened;

    void SetUp() override {
        for (TMainForm* form : {&original, &opened}) {
            form->showMaximized();
            QApplication::processEvents();
            Calls(*form, 1);  // the first call: layout, no step
        }
    }
    void Calls(TMainForm& form, int count) {
        testsupport::RunIdleCalls(form.Loop(), scope.clock, count);
    }
    // Reads the set-up at `path` as `form`'s and applies it.
    void Open(TMainForm& form, const QString& path) {
        const shell::SetupOpening opening = shell::ReadSetupFile(form, path);
        ASSERT_TRUE(opening.Read) << opening.Problem.toStdString();
        form.ApplySetup(*opening.Read, opening.Positions);
    }
};

TEST_F(DravikSetup, RoundTripGivesTheSameControlsModelAndPictures) {
    const std::vector<std::string> keys = {"reference", "impulse-length", "control", "force"};
    std::vector<std::string> tableKeys;
    for (const shell::ControlRow& row : original.Controls().Rows()) tableKeys.push_back(row.Key);
    ASSERT_EQ(tableKeys, keys);

    const std::vector<int> chosen = AwayFromStart(original, 2027);
    original.Controls().MoveTo(chosen);
    original.ImpulseBtn->click();  // state the set-up does not hold: gone after it
    Calls(original, 450);
    ASSERT_EQ(original.Controls().Positions(), chosen);

    QTemporaryDir folder;
    const QString path = folder.filePath("lecture.corvale");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(shell::SetupBytes(original));
    file.close();

    Open(opened, path);
    Open(original, path);
    EXPECT_EQ(opened.Controls().Positions(), chosen);
    EXPECT_EQ(original.Controls().Positions(), chosen);
    for (int tick = 0; tick < 600; ++tick) {
        Calls(original, 1);
        Calls(opened, 1);
        ASSERT_EQ(opened.ModelDifference(original), "") << "tick " << tick;
        ASSERT_EQ(opened.Controls().Positions(), original.Controls().Positions())
            << "tick " << tick;
    }
    EXPECT_EQ(opened.Model.MouseRefX, chosen[0]);
    EXPECT_EQ(opened.Model.ImpulseLength, chosen[1]);
    EXPECT_EQ(opened.ControlTogBtn->text(), original.ControlTogBtn->text());
    EXPECT_EQ(opened.ForceTogBtn->text(), original.ForceTogBtn->text());
    EXPECT_EQ(opened.Pictures.DisplayBitmap, original.Pictures.DisplayBitmap);
    EXPECT_EQ(opened.Pictures.GraphBitmap, original.Pictures.GraphBitmap);
}

}  // namespace
