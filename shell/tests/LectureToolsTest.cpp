// The lecture tools on a small demo window: keys and menu, the state mark,
// the clipboard picture at pixel ratios 1 and 2, and files written whole or
// not at all.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "Accessibility.h"
#include "Csv.h"
#include "LectureTools.h"
#include "SaveFile.h"
#include "TestSupport.h"
#include "Widgets.h"

namespace {

// A counter as the model, a striped picture as its drawing.
class CountingWindow : public shell::DemoWindow {
  public:
    CountingWindow() {
        resize(400, 300);
        Picture = new shell::PaintBox(this);
        Picture->setGeometry(10, 10, 200, 120);
        StartLoop({60, shell::WaitEvents::None, shell::WaitEnd::AtLeast});
        InstallTools({Picture, Qt::TopRightCorner, "Counting", [this] {
                          shell::CsvTable table{{"tick", "value (units)"}, {}};
                          table.AddRow({Ticks, Ticks * 0.1});
                          return shell::WriteCsv({table});
                      }});
    }
    void ResetToStart() override { Ticks = 0; }
    shell::PaintBox* Picture;
    int Ticks = 0;

  protected:
    void FirstCallSetup() override {
        Picture->SizePictureToBox();
        QPainter painter(&Picture->Picture);
        painter.fillRect(Picture->Picture.rect(), Qt::white);
        for (int x = 0; x < 200; x += 7) painter.fillRect(x, 0, 3, 120, QColor(20, 90, 200));
        painter.fillRect(30, 40, 1, 1, Qt::red);  // a single pixel
    }
    void SimulationTick() override { ++Ticks; }
};

struct LectureToolsFixture : ::testing::Test {
    testsupport::FakeLoopScope scope;
    CountingWindow window;
    shell::LectureTools& tools = *window.Tools();
    void SetUp() override {
        shell::InstallKeysHelp(&window, {});
        window.show();
        QApplication::processEvents();
        Idle(1);
    }
    void Idle(int n) { testsupport::RunIdleCalls(window.Loop(), scope.clock, n); }
    QAction* ActionNamed(const QString& text) {
        for (QAction* action : tools.Actions())
            if (action->text() == text) return action;
        return nullptr;
    }
};

}  // namespace

TEST_F(LectureToolsFixture, KeysPauseStepSlowAndResetAndTheMarkSaysSo) {
    Idle(3);
    EXPECT_EQ(window.Ticks, 3);
    EXPECT_FALSE(tools.Mark()->isVisible());
    QTest::keyClick(&window, Qt::Key_P);
    EXPECT_TRUE(window.IsPaused());
    EXPECT_TRUE(tools.Mark()->isVisible());
    EXPECT_EQ(tools.Mark()->text(), "Paused");
    Idle(100);
    EXPECT_EQ(window.Ticks, 3);
    QTest::keyClick(&window, Qt::Key_N);
    QTest::keyClick(&window, Qt::Key_N);
    Idle(5);
    EXPECT_EQ(window.Ticks, 5);  // one tick per N

    QTest::keyClick(&window, Qt::Key_Minus);
    QTest::keyClick(&window, Qt::Key_Minus);
    EXPECT_EQ(tools.SlowMotion(), 4);
    EXPECT_EQ(tools.Mark()->text(), "Paused, 1/4 speed");
    QTest::keyClick(&window, Qt::Key_P);
    EXPECT_FALSE(window.IsPaused());
    EXPECT_EQ(tools.Mark()->text(), "1/4 speed");
    // The mark sits in the chosen corner of the picture, inside it.
    const QRect mark = tools.Mark()->geometry();
    EXPECT_TRUE(window.Picture->rect().contains(mark));
    EXPECT_EQ(mark.right(), window.Picture->width() - 1 - 6);
    EXPECT_EQ(mark.top(), 6);
    // N while running takes no extra tick.
    QTest::keyClick(&window, Qt::Key_N);
    Idle(2);
    EXPECT_EQ(window.Ticks, 7);

    for (int i = 0; i < 4; ++i) QTest::keyClick(&window, Qt::Key_Minus);
    EXPECT_EQ(tools.SlowMotion(), 10);  // the slowest stays
    QTest::keyClick(&window, Qt::Key_Plus);
    EXPECT_EQ(tools.SlowMotion(), 4);
    QTest::keyClick(&window, Qt::Key_P);
    QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(window.Ticks, 0);
    EXPECT_FALSE(window.IsPaused());   // reset runs again
    EXPECT_EQ(tools.SlowMotion(), 4);  // at the speed chosen for viewing
    QTest::keyClick(&window, Qt::Key_Equal);
    QTest::keyClick(&window, Qt::Key_Equal);
    EXPECT_EQ(tools.SlowMotion(), 1);
    EXPECT_FALSE(tools.Mark()->isVisible());
}

TEST_F(LectureToolsFixture, MenuAndKeysListNameEveryToolWithItsKey) {
    const QString keysList = testsupport::KeysListOf(window);
    for (const QString& line : shell::LectureTools::KeyLines())
        EXPECT_TRUE(keysList.contains(line));
    int withKeys = 0;
    for (QAction* action : tools.Actions()) {
        if (!action->shortcut().isEmpty()) ++withKeys;
        EXPECT_FALSE(action->text().isEmpty());
    }
    // Pause, step, slower, faster, reset, two copies, two saves, export, open
    // and save a set-up; a step back, the history bar, record, save the
    // recording, take over; larger, smaller and designed lettering, full screen.
    EXPECT_EQ(withKeys, 21);
    EXPECT_EQ(ActionNamed("Full screen")->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_EQ(ActionNamed("Larger lettering")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    EXPECT_EQ(ActionNamed("Step one tick back")->shortcut(), QKeySequence(Qt::Key_B));
    EXPECT_EQ(ActionNamed("Open set-up...")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(ActionNamed("Save set-up...")->shortcut(),
              QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    QAction* pause = ActionNamed("Pause");
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(ActionNamed("Step one tick")->isEnabled());
    pause->trigger();
    EXPECT_EQ(pause->text(), "Resume");
    EXPECT_TRUE(ActionNamed("Step one tick")->isEnabled());
    ActionNamed("1/10 speed")->trigger();
    EXPECT_EQ(tools.SlowMotion(), 10);
    EXPECT_TRUE(ActionNamed("1/10 speed")->isChecked());
    // A right click on the picture opens the menu.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            window.mapToGlobal(QPoint(15, 15)));
    QApplication::sendEvent(window.Picture, &click);
    EXPECT_TRUE(tools.Menu()->isVisible());
    tools.Menu()->close();
}

TEST_F(LectureToolsFixture, ClipboardPictureEqualsThePictureAtRatiosOneAndTwo) {
    QTest::keyClick(&window, Qt::Key_P);  // the mark shows, but is not copied
    const QImage picture = window.Picture->Picture.convertToFormat(QImage::Format_RGB32);
    for (qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        QApplication::clipboard()->setImage(tools.GrabPicture(ratio));
        const QImage copied =
            QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(copied.size(), picture.size() * ratio);
        // Each picture pixel becomes ratio x ratio screen pixels.
        const QImage expected =
            picture.scaled(picture.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        int differing = 0;
        for (int y = 0; y < copied.height(); ++y)
            for (int x = 0; x < copied.width(); ++x)
                differing += copied.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
    EXPECT_TRUE(tools.Mark()->isVisible());  // back after the copy
    // Ctrl+C copies the picture at the screen's ratio.
    QApplication::clipboard()->clear();
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->image().size(), picture.size() * tools.ScreenRatio());
}

TEST_F(LectureToolsFixture, FilesAreWrittenWholeOrTheOldOneIsKept) {
    QTemporaryDir folder;
    const QString png = folder.filePath("picture.png");
    ASSERT_TRUE(tools.SaveImageTo(png, tools.GrabPicture(1)));
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32),
              window.Picture->Picture.convertToFormat(QImage::Format_RGB32));
    Idle(2);
    const auto tables = shell::ReadCsv(testsupport::ExportedText(window));
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].Header, (std::vector<std::string>{"tick", "value (units)"}));
    EXPECT_EQ(std::stod(tables[0].Rows.at(0).at(1)), window.Ticks * 0.1);
    EXPECT_TRUE(testsupport::FailedExportKeepsTheOldFile(window));

    // A name that cannot be written: a folder, and a folder that does not exist.
    for (const QString& path : {folder.path(), folder.filePath("missing/data.csv")}) {
        EXPECT_FALSE(shell::WriteFileAtomically(path, "x").isEmpty()) << path.toStdString();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"picture.png"});
}
