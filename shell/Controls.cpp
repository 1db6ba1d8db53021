/*
 * Builds the windows' controls from plain Qt widgets, placed by the caller's rectangles and owned
 * by their Qt parents. A value box keeps its starting font as a property, and each change of its
 * text or size fits the text again from that font. A radio group uses item indexes as button ids,
 * so one toggle signal serves both the callers' handlers and the group's Tab stop.
 */
#include "Controls.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "Widgets.h"

namespace shell {

QSize ScreenSize(QSize fallback) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : fallback;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font,
                  Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(align);
    label->setGeometry(geometry);
    return label;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, const QRect& geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    return button;
}

QSlider* MakeTrackBar(QWidget* parent, Qt::Orientation orientation, const QRect& geometry,
                      int minimum, int maximum, int position, int pageStep) {
    auto* track = new QSlider(orientation, parent);
    // The range goes first: a slider clamps its value to the range in force, and Qt's default of 0
    // to 99 would turn 500 into 99.
    track->setRange(minimum, maximum);
    track->setValue(position);
    track->setSingleStep(1);
    // Integer division gives 25 for a range of 0 to 250 but 0 for 0 to 5, hence the lower limit of
    // 1.
    track->setPageStep(pageStep > 0 ? pageStep : std::max(1, (maximum - minimum) / 10));
    track->setTickPosition(QSlider::NoTicks);
    if (orientation == Qt::Vertical) {
        // Minimum at the top; Up then lowers the value, which moves the thumb up.
        track->setInvertedAppearance(true);
        track->setInvertedControls(true);
    }
    track->setGeometry(geometry);
    return track;
}

namespace {

// The room the text has inside the box's frame and margins, as the line
// edit itself works it out (its style's contents rectangle, the text margins
// and the line edit's own 2 px on each side).
int TextRoom(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins m = box->textMargins();
    constexpr int kLineEditMargin = 2;
    // With no text margins, a contents width of 60 leaves 60 - 4 = 56 pixels.
    return contents.width() - m.left() - m.right() - 2 * kLineEditMargin;
}

// The part of a box's text that must be seen: a right-aligned format's
// leading spaces may scroll out of view (the box shows a long text's end).
QString TextToSee(const QLineEdit* box) {
    const QString& text = box->text();
    qsizetype first = 0;
    while (first < text.size() && text[first] == ' ') ++first;
    // A text of spaces alone becomes empty and so has no width.
    return text.mid(first);
}

// Starts from the designed font each time, not from the box's current one, so a shorter text or a
// wider box gets its size back.
void FitText(QLineEdit* box) {
    const QFont designed = box->property(kDesignedFontProperty).value<QFont>();
    const int room = TextRoom(box);
    const QString text = TextToSee(box);
    QFont font = designed;
    // A font set in points has a pixel size of -1 and stays as designed.
    if (font.pixelSize() > 0) {
        // From 14 it tries 13, 12 and so on, stopping at the first size that fits, or at 6 even if
        // the text is still too wide.
        while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(text) > room)
            font.setPixelSize(font.pixelSize() - 1);
    }
    if (box->font() != font) box->setFont(font);
}

// Fits the text again whenever the box changes size (scaling, a resized window).
class RefitOnResize : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The box already has its new geometry when this event arrives, so the new room is
        // measured.
        if (event->type() == QEvent::Resize) FitText(static_cast<QLineEdit*>(watched));
        return false;
    }
};

}  // namespace

// Call this once per box, after its font is set: a second call could record an already shrunk font
// as the designed one. The box owns the filter and is the connection's context, so both end with
// it.
void KeepTextInView(QLineEdit* box) {
    box->setProperty(kDesignedFontProperty, box->font());
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { FitText(box); });
    box->installEventFilter(new RefitOnResize(box));
    FitText(box);
}

bool TextFitsBox(const QLineEdit* box) {
    return QFontMetrics(box->font()).horizontalAdvance(TextToSee(box)) <= TextRoom(box);
}

void ShowInBox(QLineEdit* box, const QString& text) {
    if (box->text() == text) return;
    box->setText(text);
    // setText leaves the cursor at the end, which would scroll a long text away from its start.
    box->setCursorPosition(0);
}

QLineEdit* MakeValueBox(QWidget* parent, const QRect& geometry, const QString& text,
                        const QFont& font, Qt::Alignment align) {
    auto* box = new QLineEdit(text, parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFont(font);
    box->setAlignment(align);
    box->setGeometry(geometry);
    box->setTextMargins(0, 0, 0, 0);
    // Comes last, as it records the font and measures the room set above.
    KeepTextInView(box);
    return box;
}

QGroupBox* MakeGroupBox(QWidget* parent, const QString& caption, const QRect& geometry) {
    auto* box = new QGroupBox(caption, parent);
    box->setGeometry(geometry);
    return box;
}

QFrame* MakeLoweredPanel(QWidget* parent, const QRect& geometry, TColor colour) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setGeometry(geometry);
    SetBackground(panel, colour);
    return panel;
}

// Gives -1 for a group not yet built as well as for one with nothing chosen.
int RadioGroup::ItemIndex() const {
    return Buttons ? Buttons->checkedId() : -1;
}

void RadioGroup::SetItemIndex(int index) {
    if (index < 0 || index >= static_cast<int>(Items.size())) {
        if (QAbstractButton* checked = Buttons->checkedButton()) {
            // An exclusive group refuses to uncheck its checked button, so the rule is lifted for
            // this one step.
            Buttons->setExclusive(false);
            checked->setChecked(false);
            Buttons->setExclusive(true);
        }
        return;
    }
    Items[static_cast<std::size_t>(index)]->setChecked(true);
}

void RadioGroup::OnChoice(QObject* context, std::function<void(int)> handler) const {
    QObject::connect(Buttons, &QButtonGroup::idToggled, context,
                     [handler = std::move(handler)](int id, bool checked) {
                         // Going from item 0 to item 2 toggles both, 0 off and 2 on, and only the
                         // second reaches the handler. Clearing the choice reports nothing.
                         if (checked) handler(id);
                     });
}

namespace {

// Tab stops at a radio group once, on its chosen item (the first when none
// is chosen); the arrow keys move within the group.
void KeepTabStopOnChoice(const QButtonGroup* buttons) {
    const QList<QAbstractButton*> items = buttons->buttons();
    const QAbstractButton* stop = buttons->checkedButton();
    if (!stop && !items.isEmpty()) stop = items.first();
    for (QAbstractButton* item : items)
        item->setFocusPolicy(item == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

RadioGroup MakeRadioGroup(QWidget* parent, const QString& caption, const QRect& geometry,
                          const QStringList& items, int index, int top, int itemHeight) {
    RadioGroup group;
    group.Box = MakeGroupBox(parent, caption, geometry);
    group.Buttons = new QButtonGroup(group.Box);
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], group.Box);
        // With the default top and height of 18, item 2 sits at y = 54 and is 17 high.
        item->setGeometry(8, top + i * itemHeight, geometry.width() - 12, itemHeight - 1);
        group.Buttons->addButton(item, i);
        group.Items.push_back(item);
    }
    group.SetItemIndex(index);
    // SetItemIndex ran before the connection below exists, and an index of -1 toggles nothing, so
    // the first Tab stop is set here.
    KeepTabStopOnChoice(group.Buttons);
    QObject::connect(group.Buttons, &QButtonGroup::idToggled, group.Buttons,
                     [buttons = group.Buttons](int, bool) { KeepTabStopOnChoice(buttons); });
    return group;
}

}  // namespace shell
