// Zolkin's window in the frame it runs in, at each lettering size: the first
// call maximizes the frame, every size from the smallest up shows every
// control and caption whole with the arm picture at a useful size, the
// standing arm is drawn again to the new picture, and going back to 100 %
// gives back the window of before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QSlider>
#include <memory>

#include "ArmPicture.h"
#include "DesignScale.h"
#include "MainForm.h"
#include "TestSupport.h"
#include "Widgets.h"
#include "WindowFrame.h"

using zolkin::TMainForm;

namespace {

class ZolkinLettering : public ::testing::Test {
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
    // The picture as the window would draw the standing arm at its scale.
    QImage StandingArm() const {
        const QImage& shown = form->ArmPaintBox->Picture;
        QImage expected(shown.size(), QImage::Format_RGB32);
        expected.setDevicePixelRatio(shown.devicePixelRatio());
        zolkin::DrawArm(zolkin::PoseShown(form->Model), expected,
                        std::max(1, shell::Scaled(1, form->DesignScale())));
        return expected;
    }

    testsupport::FakeLoopScope scope;
    std::unique_ptr<shell::WindowFrame> frame;
    TMainForm* form = nullptr;  // owned by the frame
};

// The dark pixels' bounds in a picture (empty when there are none).
QRect DarkBounds(const QImage& picture) {
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 100) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

}  // namespace

TEST_F(ZolkinLettering, FirstCallMaximizesTheFrameItIsShownIn) {
    EXPECT_EQ(form->window(), frame.get());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(form->size(), frame->viewport()->size());
}

// At every lettering size, at its smallest size, below it (the frame scrolls)
// and above it: every control and caption whole and apart, the arm picture
// at least its smallest and filled, the arm drawn to its width and clear of
// its left edge, the view sliders along it and centred on it, and the turned
// caption whole beside its slider. Up to 125 % the smallest size fits the
// screen the window was designed for (the arm picture keeps the shoulder in
// view only from 424 pixels across, at every scale).
TEST_F(ZolkinLettering, EverySizeFromTheSmallestUpShowsEverythingWhole) {
    frame->showNormal();
    const QSize designScreen(1280, 800);
    const struct {
        int lettering;
        bool fits;  // the smallest size fits that screen, with room for a title bar
    } cases[] = {{100, true}, {125, true}, {150, false}, {200, false}};
    for (const auto [lettering, fits] : cases) {
        form->SetLetteringPercent(lettering);
        QApplication::processEvents();
        const double scale = form->DesignScale();
        ASSERT_EQ(scale, lettering / 100.0);
        EXPECT_EQ(form->font().pixelSize(), shell::Scaled(13, scale)) << lettering;
        const QSize least = shell::SmallestDesignSize(form);
        EXPECT_EQ(form->minimumSize(), least) << lettering;
        const bool fitted =
            least.width() <= designScreen.width() && least.height() <= designScreen.height() - 64;
        EXPECT_TRUE(fitted || !fits)
            << lettering << " %: " << least.width() << " x " << least.height();
        for (const QSize size : {least, least / 2, least + QSize(300, 200)}) {
            frame->resize(size);
            QApplication::processEvents();
            Idle(1);
            SCOPED_TRACE(testing::Message()
                         << lettering << " % at " << size.width() << " x " << size.height());
            EXPECT_EQ(form->size(), size.expandedTo(least));
            EXPECT_EQ(testsupport::ControlsCutOff(*form), std::vector<std::string>{});

            const shell::PaintBox* box = form->ArmPaintBox;
            EXPECT_GE(box->width(), shell::Scaled(240, scale));
            EXPECT_GE(box->height(), shell::Scaled(240, scale));
            EXPECT_EQ(box->Picture.deviceIndependentSize().toSize(), box->size());
            EXPECT_EQ(form->Model.Arm.Graphics.DrawScale, zolkin::DrawScaleForWidth(box->width()));
            const QRgb grey = shell::Q(shell::clGray).rgb();
            EXPECT_EQ(testsupport::CountPixels(box->Picture, QRect(0, 0, 1, box->height()), grey),
                      box->height());

            // The view sliders as long as the picture, up to their design.
            const int sliderLength = shell::Scaled(401, scale);
            const QSlider* v = form->RotateVertTrack;
            EXPECT_EQ(v->height(), std::min(sliderLength, form->DisplayRtPanel->height()));
            EXPECT_EQ(v->y(), form->DisplayRtPanel->height() / 2 - v->height() / 2);
            const QSlider* h = form->RotateHorizTrack;
            EXPECT_EQ(h->width(), std::min(sliderLength, form->DisplayMainPanel->width()));
            EXPECT_EQ(h->x(), (form->DisplayBotPanel->width() - form->DisplayRtPanel->width()) / 2 -
                                  h->width() / 2);

            form->RtDisplayPaint->repaint();
            const QImage& strip = form->RtDisplayPaint->Picture;
            const int length = QFontMetrics(form->RtDisplayPaint->font())
                                   .horizontalAdvance("Rotate View About Horizontal Axis");
            EXPECT_LE(length, strip.height());
            const QRect caption = DarkBounds(strip);
            EXPECT_GT(caption.top(), 0);
            EXPECT_LT(caption.bottom(), strip.height() - 1);
            EXPECT_LT(caption.right(), strip.width() - 1);
            EXPECT_GT(caption.left(), v->geometry().right());
            EXPECT_GT(caption.height(), length * 9 / 10);
        }
    }
}

// Paused, a new lettering size draws the standing arm to the new picture's
// width as soon as the model has it; running, 100 % afterwards gives back
// exactly the window of before.
TEST_F(ZolkinLettering, ANewSizeRedrawsTheStandingArmAndTheOldOneGivesBackTheWindow) {
    Idle(30);
    const QImage before = form->grab().toImage();
    form->SetLetteringPercent(150);
    QApplication::processEvents();
    EXPECT_NE(form->grab().toImage().size(), before.size());
    form->SetLetteringPercent(100);
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().toImage() == before);

    form->TogglePause();
    const QImage paused = form->ArmPaintBox->Picture;
    for (const int lettering : {200, 100}) {
        form->SetLetteringPercent(lettering);
        QApplication::processEvents();
        Idle(1);
        SCOPED_TRACE(lettering);
        EXPECT_EQ(form->Model.Arm.Graphics.DrawScale,
                  zolkin::DrawScaleForWidth(form->ArmPaintBox->width()));
        EXPECT_TRUE(form->ArmPaintBox->Picture == StandingArm());
    }
    EXPECT_TRUE(form->ArmPaintBox->Picture == paused);
}
