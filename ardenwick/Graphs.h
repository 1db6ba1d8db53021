#pragma once
// Drawing a recorded series across a graph picture, one sample per 1/3600 of
// its width, with the middle of the picture at 0 and +-Scale/2 at its edges.

#include <QPainter>

#include "Colors.h"
#include "RecordedRun.h"

namespace ardenwick {

// The graph pen: 2 pixels wide at the window's design scale `drawScale`, as
// the graphs and the model display use (square ends and bevelled corners:
// round ones cost four times as much).
QPen GraphPen(shell::TColor colour, double drawScale = 1.0);

// H div 2 - round(H x v / Scale): the row of value v in a picture H high.
// Clamped before the conversion, so any value gives a usable row.
int PlotY(double v, int H, double Scale);

// Moves to (0, y(Data[0])), then draws lines to (i x W div 3600, y(Data[i-1]))
// for i = 1..3600 in `colour`, W x H being `size` in logical pixels, with the
// graph pen at `drawScale`.
void PlotSeries(QPainter& painter, shell::TColor colour, const Series& Data, QSize size,
                double Scale, double drawScale = 1.0);

}  // namespace ardenwick
