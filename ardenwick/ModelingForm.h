#pragma once
// The "Model Fitting" window: draws the integrating model's slider movements
// against the user's over the recorded run, with their difference and the
// RMS error in percent of the user's range. Gain, reference and
// characteristic are set by hand; the model computes the curve.

#include <QDialog>
#include <QStringList>

#include "Controls.h"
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
    // Reads the model's recorded run and fit, and turns the window's controls
    // into its calls.
    TModelingForm(ObjectRun& run, QWidget* parent);

    // The radio group on the chosen characteristic (a fresh analysis has just
    // reset the model's gain and reference); the up-down buttons and their
    // boxes are left as they are.
    void InitModelFit();
    // The controls and the display as at start-up, from the model's restarted fit.
    void ResetToStart();
    // Draws the user's slider, the model's and their difference, and the RMS error.
    void DrawModel(double Scale);
    // Each control is one model call, then the curve is drawn again.
    void GainUpDownClick();
    void RefUpDownClick();
    void CharacteristicClick(int index);
    // Shows the window modally; the main window keeps stepping meanwhile.
    void ShowModal();
    // What a screen reader reads of the model display, from the model.
    QString ModelDescription() const;
    // The window's own keys, as F1 lists them.
    static QStringList OwnKeys();

    QWidget *DisplayGroup, *ParamsGroup;
    shell::PaintBox* ModelPaint;
    QSpinBox *GainUpDown, *RefUpDown;
    QLineEdit* RmsBox;
    shell::RadioGroup Characteristic;

  private:
    void Build();
    void ConnectHandlers();
    // The gain up-down's value as the gain per second, for a screen reader.
    void SpeakGain();
    ObjectRun& run_;
};

}  // namespace ardenwick
