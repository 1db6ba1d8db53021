#pragma once
// The controls the demonstration windows are built from, made one way in
// every program: labels, buttons, track bars, read-only value boxes, group
// boxes, lowered panels and radio groups, each at a designed geometry.

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "Colors.h"

class QButtonGroup;
class QObject;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

namespace shell {

// The primary screen's size in pixels (`fallback` when there is no screen).
QSize ScreenSize(QSize fallback = QSize(1024, 768));

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// A label in its parent's font.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& geometry);

QPushButton* MakeButton(QWidget* parent, const QString& caption, const QRect& geometry);

// A track bar from `minimum` to `maximum` at `position`. A vertical one has its
// minimum at the top (as designed) and its arrow keys still move the thumb the
// way they point. `pageStep` 0 means a tenth of the range.
QSlider* MakeTrackBar(QWidget* parent, Qt::Orientation orientation, const QRect& geometry,
                      int minimum, int maximum, int position, int pageStep = 0);

// A read-only value box. While its text (less leading spaces) is wider than the box, it is
// shown in a smaller font (down to 6 pixels), so the sign and every digit stay
// in view; the designed font returns as soon as the text fits again.
QLineEdit* MakeValueBox(QWidget* parent, const QRect& geometry, const QString& text,
                        const QFont& font, Qt::Alignment align = Qt::AlignLeft);
// Makes an existing read-only line edit keep its whole text in view as above.
void KeepTextInView(QLineEdit* box);
// True when the box's whole text fits its box in its current font.
bool TextFitsBox(const QLineEdit* box);
// Puts `text` into a value box, shown from its first character. A box whose
// text is unchanged is left alone: setting the same text again repaints it,
// which for a window of boxes refreshed every tick is most of its drawing.
void ShowInBox(QLineEdit* box, const QString& text);

QGroupBox* MakeGroupBox(QWidget* parent, const QString& caption, const QRect& geometry);

// A panel with a lowered one-pixel bevel in a background colour.
QFrame* MakeLoweredPanel(QWidget* parent, const QRect& geometry, TColor colour);

// A radio group: a captioned box of exclusive choices stacked from the top.
struct RadioGroup {
    QGroupBox* Box = nullptr;
    QButtonGroup* Buttons = nullptr;  // ids are the item indexes
    std::vector<QRadioButton*> Items;
    int ItemIndex() const;
    // Checks item `index` (-1 clears the choice).
    void SetItemIndex(int index);
    // The one way a group reports a choice, like a slider's change: `handler`
    // runs with the new index whenever the choice changes, by a click or by
    // SetItemIndex; clicking the item already chosen runs nothing.
    void OnChoice(QObject* context, std::function<void(int)> handler) const;
};
// Items are placed `itemHeight` apart from `top` inside the box; item `index` is checked.
RadioGroup MakeRadioGroup(QWidget* parent, const QString& caption, const QRect& geometry,
                          const QStringList& items, int index = 0, int top = 18,
                          int itemHeight = 18);

}  // namespace shell
