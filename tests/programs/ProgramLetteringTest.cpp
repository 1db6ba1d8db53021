// The lettering size and full screen as every program has them: at each
// size the whole window (its dialogs too) is drawn at the size, every text
// fits its place and nothing overlaps, the keys choose the sizes in turn,
// and going back to the designed size gives back exactly the window of
// before; full screen goes on and off by its key and by Escape.
#include <QTest>

#include "DesignScale.h"
#include "LectureTools.h"
#include "ProgramTestSupport.h"
#include "WindowFrame.h"

namespace programtest {

TEST_P(EveryProgram, TheDesignedLetteringComesBackExactly) {
    std::unique_ptr<shell::DemoWindow> window = Started();
    Calls(*window, 60);
    window->Tools()->TogglePause();
    Calls(*window, 600);
    ASSERT_TRUE(window->IsPaused());
    const QImage before = window->Tools()->GrabWindow(1);
    const int designedFont = window->font().pixelSize();
    for (const int percent : {150, 200, 125}) {
        window->SetLetteringPercent(percent);
        Calls(*window, 2);
        EXPECT_EQ(window->LetteringPercent(), percent);
        EXPECT_NEAR(window->font().pixelSize(), designedFont * percent / 100.0, 1.0);
    }
    window->SetLetteringPercent(100);
    Calls(*window, 2);
    EXPECT_TRUE(window->Tools()->GrabWindow(1) == before)
        << "the designed lettering does not give back the window of before";
}

TEST_P(EveryProgram, AtEveryLetteringSizeEveryTextFitsAndNothingOverlaps) {
    std::unique_ptr<shell::DemoWindow> window = Started();
    Calls(*window, 60);
    for (const int percent : shell::kLetteringSizes) {
        window->SetLetteringPercent(percent);
        // At its size, or at its smallest size if that is larger, and at its
        // smallest size: the frame of real use scrolls below it, so the
        // window is given it whole here, beyond the screen if need be.
        const QSize smallest = shell::SmallestDesignSize(window.get());
        window->setMinimumSize(smallest);
        window->resize(window->size().expandedTo(smallest));
        Calls(*window, 2);
        EXPECT_EQ(testsupport::ControlsCutOff(*window), std::vector<std::string>{})
            << "at " << percent << " %";
        window->resize(smallest);
        Calls(*window, 2);
        EXPECT_EQ(testsupport::ControlsCutOff(*window), std::vector<std::string>{})
            << "at " << percent << " % at the smallest size " << smallest.width() << "x"
            << smallest.height();
    }
}

TEST_P(EveryProgram, LetteringKeysStepThroughTheSizesAndFullScreenComesAndGoes) {
    std::unique_ptr<shell::DemoWindow> window = Started();
    window->activateWindow();
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(window->LetteringPercent(), 125);
    QTest::keyClick(window.get(), Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(window->LetteringPercent(), 200) << "the largest size holds";
    QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(window->LetteringPercent(), 150);
    QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(window->LetteringPercent(), 100);

    QTest::keyClick(window.get(), Qt::Key_F11);
    EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
    QTest::keyClick(window.get(), Qt::Key_F11);
    EXPECT_FALSE(window->windowState() & Qt::WindowFullScreen);
    QTest::keyClick(window.get(), Qt::Key_F11);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->windowState() & Qt::WindowFullScreen);
}

}  // namespace programtest
