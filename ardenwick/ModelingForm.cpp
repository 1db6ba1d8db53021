/*
 * Shows the recorded slider, the model's slider and their difference as curves, and lets the user
 * set the model's gain, reference and characteristic. The dialog computes no model: its controls
 * leave requests in the mailbox, and ShowModelState later reads the outcome from run_ and draws
 * it. The mailbox is also told the picture's height and whether the window is open. While
 * followingModel_ is set, the radio buttons are being moved to match the model, and that move is
 * not sent back as a request. The widgets are built at design size first and scaled afterwards.
 */
#include "ModelingForm.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>

#include "Accessibility.h"
#include "ControlTable.h"
#include "DesignScale.h"
#include "Graphs.h"
#include "Modal.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace ardenwick {

using namespace shell;

namespace {

constexpr int kDesignWidth = 752, kDesignHeight = 272, kDesignScreenHeight = 768;

// The Characteristic items: a set-up names each by its English caption, so a
// set-up saved in one language opens in every other.
constexpr struct {
    // The text is both the source string for translation and the name stored in a set-up, so
    // rewording it affects saved set-ups too.
    const char* Text;
    const char* Comment;
} kCharacteristicItems[] = {
    QT_TRANSLATE_NOOP3("ardenwick::TModelingForm", "Position", "radio button: model the position"),
    QT_TRANSLATE_NOOP3("ardenwick::TModelingForm", "Axis Orientation",
                       "radio button: model the axis orientation"),
    QT_TRANSLATE_NOOP3("ardenwick::TModelingForm", "Shape", "radio button: model the shape")};

// The range has to be set before the value, because a spin box limits a value to its current
// range. A new QSpinBox runs from 0 to 99, so a start of -50 given first would become 0.
QSpinBox* UpDown(QWidget* parent, const QRect& geometry, int minimum, int maximum, int position) {
    auto* box = new QSpinBox(parent);
    box->setRange(minimum, maximum);
    box->setValue(position);
    box->setWrapping(false);
    box->setKeyboardTracking(false);  // a typed number counts once it is complete
    box->setGeometry(geometry);
    return box;
}

// A coloured square with its caption to the right.
void LegendItem(QWidget* parent, int x, int y, TColor colour, const QString& caption) {
    auto* square = new QFrame(parent);
    square->setGeometry(x, y, 16, 16);
    SetBackground(square, colour);
    // The caption starts 6 pixels right of the 16-pixel square. It is 4 pixels taller and begins 2
    // higher, so both are centred on y + 8.
    MakeLabel(parent, caption, QRect(x + 22, y - 2, 110, 20), PixelFont("Arial", 13));
}

}  // namespace

// The order matters: build at design size, scale, fix the size, then measure the picture. The
// handlers are connected last, so setting the starting values asks the model for nothing.
TModelingForm::TModelingForm(const ObjectRun& run, RunMailbox& mailbox, QWidget* parent)
    : QDialog(parent), run_(run), mailbox_(mailbox) {
    setWindowTitle(tr("Model Fitting"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(PixelFont("Arial", 13));
    resize(kDesignWidth, kDesignHeight);
    Build();

    fit_ = FitScale(ScreenSize().height(), kDesignScreenHeight);
    ScaleDesign(this, DesignScale());
    // This freezes the size reached by scaling; fixed any earlier, it would be the design size.
    setFixedSize(size());
    PlaceAtTop();

    ModelPaint->SizePictureToBox();
    ModelPaint->Picture.fill(Qt::white);
    const int displayHeight = ModelPaint->Picture.deviceIndependentSize().toSize().height();
    // The model needs this height because the reference is given in display pixels: at 200 pixels
    // high, one pixel is 2400 / 200 = 12 model units. It is measured after scaling, and
    // SetLettering sends it again whenever it may have changed.
    mailbox_.Change([displayHeight](Inputs& in) { in.FitDisplayHeight = displayHeight; });
    InitModelFit();
    ConnectHandlers();
}

// Centres the window across the owner's screen, against the top of the area free of taskbars. On
// an area 1920 wide starting at 0, a window 752 wide goes to x = 960 - 376 = 584. With no screen
// at all, an area of 1024 x 768 is assumed.
void TModelingForm::PlaceAtTop() {
    const QWidget* owner = parentWidget();
    const QScreen* s =
        owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    move(area.left() + area.width() / 2 - width() / 2, area.top());
}

void TModelingForm::SetLettering(double lettering) {
    // The main window calls this at every change of its design scale. Returning here when the
    // lettering is the same keeps the drawn curve from being wiped.
    if (lettering == lettering_) return;
    lettering_ = lettering;
    // The window's size is fixed: ScaleDesign keeps it fixed at the new scale.
    ScaleDesign(this, DesignScale());
    PlaceAtTop();
    // The curve is drawn again by the main window's ShowModelState, which
    // follows; the model takes the display's new height with the next delivery.
    ModelPaint->SizePictureToBox();
    ModelPaint->Picture.fill(Qt::white);
    ModelPaint->update();
    const int displayHeight = ModelPaint->Picture.deviceIndependentSize().toSize().height();
    mailbox_.Change([displayHeight](Inputs& in) { in.FitDisplayHeight = displayHeight; });
}

// Puts the three model settings in the table of controls under fixed keys. The characteristic
// needs a row of its own because it is a group of radio buttons, with positions one above the item
// index.
void TModelingForm::AddControls(shell::ControlTable& controls) {
    controls.AddSpin("fit-gain", GainUpDown, kGainStart);
    controls.AddSpin("fit-reference", RefUpDown, kRefStart);
    // Position 0 is no choice (as before the first analysis), then the items.
    shell::ControlRow choice;
    choice.Key = "fit-characteristic";
    choice.Min = 0;
    // With three items the positions run from 0 to 3.
    choice.Max = int(Characteristic.Items.size());
    choice.Start = 0;
    choice.Numeric = false;
    // No item checked is index -1 and gives position 0; Shape, index 2, gives 3. MoveTo subtracts
    // the same 1, so the two must be changed together.
    choice.Position = [this] { return Characteristic.ItemIndex() + 1; };
    choice.MoveTo = [this](int position) { Characteristic.SetItemIndex(position - 1); };
    // The English text is returned, not the radio button's translated caption. Position 0 is
    // answered first, as position - 1 would otherwise index before the array.
    choice.Text = [this](int position) {
        return position == 0 ? std::string("none")
                             : std::string(kCharacteristicItems[std::size_t(position - 1)].Text);
    };
    controls.Add(std::move(choice));
}

void TModelingForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, as when a minimized window is restored. Only
    // a show made by the program itself counts as opening.
    if (!event->spontaneous()) PostShown(true);
}

void TModelingForm::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // A window minimized with its main window is still open.
    if (!event->spontaneous()) PostShown(false);
}

void TModelingForm::PostShown(bool shown) {
    mailbox_.Change([shown](Inputs& in) { in.FitWindowOpen = shown; });
}

void TModelingForm::ConnectHandlers() {
    // valueChanged is emitted for setValue as well as for the user's keys and clicks, so a value
    // set by the program also reaches the model unless signals are blocked, as ResetToStart does.
    connect(GainUpDown, &QSpinBox::valueChanged, this, &TModelingForm::GainUpDownClick);
    connect(RefUpDown, &QSpinBox::valueChanged, this, &TModelingForm::RefUpDownClick);
    Characteristic.OnChoice(this, [this](int index) { CharacteristicClick(index); });
}

// The box holds ten times the gain: position 25 asks for 2.5 per second. The spoken description is
// renewed at once, without waiting for the model.
void TModelingForm::GainUpDownClick() {
    const double gain = GainFromUpDown(GainUpDown->value());
    mailbox_.Ask([gain](Requests& r) { r.ModelGain = gain; });
    SpeakGain();
}

void TModelingForm::RefUpDownClick() {
    const double ref = RefUpDown->value();
    mailbox_.Ask([ref](Requests& r) { r.ModelRef = ref; });
}

void TModelingForm::CharacteristicClick(int index) {
    // A click (or a set-up) takes the item, and the model shows its curve
    // unless it is the model's own choice already.
    if (followingModel_) return;
    // The radio button has already moved at this point. The next ShowModelState sets it again from
    // run_, so the model has the last word on the choice.
    mailbox_.Ask([index](Requests& r) { r.Characteristic = index; });
}

// All coordinates here are design pixels; the constructor scales the finished widgets together.
void TModelingForm::Build() {
    auto* display = MakeGroupBox(this, tr("Model Display"), QRect(4, 4, 566, 264));
    DisplayGroup = display;
    ModelPaint = new PaintBox(display);
    ModelPaint->setObjectName("ModelPaint");
    ModelPaint->setGeometry(6, 20, 554, 188);
    LegendItem(display, 40, 228, clRed, tr("Actual Mouse", "legend: the red line"));
    LegendItem(display, 220, 228, clLime, tr("Model Mouse", "legend: the lime line"));
    LegendItem(display, 400, 228, clBlack,
               tr("Error", "legend: the black line, actual less model mouse"));

    auto* params = MakeGroupBox(this, tr("Model Parameters"), QRect(574, 4, 175, 264));
    ParamsGroup = params;
    const QFont font = PixelFont("Arial", 13);
    QLabel* gainCaption =
        MakeLabel(params, tr("Gain X 10", "caption of the gain up-down: ten times the gain"),
                  QRect(12, 20, 150, 16), font);
    GainUpDown = UpDown(params, QRect(12, 38, 90, 24), kGainUpDownMin, kGainUpDownMax, kGainStart);
    QLabel* refCaption =
        MakeLabel(params, tr("Reference", "caption of the model's reference up-down"),
                  QRect(12, 68, 150, 16), font);
    RefUpDown = UpDown(params, QRect(12, 86, 90, 24), kRefMin, kRefMax, kRefStart);
    QLabel* rmsCaption = MakeLabel(params, tr("RMS Error, % of Range"), QRect(4, 116, 167, 16),
                                   font, Qt::AlignCenter);
    RmsBox = MakeValueBox(params, QRect(30, 134, 115, 24), "", font, Qt::AlignRight);
    QStringList items;
    // The buttons are made in the order of the array, and that index is what is requested from the
    // model and read back from ChosenCharacteristic. Reordering the array would make a button
    // select another characteristic.
    for (const auto& item : kCharacteristicItems)
        items << QCoreApplication::translate("ardenwick::TModelingForm", item.Text, item.Comment);
    // The -1 leaves every button unchecked until a choice is made.
    Characteristic =
        MakeRadioGroup(params, tr("Characteristic", "group box: which characteristic to model"),
                       QRect(12, 166, 151, 90), items, -1, 20, 22);

    NameControl(GainUpDown, gainCaption->text(), gainCaption);
    NameControl(RefUpDown, refCaption->text(), refCaption);
    NameControl(RmsBox, rmsCaption->text(), rmsCaption);
    SpeakGain();
    // The description is given as a function, so it can be worked out from the run's state when it
    // is asked for.
    DescribePicture(ModelPaint, tr("Model display"), [this] { return ModelDescription(); });
    InstallKeysHelp(this, OwnKeys());
}

// A screen reader would otherwise give only the box's number, ten times the gain: 15 is described
// as 1.5 per second.
void TModelingForm::SpeakGain() {
    GainUpDown->setAccessibleDescription(
        tr("gain %1 per second").arg(GainFromUpDown(GainUpDown->value())));
}

// The values come from run_, not from the boxes, so the text describes the model as computed even
// when a newer request is still waiting.
QString TModelingForm::ModelDescription() const {
    const int k = run_.ChosenCharacteristic;
    const QString rms = Format("%.2f", run_.RmsError);
    if (k < 0) {
        // Each arg fills the lowest numbered place left, so the calls must keep the order gain,
        // reference, error.
        return tr("Actual mouse in red, model mouse in lime, their error in black, over the run; "
                  "model of no characteristic chosen, the last curve, gain %1 per second, "
                  "reference %2; RMS error %3 % of range.")
            .arg(run_.Params.ModelGain)
            .arg(run_.Params.ModelRef)
            .arg(rms);
    }
    //: %1 is the chosen characteristic, as its radio button reads.
    return tr("Actual mouse in red, model mouse in lime, their error in black, over the run; "
              "model of the %1 disturbance, gain %2 per second, reference %3; RMS error %4 % "
              "of range.")
        .arg(Characteristic.Items[std::size_t(k)]->text())
        .arg(run_.Params.ModelGain)
        .arg(run_.Params.ModelRef)
        .arg(rms);
}

// One step and ten steps are QSpinBox's behaviour with its single step left at 1; setting another
// step in UpDown would make these texts untrue.
QStringList TModelingForm::OwnKeys() {
    return {tr("Up, Down in Gain X 10 or Reference: one step more, less"),
            tr("Page Up, Page Down in Gain X 10 or Reference: ten steps"),
            tr("Arrow keys in Characteristic: another characteristic"),
            tr("Escape: close the window")};
}

// Moves the radio buttons to the model's own choice, with -1 unchecking them. The flag is up only
// during the move, so CharacteristicClick returns without a request.
void TModelingForm::InitModelFit() {
    followingModel_ = true;
    Characteristic.SetItemIndex(run_.ChosenCharacteristic);
    followingModel_ = false;
}

void TModelingForm::ResetToStart() {
    {
        // The model starts afresh at gain 1 and reference 0; the boxes only
        // go back to their start, without asking for anything, so that a
        // set-up or a reset moving them on asks for their values.
        const QSignalBlocker gain(GainUpDown), ref(RefUpDown);
        GainUpDown->setValue(kGainStart);
        RefUpDown->setValue(kRefStart);
    }
    // With the signals blocked, GainUpDownClick did not run, so the description has to be renewed
    // here.
    SpeakGain();
    followingModel_ = true;
    // The choice is cleared directly, without reading run_, under the same flag as in
    // InitModelFit.
    Characteristic.SetItemIndex(-1);
    followingModel_ = false;
    ModelPaint->Picture.fill(Qt::white);
    ModelPaint->update();
    RmsBox->clear();
}

// Brings the window into line with run_: the choice first, then either the curves and the error
// or, with no fit computed, a white picture and an empty box, so no old result stays in view.
void TModelingForm::ShowModelState() {
    InitModelFit();
    if (run_.FitComputed) {
        DrawModel(kModelScale);
    } else {
        ModelPaint->Picture.fill(Qt::white);
        ModelPaint->update();
        RmsBox->clear();
    }
}

void TModelingForm::DrawModel(double Scale) {
    QImage& bitmap = ModelPaint->Picture;
    const QSize size = bitmap.deviceIndependentSize().toSize();
    const int W = size.width(), H = size.height();
    bitmap.fill(Qt::white);
    {
        QPainter painter(&bitmap);
        const double drawScale = DesignScale();
        painter.setPen(GraphPen(clGray, drawScale));
        // The grey line at half height is drawn first, so the curves lie over it.
        painter.drawLine(0, H / 2, W, H / 2);
        // Drawn on the window's thread only. Not thread_local: every thread
        // the process starts would then clear its own copy.
        static Series error;
        // Every sample is written anew before plotting, so nothing of an earlier run remains in
        // the static series.
        for (std::size_t i = 0; i < error.size(); ++i)
            error[i] = run_.Data.MouseData[i] - run_.ModelMouse[i];
        PlotSeries(painter, clRed, run_.Data.MouseData, size, Scale, drawScale);
        PlotSeries(painter, clLime, run_.ModelMouse, size, Scale, drawScale);
        // The error is plotted last, on the same scale as the two sliders, and covers them where
        // they meet.
        PlotSeries(painter, clBlack, error, size, Scale, drawScale);
    }
    // The painter's block has closed by now, so painting on the picture is finished before the
    // repaint is asked for.
    ModelPaint->update();
    RmsBox->setText(Format("%10.2f", run_.RmsError));
}

void TModelingForm::ShowModal() {
    ExecAboveAll(*this);
}

}  // namespace ardenwick
