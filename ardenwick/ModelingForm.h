#pragma once
// The "Model Fitting" window: runs the integrating model against the recorded
// disturbance of one characteristic and draws its slider movements against
// the user's, with their difference and the RMS error in percent of the
// user's range. Gain, reference and characteristic are set by hand.

#include <QDialog>

#include "Controls.h"
#include "ModelFit.h"
#include "ObjectRun.h"

class QLineEdit;
class QSpinBox;

namespace shell {
class PaintBox;
}

namespace ardenwick {

class TModelingForm : public QDialog {
    Q_OBJECT
  public:
    // Reads the recorded run and shares its chosen characteristic and run state.
    TModelingForm(ObjectRun& run, QWidget* parent);

    // Gain 1, reference 0, the radio group on the chosen characteristic; the
    // up-down buttons and their boxes are left as they are.
    void InitModelFit();
    // Runs the model for the chosen characteristic (none: the last curve
    // stays) and draws it.
    void RefreshModel();
    // Draws the user's slider, the model's and their difference, and the RMS error.
    void DrawModel(double Scale);
    void GainUpDownClick();
    void RefUpDownClick();
    void CharacteristicClick();
    // Shows the window modally; the main window keeps stepping meanwhile.
    void ShowModal();

    ModelParams Params;
    Series ModelMouse{};

    QWidget *DisplayGroup, *ParamsGroup;
    shell::PaintBox* ModelPaint;
    QSpinBox *GainUpDown, *RefUpDown;
    QLineEdit* RmsBox;
    shell::RadioGroup Characteristic;

  protected:
    // Showing the window marks the run as analysed.
    void showEvent(QShowEvent* event) override;

  private:
    void Build();
    ObjectRun& run_;
};

}  // namespace ardenwick
