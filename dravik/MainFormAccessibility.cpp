// What Dravik's window offers a keyboard and a screen reader: names, the
// pendulum and the time graph described from the model, the reference line
// moved by the arrow keys, and the keys F1 lists.
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

#include "Accessibility.h"
#include "MainForm.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace dravik {

namespace {

// A position in metres with two decimals, never "-0.00".
QString Metres(double value) {
    // Rounding comes first: -0.004 becomes -0.0, which equals 0 and is swapped for a plain 0.0
    // before formatting.
    const double rounded = std::round(value * 100) / 100;
    return shell::Format("%.2f", rounded == 0 ? 0.0 : rounded);
}

}  // namespace

void TMainForm::MakeAccessible() {
    shell::NameControl(SpinEditImpL, ImpulseLabel->text(), ImpulseLabel);
    // Sets the first description, since later ones come only from the spin box's change handler.
    SpeakImpulseLength();
    // The reference line is moved on the picture, by drag or by the arrow keys.
    Display->setFocusPolicy(Qt::StrongFocus);
    Display->installEventFilter(this);
    shell::DescribePicture(Display, tr("Cart and pendulum with the reference line"),
                           [this] { return DisplayDescription(); });
    shell::DescribePicture(GraphDisplay, TimeLabel->text(), [this] { return GraphDescription(); });
    shell::InstallKeysHelp(this, OwnKeys());
}

void TMainForm::SpeakImpulseLength() {
    const int steps = SpinEditImpL->value();
    //: the impulse length: a number of simulation steps and the seconds they last
    SpinEditImpL->setAccessibleDescription(tr("%1 steps, %2 s").arg(steps).arg(steps * PhysicsDt));
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Display && event->type() == QEvent::KeyPress &&
        DisplayKeyPress(static_cast<QKeyEvent*>(event))) {
        keyboardFocus_ = true;
        PlaceFocusMark();
        return true;
    }
    if (watched == Display &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        DisplayFocusChanged(static_cast<QFocusEvent*>(event));
    return shell::DemoWindow::eventFilter(watched, event);
}

void TMainForm::DisplayFocusChanged(const QFocusEvent* event) {
    switch (event->reason()) {
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            break;  // the window (or a menu) took it for a while: as before
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            keyboardFocus_ = event->gotFocus();
            break;
        default:
            keyboardFocus_ = false;
    }
    // hasFocus() is already the new state; the frame follows it.
    PlaceFocusMark();
}

bool TMainForm::DisplayKeyPress(QKeyEvent* event) {
    const int step =
        Scaled(event->modifiers() & Qt::ShiftModifier ? kReferenceShiftStep : kReferenceKeyStep);
    // Where a drag would be to put the reference where it is now, kept on the picture.
    const int now = ReferenceOnPicture();
    const int last = std::max(0, Display->width() - 1);
    switch (event->key()) {
        case Qt::Key_Left:
            MoveReferenceTo(std::clamp(now - step, 0, last));
            return true;
        case Qt::Key_Right:
            MoveReferenceTo(std::clamp(now + step, 0, last));
            return true;
        case Qt::Key_Home:
            MoveReferenceTo(Pictures.MidX);
            return true;
        default:
            return false;
    }
}

QString TMainForm::DisplayDescription() const {
    const PendulumModel m = CopyBetweenTicks(Model);
    const double lean = std::atan2(m.Bob.X - m.Cart.X, m.Bob.Y - m.Cart.Y);
    const QString degrees = shell::Format("%.1f", std::abs(lean) * 180 / M_PI);
    QString pendulum;
    if (degrees == "0.0")
        //: the pendulum's lean, in "Cart at %1 m, pendulum %2, ..."
        pendulum = tr("upright");
    else if (lean < 0)
        pendulum = tr("%1 degrees left of upright").arg(degrees);
    else
        pendulum = tr("%1 degrees right of upright").arg(degrees);
    // One sentence a string; the description reads them one after another.
    QStringList sentences{tr("Cart at %1 m, pendulum %2, bob at %3 m; reference %4 m.")
                              .arg(Metres(m.Cart.X), pendulum, Metres(m.Bob.X),
                                   Metres(m.MouseRefX / PixelsPerMetre))};
    if (!m.ControlOn)
        sentences += tr("Control off: nothing balances the pendulum, and the red reference line "
                        "stays at %1 m.")
                         .arg(Metres(m.BobPosSys.Reference));
    if (m.ExtForce == 1.0) sentences += tr("A steady push of 1 N to the right on the bob.");
    if (m.ImpulseTimer > 0) sentences += tr("An impulse pushes the bob to the right.");
    return sentences.join(QLatin1Char(' '));
}

QString TMainForm::GraphDescription() const {
    const PendulumModel m = CopyBetweenTicks(Model);
    return tr("Positions over time, drawn up to column %1 of %2: bob position reference %3 m in "
              "red, bob position %4 m in green, cart position %5 m in blue.")
        .arg(m.GraphX)
        .arg(m.GraphWidth)
        .arg(Metres(m.BobPosSys.Reference), Metres(m.Bob.X), Metres(m.Cart.X));
}

// The distances are written out by hand and must change together with kReferenceKeyStep,
// kReferenceShiftStep and the spin box's single step.
QStringList TMainForm::OwnKeys() {
    return {tr("Left, Right on the pendulum picture: move the reference line 5 cm"),
            tr("Shift+Left, Shift+Right on the pendulum picture: move it 50 cm"),
            tr("Home on the pendulum picture: the reference line to the middle"),
            tr("Up, Down in Impulse Length: 100 steps longer, shorter"),
            tr("Alt+C, Alt+F, Alt+I: control, steady force, impulse"),
            tr("Alt+R, Alt+X: reset, exit")};
}

}  // namespace dravik
