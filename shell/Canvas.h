#pragma once
// Text output with the placement the windows are designed for: (x, y) is the
// top-left of the text cell, and an angled text turns about that point.

#include <QColor>
#include <QPainter>
#include <QString>

namespace shell {

// Writes text with its cell's top-left at (x, y); with `background` the cell is
// filled first (an opaque text background).
void TextOut(QPainter& painter, int x, int y, const QString& text,
             const QColor* background = nullptr);

// Writes text turned counter-clockwise by `angleTenths` tenths of a degree about
// (x, y) in the painter's current font and pen; 900 makes it run upwards from
// (x, y). The painter's own state is left as it was.
void AngleTextOut(QPainter& painter, int x, int y, int angleTenths, const QString& text);

// Width of `text` in the painter's current font, in pixels.
int TextWidth(const QPainter& painter, const QString& text);
// Height of a line of text in the painter's current font, whatever its letters.
int TextHeight(const QPainter& painter);

}  // namespace shell
