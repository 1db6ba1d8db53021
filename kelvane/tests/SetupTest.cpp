// Kelvane's set-ups: every control set away from its start and saved; a fresh
// window opened from the file and the first window after the same fresh start
// show the same controls and, tick for tick, compute the same model and draw
// the same pictures.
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
#include "Widgets.h"

using kelvane::TMainForm;

namespace {

class KelvaneSetup : public ::testing::Test {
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

TEST_F(KelvaneSetup, SavedAndOpenedGivesTheSameControlsModelAndPicturesTickForTick) {
    auto original = Started();
    const std::vector<shell::ControlRow>& rows = original->Controls().Rows();
    // Speed, pattern, three references, three rotations, size, determinant
    // range, weights shown, mode.
    ASSERT_EQ(rows.size(), 12u);
    // A random position for a number, another item for a choice.
    std::mt19937 random(2027);
    std::vector<int> chosen;
    for (const shell::ControlRow& row : rows) {
        int position = row.Start;
        while (position == row.Start)
            position = std::uniform_int_distribution<int>(row.Min, row.Max)(random);
        chosen.push_back(position);
    }
    original->Controls().MoveTo(chosen);
    original->WeightsBtn->click();  // state a fresh start from the file does not have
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
    EXPECT_TRUE(opened->ThreeDPaintBox->Picture == original->ThreeDPaintBox->Picture);
    EXPECT_TRUE(opened->ThreeD.Picture == original->ThreeD.Picture);
    EXPECT_TRUE(opened->Weights.Picture == original->Weights.Picture);
    EXPECT_TRUE(opened->Errors.Picture == original->Errors.Picture);
    // Both ran from the set-up's start: the first weights of its seed, its controls.
    kelvane::ReorgModel alone = kelvane::Start(opening.Read->Seed);
    const kelvane::Inputs in = opened->Mailbox.Pending();
    for (int tick = 1; tick <= 600; ++tick) kelvane::Tick(alone, in);
    EXPECT_EQ(shell::FirstDifference(opened->Model, alone), "");
    EXPECT_GE(alone.Iterations, 1);
}
