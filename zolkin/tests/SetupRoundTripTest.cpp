// A set-up of Zolkin's window: every control moved away from its start,
// saved, and opened in a fresh window gives the same controls and, tick for
// tick, the same model as the first window after the same fresh start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <vector>

#include "MainForm.h"
#include "SetupFiles.h"
#include "TestSupport.h"

using zolkin::TMainForm;

namespace {

class ZolkinSetup : public ::testing::Test {
  protected:
    void SetUp() override {
        scope.pump.OnProcess = [] { QApplication::processEvents(); };
    }
    std::unique_ptr<TMainForm> Started() {
        auto w = std::make_unique<TMainForm>();
        w->show();
        QApplication::processEvents();
        Idle(*w, 1);
        return w;
    }
    void Idle(TMainForm& w, int calls) {
        testsupport::RunIdleCalls(w.Loop(), scope.clock, calls);
        QApplication::processEvents();
    }

    testsupport::FakeLoopScope scope;
};

// A seeded random position other than the start for every control (all of
// Zolkin's are numbers).
std::vector<int> AwayFromStart(const TMainForm& w, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<int> positions;
    for (const shell::ControlRow& row : w.Controls().Rows()) {
        EXPECT_TRUE(row.Numeric) << row.Key;
        int position = row.Start;
        while (position == row.Start)
            position = std::uniform_int_distribution<int>(row.Min, row.Max)(random);
        positions.push_back(position);
    }
    return positions;
}

}  // namespace

TEST_F(ZolkinSetup, RoundTripGivesTheSameControlsAndModelForSixHundredTicks) {
    auto original = Started();
    const std::vector<int> chosen = AwayFromStart(*original, 2027);
    original->Controls().MoveTo(chosen);
    Idle(*original, 45);
    ASSERT_EQ(original->Controls().Positions(), chosen);

    QTemporaryDir folder;
    const QString path = folder.filePath("zolkin.corvale");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(shell::SetupBytes(*original));
    file.close();

    auto opened = Started();
    const shell::SetupOpening opening = shell::ReadSetupFile(*opened, path);
    ASSERT_TRUE(opening.Read) << opening.Problem.toStdString();
    opened->ApplySetup(*opening.Read, opening.Positions);
    // The first window after the same fresh start.
    original->ApplySetup(*opening.Read, opening.Positions);
    EXPECT_EQ(opened->Controls().Positions(), chosen)
        << "every value read back to its own position";
    EXPECT_EQ(original->Controls().Positions(), chosen);

    for (int tick = 1; tick <= 600; ++tick) {
        Idle(*original, 1);
        Idle(*opened, 1);
        ASSERT_EQ(opened->ModelDifference(*original), "") << "tick " << tick;
        ASSERT_EQ(opened->Controls().Positions(), original->Controls().Positions())
            << "tick " << tick;
    }
    EXPECT_EQ(original->Model.Steps, 600);
    EXPECT_EQ(original->Model.Arm.TargetX, chosen[0]);
}
