// What Morrowfen's window shows of the lecture tools, through the real idle
// loop and the fake counter: its own pause on the P key, a single step drawn,
// the reset of its own buttons and panels, the export of the strip chart's
// history and where the state mark sits (what every program does with the
// tools is tested in tests/programs).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <memory>
#include <string>

#include "Csv.h"
#include "FirstDifference.h"
#include "LectureTools.h"
#include "MainForm.h"
#include "NumberFormat.h"
#include "TestSupport.h"
#include "Widgets.h"

using morrowfen::SingleLoop;
using morrowfen::TMainForm;
using shell::FirstDifference;
using testsupport::FakeLoopScope;
using testsupport::RunIdleCalls;

namespace {

struct MorrowfenTools : ::testing::Test {
    FakeLoopScope scope;
    std::unique_ptr<TMainForm> form = Started();

    std::unique_ptr<TMainForm> Started() {
        auto window = std::make_unique<TMainForm>();
        window->showMaximized();
        QApplication::processEvents();
        RunIdleCalls(window->Loop(), scope.clock, 1);  // the first call: setup, no step
        return window;
    }
    void Steps(int n) { RunIdleCalls(form->Loop(), scope.clock, n); }
    QAction* ActionOnKey(Qt::Key key) {
        for (QAction* action : form->Tools()->Actions())
            if (action->shortcuts().contains(QKeySequence(key))) return action;
        return nullptr;
    }
    // Asks for the pause and runs to the tick mark where it begins.
    void PauseAtTheNextMark() {
        form->Tools()->TogglePause();
        for (int i = 0; i < SingleLoop::kTickMarkEvery && !form->Model.Paused; ++i) Steps(1);
        ASSERT_TRUE(form->Model.Paused);
    }
};

// What a user sees of every control and panel, in the order they were made:
// positions, texts, checks, and where each is shown (captions, the focus
// frame and the screen reader's alerts left out).
std::vector<std::string> ControlsState(QWidget& window) {
    std::vector<std::string> state;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->inherits("QLabel") || w->inherits("QFocusFrame") || w->inherits("QMenu")) continue;
        QString line = QString("%1 %2 %3")
                           .arg(w->metaObject()->className())
                           .arg(w->isVisibleTo(&window))
                           .arg(QString("%1,%2 %3x%4")
                                    .arg(w->x())
                                    .arg(w->y())
                                    .arg(w->width())
                                    .arg(w->height()));
        if (auto* s = qobject_cast<QSlider*>(w))
            line += QString(" at %1, says %2").arg(s->value()).arg(s->accessibleDescription());
        if (auto* e = qobject_cast<QLineEdit*>(w)) line += " shows " + e->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            line += QString(" '%1' %2").arg(b->text()).arg(b->isChecked());
        if (auto* l = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < l->count(); ++i)
                line += QString(" %1").arg(l->item(i)->checkState());
        state.push_back(line.toStdString());
    }
    return state;
}

}  // namespace

// P is the Pause button: a request the button's caption shows at once, a
// pause only from the next tick mark (only then the mark says so), and a
// resume.
TEST_F(MorrowfenTools, PKeyActsAsThePauseButton) {
    QAction* pause = ActionOnKey(Qt::Key_P);
    ASSERT_NE(pause, nullptr);
    Steps(10);
    pause->trigger();
    form->TakeInputsNow();
    EXPECT_TRUE(form->Model.PauseRequested);
    EXPECT_EQ(form->PauseButton->text(), "Resume");
    EXPECT_EQ(form->Tools()->MarkText(), "");
    Steps(49);
    EXPECT_FALSE(form->Model.Paused);
    EXPECT_FALSE(form->Tools()->Mark()->isVisibleTo(form.get()));
    Steps(1);  // the tick mark
    EXPECT_TRUE(form->Model.Paused);
    EXPECT_EQ(form->Model.TickCount, 0);
    EXPECT_EQ(form->Tools()->MarkText(), "Paused");
    EXPECT_TRUE(form->Tools()->Mark()->isVisibleTo(form.get()));
    EXPECT_EQ(pause->text(), "Resume");
    pause->trigger();
    form->TakeInputsNow();
    EXPECT_FALSE(form->Model.Paused);
    EXPECT_EQ(form->PauseButton->text(), "Pause");
    EXPECT_EQ(form->Tools()->MarkText(), "");
    // The button and the key are one pause: the button resumes what P paused.
    PauseAtTheNextMark();
    form->PauseButton->click();
    EXPECT_FALSE(form->IsPaused());
}

TEST_F(MorrowfenTools, PausedLoopStandsStillWhileItsSlidersAct) {
    form->SetReference->setValue(60);
    Steps(5);
    PauseAtTheNextMark();
    SingleLoop expected = form->Model;
    form->SetReference->setValue(-40);
    expected.SetReference(-4.0);
    Steps(100);
    EXPECT_EQ(FirstDifference(form->Model, expected), "");
    EXPECT_EQ(form->ReferenceCounter->text(), "  -4.00");
}

// N while paused takes one tick, equal to a running tick of the loop alone,
// and draws it: the counters and a new column of the graph.
TEST_F(MorrowfenTools, SingleStepIsOneRunningTickDrawn) {
    form->SetReference->setValue(100);
    Steps(3);
    PauseAtTheNextMark();
    SingleLoop expected = form->Model;
    morrowfen::Inputs in;
    in.Reference = morrowfen::ReferenceForPosition(100);
    morrowfen::Apply(expected, morrowfen::Requests{.SingleStep = true});
    morrowfen::Tick(expected, in);
    const QImage graph = form->GraphSpace->Picture.copy();

    form->Tools()->Step();
    Steps(1);
    EXPECT_EQ(FirstDifference(form->Model, expected), "");
    EXPECT_EQ(form->ErrorCounter->text(), shell::Format("%7.2f", expected.Error));
    EXPECT_NE(form->GraphSpace->Picture, graph);
}

// The common reset: everything a user changed, the graph shown, a pause and
// the automatic disturbance running; afterwards the window runs on as a new
// one does.
TEST_F(MorrowfenTools, ResetToStartGivesTheStateOfAFreshStart) {
    form->SetGraphsClick();
    form->ShowSliders.Items[0]->click();
    form->SetSpeed.Items[1]->click();
    form->AutoDisturb.Items[1]->click();
    form->SetReference->setValue(120);
    form->SetInOutDelay->setValue(30);
    form->SetOutputGain->setValue(20);
    form->SetScale->setValue(2);
    form->SetVariablesToGraph->item(morrowfen::kInput)->setCheckState(Qt::Checked);
    form->SetVariablesToGraph->item(morrowfen::kError)->setCheckState(Qt::Unchecked);
    Steps(200);
    form->ResetButton->click();  // the button's own reset leaves the delay at 4
    form->PauseButton->click();
    Steps(10);

    form->Tools()->Reset();
    form->TakeInputsNow();
    const std::unique_ptr<TMainForm> fresh = Started();
    EXPECT_EQ(ControlsState(*form), ControlsState(*fresh));
    EXPECT_EQ(form->GraphSpace->Picture, fresh->GraphSpace->Picture);
    EXPECT_EQ(FirstDifference(form->Model, fresh->Model), "");
    // The same automatic disturbance, from the same generator, replays.
    for (TMainForm* w : {form.get(), fresh.get()}) {
        w->AutoDisturb.Items[1]->click();
        RunIdleCalls(w->Loop(), scope.clock, 150);
    }
    EXPECT_EQ(FirstDifference(form->Model, fresh->Model), "");
    EXPECT_EQ(ControlsState(*form), ControlsState(*fresh));
}

// The export holds the latest steps (the oldest dropped once the history is
// full), across the Reset button and both speeds, each value as the loop had
// it.
TEST_F(MorrowfenTools, ExportHoldsTheLatestStepsExactly) {
    form->AutoDisturb.Items[1]->click();
    form->SetSpeed.Items[1]->click();
    Steps(300);
    form->ResetButton->click();  // Normal speed again
    Steps(4000);
    const std::vector<shell::CsvTable> tables = shell::ReadCsv(testsupport::ExportedText(*form));
    ASSERT_EQ(tables.size(), 1u);
    const shell::CsvTable& table = tables[0];
    EXPECT_EQ(table.Header,
              (std::vector<std::string>{
                  "step (one row per step)", "time (s)", "reference signal (units)",
                  "perceptual signal (units)", "error signal (units)", "input quantity (units)",
                  "output quantity (units)", "feedback quantity (units)", "disturbance (units)"}));
    const std::size_t kept = SingleLoop().History.kCapacity;
    ASSERT_EQ(table.Rows.size(), kept);
    for (std::size_t i = 0; i < kept; ++i)
        ASSERT_EQ(std::stoll(table.Rows[i][0]), 4300 - std::int64_t(kept) + 1 + std::int64_t(i));
    // 300 Slow steps of 1/600 s, then 4000 of 1/60 s.
    const std::vector<std::string>& newest = table.Rows.back();
    EXPECT_EQ(std::stod(newest[1]), (300 + 4000 * 10) / 600.0);
    const std::array<double, morrowfen::kSignals> values = morrowfen::SignalValues(form->Model);
    for (int s = 0; s < morrowfen::kSignals; ++s) EXPECT_EQ(std::stod(newest[2 + s]), values[s]);
    // The oldest row kept is a Slow step, from before the Reset.
    EXPECT_EQ(std::stod(table.Rows.front()[1]), double(4300 - kept + 1) / 600);
}

// Paused at 1/4 speed the mark says both, in the diagram's empty top right
// corner: on no control and no line of the drawing, at the smallest size too.
TEST_F(MorrowfenTools, MarkSitsInTheDiagramsEmptyCorner) {
    form->SetGraphsClick();
    form->SetReference->setValue(80);
    form->Tools()->SetSlowMotion(4);
    PauseAtTheNextMark();
    QLabel* mark = form->Tools()->Mark();
    EXPECT_EQ(mark->text(), "Paused, 1/4 speed");
    for (const bool smallest : {false, true}) {
        if (smallest) {
            form->showNormal();
            form->resize(form->minimumSize());
            QApplication::processEvents();
        }
        ASSERT_TRUE(mark->isVisible());
        EXPECT_TRUE(form->Panel2->rect().contains(mark->geometry()));
        for (QWidget* w : form->Panel2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w == mark || w == form->Diagram || !w->isVisible()) continue;
            EXPECT_FALSE(w->geometry().intersects(mark->geometry()))
                << w->accessibleName().toStdString();
        }
        const QImage& diagram = form->Diagram->Picture;
        const QRect under = mark->geometry().adjusted(-4, -4, 4, 4);
        const QRgb face = diagram.pixel(under.topLeft()) & 0xFFFFFF;
        EXPECT_EQ(testsupport::CountPixels(diagram, under, face), under.width() * under.height());
    }
    testsupport::SaveScreenshot(*form, "morrowfen-paused-quarter-speed-smallest");
    form->showMaximized();
    QApplication::processEvents();
    testsupport::SaveScreenshot(*form, "morrowfen-paused-quarter-speed");
}
