// Ardenwick's window in the frame it runs in, at each lettering size: the
// lettering, the layout's gaps and the graph lines of both windows grow with
// it, every size from the smallest up shows every control and caption whole
// and apart with pictures of a useful size, the model window follows at its
// own fit to the screen, and going back to 100 % gives back both windows of
// before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <cmath>
#include <memory>

#include "DesignScale.h"
#include "MainForm.h"
#include "ModelingForm.h"
#include "TestSupport.h"
#include "Widgets.h"
#include "WindowFrame.h"

using ardenwick::TMainForm;

namespace {

// The model window is designed for a screen 768 high; the tests' is 800.
const double kModelFit = 800 / 768.0;

class ArdenwickLettering : public ::testing::Test {
  protected:
    void SetUp() override {
        form = new TMainForm(20080915);
        frame = std::make_unique<shell::WindowFrame>(form);
        form->ShowAtStart();
        QApplication::processEvents();
        Idle(1);
    }
    void Idle(int calls) {
        testsupport::RunIdleCalls(form->Loop(), scope.clock, calls);
        QApplication::processEvents();
    }
    // An analysed run whose every series is 0, and a computed fit: every
    // graph of both windows a flat line across its middle.
    void FlatAnalysedRun() {
        ardenwick::ObjectRun& run = *form->Run;
        for (ardenwick::Series* s :
             {&run.Data.PositionData, &run.Data.AxisData, &run.Data.ShapeData, &run.Data.Dist1Data,
              &run.Data.Dist2Data, &run.Data.Dist3Data, &run.Data.MouseData, &run.ModelMouse})
            s->fill(0);
        run.RunState = ardenwick::rsAnalysed;
        run.FitComputed = true;
    }

    testsupport::FakeLoopScope scope;
    std::unique_ptr<shell::WindowFrame> frame;
    TMainForm* form = nullptr;  // owned by the frame
};

// How many rows of the picture's middle column have `rgb`.
int LineRows(const QImage& picture, QRgb rgb) {
    return testsupport::CountPixels(picture, QRect(picture.width() / 2, 0, 1, picture.height()),
                                    rgb);
}

// How many rows of the picture hold any of the object (lit pixels).
int LitRows(const QImage& picture) {
    int rows = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) != 0) {
                ++rows;
                break;
            }
    return rows;
}

}  // namespace

// At every lettering size: the lettering and the graph lines of both windows
// at the scale; at the frame's size, at the smallest size and below it (the
// frame scrolls) every control and caption whole and apart, the object
// picture high enough for the Control Pad beside it and wide enough for the
// object at its widest, and the graphs no strips.
TEST_F(ArdenwickLettering, EverySizeFromTheSmallestUpShowsEverythingWhole) {
    FlatAnalysedRun();
    frame->showNormal();
    const ardenwick::TModelingForm& model = *form->ModelingForm;
    // 100 % last, from another size: the graphs are drawn again then too.
    for (const int lettering : {125, 150, 200, 100}) {
        form->SetLetteringPercent(lettering);
        Idle(1);
        const double s = lettering / 100.0;
        SCOPED_TRACE(testing::Message() << lettering << " %");
        ASSERT_DOUBLE_EQ(form->DesignScale(), s);
        EXPECT_EQ(form->ControlPanel->font().pixelSize(), shell::Scaled(13, s));
        EXPECT_EQ(form->HCorrM->font().pixelSize(), shell::Scaled(13, s));
        EXPECT_EQ(form->ControlPanel->width(), shell::Scaled(193, s));
        // The graphs drawn again at the scale: a line 2 pixels wide at 100 %.
        for (const ardenwick::GraphGroup* g :
             {&form->PositionGroup, &form->AxisGroup, &form->ShapeGroup})
            EXPECT_EQ(LineRows(g->Graph->Picture, 0xFF0000), shell::Scaled(2, s));
        // The model window at its own fit times the lettering, at the top.
        EXPECT_EQ(model.size(),
                  QSize(shell::Scaled(752, kModelFit * s), shell::Scaled(272, kModelFit * s)));
        EXPECT_EQ(model.y(), QGuiApplication::primaryScreen()->availableGeometry().top());
        EXPECT_EQ(model.ModelPaint->Picture.size(), model.ModelPaint->size());
        EXPECT_EQ(LineRows(model.ModelPaint->Picture, 0x000000), shell::Scaled(2, kModelFit * s));
        form->TakeInputsNow();
        EXPECT_EQ(form->Run->FitDisplayHeight, model.ModelPaint->height());
        if (lettering == 150) {
            testsupport::SaveScreenshot(*form, "ardenwick-lettering-150");
            testsupport::SaveScreenshot(*form->ModelingForm, "ardenwick-model-lettering-150");
        }

        const QSize least = form->minimumSize();
        for (const QSize size : {QSize(1280, 800), least, least - QSize(200, 150)}) {
            frame->resize(size);
            QApplication::processEvents();
            Idle(1);
            SCOPED_TRACE(testing::Message() << "frame " << size.width() << " x " << size.height());
            EXPECT_EQ(form->size(), frame->viewport()->size().expandedTo(least));
            EXPECT_EQ(testsupport::ControlsCutOff(*form), std::vector<std::string>{});
            const shell::PaintBox* object = form->ObjectPaint;
            EXPECT_EQ(object->Picture.size(), object->size());
            EXPECT_EQ(form->Run->ObjectBoxWidth, object->width());
            EXPECT_GE(object->height(), form->ModelBtn->geometry().bottom());
            EXPECT_GE(object->width(),
                      2 * ardenwick::ObjectRun::Radii(ardenwick::ObjectRun::kShapeLimit,
                                                      object->height() / 3)
                              .X);
            for (const ardenwick::GraphGroup* g :
                 {&form->PositionGroup, &form->AxisGroup, &form->ShapeGroup}) {
                EXPECT_EQ(g->Graph->Picture.size(), g->Graph->size());
                EXPECT_GE(g->Graph->height(), shell::Scaled(60, s));
                EXPECT_GE(g->Graph->width(), shell::Scaled(250, s));
            }
        }
    }
}

// Both windows laid out at other sizes and drawn again, then at 100 %:
// exactly the windows of before, the smallest size and the model's display
// height too.
TEST_F(ArdenwickLettering, TheDesignedLetteringGivesBackBothWindowsExactly) {
    // Paused with the object standing, drawn from the model as it is once (a
    // change of lettering draws both windows).
    Idle(30);
    form->TogglePause();
    FlatAnalysedRun();
    form->SetLetteringPercent(125);
    form->SetLetteringPercent(100);
    Idle(1);
    ardenwick::TModelingForm& model = *form->ModelingForm;
    const QImage window = form->grab().toImage();
    const QImage modelWindow = model.grab().toImage();
    const QSize least = form->minimumSize();
    const int pictureHeight = form->ObjectPaint->height();
    const QRect modelPlace = model.geometry();
    form->TakeInputsNow();
    const int displayHeight = form->Run->FitDisplayHeight;
    const int objectHeight = LitRows(form->ObjectPaint->Picture);
    ASSERT_GT(objectHeight, 100);
    for (const int lettering : {150, 200, 125}) {
        form->SetLetteringPercent(lettering);
        Idle(1);
        ASSERT_NE(form->grab().toImage(), window) << lettering;
        // The standing object posed for its new picture at once, about as
        // tall as the picture's share of it (its shape's part does not grow).
        const double expected = objectHeight * form->ObjectPaint->height() / double(pictureHeight);
        EXPECT_NEAR(LitRows(form->ObjectPaint->Picture), expected, 0.05 * expected) << lettering;
    }
    form->SetLetteringPercent(100);
    Idle(1);
    EXPECT_TRUE(form->grab().toImage() == window);
    EXPECT_TRUE(model.grab().toImage() == modelWindow);
    EXPECT_EQ(form->minimumSize(), least);
    EXPECT_EQ(model.geometry(), modelPlace);
    form->TakeInputsNow();
    EXPECT_EQ(form->Run->FitDisplayHeight, displayHeight);
}
