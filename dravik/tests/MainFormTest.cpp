// Dravik's window driven by a fake counter: the first pass, frames every
// 300th step, the mouse drag, the buttons and their accelerators, the graph
// wrap, Reset, resizing, a long unattended run and a screenshot; what a
// keyboard and a screen reader get: names, the Tab order, the reference moved
// by the arrow keys as by a drag, the pictures described and the F1 list.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "LectureTools.h"
#include "MainForm.h"
#include "NumberFormat.h"
#include "TestSupport.h"
#include "Widgets.h"

using dravik::PendulumDisplay;
using dravik::TMainForm;
using testsupport::FakeLoopScope;
using testsupport::RefreshedDescription;
using testsupport::RunIdleCalls;

namespace {

// The colours carry no alpha byte because DisplayPixel and GraphPixel mask it off before
// comparing. kGreen is the darker 0x008000, not full green.
constexpr QRgb kWhite = 0xFFFFFF, kBlack = 0x000000, kRed = 0xFF0000, kGreen = 0x008000;

// GoogleTest builds a new fixture for each test, so every test starts with its own clock, window
// and model and nothing carries over between them.
struct DravikFixture : ::testing::Test {
    // Declared before the form, so the fake loop is in place while the form is constructed and is
    // still there when the form is destroyed.
    FakeLoopScope scope;
    TMainForm form;
    void SetUp() override {
        // The events are processed before the first pass so that the maximized size has reached
        // the child widgets when that pass lays out the pictures from them.
        form.showMaximized();
        QApplication::processEvents();
    }
    // In a new window the first pass only lays out; each later pass is one model step. Once
    // stepping has begun, 300 passes in a row contain one frame.
    void Passes(int n) { RunIdleCalls(form.Loop(), scope.clock, n); }
    // Reads the off-screen image, not the screen, so no repaint is needed first. The point must
    // lie inside the image, since QImage leaves the result undefined elsewhere.
    QRgb DisplayPixel(int x, int y) const {
        return form.Pictures.DisplayBitmap.pixel(x, y) & 0xFFFFFF;
    }
    QRgb GraphPixel(int x, int y) const { return form.Pictures.GraphBitmap.pixel(x, y) & 0xFFFFFF; }
    int DisplayPixels(QRgb rgb) const {
        const QImage& image = form.Pictures.DisplayBitmap;
        return testsupport::CountPixels(image, image.rect(), rgb);
    }
    // Sends a bare move without a press before it: the button state carried by the event is what
    // tells a drag from a hover. sendEvent delivers at once, so the model can be checked on
    // return.
    void Drag(Qt::MouseButtons buttons, int x) {
        const QPointF local(x, 100);
        QMouseEvent move(QEvent::MouseMove, local, form.Display->mapToGlobal(local), Qt::NoButton,
                         buttons, Qt::NoModifier);
        QApplication::sendEvent(form.Display, &move);
    }
    // The red tick is drawn at RefX and RefX - 1, from y = 25 to 35.
    bool TickAt(int x) const {
        return DisplayPixel(x, 30) == kRed && DisplayPixel(x - 1, 30) == kRed;
    }
};

TEST_F(DravikFixture, FirstPassLaysOutWithoutStepThenFirstStepDrawsAFrame) {
    EXPECT_EQ(form.windowTitle(), "Dravik Demonstration");
    Passes(1);
    const PendulumDisplay& pic = form.Pictures;
    EXPECT_EQ(form.Model.Bob.Y, 1.0);  // untouched: no step yet
    EXPECT_EQ(form.Model.StepCount, 0);
    EXPECT_EQ(pic.DisplayBitmap.size(), form.Display->size());
    EXPECT_EQ(pic.GraphBitmap.size(), form.GraphDisplay->size());
    EXPECT_EQ(pic.MidX, form.Display->width() / 2);
    // The first layout puts the track 30 pixels below the middle; the layout after a resize uses
    // 100, as the resize test checks.
    EXPECT_EQ(pic.TrackY, form.Display->height() / 2 + 30);
    EXPECT_EQ(pic.GraphMidY, form.GraphDisplay->height() / 2);
    // Layout leaves the picture blank, and nothing is drawn until a step brings a frame.
    EXPECT_EQ(DisplayPixels(kWhite), pic.DisplayBitmap.width() * pic.DisplayBitmap.height());

    // The first step runs with StepCount 0, which counts as a frame step, so it draws at once and
    // moves the graph on by one column.
    Passes(1);
    EXPECT_NE(form.Model.Bob.Y, 1.0);
    EXPECT_EQ(form.Model.StepCount, 1);
    EXPECT_EQ(form.Model.GraphX, 1);
    EXPECT_EQ(pic.BobX, pic.MidX);
    // One metre is 200 pixels, and the first step moves the bob far less than a pixel from its 1 m
    // height, so it is drawn exactly 200 above the track.
    EXPECT_EQ(pic.BobY, pic.TrackY - 200);
    EXPECT_EQ(pic.CartY, pic.TrackY);
    EXPECT_EQ(DisplayPixel(pic.MidX, pic.TrackY - 100), kBlack);  // rod
    EXPECT_EQ(DisplayPixel(pic.BobX + 7, pic.BobY), kBlack);      // bob outline
    EXPECT_EQ(DisplayPixel(pic.BobX, pic.BobY), kWhite);          // filled white
    EXPECT_EQ(DisplayPixel(5, pic.TrackY + 7), kBlack);           // track
    EXPECT_TRUE(TickAt(pic.MidX));
    // The traces start from y = 60; green is drawn last.
    EXPECT_EQ(GraphPixel(0, 60), kGreen);
    // The bob's position is 0, which maps to the graph's middle; this value is where the bob's
    // next trace segment begins.
    EXPECT_EQ(pic.PrevBobY, pic.GraphMidY);

    // The next frame comes with StepCount 300.
    Passes(299);
    // The first step left StepCount at 1, so these 299 steps run at counts 1 to 299 and none of
    // them is a frame step.
    EXPECT_EQ(form.Model.GraphX, 1);
    Passes(1);
    EXPECT_EQ(form.Model.GraphX, 2);
}

TEST_F(DravikFixture, DragSetsTheReferenceOnlyWithTheLeftButtonHeld) {
    Passes(1);
    const int mid = form.Pictures.MidX;
    struct Case {
        Qt::MouseButtons buttons;
        int x;
        int expected;
    };
    const Case cases[] = {
        {Qt::LeftButton, mid + 120, 120},
        {Qt::NoButton, mid - 300, 120},
        {Qt::RightButton, mid - 300, 120},
        {Qt::LeftButton | Qt::RightButton, mid - 40, -40},
        {Qt::LeftButton, mid, 0},
        {Qt::LeftButton, -5000, -5000 - mid},  // dragged far outside the box
    };
    for (const Case& c : cases) {
        Drag(c.buttons, c.x);
        form.TakeInputsNow();
        EXPECT_EQ(form.Model.MouseRefX, c.expected) << c.x;
    }
}

TEST_F(DravikFixture, ControlOffFreezesTheTickUntilSwitchedOn) {
    Passes(1);
    const int mid = form.Pictures.MidX;
    Drag(Qt::LeftButton, mid + 100);
    // StepCount is still 0 here, so the first of these steps draws the frame that picks up the
    // dragged reference.
    Passes(300);
    EXPECT_EQ(form.Pictures.RefX, mid + 100);
    EXPECT_TRUE(TickAt(mid + 100));

    form.ControlTogBtn->click();
    // The caption names what the next click will do, not the present state: "ON" is offered while
    // control is off.
    EXPECT_EQ(form.ControlTogBtn->text(), "Turn &Control ON");
    Drag(Qt::LeftButton, mid - 150);
    // Two frames are drawn in these steps, so the tick has had its chance to move and stays only
    // because control is off.
    Passes(600);
    // The model still records the drag while control is off. The drawn reference catches up with
    // it at the first frame after control returns.
    EXPECT_EQ(form.Model.MouseRefX, -150);
    EXPECT_EQ(form.Pictures.RefX, mid + 100);
    EXPECT_TRUE(TickAt(mid + 100));

    form.ControlTogBtn->click();
    EXPECT_EQ(form.ControlTogBtn->text(), "Turn &Control OFF");
    Passes(300);
    EXPECT_EQ(form.Pictures.RefX, mid - 150);
    EXPECT_TRUE(TickAt(mid - 150));
    EXPECT_EQ(DisplayPixel(mid + 100, 30), kWhite);  // the old tick erased
}

TEST_F(DravikFixture, ScreenShowsThePicturesAfterFramesThatCopyOnlyWhatChanged) {
    Passes(1);
    Drag(Qt::LeftButton, form.Pictures.MidX + 200);
    // Pending paint events are run first so the window shows the latest copy, then the box's area
    // is grabbed from the whole window. Converting to RGB32 matters because QImages of different
    // formats never compare equal.
    auto onScreen = [this](QWidget* box) {
        QApplication::processEvents();
        const QPoint at = box->mapTo(&form, QPoint(0, 0));
        return form.screen()
            ->grabWindow(form.winId(), at.x(), at.y(), box->width(), box->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    // Checked right after each frame step; the impulse marker and Reset come
    // between frames and show with the next one.
    Passes(1);
    // Each round runs 300 steps in two halves, so the drag, the impulse and Reset fall between two
    // frames and the partial copies are tested with changes that arrive midway.
    for (int frame = 0; frame < 40; ++frame) {
        ASSERT_EQ(onScreen(form.Display), form.Pictures.DisplayBitmap) << frame;
        ASSERT_EQ(onScreen(form.GraphDisplay), form.Pictures.GraphBitmap) << frame;
        Passes(150);
        if (frame == 5) Drag(Qt::LeftButton, form.Pictures.MidX - 100);
        if (frame == 10) form.ImpulseBtn->click();
        // Reset puts StepCount back to 0, so the next step draws a frame and from then on each
        // check comes 149 steps after a frame instead of right behind it.
        if (frame == 25) form.ResetBtn->click();
        Passes(150);
    }
}

TEST_F(DravikFixture, GraphWrapsToTheLeftEdgeFromTheLastTraceEnds) {
    // One pass for the layout and one for the first frame, which leaves StepCount at 1; the 300
    // steps below then end exactly on a frame step.
    Passes(2);
    PendulumDisplay& pic = form.Pictures;
    const int width = pic.GraphBitmap.width();
    // Moving the column by hand saves running 300 steps for each column of the graph's width.
    form.Model.GraphX = width - 2;
    Passes(300);  // a frame at width - 2
    EXPECT_EQ(form.Model.GraphX, width - 1);
    EXPECT_NE(GraphPixel(width - 2, pic.PrevBobY), kWhite);
    Passes(300);  // the frame at width - 1 wraps
    EXPECT_EQ(form.Model.GraphX, 0);
    // The wrap restarts the count at 1, not 0. At 0 the next step would draw a frame at once
    // instead of 300 steps later.
    EXPECT_EQ(form.Model.StepCount, 1);
    // The wrap clears the graph after its last column, so the whole picture stays white until the
    // next frame.
    EXPECT_EQ(testsupport::CountPixels(pic.GraphBitmap, pic.GraphBitmap.rect(), kWhite),
              width * pic.GraphBitmap.height());
    // The trace ends survive the clearing, so the first column after the wrap carries on from the
    // old height instead of starting at y = 60 again.
    const int lastBobY = pic.PrevBobY;
    Passes(299);
    EXPECT_EQ(form.Model.GraphX, 0);
    Passes(1);  // StepCount 300 again: the first column after the wrap
    EXPECT_EQ(form.Model.GraphX, 1);
    EXPECT_EQ(GraphPixel(0, lastBobY), kGreen);
}

TEST_F(DravikFixture, ForceImpulseAndTheirCaptions) {
    Passes(1);
    form.SpinEditImpL->setValue(5000);  // the box keeps to 100..3000
    form.TakeInputsNow();
    EXPECT_EQ(form.Model.ImpulseLength, 3000);
    form.SpinEditImpL->setValue(900);
    form.SpinEditImpL->stepBy(1);
    form.TakeInputsNow();
    EXPECT_EQ(form.Model.ImpulseLength, 1000);
    form.ImpulseBtn->click();
    form.TakeInputsNow();
    EXPECT_EQ(form.Model.ExtForce, 2.0);
    Passes(1);  // the impulse's first step draws the red marker
    const PendulumDisplay& pic = form.Pictures;
    EXPECT_EQ(DisplayPixel(pic.MarkX - 30, pic.MarkY), kRed);
    form.ImpulseBtn->click();  // refused while one runs
    form.TakeInputsNow();
    EXPECT_EQ(form.Model.ImpulseTimer, 999);
    Passes(998);
    EXPECT_EQ(DisplayPixel(pic.MarkX - 30, pic.MarkY), kRed);
    Passes(1);  // the last step erases it and ends the push
    EXPECT_EQ(DisplayPixel(pic.MarkX - 30, pic.MarkY), kWhite);
    EXPECT_EQ(form.Model.ExtForce, 0.0);

    form.ForceTogBtn->click();
    EXPECT_EQ(form.ForceTogBtn->text(), "Turn &Force OFF");
    form.TakeInputsNow();
    EXPECT_EQ(form.Model.ExtForce, 1.0);
    form.ImpulseBtn->click();
    form.TakeInputsNow();
    EXPECT_EQ(form.Model.ExtForce, 1.0);
    EXPECT_EQ(form.Model.ImpulseTimer, 0);
    form.ForceTogBtn->click();
    EXPECT_EQ(form.ForceTogBtn->text(), "Turn &Force ON");
    form.TakeInputsNow();
    EXPECT_EQ(form.Model.ExtForce, 0.0);
}

// The Force button offers what the model's push leaves: pressed during an
// impulse it ends the push and starts no steady one, and a steady push
// switched on during an impulse ends with it; so too while paused, and the
// set-up's row reads the button.
TEST_F(DravikFixture, ForceCaptionFollowsThePushAnImpulseLeaves) {
    Passes(1);
    const shell::ControlRow* force = form.Controls().Find("force");
    form.SpinEditImpL->setValue(300);
    form.ImpulseBtn->click();
    Passes(100);
    form.ForceTogBtn->click();
    Passes(1);
    EXPECT_EQ(form.Model.ExtForce, 0.0);
    EXPECT_EQ(form.ForceTogBtn->text(), "Turn &Force ON");
    EXPECT_EQ(force->Position(), 0);

    form.ForceTogBtn->click();
    Passes(1);
    EXPECT_EQ(form.Model.ExtForce, 1.0);
    EXPECT_EQ(form.ForceTogBtn->text(), "Turn &Force OFF");
    Passes(197);  // the impulse's last step is the next one
    EXPECT_EQ(form.ForceTogBtn->text(), "Turn &Force OFF");
    Passes(1);
    EXPECT_EQ(form.Model.ExtForce, 0.0);
    EXPECT_EQ(form.ForceTogBtn->text(), "Turn &Force ON");
    EXPECT_EQ(force->Position(), 0);

    form.Tools()->TogglePause();
    form.ImpulseBtn->click();
    form.ForceTogBtn->click();
    Passes(1);
    EXPECT_EQ(form.Model.ExtForce, 0.0);
    EXPECT_EQ(form.Model.ImpulseTimer, 300);
    EXPECT_EQ(form.ForceTogBtn->text(), "Turn &Force ON");
}

TEST_F(DravikFixture, ResetRestartsModelAndPictureButKeepsTheGraph) {
    Passes(1);
    Drag(Qt::LeftButton, form.Pictures.MidX + 80);
    form.SpinEditImpL->setValue(2000);
    form.ForceTogBtn->click();
    form.ControlTogBtn->click();
    Passes(3000);
    const int graphX = form.Model.GraphX;
    const QImage graphBefore = form.Pictures.GraphBitmap.copy();

    form.ResetBtn->click();
    EXPECT_EQ(form.ForceTogBtn->text(), "Turn &Force ON");
    EXPECT_EQ(form.ControlTogBtn->text(), "Turn &Control OFF");
    form.TakeInputsNow();
    EXPECT_EQ(form.Model.ExtForce, 0.0);
    EXPECT_TRUE(form.Model.ControlOn);
    EXPECT_EQ(form.Model.MouseRefX, 0);
    EXPECT_EQ(form.SpinEditImpL->value(), 500);
    EXPECT_EQ(form.Model.ImpulseLength, 500);
    EXPECT_EQ(form.Model.Bob.X, 0.0);
    EXPECT_EQ(form.Model.StepCount, 0);
    EXPECT_EQ(DisplayPixels(kWhite),
              form.Pictures.DisplayBitmap.width() * form.Pictures.DisplayBitmap.height());
    EXPECT_EQ(form.Model.GraphX, graphX);
    EXPECT_EQ(form.Pictures.GraphBitmap, graphBefore);
    Passes(1);  // StepCount 0: a frame at once
    EXPECT_EQ(form.Model.GraphX, graphX + 1);
    EXPECT_EQ(form.Pictures.BobX, form.Pictures.MidX);
}

TEST_F(DravikFixture, AcceleratorsWorkFromTheKeyboard) {
    Passes(1);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // A mnemonic animates the press and clicks when the button is released:
    // each key waits for that click.
    int clicks = 0;
    QObject counting;  // the counting ends with the test
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
        QObject::connect(button, &QAbstractButton::clicked, &counting, [&clicks] { ++clicks; });
    auto alt = [this, &clicks](Qt::Key key) {
        const int before = clicks;
        QTest::keyClick(&form, key, Qt::AltModifier);
        ASSERT_TRUE(testsupport::RunEventsUntil([&] { return clicks > before; }));
        form.TakeInputsNow();
    };
    alt(Qt::Key_C);
    EXPECT_FALSE(form.Model.ControlOn);
    alt(Qt::Key_F);
    EXPECT_EQ(form.Model.ExtForce, 1.0);
    alt(Qt::Key_R);
    EXPECT_TRUE(form.Model.ControlOn);
    EXPECT_EQ(form.Model.ExtForce, 0.0);
    alt(Qt::Key_I);
    EXPECT_EQ(form.Model.ExtForce, 2.0);
}

TEST_F(DravikFixture, ResizeRelaysOutAndClearsBothPictures) {
    Passes(600);
    const int graphX = form.Model.GraphX;
    form.showNormal();
    form.resize(900, 600);
    QApplication::processEvents();
    const PendulumDisplay& pic = form.Pictures;
    // An assertion, since the checks below mean nothing if the picture has not been laid out again
    // for the new size.
    ASSERT_EQ(form.Display->height(), pic.DisplayBitmap.height());
    EXPECT_EQ(pic.DisplayBitmap.size(), form.Display->size());
    EXPECT_EQ(pic.GraphBitmap.size(), form.GraphDisplay->size());
    EXPECT_EQ(pic.MidX, form.Display->width() / 2);
    EXPECT_EQ(pic.TrackY, form.Display->height() / 2 + 100);
    // Resizing clears the graph but keeps its column, which still fits the narrower graph here.
    EXPECT_EQ(form.Model.GraphX, graphX);
    EXPECT_EQ(DisplayPixels(kWhite), pic.DisplayBitmap.width() * pic.DisplayBitmap.height());
    Passes(300);
    EXPECT_EQ(pic.CartY, pic.TrackY);
    EXPECT_EQ(DisplayPixel(3, pic.TrackY + 7), kBlack);
}

// The docked strips keep their sizes whatever the window's; the window
// cannot be made so small that the banner's line or the control panel's
// column is cut, and the pendulum's picture keeps at least a pixel.
TEST_F(DravikFixture, DockedPanelsKeepTheirStripsAndStayWholeAtTheSmallestSize) {
    form.showNormal();
    QApplication::processEvents();
    for (const QSize size : {QSize(1100, 700), QSize(200, 150)}) {
        form.resize(size);
        QApplication::processEvents();
        SCOPED_TRACE(testing::Message() << form.width() << " x " << form.height());
        const QRect control = form.ControlPanel->geometry();
        EXPECT_EQ(control.width(), 220);
        EXPECT_EQ(control.right(), form.width() - 5);
        EXPECT_EQ(form.DisplayPanel->x(), 25);
        EXPECT_EQ(form.DisplayPanel->geometry().right(), control.left() - 5);
        EXPECT_EQ(form.BannerLabel->height(), 49);
        EXPECT_EQ(form.GraphPanel->height(), 157);
        EXPECT_EQ(form.TimeLabel->height(), 30);
        EXPECT_EQ(form.Display->y(), form.BannerLabel->geometry().bottom() + 1);
        EXPECT_EQ(form.GraphPanel->y(), form.Display->geometry().bottom() + 1);
        EXPECT_EQ(form.TimeLabel->y(), form.GraphPanel->geometry().bottom() + 1);
        EXPECT_GE(form.BannerLabel->width(), form.BannerLabel->minimumSizeHint().width());
        EXPECT_GE(control.height(), form.ControlPanel->minimumSizeHint().height());
        EXPECT_GE(form.Display->height(), 1);
        EXPECT_EQ(form.Pictures.GraphWidth(), form.GraphDisplay->width());
        form.TakeInputsNow();
        EXPECT_EQ(form.Model.GraphWidth, form.GraphDisplay->width());
    }
}

// The window fits half of a 1280 x 800 screen. From the smallest size up, and
// below it (which the window refuses), every control is whole, the banner's
// text fits its strip, both pictures fill their boxes and a frame shows the
// upright pendulum and its track whole.
TEST_F(DravikFixture, EverySizeDownToTheSmallestShowsEverythingWhole) {
    Passes(3);
    form.showNormal();
    const QSize least = form.minimumSize();
    EXPECT_LE(least.width(), 636);
    EXPECT_LE(least.height(), 740);
    const PendulumDisplay& pic = form.Pictures;
    for (QSize size :
         {least, QSize(636, 740), QSize(900, 600), QSize(1280, 760), QSize(200, 150)}) {
        // Reset stands the pendulum upright for every size and sets StepCount to 0, so the first
        // step after the resize draws the frame that is checked.
        form.ResetBtn->click();
        form.resize(size);
        QApplication::processEvents();
        Passes(300);
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        // expandedTo takes the larger value in each direction, so a size below the minimum is
        // raised to it in that direction alone.
        EXPECT_EQ(form.size(), size.expandedTo(least));
        EXPECT_EQ(testsupport::ControlsCutOff(form), std::vector<std::string>{});
        for (const QLabel* strip : {form.BannerLabel, form.TimeLabel})
            EXPECT_LE(strip->heightForWidth(strip->width()), strip->height());
        EXPECT_EQ(pic.DisplayBitmap.size(), form.Display->size());
        EXPECT_EQ(pic.GraphBitmap.size(), form.GraphDisplay->size());
        EXPECT_EQ(form.Model.GraphWidth, form.GraphDisplay->width());
        const QRect display = pic.DisplayBitmap.rect();
        // Asserted before the pixels are read, because reading outside the image gives no defined
        // value.
        ASSERT_TRUE(display.contains(QPoint(pic.BobX, pic.BobY - 7)));
        ASSERT_TRUE(display.contains(QPoint(3, pic.TrackY + 7)));
        EXPECT_EQ(DisplayPixel(pic.BobX, pic.BobY - 7), kBlack);
        EXPECT_EQ(DisplayPixel(3, pic.TrackY + 7), kBlack);
    }
}

TEST_F(DravikFixture, TenMinutesWithoutControlStayOnScreenAndFinite) {
    Passes(1);
    form.ControlTogBtn->click();
    // With the controllers off nothing corrects the push, so the pendulum falls and swings round
    // below the track.
    form.ImpulseBtn->click();
    const PendulumDisplay& pic = form.Pictures;
    const int w = pic.DisplayBitmap.width(), h = pic.DisplayBitmap.height();
    double lowest = 1;
    // 600 s at 10000 steps a second is 6,000,000 steps, or 20,000 frames of 300 steps. Positions
    // are sampled once a frame.
    const int frames = 600 * 10000 / dravik::StepsPerFrame;
    for (int f = 0; f < frames; ++f) {
        Passes(dravik::StepsPerFrame);
        lowest = std::min(lowest, form.Model.Bob.Y);
        ASSERT_TRUE(std::isfinite(form.Model.Bob.X) && std::isfinite(form.Model.Bob.Y) &&
                    std::isfinite(form.Model.Cart.X))
            << "frame " << f;
        // A 1 m rod around a cart that cannot run away: everything stays in view.
        ASSERT_TRUE(pic.BobX > 0 && pic.BobX < w && pic.BobY > 0 && pic.BobY < h) << f;
        ASSERT_TRUE(pic.CartX > 0 && pic.CartX < w) << f;
    }
    // A bob hanging straight down is at -1, so this proves that the pendulum really swung through
    // the bottom and the checks above covered the full motion.
    EXPECT_LT(lowest, -0.99);
}

TEST(DravikMapping, NonFiniteAndHugePositionsClampToSafePixels) {
    PendulumDisplay pic;
    pic.MidX = 500;
    pic.TrackY = 330;
    pic.GraphMidY = 78;
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double v;
        int x, y, g;
    };
    // The display has 200 pixels to the metre and the graph 25, with y growing downwards: 1.0
    // gives 500 + 200, 330 - 200 and 78 - 25. NaN maps to the origin, and offsets are limited to a
    // million pixels either way before the origin is added, so the conversion to int cannot
    // overflow.
    const Case cases[] = {
        {0.0, 500, 330, 78},
        {1.0, 700, 130, 53},
        {-0.0125, 498, 332, 78},  // -2.5 px rounds half to even
        {std::nan(""), 500, 330, 78},
        {inf, 500 + 1000000, 330 - 1000000, 78 - 1000000},
        {-1e300, 500 - 1000000, 330 + 1000000, 78 + 1000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pic.ScreenX(c.v), c.x) << c.v;
        EXPECT_EQ(pic.ScreenY(c.v), c.y) << c.v;
        EXPECT_EQ(pic.GraphY(c.v), c.g) << c.v;
    }
}

TEST(DravikPictures, CachedCircleMatchesADirectlyDrawnOne) {
    PendulumDisplay pic;
    // One display serves all colours and positions, so later rounds reuse circles made earlier,
    // and one returned in the wrong colour would show up.
    for (QColor colour : {QColor(Qt::black), QColor(Qt::white), QColor(255, 0, 0)}) {
        // The third position crosses the left edge of the image, so clipping is compared as well.
        for (QPoint at : {QPoint(10, 10), QPoint(23, 17), QPoint(-5, 40), QPoint(52, 55)}) {
            QImage direct(64, 64, QImage::Format_RGB32), cached(64, 64, QImage::Format_RGB32);
            // Grey differs from the white filling and from every pen colour, so a cached circle
            // that brought its own background along would not match.
            direct.fill(QColor(90, 90, 90));
            cached.fill(QColor(90, 90, 90));
            QPainter d(&direct);
            // A pen three pixels wide also paints outside the ellipse's rectangle, so the cached
            // circle needs a margin or its rim would be cut.
            d.setPen(QPen(colour, 3));
            d.setBrush(Qt::white);
            d.drawEllipse(
                QRect(at, QSize(PendulumDisplay::kCircleSize, PendulumDisplay::kCircleSize)));
            d.end();
            QPainter c(&cached);
            pic.DrawCircle(c, colour, at);
            c.end();
            EXPECT_EQ(cached, direct)
                << colour.name().toStdString() << " at " << at.x() << "," << at.y();
        }
    }
}

// The first frame after the picture was laid out or cleared copies the whole
// track to the screen, not only the part beside the pendulum: the copy made
// by the layout itself happened before the track was drawn.
TEST(DravikPictures, FirstFrameAfterAClearCopiesTheWholeTrack) {
    PendulumDisplay pic;
    const dravik::PendulumModel model = dravik::Start(0);
    for (const bool cleared : {false, true}) {
        SCOPED_TRACE(cleared ? "after ClearDisplay" : "after LayoutDisplay");
        if (cleared)
            pic.ClearDisplay();
        else
            pic.LayoutDisplay(QSize(900, 500), PendulumDisplay::kFirstTrackOffset);
        pic.TakeDisplayDirty();  // what the layout's own copy takes
        pic.DrawPendulumFrame(PoseOf(model));
        const QRect copied = pic.TakeDisplayDirty();
        EXPECT_TRUE(copied.contains(QPoint(0, pic.TrackY + 7)));
        EXPECT_TRUE(copied.contains(QPoint(899, pic.TrackY + 7)));
        // Later frames copy only what the pendulum changed.
        pic.DrawPendulumFrame(PoseOf(model));
        EXPECT_FALSE(pic.TakeDisplayDirty().contains(QPoint(899, pic.TrackY + 7)));
    }
}

TEST_F(DravikFixture, Screenshot) {
    Passes(1);
    Drag(Qt::LeftButton, form.Pictures.MidX + 150);
    Passes(3000);
    form.ImpulseBtn->click();
    // 6000 steps outlast even the longest impulse of 3000, so the marker is gone and the red
    // counted below comes from elsewhere in the window.
    Passes(20 * 300);
    QApplication::processEvents();
    ASSERT_EQ(form.frameGeometry().size(), QSize(1280, 800));
    const QString path = testsupport::SaveScreenshot(form, "dravik");
    // The picture is read back from the file, so the saving is tested along with the drawing.
    const QImage shot(path);
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(testsupport::CountPixels(shot, shot.rect(), kRed), 100);
    EXPECT_GT(testsupport::CountPixels(shot, shot.rect(), kGreen), 20);
}

TEST_F(DravikFixture, ControlsAreNamedApartAndTabReachesEveryOne) {
    QSet<QString> names;
    QSet<QWidget*> controls;
    for (QWidget* w : testsupport::ControlWidgets(form)) {
        const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(name.trimmed().isEmpty()) << w->metaObject()->className();
        EXPECT_FALSE(names.contains(name));
        names.insert(name);
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            if (auto* group = qobject_cast<QGroupBox*>(p)) {
                EXPECT_NE(group->title(), name);
            }
        }
        EXPECT_FALSE(qobject_cast<QLineEdit*>(w));  // no value box here
        // The tools' history bar is reached only while it shows (going back).
        if (w->isVisibleTo(&form)) controls.insert(w);
    }
    EXPECT_TRUE(controls.contains(form.Display));
    EXPECT_EQ(form.SpinEditImpL->accessibleName(), "Impulse Length");
    EXPECT_EQ(form.ImpulseLabel->buddy(), form.SpinEditImpL);
    QSet<QWidget*> tabbed;
    for (QWidget* w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(&form) &&
            !qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            tabbed.insert(w);
    EXPECT_EQ(tabbed, controls);
}

// Each key on the focused picture moves the reference as a drag to the point
// it names would: the model's reference and the red line follow alike.
TEST_F(DravikFixture, ArrowKeysMoveTheReferenceAsADragWould) {
    Passes(1);
    const int mid = form.Pictures.MidX;
    const int last = form.Display->width() - 1;
    form.Display->setFocus();
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int presses;
        int x;  // where a drag would have put the reference
    };
    const Case cases[] = {
        {Qt::Key_Right, Qt::NoModifier, 1, mid + 10},
        {Qt::Key_Right, Qt::ShiftModifier, 1, mid + 110},
        {Qt::Key_Left, Qt::NoModifier, 3, mid + 80},
        {Qt::Key_Home, Qt::NoModifier, 1, mid},
        {Qt::Key_Left, Qt::ShiftModifier, 2, mid - 200},
        {Qt::Key_Left, Qt::ShiftModifier, 50, 0},  // stops at the picture's edge
        {Qt::Key_Right, Qt::ShiftModifier, 50, last},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.presses; ++i) QTest::keyClick(form.Display, c.key, c.modifiers);
        form.TakeInputsNow();
        EXPECT_EQ(form.Model.MouseRefX, c.x - mid) << c.x;
        Passes(300);
        EXPECT_EQ(form.Pictures.RefX, c.x);
        EXPECT_EQ(DisplayPixel(c.x, 30), kRed) << c.x;
        const int byKeys = form.Model.MouseRefX;
        Drag(Qt::LeftButton, c.x);
        form.TakeInputsNow();
        EXPECT_EQ(form.Model.MouseRefX, byKeys);
    }
    // Other keys are left to the window.
    QTest::keyClick(form.Display, Qt::Key_Up);
    form.TakeInputsNow();
    EXPECT_EQ(form.Model.MouseRefX, last - mid);
}

TEST_F(DravikFixture, PicturesAreDescribedFromTheModelAndFollowIt) {
    Passes(1);
    const QString upright = form.DisplayDescription();
    EXPECT_TRUE(
        upright.startsWith("Cart at 0.00 m, pendulum upright, bob at 0.00 m; reference 0.00 m."))
        << upright.toStdString();
    EXPECT_EQ(RefreshedDescription(form.Display), upright);
    EXPECT_EQ(RefreshedDescription(form.GraphDisplay), form.GraphDescription());

    // A reference 1 m to the right: cart and bob on their way, the pendulum leaning.
    form.Display->setFocus();
    for (int i = 0; i < 2; ++i) QTest::keyClick(form.Display, Qt::Key_Right, Qt::ShiftModifier);
    Passes(3000);
    const QString moving = form.DisplayDescription();
    EXPECT_TRUE(moving.contains("reference 1.00 m.")) << moving.toStdString();
    const QString cart = shell::Format("Cart at %.2f m,", form.Model.Cart.X);
    const QString bob = shell::Format("bob at %.2f m;", form.Model.Bob.X);
    EXPECT_TRUE(moving.startsWith(cart)) << moving.toStdString();
    EXPECT_TRUE(moving.contains(bob)) << moving.toStdString();
    EXPECT_NE(cart, "Cart at 0.00 m,");
    EXPECT_TRUE(moving.contains(" degrees ")) << moving.toStdString();
    EXPECT_TRUE(form.GraphDescription().contains("bob position reference 1.00 m"));
    EXPECT_EQ(RefreshedDescription(form.Display), moving);

    // Control off freezes the red line where it was; force and impulse are told.
    form.ControlTogBtn->click();
    QTest::keyClick(form.Display, Qt::Key_Home);
    form.ForceTogBtn->click();
    form.TakeInputsNow();
    const QString off = form.DisplayDescription();
    EXPECT_TRUE(off.contains("reference 0.00 m. Control off")) << off.toStdString();
    EXPECT_TRUE(off.contains("stays at 1.00 m")) << off.toStdString();
    EXPECT_TRUE(off.contains("steady push")) << off.toStdString();
}

TEST_F(DravikFixture, ImpulseLengthIsSpokenInStepsAndSecondsAndF1ListsTheKeys) {
    // The seconds come from 10000 steps a second: 1500 steps are 0.15 s.
    const std::pair<int, const char*> lengths[] = {{1500, "1500 steps, 0.15 s"},
                                                   {100, "100 steps, 0.01 s"}};
    for (auto [steps, spoken] : lengths) {
        form.SpinEditImpL->setValue(steps);
        EXPECT_EQ(form.SpinEditImpL->accessibleDescription(), spoken);
    }
    form.ResetBtn->click();
    EXPECT_EQ(form.SpinEditImpL->accessibleDescription(), "500 steps, 0.05 s");

    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QString shown;
    // The message box holds up the key press below until it is closed, so this is queued first and
    // runs inside the box's own event loop. It reads the text and closes the box; without it the
    // test would not go on.
    QTimer::singleShot(0, &form, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_TRUE(shown.contains("Shift+Left, Shift+Right on the pendulum picture"))
        << shown.toStdString();
    for (const QString& key : TMainForm::OwnKeys()) EXPECT_TRUE(shown.contains(key));
}

}  // namespace
