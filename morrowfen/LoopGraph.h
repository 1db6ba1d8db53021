#pragma once
// The strip chart of the loop's seven signals: each step scrolls the picture
// one pixel left and draws the newest values at the right edge, with a tick
// mark on the zero line where the model's step completed a second.

#include <QImage>
#include <QRect>
#include <array>

#include "Colors.h"
#include "SingleLoop.h"

namespace morrowfen {

struct SignalStyle {
    const char* Item;      // text in the list of variables to plot
    shell::TColor Trace;   // colour of the trace
    shell::TColor Swatch;  // colour of its key swatch
    bool PlottedAtStart;
};

extern const std::array<SignalStyle, kSignals> kSignalStyles;

class LoopGraph {
  public:
    // Previous points back to 0, scale from the amplitude position, scroll
    // rectangles for the picture's size.
    void Reset(int amplitudePosition, const QSize& pictureSize);
    void SetAmplitude(int amplitudePosition);
    void SetPictureSize(const QSize& size);

    // Draws one column into `picture`, with a tick mark if `tickMark`.
    void DrawColumn(QImage& picture, const std::array<double, kSignals>& values,
                    const std::array<bool, kSignals>& plotted, bool tickMark);

    double GraphScale = 2.0;                    // pixels per signal unit
    std::array<int, kSignals> PreviousPoint{};  // pixel offsets of the last column
    // Scroll source and destination as (left, top, right, bottom), right and bottom exclusive.
    QRect ScrollSource, ScrollDestination;

    static double ScaleForPosition(int position) { return (11 - position) / 3.0; }
    static constexpr int kStartAmplitude = 5;  // the amplitude slider's start position
};

}  // namespace morrowfen
