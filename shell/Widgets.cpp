#include "Widgets.h"

#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <cmath>
#include <utility>
#include <vector>

namespace shell {

void InitApplication(QApplication& app) {
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("MS Serif", "Liberation Serif");
    app.setStyle(QStyleFactory::create("Fusion"));
    QPalette palette = app.style()->standardPalette();
    palette.setColor(QPalette::Window, ToQColor(clBtnFace));
    palette.setColor(QPalette::Button, ToQColor(clBtnFace));
    app.setPalette(palette);
    app.setFont(PixelFont("MS Sans Serif", 11));
}

QFont PixelFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void ScaleToScreen(QWidget* form, int M, int D) {
    if (M == D || M <= 0 || D <= 0) return;
    auto scale = [M, D](int v) { return static_cast<int>(std::lround(double(v) * M / D)); };
    std::vector<QWidget*> widgets{form};
    for (QWidget* child : form->findChildren<QWidget*>()) widgets.push_back(child);
    // Work out every new font from the designed ones before changing any, so
    // an inherited font is not scaled twice.
    std::vector<std::pair<QWidget*, QFont>> fonts;
    for (QWidget* w : widgets) {
        QFont f = w->font();
        if (f.pixelSize() > 0) f.setPixelSize(std::max(1, scale(f.pixelSize())));
        fonts.emplace_back(w, f);
    }
    for (auto& [w, f] : fonts) w->setFont(f);
    for (QWidget* w : widgets) {
        const QRect g = w->geometry();
        w->setGeometry(scale(g.x()), scale(g.y()), scale(g.width()), scale(g.height()));
    }
}

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::SizePictureToBox() {
    const QSize size(std::max(1, width()), std::max(1, height()));
    if (Picture.size() != size) Picture = QImage(size, QImage::Format_RGB32);
}

void PaintBox::paintEvent(QPaintEvent*) {
    if (OnPaint) OnPaint();
    QPainter painter(this);
    if (!Picture.isNull()) painter.drawImage(0, 0, Picture);
}

QLineEdit* MakeCounter(QWidget* parent, const QRect& geometry, const QString& text,
                       const QFont& font) {
    auto* box = new QLineEdit(text, parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFont(font);
    box->setGeometry(geometry);
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

void SetBackground(QWidget* widget, TColor colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, ToQColor(colour));
    p.setColor(QPalette::Base, ToQColor(colour));
    p.setColor(QPalette::Button, ToQColor(colour));
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, TColor colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, ToQColor(colour));
    p.setColor(QPalette::Text, ToQColor(colour));
    p.setColor(QPalette::ButtonText, ToQColor(colour));
    widget->setPalette(p);
}

}  // namespace shell
