// Dravik's window in the frame it runs in, at each lettering size: every size
// from the smallest up (a third of a 1280-pixel screen too) shows every
// control and caption whole, the reference tick grows with the scale and
// stays clear of the upright bob, the mouse grabs the tick near it, the tick
// shows a focus frame while the picture has the keyboard's focus, and going
// back to 100 % gives back the window of before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <memory>

#include "DesignScale.h"
#include "MainForm.h"
#include "TestSupport.h"
#include "Widgets.h"
#include "WindowFrame.h"

using dravik::PendulumDisplay;
using dravik::TMainForm;

namespace {

constexpr QRgb kRed = 0xFF0000;

class DravikLettering : public ::testing::Test {
  protected:
    void SetUp() override {
        scope.pump.OnProcess = [] { QApplication::processEvents(); };
        form = new TMainForm;
        frame = std::make_unique<shell::WindowFrame>(form);
        form->ShowAtStart();
        QApplication::processEvents();
        Idle(1);
    }
    void Idle(int calls) {
        testsupport::RunIdleCalls(form->Loop(), scope.clock, calls);
        QApplication::processEvents();
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), form->Display->mapToGlobal(QPointF(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(form->Display, &event);
    }
    // The upright bob's circle with its pen, where the picture would draw it.
    QRect UprightBob() const {
        const PendulumDisplay& p = form->Pictures;
        const int r = p.Scaled(7), half = (p.PenWidth() + 1) / 2;
        return QRect(p.ScreenX(0) - r, p.ScreenY(dravik::RodLength) - r, p.CircleSize(),
                     p.CircleSize())
            .adjusted(-half, -half, half, half);
    }

    testsupport::FakeLoopScope scope;
    std::unique_ptr<shell::WindowFrame> frame;
    TMainForm* form = nullptr;  // owned by the frame
};

}  // namespace

// At every lettering size, at its smallest size, at a third of a 1280 x 800
// screen and below the smallest (the frame scrolls), and above it: every
// control and caption whole and apart, the banner's and the caption's text
// within their strips, both pictures filling their boxes at the scale, and
// the upright pendulum, its track and the grown tick on the picture, the
// tick clear of the bob.
TEST_F(DravikLettering, EverySizeFromTheSmallestUpShowsEverythingWhole) {
    frame->showNormal();
    for (const int lettering : {100, 125, 150, 200}) {
        form->SetLetteringPercent(lettering);
        QApplication::processEvents();
        const double scale = form->DesignScale();
        ASSERT_EQ(scale, lettering / 100.0);
        EXPECT_EQ(form->BannerLabel->font().pixelSize(), shell::Scaled(16, scale));
        const QSize least = shell::SmallestDesignSize(form);
        EXPECT_EQ(form->minimumSize(), least) << lettering;
        for (const QSize size : {least, QSize(426, 770), least / 2, least + QSize(300, 200)}) {
            frame->resize(size);
            QApplication::processEvents();
            form->ResetBtn->click();
            Idle(300);
            SCOPED_TRACE(testing::Message()
                         << lettering << " % at " << size.width() << " x " << size.height());
            EXPECT_GE(form->width(), least.width());
            EXPECT_GE(form->height(), least.height());
            EXPECT_EQ(testsupport::ControlsCutOff(*form), std::vector<std::string>{});
            for (const QLabel* strip : {form->BannerLabel, form->TimeLabel})
                EXPECT_LE(strip->heightForWidth(strip->width()), strip->height());
            EXPECT_GE(form->ControlPanel->width(), shell::Scaled(220, scale));
            EXPECT_EQ(form->GraphPanel->height(), shell::Scaled(157, scale));

            const PendulumDisplay& pic = form->Pictures;
            EXPECT_EQ(pic.Scale, scale);
            EXPECT_EQ(pic.DisplayBitmap.deviceIndependentSize().toSize(), form->Display->size());
            EXPECT_EQ(pic.GraphBitmap.deviceIndependentSize().toSize(), form->GraphDisplay->size());
            const QRect display(QPoint(0, 0), form->Display->size());
            EXPECT_TRUE(display.contains(UprightBob()));
            EXPECT_TRUE(display.contains(pic.TickArea()));
            EXPECT_FALSE(pic.TickArea().intersects(UprightBob()));
            EXPECT_GE(pic.TickArea().height(), shell::Scaled(10, scale));
            EXPECT_EQ(pic.DisplayBitmap.pixel(pic.RefX, pic.TickTop + pic.Scaled(5)) & 0xFFFFFF,
                      kRed);
        }
    }
}

// The tick keeps its designed place where the picture has room, and on a
// picture as short as a 1280 x 720 screen leaves (the first layout, the track
// nearest the top) it moves up clear of the upright bob, at every scale.
TEST(DravikTick, StaysClearOfTheUprightBobOnAShortPicture) {
    struct Case {
        double scale;
        int height;  // of the picture, designed pixels
        bool designedPlace;
    };
    const Case cases[] = {{1, 514, true},    {1, 434, false}, {1, 404, false},
                          {1.5, 404, false}, {2, 434, false}, {2, 514, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " x " << c.height);
        PendulumDisplay pic;
        pic.Scale = c.scale;
        pic.LayoutDisplay(QSize(shell::Scaled(900, c.scale), shell::Scaled(c.height, c.scale)),
                          shell::Scaled(PendulumDisplay::kFirstTrackOffset, c.scale));
        pic.DrawPendulumFrame(dravik::PoseOf(dravik::Start(0)));
        pic.DrawReferenceTick(dravik::PoseOf(dravik::Start(0)));
        const int r = pic.Scaled(7), pen = pic.PenWidth();
        const QRect bob = QRect(pic.BobX - r, pic.BobY - r, pic.CircleSize(), pic.CircleSize())
                              .adjusted(-pen, -pen, pen, pen);
        EXPECT_FALSE(pic.TickArea().intersects(bob));
        EXPECT_GE(pic.TickArea().top(), 0);
        EXPECT_EQ(pic.TickTop == pic.Scaled(PendulumDisplay::kTickTop), c.designedPlace);
        // The bob's outline is drawn whole, no part of it cut by the tick.
        EXPECT_EQ(pic.DisplayBitmap.pixel(pic.BobX, pic.BobY - r) & 0xFFFFFF, 0u);
        EXPECT_EQ(pic.DisplayBitmap.pixel(pic.RefX, pic.TickTop + pic.Scaled(5)) & 0xFFFFFF, kRed);
    }
}

// A new lettering size lays the window out at once and draws the picture
// from the model at the new scale; 100 % afterwards gives back exactly the
// window of before.
TEST_F(DravikLettering, ANewSizeLaysOutAtOnceAndTheOldOneGivesBackTheWindow) {
    Mouse(QEvent::MouseMove, QPoint(form->Pictures.MidX + 150, 100), Qt::NoButton, Qt::LeftButton);
    Idle(3000);
    form->ImpulseBtn->click();
    Idle(20 * 300 + 17);
    const QImage before = form->grab().toImage();
    const int reference = form->Model.MouseRefX;
    for (const int lettering : {150, 200}) {
        form->SetLetteringPercent(lettering);
        QApplication::processEvents();
        SCOPED_TRACE(lettering);
        const double scale = lettering / 100.0;
        EXPECT_EQ(form->BannerLabel->height(), shell::Scaled(49, scale));
        EXPECT_EQ(form->ControlPanel->font().pixelSize(), shell::Scaled(13, scale));
        EXPECT_EQ(testsupport::ControlsCutOff(*form), std::vector<std::string>{});
        const PendulumDisplay& pic = form->Pictures;
        EXPECT_EQ(pic.DisplayBitmap.deviceIndependentSize().toSize(), form->Display->size());
        // Drawn again at once, as the latest frame left the model: the
        // pendulum and the tick where it stands, grown.
        const dravik::PendulumPose last =
            dravik::PoseOf(form->Model.GraphHistory[form->Model.GraphHistory.Size() - 1]);
        EXPECT_EQ(pic.RefX, pic.MidX + shell::Scaled(reference, scale));
        EXPECT_EQ(pic.RefX, pic.ScreenX(last.Reference));
        EXPECT_EQ(pic.DisplayBitmap.pixel(pic.RefX, pic.TickTop + pic.Scaled(9)) & 0xFFFFFF, kRed);
        EXPECT_EQ(pic.BobX, pic.ScreenX(last.BobX));
        EXPECT_EQ(pic.DisplayBitmap.pixel(pic.BobX, pic.BobY - pic.Scaled(7)) & 0xFFFFFF, 0u);
    }
    form->SetLetteringPercent(100);
    QApplication::processEvents();
    const QImage after = form->grab().toImage();
    EXPECT_TRUE(after == before);
}

// A press on the tick or within the grab margin of it carries the tick as
// it was grabbed; a press farther off brings the tick to the mouse. The
// cursor shows where the tick can be grabbed. At 100 % and at 150 %.
TEST_F(DravikLettering, TheMouseGrabsTheTickNearItAndTheCursorShowsWhere) {
    for (const int lettering : {100, 150}) {
        form->SetLetteringPercent(lettering);
        QApplication::processEvents();
        Idle(300);
        const PendulumDisplay& pic = form->Pictures;
        const int y = pic.TickTop + pic.Scaled(5);
        enum From { Tick, LeftEdge, RightEdge };
        struct Case {
            From from;
            int beyond;  // pixels farther out
            bool grabs;
        };
        const Case cases[] = {{Tick, 0, true},
                              {LeftEdge, 0, true},
                              {RightEdge, 0, true},
                              {LeftEdge, 1, false},
                              {RightEdge, 40, false}};
        for (const Case& c : cases) {
            const QRect grab = pic.TickGrabArea();
            const int refX = pic.RefX;
            const int pressX = c.from == Tick       ? refX
                               : c.from == LeftEdge ? grab.left() - c.beyond
                                                    : grab.right() + c.beyond;
            SCOPED_TRACE(testing::Message() << lettering << " % pressed at " << pressX);
            EXPECT_GE(grab.width(), pic.Scaled(2 * PendulumDisplay::kGrabMargin + 4));
            Mouse(QEvent::MouseMove, QPoint(pressX, y), Qt::NoButton, Qt::NoButton);
            EXPECT_EQ(form->Display->cursor().shape(),
                      c.grabs ? Qt::SizeHorCursor : Qt::ArrowCursor);
            Mouse(QEvent::MouseButtonPress, QPoint(pressX, y), Qt::LeftButton, Qt::LeftButton);
            Mouse(QEvent::MouseMove, QPoint(pressX + 60, y), Qt::NoButton, Qt::LeftButton);
            Mouse(QEvent::MouseButtonRelease, QPoint(pressX + 60, y), Qt::LeftButton, Qt::NoButton);
            const int expectedX = (c.grabs ? refX : pressX) + 60;
            form->TakeInputsNow();
            EXPECT_EQ(form->Model.MouseRefX,
                      shell::ToPixel((expectedX - pic.MidX) / form->DesignScale()));
            Idle(3000);  // the tick follows the reference
            EXPECT_EQ(pic.RefX, pic.ScreenX(form->Model.MouseRefX / dravik::PixelsPerMetre));
        }
    }
}

// The frame around the tick shows while the picture has the focus from the
// keyboard (Tab, or its keys used), follows the tick, and is no part of the
// picture; a click or another control's focus takes it away.
TEST_F(DravikLettering, TheTickShowsAFocusFrameWhileThePictureHasTheKeyboard) {
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    Idle(300);
    const QWidget* mark = form->TickFocus;
    form->AboutBtn->setFocus(Qt::OtherFocusReason);
    form->Display->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(mark->isVisible());
    form->AboutBtn->setFocus(Qt::TabFocusReason);
    form->Display->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(mark->isVisible());
    const QImage picture = form->Pictures.DisplayBitmap.copy();
    EXPECT_TRUE(mark->geometry().contains(form->Pictures.TickArea()));
    // Dark dots on the screen around the red tick; none in the picture there.
    const QImage shown = form->Display->grab(mark->geometry()).toImage();
    EXPECT_GT(testsupport::CountPixels(shown, shown.rect(), 0x000000), 4);
    EXPECT_EQ(testsupport::CountPixels(picture, mark->geometry(), 0x000000), 0);

    QTest::keyClick(form->Display, Qt::Key_Right, Qt::ShiftModifier);
    Idle(3000);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(mark->geometry().contains(form->Pictures.TickArea()));
    form->AboutBtn->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(mark->isVisible());
    form->Display->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(mark->isVisible());
    QTest::keyClick(form->Display, Qt::Key_Left);
    EXPECT_TRUE(mark->isVisible());
}
