// What Kelvane's window gives a screen reader and a keyboard user: a name for
// every control (its caption where it has one), values in degrees and as the
// range label shows them, the three pictures described from the model, and F1.
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>

#include "MainForm.h"
#include "Spoken.h"
#include "Widgets.h"

namespace kelvane {

using shell::NameControl;

void TMainForm::SetUpAccessibility() {
    NameControl(RotateX, RotateXLabel->text(), RotateXLabel);
    NameControl(RotateY, RotateYLabel->text(), RotateYLabel);
    NameControl(RotateZ, RotateZLabel->text(), RotateZLabel);
    NameControl(ChangeSize, tr("Adjust Size"), SizeLabel);
    NameControl(DetTrackBar, DetLabel->text(), DetLabel);
    // The three axes' captions alone would repeat the rotations' words.
    NameControl(SetRefX, tr("Reference X-Axis"), RefXLabel);
    NameControl(SetRefY, tr("Reference Y-Axis"), RefYLabel);
    NameControl(SetRefZ, tr("Reference Z-Axis"), RefZLabel);
    NameControl(RmsEdit, RmsLabel->text(), RmsLabel);
    NameControl(IterationsEdit, IterationsLabel->text(), IterationsLabel);
    NameControl(ReorgCountEdit, ReorgCountLabel->text(), ReorgCountLabel);

    // Until they first move, the sliders that start where they were built.
    ChangeSize->setAccessibleDescription(SizeOffsetText(ChangeSize->value()));
    DetTrackBar->setAccessibleDescription(DetRangeSpoken(DetLowFromPosition(DetTrackBar->value())));
    // The reference sliders are read by each tick, outside the bindings.
    for (QSlider* reference : {SetRefX, SetRefY, SetRefZ}) {
        const auto say = [reference](int position) {
            reference->setAccessibleDescription(QString::number(position));
        };
        connect(reference, &QSlider::valueChanged, reference, say);
        say(reference->value());
    }

    // Read from a copy of the model made between two ticks.
    shell::DescribePicture(ThreeDPaintBox, tr("3D Display"),
                           [this] { return ThreeDDescription(CopyBetweenTicks(Model)); });
    shell::DescribePicture(WeightsPaintBox, tr("Weights table"), [this] {
        return WeightsDescription(CopyBetweenTicks(Model), Weights.ShowInputWeights);
    });
    shell::DescribePicture(ReorgPaintBox, tr("RMS error graph"),
                           [this] { return ErrorGraphDescription(CopyBetweenTicks(Model)); });

    announceGap_ = new QTimer(this);
    announceGap_->setSingleShot(true);
    announceGap_->setInterval(1000);
    connect(announceGap_, &QTimer::timeout, this, &TMainForm::SayPendingReorganization);

    shell::InstallKeysHelp(
        this,
        {tr("Arrow keys on a Rotate slider: turn the view one degree, Page Up, Page Down ten"),
         tr("Arrow keys on the X-, Y-, Z-Axis sliders: move the reference (Mouse Control)"),
         tr("Space or Enter on Pause: pause or continue")});
}

}  // namespace kelvane
