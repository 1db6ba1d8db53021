#include "DesignScale.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QFocusFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Translations.h"
#include "Widgets.h"

namespace shell {

namespace {

// What each widget and layout was designed with, kept the first time it is scaled.
constexpr const char* kGeometry = "corvaleDesignGeometry";
constexpr const char* kFont = "corvaleDesignFont";
constexpr const char* kValueFont = "corvaleDesignValueFont";
constexpr const char* kMargins = "corvaleDesignMargins";
constexpr const char* kSpacing = "corvaleDesignSpacing";
constexpr const char* kScale = "corvaleDesignScale";

// Widgets that place and size themselves (the lecture tools' mark, the
// focus frame) are left to do so.
bool PlacesItself(const QWidget* w) {
    return qobject_cast<const QFocusFrame*>(w) || w->property(kOwnScaleProperty).toBool();
}

void ScaleLayout(QLayout* layout, double scale) {
    if (!layout->property(kMargins).isValid()) {
        layout->setProperty(kMargins, QVariant::fromValue(layout->contentsMargins()));
        layout->setProperty(kSpacing, layout->spacing());
    }
    const QMargins m = layout->property(kMargins).value<QMargins>();
    layout->setContentsMargins(Scaled(m.left(), scale), Scaled(m.top(), scale),
                               Scaled(m.right(), scale), Scaled(m.bottom(), scale));
    const int spacing = layout->property(kSpacing).toInt();
    if (spacing >= 0) layout->setSpacing(Scaled(spacing, scale));
}

// Widens a caption to its text, keeping its aligned edge (or its middle) in place.
void GrowToText(QWidget* w) {
    const int room = TextRoom(w);
    if (room <= w->width()) return;
    QRect g = w->geometry();
    const int more = room - g.width();
    Qt::Alignment align = Qt::AlignLeft;
    if (auto* label = qobject_cast<QLabel*>(w))
        align = label->alignment();
    else if (qobject_cast<QPushButton*>(w))
        align = Qt::AlignHCenter;
    if (align & Qt::AlignRight)
        g.setLeft(g.left() - more);
    else if (align & Qt::AlignHCenter)
        g.adjust(-more / 2, 0, more - more / 2, 0);
    else
        g.setWidth(room);
    w->setGeometry(g);
}

int LongestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(QString(line).remove('&')));
    return widest;
}

}  // namespace

int TextRoom(const QWidget* w) {
    const QFontMetrics metrics = w->fontMetrics();
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText ||
            Qt::mightBeRichText(label->text()))
            return 0;
        const int indent = std::max(0, label->indent());
        return LongestLine(metrics, label->text()) + 2 * label->margin() + indent +
               2 * label->frameWidth();
    }
    QStyle* style = w->style();
    if (auto* radio = qobject_cast<const QRadioButton*>(w)) {
        if (radio->text().isEmpty()) return 0;
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w) +
               LongestLine(metrics, radio->text());
    }
    if (auto* check = qobject_cast<const QCheckBox*>(w)) {
        if (check->text().isEmpty()) return 0;
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w) +
               LongestLine(metrics, check->text());
    }
    if (auto* button = qobject_cast<const QPushButton*>(w)) {
        if (button->text().isEmpty()) return 0;
        return LongestLine(metrics, button->text()) +
               style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
    }
    if (auto* group = qobject_cast<const QGroupBox*>(w)) {
        if (group->title().isEmpty()) return 0;
        return LongestLine(metrics, group->title()) + 2 * metrics.averageCharWidth();
    }
    return 0;
}

int NearestLetteringSize(int percent) {
    int nearest = kLetteringSizes[0];
    for (const int size : kLetteringSizes)
        if (std::abs(size - percent) < std::abs(nearest - percent)) nearest = size;
    return nearest;
}

int LargerLetteringSize(int percent) {
    for (const int size : kLetteringSizes)
        if (size > percent) return size;
    return percent;
}

int SmallerLetteringSize(int percent) {
    int smaller = percent;
    for (const int size : kLetteringSizes)
        if (size < percent) smaller = size;
    return smaller;
}

double FitScale(int screen, int designed) {
    if (screen <= 0 || designed <= 0) return 1.0;
    return std::max(1.0, double(screen) / designed);
}

double FitScale(QSize screen, QSize designed) {
    return std::min(FitScale(screen.width(), designed.width()),
                    FitScale(screen.height(), designed.height()));
}

int Scaled(int designed, double scale) {
    return static_cast<int>(std::lround(double(designed) * scale));
}

QFont ScaledFont(QFont designed, double scale) {
    if (designed.pixelSize() > 0)
        designed.setPixelSize(std::max(1, Scaled(designed.pixelSize(), scale)));
    else if (designed.pointSizeF() > 0)
        designed.setPointSizeF(std::max(1.0, designed.pointSizeF() * scale));
    return designed;
}

void ScaleDesign(QWidget* form, double scale, bool sizeForm) {
    // First, so that the style's marks and the focus frame already take the
    // new scale while the widgets move.
    SetDesignScale(form, scale);
    std::vector<QWidget*> widgets{form};
    for (QWidget* child : form->findChildren<QWidget*>()) {
        // Dialogs and menus are windows of their own, scaled by their owners.
        // So are the parts a spin box or a scrolled view lays out itself (its
        // line edit, viewport and scroll bars), which take its font.
        bool scaledElsewhere = false;
        for (QWidget* p = child; p && p != form; p = p->parentWidget())
            if (p->isWindow() || PlacesItself(p) ||
                qobject_cast<QAbstractSpinBox*>(p->parentWidget()) ||
                qobject_cast<QAbstractScrollArea*>(p->parentWidget()))
                scaledElsewhere = true;
        if (!scaledElsewhere) widgets.push_back(child);
    }
    // Every design is taken before anything changes, so an inherited font is
    // taken as designed, not as already scaled.
    for (QWidget* w : widgets) {
        if (w->property(kFont).isValid()) continue;
        w->setProperty(kFont, w->font());
        w->setProperty(kGeometry, w->geometry());
        const QVariant valueFont = w->property(kDesignedFontProperty);
        if (valueFont.isValid()) w->setProperty(kValueFont, valueFont);
    }
    for (QWidget* w : widgets) {
        const QVariant valueFont = w->property(kValueFont);
        if (valueFont.isValid())
            w->setProperty(kDesignedFontProperty, ScaledFont(valueFont.value<QFont>(), scale));
        w->setFont(ScaledFont(w->property(kFont).value<QFont>(), scale));
    }
    // The design's English texts fit their places at scale 1.
    const bool growToText = scale != 1.0 || !SpokenLanguage().isEmpty();
    for (QWidget* w : widgets) {
        const QRect g = w->property(kGeometry).toRect();
        // Edges are scaled, not sizes: two widgets that meet in the design
        // meet at every scale, and never overlap by a rounded pixel.
        const int left = Scaled(g.x(), scale), top = Scaled(g.y(), scale);
        QSize size(Scaled(g.x() + g.width(), scale) - left,
                   Scaled(g.y() + g.height(), scale) - top);
        // A widget inside its parent in the design stays inside it, however
        // the parent's own edges rounded.
        const QWidget* parent = w->parentWidget();
        if (w != form && parent && parent != form && parent->property(kGeometry).isValid()) {
            const QRect p = parent->property(kGeometry).toRect();
            const int parentWidth = Scaled(p.x() + p.width(), scale) - Scaled(p.x(), scale);
            const int parentHeight = Scaled(p.y() + p.height(), scale) - Scaled(p.y(), scale);
            if (g.x() + g.width() <= p.width())
                size.setWidth(std::min(size.width(), parentWidth - left));
            if (g.y() + g.height() <= p.height())
                size.setHeight(std::min(size.height(), parentHeight - top));
        }
        if (w == form) {
            if (sizeForm && form->minimumSize() == form->maximumSize())
                form->setFixedSize(size);
            else if (sizeForm)
                w->resize(size);
        } else {
            w->setGeometry(QRect(QPoint(left, top), size));
        }
        if (QLayout* layout = w->layout()) ScaleLayout(layout, scale);
        if (growToText && w != form) GrowToText(w);
    }

    for (QLayout* layout : form->findChildren<QLayout*>())
        if (layout->parentWidget() && layout != layout->parentWidget()->layout() &&
            std::find(widgets.begin(), widgets.end(), layout->parentWidget()) != widgets.end())
            ScaleLayout(layout, scale);
}

double DesignScaleOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant scale = w->property(kScale);
        if (scale.isValid()) return scale.toDouble();
    }
    return 1.0;
}

void SetDesignScale(QWidget* window, double scale) {
    window->setProperty(kScale, scale);
}

}  // namespace shell
