#pragma once
// The pictures of the Dravik window: the cart and pendulum (erased by being
// redrawn in white), the red reference tick, the impulse marker, and the time
// graph of bob reference, bob position and cart position. Draws into QImages
// only, so it runs without a window.

#include <QColor>
#include <QImage>
#include <QRect>

class QPainter;

#include "Pendulum.h"

namespace dravik {

// Screen positions remembered between frames and the layout of both pictures.
class PendulumDisplay {
  public:
    QImage DisplayBitmap;  // the cart and pendulum
    QImage GraphBitmap;    // the time graph

    int MidX = 0;                                  // screen x of x = 0 m
    int TrackY = 0;                                // screen y of the track level y = 0 m
    int GraphMidY = 0;                             // graph y of 0 m
    int BobX = 0, BobY = 0, CartX = 0, CartY = 0;  // as last drawn
    int RefX = 0;                                  // reference tick as last drawn
    static constexpr int kTraceStartY = 60;        // where the traces start from at first
    int PrevRefY = kTraceStartY, PrevCartY = kTraceStartY,
        PrevBobY = kTraceStartY;  // where each trace last ended
    int MarkX = 0, MarkY = 0;     // where the impulse marker was drawn

    qreal Ratio = 1;  // device pixel ratio the pictures are made at
    // The window's design scale (DesignScale.h): metres, pens, circles and
    // marks are drawn this many times their designed pixels.
    double Scale = 1;
    // Top of the red reference tick, below the picture's top edge (set by
    // LayoutDisplay: its designed place, or higher where that would touch
    // the upright bob of a short picture).
    int TickTop = kTickTop;
    static constexpr int kTickTop = 25, kTickLength = 10;  // designed, in pixels
    // Designed pixels around the tick within which the mouse grabs it.
    static constexpr int kGrabMargin = 5;

    static constexpr int kFirstTrackOffset = 30;    // below the middle at the first layout
    static constexpr int kResizeTrackOffset = 100;  // below the middle after a resize

    // Screen x and y of a model position, 200 pixels per metre at scale 1;
    // clamped and NaN-safe, so no model value can overflow a pixel coordinate.
    int ScreenX(double x) const;
    int ScreenY(double y) const;
    // Graph y of a position, 25 pixels per metre at scale 1.
    int GraphY(double p) const;
    // A designed length in pixels at the display's scale.
    int Scaled(int designed) const;
    // The width of every line the pictures draw.
    int PenWidth() const;
    // The reference tick as drawn at RefX (its pen included), and the part
    // of the picture where a press grabs it: the tick and a margin around it.
    QRect TickArea() const;
    QRect TickGrabArea() const;

    // Sizes the pendulum picture, centres x = 0, puts the track `trackOffset`
    // below the middle and clears it white.
    void LayoutDisplay(QSize size, int trackOffset);
    // Sizes the graph picture, puts 0 m at its middle and clears it white.
    void LayoutGraph(QSize size);
    // The graph's width in columns (0 before the first layout).
    int GraphWidth() const;
    void ClearDisplay();
    void ClearGraph();

    // Rod, bob, cart body and wheels at the remembered positions.
    void DrawPendulum(const QColor& colour);
    // Erases the last pendulum, draws it at the pose's positions, then the track.
    void DrawPendulumFrame(const PendulumPose& pose);
    // Moves the red tick near the top edge to the bob reference.
    void DrawReferenceTick(const PendulumPose& pose);
    // One column of the three traces at x, each from where it last ended.
    void DrawGraphColumn(const PendulumPose& pose, int x);
    // Impulse marker: a red arrow shaft pointing at the bob when an impulse
    // starts, the same in white when it ends (both on a one-step impulse).
    void DrawImpulseMarker(const PendulumPose& pose, bool starts, bool ends);

    // The time graph drawn again as the frames since its last wrap drew it,
    // from the model's record of its columns: cleared, then the latest
    // GraphX columns at 0..GraphX-1, the first from where the column before
    // it ended (where the traces start, when it was the first since start).
    void RedrawGraph(const PendulumModel& m);
    // The pendulum picture as a fresh start leaves it, the layout kept: white,
    // no marker, and the positions it remembers those of a display that drew
    // `start` before its first layout (as the window's start and restart do).
    void StartOver(const PendulumPose& start);

    // The parts of each picture drawn since they were last taken: a frame
    // copies only these to the screen.
    QRect TakeDisplayDirty();
    QRect TakeGraphDirty();

    // A circle of CircleSize() pixels across with its bounding box at
    // `topLeft`, pen PenWidth(), filled white: as QPainter::drawEllipse draws it.
    void DrawCircle(QPainter& p, const QColor& colour, QPoint topLeft);
    static constexpr int kCircleSize = 15;  // designed
    int CircleSize() const;

  private:
    struct CachedCircle {
        QColor Colour;
        QImage Sprite;
    };
    CachedCircle blackCircle_, otherCircle_;
    // Adds the box from (x1, y1) to (x2, y2), widened by the pen, to `dirty`.
    void Touch(QRect& dirty, int x1, int y1, int x2, int y2) const;
    // A painter on `image` with the pictures' pen in `colour` and a white
    // brush; false for a picture with no size yet (before the first layout).
    bool Begin(QPainter& p, QImage& image, const QColor& colour) const;
    QRect displayDirty_;
    bool trackUnseen_ = true;  // the track has not gone to the screen since the last clear
    QRect graphDirty_;
};

}  // namespace dravik
