// Galdony's set-ups: every slider set away from its start and saved; a fresh
// window opened from the file and the first window after the same fresh start
// show the same sliders and, tick for tick, compute the same systems.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <random>

#include "FirstDifference.h"
#include "MainForm.h"
#include "SetupFiles.h"
#include "TestSupport.h"

using galdony::TMainForm;

namespace {

class GaldonySetup : public ::testing::Test {
  protected:
    std::unique_ptr<TMainForm> Started() {
        auto w = std::make_unique<TMainForm>();
        w->showMaximized();
        QApplication::processEvents();
        Idle(*w, 1);
        return w;
    }
    void Idle(TMainForm& w, int calls) { testsupport::RunIdleCalls(w.Loop(), scope.clock, calls); }

    testsupport::FakeLoopScope scope;
};

}  // namespace

TEST_F(GaldonySetup, SavedAndOpenedGivesTheSameSlidersAndSystemsTickForTick) {
    auto original = Started();
    const std::vector<shell::ControlRow>& rows = original->Controls().Rows();
    ASSERT_EQ(rows.size(), 6u);  // three references, three disturbances
    // Every slider is numeric: a random position away from its start.
    std::mt19937 random(2027);
    std::vector<int> chosen;
    for (const shell::ControlRow& row : rows) {
        ASSERT_TRUE(row.Numeric) << row.Key;
        int position = row.Start;
        while (position == row.Start)
            position = std::uniform_int_distribution<int>(row.Min, row.Max)(random);
        chosen.push_back(position);
    }
    original->Controls().MoveTo(chosen);
    original->NewWeightsBtn->click();  // state a fresh start from the file does not have
    Idle(*original, 45);
    ASSERT_EQ(original->Controls().Positions(), chosen);

    QTemporaryDir folder;
    const QString path = folder.filePath("lecture.corvale");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(shell::SetupBytes(*original));
    }
    const shell::SetupOpening opening = shell::ReadSetupFile(*original, path);
    ASSERT_TRUE(opening.Read) << opening.Problem.toStdString();
    EXPECT_EQ(opening.Positions, chosen);
    EXPECT_EQ(opening.Read->Seed, original->Seed());

    auto opened = Started();
    opened->ApplySetup(*opening.Read, opening.Positions);
    original->ApplySetup(*opening.Read, opening.Positions);
    EXPECT_EQ(opened->Controls().Positions(), chosen);
    EXPECT_EQ(opened->Seed(), original->Seed());
    for (int tick = 1; tick <= 600; ++tick) {
        Idle(*original, 1);
        Idle(*opened, 1);
        ASSERT_EQ(opened->Controls().Positions(), original->Controls().Positions())
            << "tick " << tick;
        ASSERT_EQ(opened->ModelDifference(*original), "") << "tick " << tick;
    }
    // Both ran from the set-up's start: the first weights of its seed, its sliders.
    galdony::ThreeSystems alone = galdony::Start(opening.Read->Seed);
    const galdony::Inputs in = opened->Mailbox.Pending();
    for (int tick = 1; tick <= 600; ++tick) galdony::Tick(alone, in);
    EXPECT_EQ(opened->ModelDifference(*original), "");
    EXPECT_EQ(shell::FirstDifference(opened->Model, alone), "");
    EXPECT_NE(opened->Model.Systems[1].Qo, 0.0);
}
