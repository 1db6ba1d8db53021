// The model fitting window: its creation hidden at its scaled size and place,
// the up-down buttons and the Characteristic choice, the model with no choice,
// the RMS box at its extreme, the refresh in every step while it is open, and
// what a screen reader gets: captions as names, the gain per second and the
// display described from the model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>

#include "Controls.h"
#include "MainForm.h"
#include "ModelingForm.h"
#include "RunAnalysis.h"
#include "TestSupport.h"
#include "Widgets.h"

using namespace ardenwick;
using testsupport::CountPixels;
using testsupport::FakeLoopScope;

namespace {

struct ModelFixture : ::testing::Test {
    FakeLoopScope scope;
    // The same moving object in every picture.
    std::unique_ptr<TMainForm> owner = std::make_unique<TMainForm>(20080915);
    TMainForm& form = *owner;
    TModelingForm& model = *form.ModelingForm;
    void SetUp() override {
        form.showMaximized();
        QApplication::processEvents();
        testsupport::RunIdleCalls(form.Loop(), scope.clock, 1);  // the fresh start
        // A recorded run: the slider against a slow wave of disturbance 2.
        for (int i = 0; i < kSamples; ++i) {
            const double d = std::round(500 * std::sin(2 * M_PI * i / 1800.0));
            form.Run->Data.Dist2Data[i] = d;
            form.Run->Data.Dist1Data[i] = 300;
            form.Run->Data.MouseData[i] = -d;
        }
    }
    int ModelHeight() const { return model.ModelPaint->Picture.height(); }
    // What the main window's step does while the model window is open.
    void Refresh() {
        form.Run->RefreshModel();
        model.DrawModel(kModelScale);
    }
};

TEST_F(ModelFixture, CreatedHiddenScaledToTheScreenHeightAndPlacedAtTheTop) {
    EXPECT_FALSE(model.isVisible());
    EXPECT_EQ(model.windowTitle(), "Model Fitting");
    EXPECT_EQ(model.width(), std::lround(752 * 800 / 768.0));
    EXPECT_EQ(model.height(), std::lround(272 * 800 / 768.0));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(model.x(), area.width() / 2 - model.width() / 2);
    EXPECT_EQ(model.y(), area.top());
    // Whole on the screen, with every control and caption whole inside it.
    EXPECT_TRUE(area.contains(model.geometry()));
    model.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::ControlsCutOff(model), std::vector<std::string>{});
    for (const QLabel* label : model.findChildren<QLabel*>())
        EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
    for (const QRadioButton* item : model.findChildren<QRadioButton*>())
        EXPECT_LE(item->sizeHint().width(), item->width()) << item->text().toStdString();
    model.hide();
    EXPECT_EQ(model.ModelPaint->Picture.size(), model.ModelPaint->size());
    EXPECT_EQ(model.GainUpDown->minimum(), 1);
    EXPECT_EQ(model.GainUpDown->maximum(), 100);
    EXPECT_EQ(model.GainUpDown->text(), "1");
    EXPECT_EQ(model.RefUpDown->minimum(), -200);
    EXPECT_EQ(model.RefUpDown->maximum(), 200);
    EXPECT_EQ(model.RefUpDown->text(), "0");
    EXPECT_FALSE(model.GainUpDown->wrapping());
    EXPECT_EQ(model.Characteristic.Box->title(), "Characteristic");
    EXPECT_EQ(model.Characteristic.ItemIndex(), -1);
    EXPECT_EQ(form.Run->Params.ModelGain, 1.0);
    EXPECT_EQ(form.Run->Params.ModelRef, 0.0);
    EXPECT_DOUBLE_EQ(form.Run->Params.ModelDt, 1.0 / 60);
}

TEST_F(ModelFixture, UpDownsSetGainAndReference) {
    form.Run->ChosenCharacteristic = 1;
    struct Case {
        int gain, ref;
        double modelGain, modelRef;
    };
    const Case cases[] = {{50, 0, 5.0, 0},
                          {1, 0, 0.1, 0},
                          {100, 0, 10.0, 0},
                          {100, -200, 10.0, -200},
                          {100, 200, 10.0, 200}};
    for (const Case& c : cases) {
        model.GainUpDown->setValue(c.gain);
        model.RefUpDown->setValue(c.ref);
        form.TakeInputsNow();
        EXPECT_DOUBLE_EQ(form.Run->Params.ModelGain, c.modelGain);
        EXPECT_DOUBLE_EQ(form.Run->Params.ModelRef, c.modelRef);
        EXPECT_TRUE(std::isfinite(form.Run->ModelMouse[3599]));
        EXPECT_TRUE(shell::TextFitsBox(model.RmsBox)) << model.RmsBox->text().toStdString();
    }
    // Gain 10, reference 200 pixels against the constant disturbance 300: the
    // model settles at 2400 / H x 200 - 300.
    model.Characteristic.Items[0]->click();
    form.TakeInputsNow();
    EXPECT_NEAR(form.Run->ModelMouse[3599], 2400.0 / ModelHeight() * 200 - 300, 1e-6);
    // Past the ends the up-downs stop; no wrap.
    model.GainUpDown->stepUp();
    EXPECT_EQ(model.GainUpDown->value(), 100);
    // A new analysis starts the model again at gain 1 and reference 0, whatever the boxes show.
    form.Run->InitModelFit();
    model.InitModelFit();
    EXPECT_EQ(form.Run->Params.ModelGain, 1.0);
    EXPECT_EQ(form.Run->Params.ModelRef, 0.0);
    EXPECT_EQ(model.GainUpDown->value(), 100);
}

TEST_F(ModelFixture, CharacteristicChoiceIsSharedWithTheMainWindow) {
    model.Characteristic.Items[0]->click();
    form.TakeInputsNow();
    EXPECT_EQ(form.Run->ChosenCharacteristic, 0);
    // Constant disturbance 300 at gain 1: the closed form.
    EXPECT_NEAR(form.Run->ModelMouse[599], -300 * (1 - std::pow(1 - 1 / 60.0, 600)), 1e-9);
    model.Characteristic.Items[1]->click();
    form.TakeInputsNow();
    EXPECT_EQ(form.Run->ChosenCharacteristic, 1);
    // The user's curve is the negated disturbance, and the model follows it.
    EXPECT_GT(Correlation(form.Run->ModelMouse, form.Run->Data.MouseData), 0.95);

    // An analysis chooses shape; the radio group follows it in code without
    // computing or drawing a curve (the next step does that).
    const Series before = form.Run->ModelMouse;
    const QImage picture = model.ModelPaint->Picture.copy();
    form.Run->ChosenCharacteristic = 2;
    model.InitModelFit();
    EXPECT_EQ(model.Characteristic.ItemIndex(), 2);
    EXPECT_EQ(form.Run->ChosenCharacteristic, 2);
    EXPECT_EQ(form.Run->ModelMouse, before);
    EXPECT_EQ(model.ModelPaint->Picture, picture);
    // Clicking the chosen item again changes nothing either.
    form.Run->Data.Dist3Data.fill(100);
    model.Characteristic.Items[2]->click();
    form.TakeInputsNow();
    EXPECT_EQ(form.Run->ModelMouse, before);
}

TEST_F(ModelFixture, WithNoChoiceTheLastCurveStays) {
    form.Run->ChosenCharacteristic = -1;
    Refresh();
    for (double m :
         {form.Run->ModelMouse[0], form.Run->ModelMouse[1234], form.Run->ModelMouse[3599]})
        EXPECT_EQ(m, 0.0);
    // RMS of the user's slider about its middle against a zero model: 500/sqrt2 of 1000.
    EXPECT_NEAR(model.RmsBox->text().toDouble(), 100 * 500 / std::sqrt(2.0) / 1000, 0.05);
    EXPECT_EQ(model.RmsBox->text().size(), 10);
    const QImage& p = model.ModelPaint->Picture;
    // The error curve equals the user's slider and covers its red; the zero
    // model covers the grey middle line in lime.
    EXPECT_GT(CountPixels(p, p.rect(), 0x000000), 200);
    EXPECT_EQ(CountPixels(p, p.rect(), 0xFF0000), 0);
    EXPECT_EQ(p.pixel(p.width() / 8, p.height() / 2) & 0xFFFFFF, 0x00FF00u);

    // A slider that never moved: range 1, the RMS is 100 x that of the model.
    form.Run->Data.MouseData.fill(0);
    form.Run->ChosenCharacteristic = 0;
    Refresh();
    const double expected = 100 * std::abs(form.Run->ModelMouse[3599]);
    EXPECT_NEAR(model.RmsBox->text().toDouble() / expected, 1.0, 0.05);
    model.GainUpDown->setValue(1);
    model.GainUpDown->setValue(100);
    model.RefUpDown->setValue(-200);
    form.TakeInputsNow();
    EXPECT_GT(model.RmsBox->text().toDouble(), 100000);
    EXPECT_TRUE(shell::TextFitsBox(model.RmsBox)) << model.RmsBox->text().toStdString();
}

TEST_F(ModelFixture, OpenWindowRefreshesEveryStepAndTheObjectKeepsMoving) {
    form.Run->RunState = rsAnalysed;
    form.Run->ChosenCharacteristic = 1;
    bool checked = false;
    QTimer::singleShot(0, &model, [&] {
        EXPECT_TRUE(model.isVisible());
        EXPECT_EQ(form.Run->RunState, rsAnalysed);
        const int index = form.Run->Disturb1.Index;
        // The recording changes under the open window; the next step shows it.
        form.Run->Data.Dist2Data.fill(0);
        testsupport::RunIdleCalls(form.Loop(), scope.clock, 3);
        EXPECT_EQ(form.Run->Disturb1.Index, index + 3);
        EXPECT_EQ(form.Run->ModelMouse[3599], 0.0);
        model.GainUpDown->setValue(20);
        testsupport::RunIdleCalls(form.Loop(), scope.clock, 1);
        const QString shot = testsupport::SaveScreenshot(model, "ardenwick-model");
        EXPECT_FALSE(QImage(shot).isNull());
        // The model window over the main window, as the user sees them.
        QImage both = form.grab().toImage();
        QPainter painter(&both);
        painter.drawPixmap(model.geometry().topLeft() - form.geometry().topLeft(), model.grab());
        painter.end();
        both.save(QFileInfo(shot).path() + "/ardenwick-model-over-main.png");
        checked = true;
        model.reject();
    });
    form.ModelBtn->click();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(model.isVisible());
}

TEST_F(ModelFixture, CaptionsNameTheControlsAndTheDisplayIsDescribedFromTheModel) {
    const std::pair<QWidget*, const char*> named[] = {{model.GainUpDown, "Gain X 10"},
                                                      {model.RefUpDown, "Reference"},
                                                      {model.RmsBox, "RMS Error, % of Range"}};
    for (auto [control, caption] : named) {
        EXPECT_EQ(control->accessibleName(), caption);
        const auto labels = model.findChildren<QLabel*>();
        const auto buddy = std::find_if(labels.begin(), labels.end(),
                                        [control](QLabel* l) { return l->buddy() == control; });
        ASSERT_NE(buddy, labels.end()) << caption;
        EXPECT_EQ((*buddy)->text(), caption);
    }
    model.Characteristic.Items[1]->click();
    const std::pair<int, const char*> gains[] = {
        {25, "gain 2.5 per second"}, {1, "gain 0.1 per second"}, {100, "gain 10 per second"}};
    for (auto [position, spoken] : gains) {
        model.GainUpDown->setValue(position);
        form.TakeInputsNow();
        EXPECT_EQ(model.GainUpDown->accessibleDescription(), spoken);
        const QString described = model.ModelDescription();
        EXPECT_TRUE(described.contains("Axis Orientation disturbance")) << described.toStdString();
        EXPECT_TRUE(described.contains(QString(spoken) + ", reference 0;"))
            << described.toStdString();
        EXPECT_TRUE(described.contains("RMS error " + model.RmsBox->text().trimmed() + " %"))
            << described.toStdString();
    }

    // F1 in the window opens the list of its own keys.
    QShortcut* help = model.findChild<QShortcut*>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->key(), QKeySequence(Qt::Key_F1));
    QString shown;
    QTimer::singleShot(0, &model, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    emit help->activated();
    for (const QString& key : TModelingForm::OwnKeys())
        EXPECT_TRUE(shown.contains(key)) << shown.toStdString();
}

}  // namespace
