#pragma once
// The "Model Fitting" window: draws the integrating model's slider movements
// against the user's over the recorded run, with their difference and the
// RMS error in percent of the user's range. Gain, reference and
// characteristic are set by hand and handed to the model, which computes the
// curve; the main window draws it once the model has.

#include <QDialog>
#include <QStringList>

#include "Controls.h"
#include "RunInputs.h"

class QLineEdit;
class QSpinBox;

namespace shell {
class ControlTable;
class PaintBox;
}  // namespace shell

namespace ardenwick {

class TModelingForm : public QDialog {
    Q_OBJECT
  public:
    // The up-down buttons' start positions: a gain of 0.1 per second, reference 0.
    static constexpr int kGainStart = 1, kRefStart = 0;

    // Reads the model's recorded run and fit, and posts what the window's
    // controls set (and whether it is shown) to the model's mailbox.
    TModelingForm(const ObjectRun& run, RunMailbox& mailbox, QWidget* parent);

    // Draws the window at its screen's fit times `lettering`, the main
    // window's lettering size (1 at 100 %): its design, its place at the top
    // of the screen and its display, whose new height goes to the model.
    void SetLettering(double lettering);
    // The scale the window is drawn at (its fit times the lettering).
    double DesignScale() const { return fit_ * lettering_; }

    // The window's controls in the main window's table ("fit-gain",
    // "fit-reference", "fit-characteristic", the last with "none" first).
    void AddControls(shell::ControlTable& controls);

    // The radio group on the model's chosen characteristic, without asking
    // for it again (a fresh analysis has just reset the model's gain and
    // reference); the up-down buttons and their boxes are left as they are.
    void InitModelFit();
    // The controls (without posting) and the display as at start-up.
    void ResetToStart();
    // Draws the user's slider, the model's and their difference, and the RMS error.
    void DrawModel(double Scale);
    // The choice and the display from the model as it is (going back in
    // time): the curve once the fit was computed, else empty as at start-up.
    // The up-down buttons are controls of the table, put back by it.
    void ShowModelState();
    // Each control asks the model for one change; the curve is drawn once
    // the model has computed it.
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

  protected:
    // Whether the window is shown is an input of the model's steps.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void Build();
    void ConnectHandlers();
    // The gain up-down's value as the gain per second, for a screen reader.
    void SpeakGain();
    void PostShown(bool shown);
    // Centred at the top of the main window's screen.
    void PlaceAtTop();
    const ObjectRun& run_;
    RunMailbox& mailbox_;
    // The radio group is being set to the model's own choice.
    bool followingModel_ = false;
    // The design's fit to the screen's height, and the main window's lettering.
    double fit_ = 1.0, lettering_ = 1.0;
};

}  // namespace ardenwick
