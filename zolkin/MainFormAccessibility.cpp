// What Zolkin's window gives a screen reader and a keyboard user: a name for
// every control (its caption where it has one), the pictures described from
// the model, and F1 for the target area's keys.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "Accessibility.h"
#include "DragPanel.h"
#include "MainForm.h"
#include "Spoken.h"
#include "Widgets.h"

namespace zolkin {

void TMainForm::SetUpAccessibility() {
    // The hand's sliders sit under the group "Hand": their names say so.
    shell::NameControl(PitchTrack, tr("Hand Pitch", "screen-reader name of a slider"), PitchLabel);
    shell::NameControl(YawTrack, tr("Hand Yaw", "screen-reader name of a slider"), YawLabel);
    shell::NameControl(RollTrack, tr("Hand Roll", "screen-reader name of a slider"), RollLabel);
    shell::NameControl(ShoulderTrack, ShoulderLabel->text(), ShoulderLabel);
    shell::NameControl(TargetZTrack, Label1->text(), Label1);
    shell::NameControl(RotateHorizTrack, RotateViewHorizLabel->text(), RotateViewHorizLabel);
    // Its caption is drawn beside it, not a label.
    shell::NameControl(RotateVertTrack, RotateVertCaption());
    shell::NameControl(KoTrack, tr("Ko", "screen-reader name: the gain slider Ko"), KoLabel);
    shell::NameControl(KvTrack, tr("Kv", "screen-reader name: the gain slider Kv"), KvLabel);
    shell::NameControl(KdTrack, tr("Kd", "screen-reader name: the gain slider Kd"), KdLabel);

    shell::DescribePicture(TargetPanel,
                           tr("Target X and Y", "screen-reader name of the target area"),
                           [this] { return TargetAreaDescription(Mailbox.Pending()); });
    shell::DescribePicture(ArmPaintBox,
                           tr("Arm and target", "screen-reader name of the arm picture"),
                           [this] { return ArmPictureDescription(CopyBetweenTicks(Model.Arm)); });
    shell::DescribePicture(RtDisplayPaint,
                           tr("View angles", "screen-reader name of the strip beside the picture"),
                           [this] { return ViewDescription(Mailbox.Pending()); });

    shell::InstallKeysHelp(
        this, {tr("Arrow keys on the target area: move the target as a drag does"),
               tr("Shift+arrow keys on the target area: move the target in larger steps")});
}

}  // namespace zolkin
