#pragma once
// The strip chart of the loop's seven signals: each step scrolls the picture
// one pixel left and draws the newest values at the right edge, with a tick
// mark on the zero line where the model's step completed a second. Every
// column is drawn from its step's row of the model's history, which says how
// (SignalRow), so the whole chart can be drawn again from that record.

#include <QImage>
#include <QRect>
#include <array>

#include "Colors.h"
#include "SingleLoop.h"

namespace morrowfen {

struct SignalStyle {
    const char* Item;      // its name in the legend, in English (translated where shown)
    shell::TColor Trace;   // colour of the trace
    shell::TColor Swatch;  // colour of its key swatch
};

extern const std::array<SignalStyle, kSignals> kSignalStyles;

class LoopGraph {
  public:
    // Scroll rectangles for the picture's size.
    void SetPictureSize(const QSize& size);

    // Scrolls `picture` and draws the column of `row`, whose traces start
    // from `previous` (the step before; null: from the zero line).
    void DrawColumn(QImage& picture, const SignalRow& row, const SignalRow* previous) const;
    // Draws the picture again as the columns of `rows` (the newest last)
    // left it, drawn one by one on a white picture of its present size:
    // pixel for pixel what the steps drew since the chart's last fresh start
    // while the record reaches back to it (else the bottom row, which does
    // not scroll, may lack what older steps left there).
    void Redraw(QImage& picture, const SignalHistory& rows) const;

    // Scroll source and destination as (left, top, right, bottom), right and bottom exclusive.
    QRect ScrollSource, ScrollDestination;
    // The window's design scale: the traces' pen, the tick mark and the
    // pixels per unit of the amplitude grow with it.
    double Scale = 1.0;

    static double ScaleForPosition(int position) { return (11 - position) / 3.0; }
};

}  // namespace morrowfen
