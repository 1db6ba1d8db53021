// A set-up of the Fenwold window: every control away from its start, saved,
// and opened in a fresh window gives the controls and, tick for tick, the
// model of the first window after the same fresh start.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <random>
#include <vector>

#include "MainForm.h"
#include "SetupFiles.h"
#include "TestSupport.h"
#include "Widgets.h"

namespace fenwold {
namespace {

// A position other than the start for every row, drawn from `seed`.
std::vector<int> AwayFromStart(const TMainForm& form, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<int> positions;
    for (const shell::ControlRow& row : form.Controls().Rows()) {
        std::uniform_int_distribution<int> pick(row.Min, row.Max - 1);
        const int position = pick(random);
        positions.push_back(position >= row.Start ? position + 1 : position);
    }
    return positions;
}

struct FenwoldSetup : ::testing::Test {
    testsupport::FakeLoopScope scope;

    std::unique_ptr<TMainForm> Started() {
        auto form = std::make_unique<TMainForm>();
        form->showMaximized();
        Idle(*form, 1);
        return form;
    }
    void Idle(TMainForm& form, int calls) {
        testsupport::RunIdleCalls(form.Loop(), scope.clock, calls);
    }
};

TEST_F(FenwoldSetup, RoundTripGivesTheSameControlsAndModelTickForTick) {
    const std::unique_ptr<TMainForm> original = Started();
    ASSERT_EQ(original->Controls().Rows().size(), 6u);  // the six sliders
    const std::vector<int> chosen = AwayFromStart(*original, 2027);
    original->Controls().MoveTo(chosen);
    ASSERT_EQ(original->Controls().Positions(), chosen);
    Idle(*original, 5);
    // A measurement the set-up's fresh start must forget.
    original->BodeUpDateBtn->click();
    Idle(*original, 2);
    ASSERT_TRUE(original->Model().BodeMeasured);

    QTemporaryDir folder;
    const QString path = folder.filePath("fenwold.corvale");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(shell::SetupBytes(*original));
    file.close();

    const std::unique_ptr<TMainForm> opened = Started();
    const shell::SetupOpening opening = shell::ReadSetupFile(*opened, path);
    ASSERT_TRUE(opening.Read.has_value()) << opening.Problem.toStdString();
    opened->ApplySetup(*opening.Read, opening.Positions);
    original->ApplySetup(*opening.Read, opening.Positions);
    EXPECT_EQ(opened->Controls().Positions(), chosen);
    EXPECT_EQ(original->Controls().Positions(), chosen);

    for (int tick = 0; tick < 600; ++tick) {
        Idle(*original, 1);
        Idle(*opened, 1);
        ASSERT_EQ(opened->Controls().Positions(), original->Controls().Positions())
            << "tick " << tick;
        ASSERT_EQ(opened->ModelDifference(*original), "") << "tick " << tick;
    }
    EXPECT_FALSE(original->Model().BodeMeasured);
    EXPECT_EQ(original->Model().Run.size(), size_t(original->Model().PlotColumns));
    // The pictures of the same start: the same run, the Bode plots bare axes.
    EXPECT_TRUE(opened->TimePlotPaint->Picture == original->TimePlotPaint->Picture);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(opened->BodePaint[k]->Picture == original->BodePaint[k]->Picture) << k;
}

}  // namespace
}  // namespace fenwold
