// The launcher: its list, its layout, and what pressing "Run Selected Demo"
// does with the program files present, missing or unusable.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <set>

#include "DesignScale.h"
#include "Main.h"
#include "TestSupport.h"
#include "WindowFrame.h"

namespace {

using menu::TMainForm;

// Every entry as the user sees it, and where the launcher must look for it.
struct Row {
    const char* Item;
    const char* Folder;
    const char* File;
};
const Row Rows[] = {
    {"Demo 2-1  Ardenwick", "./Demo2-1-Ardenwick/", "Ardenwick"},
    {"Demo 3-1  Morrowfen", "./Demo3-1-Morrowfen/", "Morrowfen"},
    {"Demo 4-1  Quellmar", "./Demo4-1-Quellmar/", "Quellmar"},
    {"Demo 5-1  Fenwold", "./Demo5-1-Fenwold/", "Fenwold"},
    {"Demo 6-1  Galdony", "./Demo6-1-Galdony/", "Galdony"},
    {"Demo 7-1  Virmond", "./Demo7-1-Virmond/", "Virmond"},
    {"Demo 7-2  Kelvane", "./Demo7-2-Kelvane/", "Kelvane"},
    {"Demo 8-1  Pashtori", "./Demo8-1-Pashtori/", "Pashtori"},
    {"Demo 8-2  Wendrel", "./Demo8-2-Wendrel/", "Wendrel"},
    {"Demo 8-3  Zolkin", "./Demo8-3-Zolkin/", "Zolkin"},
    {"Demo 9-1  Haverlo", "./Demo9-1-Haverlo/", "Haverlo"},
    {"Demo 9-2  Nyssen", "./Demo9-2-Nyssen/", "Nyssen"},
    {"Demo 9-3  Dravik", "./Demo9-3-Dravik/", "Dravik"},
};
constexpr int RowCount = int(std::size(Rows));

// Runs each test from its own empty folder, as if the launcher had been
// started there, and records what the window reports and starts.
class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(suite_.isValid());
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(suite_.path()));
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    // Writes `contents` to <suite>/<relativePath> with the given permissions.
    void PlaceFile(const QString& relativePath, const QByteArray& contents,
                   QFile::Permissions permissions) {
        const QString path = suite_.filePath(relativePath);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        ASSERT_TRUE(file.setPermissions(permissions));
    }
    // Copies the probe program to <suite>/<relativePath>.
    void PlaceProbe(const QString& relativePath) {
        const QString path = suite_.filePath(relativePath);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(QFile::copy(MENU_START_PROBE, path));
    }
    // Sends the window's messages and start requests into `messages` and `starts`.
    void Record(TMainForm& w) {
        w.Report = [this](const QString& text) { messages.push_back(text); };
    }
    void RecordStarts(TMainForm& w) {
        w.Starter = [this](const QString& program, const QString& directory) {
            starts.push_back(program + " in " + directory);
            return menu::StartResult{true, {}};
        };
    }
    // Chooses list item `index` as a click would and presses "Run Selected Demo".
    static void Run(TMainForm& w, int index) {
        w.Item(index)->click();
        w.ExecuteBtn->click();
    }

    QTemporaryDir suite_;
    QString previous_;
    QStringList messages;
    QStringList starts;
};

TEST_F(MenuTest, SelectingEachEntrySetsItsFolderAndFile) {
    TMainForm w;
    ASSERT_EQ(w.ItemIndex(), 0);
    EXPECT_EQ(w.DemoFolder(), Rows[0].Folder);
    EXPECT_EQ(w.DemoFile(), Rows[0].File);
    // From the last entry up, so that every click changes the selection.
    for (int i = RowCount - 1; i >= 0; --i) {
        SCOPED_TRACE(Rows[i].Item);
        ASSERT_NE(w.Item(i), nullptr);
        EXPECT_EQ(w.Item(i)->text(), Rows[i].Item);
        w.Item(i)->click();
        EXPECT_EQ(w.ItemIndex(), i);
        EXPECT_EQ(w.DemoFolder(), Rows[i].Folder);
        EXPECT_EQ(w.DemoFile(), Rows[i].File);
    }
    EXPECT_EQ(w.Item(RowCount), nullptr);
}

TEST_F(MenuTest, WindowHasItsDesignedLookAndLayout) {
    TMainForm w;
    EXPECT_EQ(w.windowTitle(), "Corvale Demonstrations");
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w.font().family(), "Arial");
    EXPECT_EQ(w.font().pixelSize(), 13);
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(w.Panel1->palette().color(QPalette::Window), QColor(Qt::black));

    EXPECT_EQ(w.DemoSelect->title(), "Selection");
    EXPECT_EQ(w.DemoSelect->font().pixelSize(), 21);
    EXPECT_EQ(w.DemoSelect->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(w.ExecuteBtn->text(), "Run Selected Demo");
    EXPECT_TRUE(w.ExecuteBtn->font().bold());
    EXPECT_EQ(w.ExecuteBtn->font().pixelSize(), 16);
    EXPECT_EQ(w.ExecuteBtn->palette().color(QPalette::ButtonText), QColor(Qt::red));
    EXPECT_EQ(w.ExitBtn->text(), "Exit");
    EXPECT_TRUE(w.ExitBtn->font().bold());
    EXPECT_EQ(w.ExitBtn->font().pixelSize(), 16);

    // Laid out at creation in the designed client area of 870 x 616.
    EXPECT_EQ(w.size(), QSize(870, 616));
    EXPECT_EQ(w.DemoSelect->geometry(), QRect(247, 72, 377, 473));
    EXPECT_EQ(w.ExecuteBtn->geometry(), QRect(247, 565, 193, 41));
    EXPECT_EQ(w.ExitBtn->geometry(), QRect(455, 565, 169, 41));
}

TEST(MenuLayout, PlacesControlsFromTheClientSize) {
    struct Case {
        QSize Client, Select;
        int ExitWidth;
        QPoint Select0, Execute0, Exit0;
        int Gap = 20;
    };
    const Case cases[] = {
        {{870, 616}, {377, 473}, 169, {247, 72}, {247, 565}, {455, 565}},
        {{871, 617}, {377, 473}, 169, {247, 72}, {247, 565}, {455, 565}},  // odd: truncated
        {{1280, 800}, {377, 473}, 169, {452, 164}, {452, 657}, {660, 657}},
        {{870, 616}, {378, 474}, 169, {246, 71}, {246, 565}, {455, 565}},
        {{300, 200}, {377, 473}, 169, {-38, -136}, {-38, 357}, {170, 357}},      // smaller than the
                                                                                 // list
        {{1280, 800}, {754, 946}, 338, {263, -73}, {263, 913}, {679, 913}, 40},  // at twice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Client.width() << "x" << c.Client.height());
        const menu::ControlPlaces p = menu::PlaceControls(c.Client, c.Select, c.ExitWidth, c.Gap);
        EXPECT_EQ(p.Select, c.Select0);
        EXPECT_EQ(p.Execute, c.Execute0);
        EXPECT_EQ(p.Exit, c.Exit0);
    }
}

TEST_F(MenuTest, MissingProgramShowsCannotFindWithItsFileName) {
    TMainForm w;
    w.Item(2)->click();  // Quellmar, which is not in this folder
    QString text;
    QMessageBox::StandardButtons buttons;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        text = box->text();
        buttons = box->standardButtons();
        closer.stop();
        box->button(QMessageBox::Ok)->click();
    });
    closer.start();
    w.ExecuteBtn->click();
    closer.stop();
    EXPECT_EQ(text, "Cannot find Quellmar");
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(w.DemoFile(), "Quellmar");
}

TEST_F(MenuTest, WithoutProgramFilesEveryEntryReportsItsFileMissing) {
    // Some folders exist without their file, one with a folder in its place.
    ASSERT_TRUE(QDir().mkpath("Demo5-1-Fenwold"));
    ASSERT_TRUE(QDir().mkpath("Demo3-1-Morrowfen/Morrowfen"));
    TMainForm w;
    Record(w);
    RecordStarts(w);
    for (int i = RowCount - 1; i >= 0; --i) Run(w, i);
    ASSERT_EQ(messages.size(), RowCount);
    for (int i = 0; i < RowCount; ++i)
        EXPECT_EQ(messages[RowCount - 1 - i], QString("Cannot find ") + Rows[i].File);
    EXPECT_TRUE(starts.isEmpty()) << starts.join("; ").toStdString();
}

TEST_F(MenuTest, PresentProgramStartsInItsFolderEachTimeItIsRun) {
    PlaceProbe("Demo2-1-Ardenwick/Ardenwick");
    PlaceProbe("Demo9-3-Dravik/Dravik");
    const QString log = suite_.filePath("probe.log");
    qputenv("MENU_PROBE_LOG", log.toLocal8Bit());
    TMainForm w;
    Record(w);
    w.ExecuteBtn->click();  // the first entry, selected at start
    Run(w, 12);
    w.ExecuteBtn->click();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();

    // The started programs run on their own; wait for all three lines.
    QStringList lines;
    testsupport::RunEventsUntil([&] {
        QFile file(log);
        if (file.open(QIODevice::ReadOnly))
            lines = QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
        return lines.size() >= 3;
    });
    lines.sort();
    const QString top = QFileInfo(suite_.path()).canonicalFilePath();
    EXPECT_EQ(lines, QStringList({top + "/Demo2-1-Ardenwick\t0", top + "/Demo9-3-Dravik\t0",
                                  top + "/Demo9-3-Dravik\t0"}));
}

TEST_F(MenuTest, FileThatCannotBeStartedIsReportedWithTheReason) {
    struct Case {
        const char* Name;
        QByteArray Contents;
        QFile::Permissions Permissions;
        int Error;
    };
    const auto readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther;
    const Case cases[] = {
        {"not executable", "#!/bin/sh\nexit 0\n", readable, EACCES},
        {"not a program", "plain text, no program", readable | QFile::ExeOwner | QFile::ExeOther,
         ENOEXEC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PlaceFile("Demo2-1-Ardenwick/Ardenwick", c.Contents, c.Permissions);
        TMainForm w;
        Record(w);
        messages.clear();
        w.ExecuteBtn->click();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith("Cannot start Ardenwick ("))
            << messages[0].toStdString();
        // The reason as Qt words it (its own texts for common errors, else the
        // C library's in the user's language).
        EXPECT_TRUE(messages[0].contains(qt_error_string(c.Error))) << messages[0].toStdString();
        ASSERT_TRUE(QFile::remove(suite_.filePath("Demo2-1-Ardenwick/Ardenwick")));
    }
}

// What a screen reader says for each control Tab reaches: the thirteen items
// and the two buttons, every one with a name of its own.
TEST(MenuWindow, EveryControlHasANameOfItsOwn) {
    TMainForm w;
    std::set<QString> names;
    int controls = 0;
    for (QWidget* control : w.findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus)) continue;
        ++controls;
        const QString name =
            QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << control->metaObject()->className();
        EXPECT_TRUE(names.insert(name).second) << name.toStdString();
    }
    EXPECT_EQ(controls, RowCount + 2);
}

// Enter runs the selected item from the list and presses the focused button,
// as a click would.
TEST_F(MenuTest, EnterRunsTheSelectedItemAndPressesButtons) {
    TMainForm w;
    Record(w);
    w.show();
    QApplication::setActiveWindow(&w);
    w.Item(0)->setFocus();
    QTest::keyClick(w.focusWidget(), Qt::Key_Down);
    QTest::keyClick(w.focusWidget(), Qt::Key_Down);
    EXPECT_EQ(w.ItemIndex(), 2);
    QTest::keyClick(w.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(messages, QStringList{"Cannot find Quellmar"});
    w.ExecuteBtn->setFocus();
    QTest::keyClick(w.ExecuteBtn, Qt::Key_Enter);
    EXPECT_EQ(messages.size(), 2);
    w.ExitBtn->setFocus();
    QTest::keyClick(w.ExitBtn, Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
}

// F1 opens the keys list with the launcher's own keys after the shared ones.
TEST(MenuWindow, F1ListsTheLaunchersKeys) {
    TMainForm w;
    w.show();
    QApplication::setActiveWindow(&w);
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown = box->text();
        box->accept();
    });
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_TRUE(shown.startsWith("Tab")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Enter in the list: run the selected demonstration"))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains("F11: full screen")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Ctrl+Plus, Ctrl+Minus, Ctrl+0")) << shown.toStdString();
}

// The focused item wears the yellow frame, plain on the black list.
TEST(MenuWindow, FocusFrameShowsOnTheBlackList) {
    TMainForm w;
    w.show();
    QApplication::setActiveWindow(&w);
    const QRgb frameYellow = qRgb(255, 210, 0);
    const QRect item =
        QRect(w.Item(5)->mapTo(&w, QPoint(0, 0)), w.Item(5)->size()).adjusted(-4, -4, 4, 4);
    w.ExitBtn->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::CountPixels(w.grab().toImage(), item, frameYellow), 0);
    w.Item(5)->setFocus();
    QApplication::processEvents();
    const QImage shot = w.grab().toImage();
    EXPECT_GT(testsupport::CountPixels(shot, item, frameYellow), 2 * item.width());
    testsupport::SaveScreenshot(w, "menu-focus");
}

TEST(MenuWindow, ExitClosesTheWindow) {
    TMainForm w;
    w.show();
    ASSERT_TRUE(w.isVisible());
    w.ExitBtn->click();
    EXPECT_FALSE(w.isVisible());
}

// Every size the window is given, down to the smallest it allows, shows the
// whole list and both buttons, the list in the middle.
TEST(MenuWindow, LaysOutAgainForEverySize) {
    TMainForm w;
    w.show();
    for (const QSize asked : {QSize(1000, 700), QSize(640, 760), QSize(200, 150)}) {
        w.resize(asked);
        QApplication::processEvents();
        EXPECT_EQ(w.size(), asked.expandedTo(w.minimumSize()));
        EXPECT_EQ(testsupport::ControlsCutOff(w), std::vector<std::string>{}) << w.width();
        EXPECT_LE(std::abs(w.DemoSelect->geometry().center().x() - w.rect().center().x()), 1);
    }
}

TEST(MenuWindow, ScreenshotMaximized) {
    TMainForm w;
    w.showMaximized();
    QApplication::processEvents();
    EXPECT_TRUE(w.isMaximized());
    EXPECT_GT(w.width(), 1200);
    // Placed again for the maximized size: the list in the middle.
    EXPECT_EQ(w.DemoSelect->pos(),
              menu::PlaceControls(w.size(), w.DemoSelect->size(), w.ExitBtn->width()).Select);
    EXPECT_GT(w.DemoSelect->x(), 247);
    testsupport::SaveScreenshot(w, "menu");
    const QImage shot = w.grab().toImage();
    const QRect leftStrip(0, 0, 200, shot.height());
    EXPECT_EQ(testsupport::CountPixels(shot, leftStrip, qRgb(0, 0, 0)), 200 * shot.height());
    EXPECT_GT(testsupport::CountPixels(shot, w.DemoSelect->geometry(), qRgb(255, 0, 0)), 100);
    EXPECT_GT(testsupport::CountPixels(shot, w.ExecuteBtn->geometry(), qRgb(255, 0, 0)), 20);
}

// Every lettering size draws the whole design at its scale: the window's
// size before it is shown, every font, and a layout with every caption
// whole and nothing overlapping, both on a whole screen and in a frame
// smaller than the smallest size, where the design keeps that size.
TEST(MenuLettering, EverySizeFitsOnTheScreenAndAtTheSmallestSize) {
    struct Case {
        int Percent;
        QSize Designed, Smallest;
    };
    const Case cases[] = {
        {100, {870, 616}, {393, 611}},
        {150, {1305, 924}, {590, 918}},
        {200, {1740, 1232}, {786, 1222}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Percent);
        const double scale = c.Percent / 100.0;
        {
            TMainForm w;
            w.SetLetteringPercent(c.Percent);
            EXPECT_EQ(w.LetteringPercent(), c.Percent);
            EXPECT_EQ(w.size(), c.Designed);
            EXPECT_EQ(w.font().pixelSize(), shell::Scaled(13, scale));
            EXPECT_EQ(w.DemoSelect->font().pixelSize(), shell::Scaled(21, scale));
            EXPECT_EQ(w.Item(12)->font().pixelSize(), shell::Scaled(21, scale));
            EXPECT_EQ(w.ExecuteBtn->font().pixelSize(), shell::Scaled(16, scale));
            EXPECT_TRUE(w.ExecuteBtn->font().bold());
            EXPECT_EQ(shell::SmallestDesignSize(&w), c.Smallest);
        }
        // In its frame, on the whole screen and smaller than the smallest
        // size: the design keeps at least that size, and the frame scrolls.
        for (const QSize frameSize : {QSize(1280, 800), QSize(300, 200)}) {
            SCOPED_TRACE(frameSize.width());
            auto* form = new TMainForm;
            form->SetLetteringPercent(c.Percent);
            shell::WindowFrame frame(form);
            frame.resize(frameSize);
            frame.show();
            QApplication::processEvents();
            EXPECT_EQ(form->size(), frame.viewport()->size().expandedTo(c.Smallest));
            EXPECT_EQ(testsupport::ControlsCutOff(*form), std::vector<std::string>{});
            EXPECT_EQ(form->DemoSelect->pos(),
                      menu::PlaceControls(form->size(), form->DemoSelect->size(),
                                          form->ExitBtn->width(), shell::Scaled(20, scale))
                          .Select);
            // The list's centre is the window's, and the buttons end inside it.
            EXPECT_LE(std::abs(form->DemoSelect->geometry().center().x() - form->width() / 2), 1);
            EXPECT_LE(form->ExecuteBtn->geometry().bottom(), form->height() - 1);
        }
    }
}

// A lettering size chosen on a shown window lays it out at once; going back
// to 100 % gives exactly the window of before, in a frame too, which shows
// no scroll bars again.
TEST(MenuLettering, BackToTheDesignedSizeGivesTheSameWindow) {
    {
        TMainForm w;
        w.show();
        w.resize(1280, 800);
        QApplication::processEvents();
        const QImage before = w.grab().toImage();
        const QRect select = w.DemoSelect->geometry();
        w.SetLetteringPercent(125);
        QApplication::processEvents();
        EXPECT_EQ(w.size(), QSize(1280, 800));  // a shown window keeps the size it was given
        EXPECT_EQ(w.DemoSelect->size(), QSize(471, 591));
        EXPECT_EQ(testsupport::ControlsCutOff(w), std::vector<std::string>{});
        w.SetLetteringPercent(100);
        QApplication::processEvents();
        EXPECT_EQ(w.DemoSelect->geometry(), select);
        EXPECT_TRUE(w.grab().toImage() == before);
    }
    auto* form = new TMainForm;
    shell::WindowFrame frame(form);
    frame.resize(1000, 700);
    frame.show();
    QApplication::processEvents();
    const QImage before = form->grab().toImage();
    form->SetLetteringPercent(200);
    QApplication::processEvents();
    EXPECT_TRUE(frame.verticalScrollBar()->isVisible());  // taller than the frame: it scrolls
    EXPECT_EQ(form->size(), QSize(frame.viewport()->width(), 1222));
    form->SetLetteringPercent(100);
    QApplication::processEvents();
    EXPECT_EQ(form->size(), frame.viewport()->size());
    EXPECT_FALSE(frame.verticalScrollBar()->isVisible());
    EXPECT_TRUE(form->grab().toImage() == before);
}

// The keys: F11 turns full screen on and off for the frame the launcher is
// shown in (Escape leaves it too); Ctrl+Plus, Ctrl+Minus and Ctrl+0 step the
// lettering within its sizes, and each one chosen is kept for the next start.
TEST(MenuLettering, KeysToggleFullScreenAndStepTheLettering) {
    auto* form = new TMainForm;
    QList<int> saved;
    form->SaveLettering = [&](int percent) { saved += percent; };
    shell::WindowFrame frame(form);
    frame.show();
    QApplication::setActiveWindow(&frame);
    form->Item(0)->setFocus();
    QApplication::processEvents();

    struct Step {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        bool FullScreen;
        int Percent;
    };
    const Step steps[] = {
        {Qt::Key_F11, Qt::NoModifier, true, 100},
        {Qt::Key_F11, Qt::NoModifier, false, 100},
        {Qt::Key_F11, Qt::NoModifier, true, 100},
        {Qt::Key_Escape, Qt::NoModifier, false, 100},
        {Qt::Key_Escape, Qt::NoModifier, false, 100},  // not full screen: nothing
        {Qt::Key_Plus, Qt::ControlModifier, false, 125},
        {Qt::Key_Equal, Qt::ControlModifier, false, 150},
        {Qt::Key_Plus, Qt::ControlModifier, false, 200},
        {Qt::Key_Plus, Qt::ControlModifier, false, 200},  // the largest already
        {Qt::Key_Minus, Qt::ControlModifier, false, 150},
        {Qt::Key_0, Qt::ControlModifier, false, 100},
        {Qt::Key_Minus, Qt::ControlModifier, false, 100},  // the smallest already
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(QKeySequence(step.Key | step.Modifiers).toString().toStdString());
        QTest::keyClick(frame.focusWidget(), step.Key, step.Modifiers);
        QApplication::processEvents();
        EXPECT_EQ(frame.isFullScreen(), step.FullScreen);
        EXPECT_FALSE(form->isFullScreen());
        EXPECT_EQ(form->LetteringPercent(), step.Percent);
    }
    EXPECT_EQ(saved, QList<int>({125, 150, 200, 150, 100}));
}

// Without a frame (as in the tests above) F11 is the window's own.
TEST(MenuLettering, F11ToggleTheWindowWithoutAFrame) {
    TMainForm w;
    w.show();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(&w, Qt::Key_F11);
    EXPECT_TRUE(w.isFullScreen());
    QTest::keyClick(&w, Qt::Key_F11);
    EXPECT_FALSE(w.isFullScreen());
}

// A right click or the Menu key opens the menu of full screen and the
// lettering sizes; its marks show the state, and a size chosen there is
// drawn and kept.
TEST(MenuLettering, ContextMenuOffersFullScreenAndTheLetteringSizes) {
    TMainForm w;
    QList<int> saved;
    w.SaveLettering = [&](int percent) { saved += percent; };
    w.show();
    QApplication::setActiveWindow(&w);
    w.Item(3)->setFocus();
    QApplication::processEvents();

    auto menuTexts = [](const QMenu* menu) {
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) texts += action->text();
        return texts;
    };
    const auto openBy = [&](const char* how) {
        SCOPED_TRACE(how);
        // The Menu key reaches the focused control as the desktop's platform
        // hands it on (the offscreen one does not): a context menu event.
        const bool key = std::string(how) == "Menu key";
        QWidget* target = key ? w.focusWidget() : w.Item(3);
        const QPoint at = target->rect().center();
        QContextMenuEvent event(key ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse, at,
                                target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        QApplication::processEvents();
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    for (const char* how : {"right click", "Menu key"}) {
        QMenu* menu = openBy(how);
        ASSERT_NE(menu, nullptr) << how;
        EXPECT_EQ(menu, w.ContextMenu());
        EXPECT_EQ(menuTexts(menu), QStringList({"Lettering size", "Full screen"}));
        QMenu* sizes = menu->actions().front()->menu();
        ASSERT_NE(sizes, nullptr);
        EXPECT_EQ(menuTexts(sizes),
                  QStringList({"100 %", "125 %", "150 %", "200 %", "Larger lettering",
                               "Smaller lettering", "Designed lettering"}));
        EXPECT_FALSE(menu->actions().back()->isChecked());
        EXPECT_TRUE(sizes->actions().front()->isChecked());
        menu->close();
    }
    QMenu* menu = openBy("right click");
    ASSERT_NE(menu, nullptr);
    menu->actions().front()->menu()->actions()[2]->trigger();  // 150 %
    menu->close();
    EXPECT_EQ(w.LetteringPercent(), 150);
    EXPECT_EQ(w.DemoSelect->font().pixelSize(), 32);
    EXPECT_EQ(saved, QList<int>{150});
    // The menu's lettering grows with the window's.
    EXPECT_EQ(w.ContextMenu()->font().pointSizeF(),
              shell::ScaledFont(QApplication::font(), 1.5).pointSizeF());
    menu = openBy("right click");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().front()->menu()->actions()[2]->isChecked());
    menu->actions().back()->trigger();  // Full screen
    EXPECT_TRUE(w.isFullScreen());
    menu->close();
}

}  // namespace
