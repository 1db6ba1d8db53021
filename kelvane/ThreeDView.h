#pragma once
// Kelvane's 3-D picture: the wire cube and the trails of dots (references,
// perceptions, environmental variables) under the view's rotation and
// perspective. Dots are written straight into the picture's pixels, since at
// the fast speed three of them are drawn 60,000 times a second.

#include <QImage>
#include <QRect>
#include <QRgb>
#include <vector>

#include "Projection.h"
#include "ScreenFrames.h"

class QPainter;

namespace kelvane {

class ThreeDView {
  public:
    ThreeDView() { View.Set(settings_); }

    QImage Picture;  // drawn into; shown by copying it to the paint box or handed to it
    View3D View;
    // The view's rotations and size offset from its settings (computed again
    // only when they change); its centre stays the picture's.
    void SetView(const ViewSettings& settings);
    // The window's design scale: the cube, its pen and the dots are drawn
    // at their designed sizes times this. The picture is cleared when it
    // exists (SetSize makes it anew at the scale too).
    void SetScale(double scale);
    double Scale() const { return View.Scale; }
    // Where the picture may differ from plain clGray since it was last
    // cleared (logical pixels): what a copy to the screen has to cover.
    QRect Drawn() const;

    // Makes the picture at `logical` size and device pixel ratio `ratio`,
    // cleared, with the view centred in it.
    void SetSize(QSize logical, qreal ratio);
    QSize Size() const { return Picture.deviceIndependentSize().toSize(); }
    // Fills the picture with clGray.
    void Clear();
    // The twelve edges of the cube with corners (+-225, +-225, +-225), black,
    // width 2 (at the scale).
    void DrawCube();
    // References in white, perceptions in yellow, environmental variables in aqua.
    void PlotDots(const TickDots& dots);
    // One dot at model point (x, y, z), when it projects inside the picture.
    void PlotDot(double x, double y, double z, QRgb colour);

    // The dot as the painter draws it: an ellipse with corners (X - 1, Y - 1)
    // and (X + 1, Y + 1), pen width 2 in `colour`, clGray brush (each length
    // at `scale`). PlotDot writes the same pixels without a painter.
    static void PaintDot(QPainter& painter, int X, int Y, QRgb colour, double scale = 1);

    static constexpr double kCubeHalf = 225;

    // The side of the smallest square picture, centred on the view, in which
    // the whole cube and its pen show under `view` (at its scale; its centre
    // is ignored).
    static int SmallestSide(const View3D& view);

  private:
    struct StampPixel {
        int dx, dy;  // device pixels from the dot's centre
        bool pen;    // pen colour, else the brush's clGray
    };
    void MakeStamp();
    void WriteDot(int X, int Y, QRgb colour);
    // How far from its centre a dot reaches, in logical pixels.
    int DotReach() const;

    void Touch(int left, int top, int right, int bottom);

    ViewSettings settings_;
    std::vector<StampPixel> stamp_;
    int left_ = 0, top_ = 0, right_ = -1, bottom_ = -1;  // empty while right_ < left_
};

}  // namespace kelvane
