#pragma once
// Kelvane's error graph: the total RMS error of each cycle on a logarithmic
// scale from 1 to 1000, one pixel every three cycles, with a red tick where a
// decision reorganized.

#include <QImage>
#include <QRect>
#include <vector>

#include "Reorg.h"

namespace kelvane {

class ErrorGraph {
  public:
    QImage Picture;
    int PointCount = 0;  // points plotted since the graph was last cleared
    // The window's design scale: lettering, margins, marks and lines are
    // their designed sizes times this (a point still takes a third of a
    // pixel across, at every scale).
    double Scale = 1;

    // Makes the picture at its paint box's size, filled white.
    void SetSize(QSize logical, qreal ratio);
    // A new size for a drawn graph: the frame and every point and tick since
    // the graph was last cleared drawn again at their places.
    void Resize(QSize logical, qreal ratio);
    // Height of value v: 1 at H - 20, 1000 at 20 (the margins at the scale).
    int Y(double v) const;
    // Title, the red key line, the silver grid and its labels.
    void DrawErrorFrame();
    // Starts again from the left edge.
    void ClearErrorGraph();
    // The point a cycle end recorded and, when it carries one, its red tick.
    // Returns the part of the picture it changed.
    QRect PlotError(const CycleEndRecord& cycle);
    // The graph as plotting each of `points` in turn after a clearing leaves
    // it (the model's record since its input weights were drawn): the frame,
    // and the points since the graph last started again from its left edge,
    // with the red tick that then stood alone. Only those are drawn.
    void ShowPoints(const CycleHistory& points);

    QSize Size() const { return Picture.deviceIndependentSize().toSize(); }
    // The narrowest graph that shows its key line whole at `scale`.
    static int SmallestWidth(double scale = 1);

  private:
    // What is on the graph since it was last cleared, in drawing order: a
    // point (a tick drawn right after a clearing has no point).
    struct Mark {
        int X;
        double Rms;
        bool Point, Tick;
    };
    void DrawMark(const Mark& mark);
    // A designed length at the scale.
    int At(int designed) const;
    // Points on the graph from its left edge up to the one whose place passes
    // the right margin, which clears it, included.
    int PointsPerPage() const;
    std::vector<Mark> marks_;
};

}  // namespace kelvane
