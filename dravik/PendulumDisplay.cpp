#include "PendulumDisplay.h"

#include <QPainter>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "Colors.h"
#include "DesignScale.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace dravik {

namespace {

constexpr int kPenWidth = 3;  // designed
constexpr double kGraphPixelsPerMetre = 25;
constexpr int kCircleRadius = 7;  // designed: circles kCircleSize = 2 * 7 + 1 across
constexpr int kCartHalfWidth = 30, kCartHeight = 15;
constexpr int kTrackBelow = 7;                    // the track line below the track level
constexpr int kMarkerFar = 50, kMarkerNear = 10;  // the impulse marker, left of the bob
constexpr int kTickClearance = 3;                 // kept between the tick and the bob

void Line(QPainter& p, int x1, int y1, int x2, int y2) {
    p.drawLine(x1, y1, x2, y2);
}

QImage WhiteImage(QSize size, qreal ratio) {
    QImage image = shell::MakePicture(size, ratio);
    image.fill(Qt::white);
    return image;
}

// A picture's area in logical pixels (the pixel arithmetic's coordinates).
QRect LogicalRect(const QImage& image) {
    return QRect(QPoint(0, 0), image.deviceIndependentSize().toSize());
}

// One circle `size` pixels across in `colour` with its white fill, on a
// transparent picture with room `pen` around it for the pen's overhang.
QImage CircleSprite(const QColor& colour, qreal ratio, int size, int pen) {
    const int side = size + 2 * pen;
    QImage sprite(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
    sprite.setDevicePixelRatio(ratio);
    sprite.fill(Qt::transparent);
    QPainter p(&sprite);
    p.setPen(QPen(colour, pen));
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(pen, pen, size, size));
    return sprite;
}

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);

}  // namespace

int PendulumDisplay::ScreenX(double x) const {
    return shell::ToPixel(PixelsPerMetre * Scale * x) + MidX;
}

int PendulumDisplay::ScreenY(double y) const {
    return TrackY - shell::ToPixel(PixelsPerMetre * Scale * y);
}

int PendulumDisplay::GraphY(double p) const {
    return GraphMidY - shell::ToPixel(kGraphPixelsPerMetre * Scale * p);
}

int PendulumDisplay::Scaled(int designed) const {
    return shell::Scaled(designed, Scale);
}

int PendulumDisplay::PenWidth() const {
    return Scaled(kPenWidth);
}

int PendulumDisplay::CircleSize() const {
    return 2 * Scaled(kCircleRadius) + 1;
}

QRect PendulumDisplay::TickArea() const {
    // Two lines, at RefX - 1 and RefX, with square caps.
    const int half = (PenWidth() + 1) / 2;
    return QRect(QPoint(RefX - 1, TickTop), QPoint(RefX, TickTop + Scaled(kTickLength)))
        .adjusted(-half, -half, half, half);
}

QRect PendulumDisplay::TickGrabArea() const {
    const int margin = Scaled(kGrabMargin);
    return TickArea().adjusted(-margin, -margin, margin, margin);
}

bool PendulumDisplay::Begin(QPainter& p, QImage& image, const QColor& colour) const {
    if (image.isNull()) return false;
    p.begin(&image);
    p.setPen(QPen(colour, PenWidth()));
    p.setBrush(Qt::white);
    return true;
}

void PendulumDisplay::Touch(QRect& dirty, int x1, int y1, int x2, int y2) const {
    const int pen = PenWidth();
    dirty |= QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(-pen, -pen, pen, pen);
}

void PendulumDisplay::LayoutDisplay(QSize size, int trackOffset) {
    DisplayBitmap = WhiteImage(size, Ratio);
    displayDirty_ = LogicalRect(DisplayBitmap);
    trackUnseen_ = true;
    MidX = LogicalRect(DisplayBitmap).width() / 2;
    TrackY = LogicalRect(DisplayBitmap).height() / 2 + trackOffset;
    // The tick at its designed place, or as much higher as keeps it clear of
    // the bob standing upright (the highest it gets), down to a pen's width
    // from the top edge.
    const int pen = PenWidth();
    const int bobTop = ScreenY(RodLength) - Scaled(kCircleRadius) - pen;
    const int clearTop = bobTop - Scaled(kTickClearance) - pen - Scaled(kTickLength);
    TickTop = std::clamp(clearTop, pen, std::max(pen, Scaled(kTickTop)));
}

void PendulumDisplay::LayoutGraph(QSize size) {
    GraphBitmap = WhiteImage(size, Ratio);
    graphDirty_ = LogicalRect(GraphBitmap);
    GraphMidY = LogicalRect(GraphBitmap).height() / 2;
}

int PendulumDisplay::GraphWidth() const {
    return LogicalRect(GraphBitmap).width();
}

void PendulumDisplay::ClearGraph() {
    GraphBitmap.fill(Qt::white);
    graphDirty_ = LogicalRect(GraphBitmap);
}

void PendulumDisplay::ClearDisplay() {
    if (!DisplayBitmap.isNull()) DisplayBitmap.fill(Qt::white);
    displayDirty_ = LogicalRect(DisplayBitmap);
    trackUnseen_ = true;
}

void PendulumDisplay::DrawPendulum(const QColor& colour) {
    QPainter p;
    if (!Begin(p, DisplayBitmap, colour)) return;
    const int r = Scaled(kCircleRadius), half = Scaled(kCartHalfWidth), high = Scaled(kCartHeight);
    Touch(displayDirty_, std::min(BobX - r, CartX - half), std::min(BobY - r, TrackY - high),
          std::max(BobX + r, CartX + half), std::max(BobY + r, CartY + r));
    Line(p, CartX, CartY, BobX, BobY);
    DrawCircle(p, colour, QPoint(BobX - r, BobY - r));
    p.drawRect(QRect(QPoint(CartX - half, TrackY - high), QPoint(CartX + half, TrackY)));
    DrawCircle(p, colour, QPoint(CartX - half, CartY - r));
    // The right wheel ends where the cart does.
    DrawCircle(p, colour, QPoint(CartX + half + 1 - CircleSize(), CartY - r));
}

void PendulumDisplay::DrawCircle(QPainter& p, const QColor& colour, QPoint topLeft) {
    // Stroking a wide-pen ellipse costs several microseconds; the three
    // circles of each pendulum are the same, so they are drawn once per colour
    // and copied (the same pixels, since an integer shift does not change them).
    CachedCircle& cached = colour == Qt::black ? blackCircle_ : otherCircle_;
    const int pen = PenWidth(), side = CircleSize() + 2 * pen;
    if (cached.Sprite.isNull() || cached.Colour != colour ||
        cached.Sprite.devicePixelRatio() != DisplayBitmap.devicePixelRatio() ||
        cached.Sprite.deviceIndependentSize().toSize() != QSize(side, side)) {
        cached.Colour = colour;
        cached.Sprite = CircleSprite(colour, DisplayBitmap.devicePixelRatio(), CircleSize(), pen);
    }
    p.drawImage(topLeft - QPoint(pen, pen), cached.Sprite);
}

void PendulumDisplay::DrawPendulumFrame(const PendulumPose& pose) {
    DrawPendulum(Qt::white);
    BobX = ScreenX(pose.BobX);
    BobY = ScreenY(pose.BobY);
    CartX = ScreenX(pose.CartX);
    CartY = ScreenY(pose.CartY);
    DrawPendulum(Qt::black);
    QPainter p;
    if (!Begin(p, DisplayBitmap, Qt::black)) return;
    // Erasing the wheels cuts into the track; the cuts lie inside the
    // pendulum's changed area, so the track itself never needs copying.
    const int width = LogicalRect(DisplayBitmap).width();
    const int trackLine = TrackY + Scaled(kTrackBelow);
    Line(p, 0, trackLine, width, trackLine);
    // After the picture was cleared the track is new: the whole of it goes
    // to the screen once, not just the part beside the pendulum.
    if (trackUnseen_) {
        Touch(displayDirty_, 0, trackLine, width, trackLine);
        trackUnseen_ = false;
    }
}

void PendulumDisplay::DrawReferenceTick(const PendulumPose& pose) {
    const int newRefX = ScreenX(pose.Reference);
    QPainter p;
    if (Begin(p, DisplayBitmap, Qt::white)) {
        const int top = TickTop, bottom = TickTop + Scaled(kTickLength);
        Touch(displayDirty_, RefX - 1, top, RefX, bottom);
        Touch(displayDirty_, newRefX - 1, top, newRefX, bottom);
        Line(p, RefX, top, RefX, bottom);
        Line(p, RefX - 1, top, RefX - 1, bottom);
        p.setPen(QPen(kRed, PenWidth()));
        Line(p, newRefX, top, newRefX, bottom);
        Line(p, newRefX - 1, top, newRefX - 1, bottom);
    }
    RefX = newRefX;
}

void PendulumDisplay::DrawGraphColumn(const PendulumPose& pose, int x) {
    const int refY = GraphY(pose.Reference);
    const int cartY = GraphY(pose.CartX);
    const int bobY = GraphY(pose.BobX);
    QPainter p;
    if (Begin(p, GraphBitmap, kRed)) {
        for (int y : {PrevRefY, refY, PrevCartY, cartY, PrevBobY, bobY})
            Touch(graphDirty_, x, y, x + 2, y);
        Line(p, x, PrevRefY, x + 2, refY);
        p.setPen(QPen(kBlue, PenWidth()));
        Line(p, x, PrevCartY, x + 2, cartY);
        p.setPen(QPen(kGreen, PenWidth()));
        Line(p, x, PrevBobY, x + 2, bobY);
        p.end();
    }
    PrevRefY = refY;
    PrevCartY = cartY;
    PrevBobY = bobY;
}

void PendulumDisplay::DrawImpulseMarker(const PendulumPose& pose, bool starts, bool ends) {
    const int far = Scaled(kMarkerFar), near = Scaled(kMarkerNear);
    if (starts) {
        MarkX = ScreenX(pose.BobX);
        MarkY = ScreenY(pose.BobY);
        QPainter p;
        if (Begin(p, DisplayBitmap, kRed)) Line(p, MarkX - far, MarkY, MarkX - near, MarkY);
        Touch(displayDirty_, MarkX - far, MarkY, MarkX - near, MarkY);
    }
    if (ends) {
        QPainter p;
        if (Begin(p, DisplayBitmap, Qt::white)) Line(p, MarkX - far, MarkY, MarkX - near, MarkY);
        Touch(displayDirty_, MarkX - far, MarkY, MarkX - near, MarkY);
    }
}

void PendulumDisplay::RedrawGraph(const PendulumModel& m) {
    ClearGraph();
    const auto& rows = m.GraphHistory;
    const std::size_t size = rows.Size();
    const std::size_t shown = std::min(std::size_t(std::max(m.GraphX, 0)), size);
    const std::size_t first = size - shown;
    if (first > 0 || size == rows.kCapacity) {
        // The column before the first shown; a graph wider than the record
        // (none is) would start its traces at its first recorded column.
        const PendulumPose before = PoseOf(rows[first > 0 ? first - 1 : 0]);
        PrevRefY = GraphY(before.Reference);
        PrevCartY = GraphY(before.CartX);
        PrevBobY = GraphY(before.BobX);
    } else {
        PrevRefY = PrevCartY = PrevBobY = kTraceStartY;
    }
    for (std::size_t i = first; i < size; ++i)
        DrawGraphColumn(PoseOf(rows[i]), m.GraphX - int(size - i));
}

void PendulumDisplay::StartOver(const PendulumPose& start) {
    PendulumDisplay fresh;
    fresh.Scale = Scale;
    fresh.DrawPendulumFrame(start);
    fresh.DrawReferenceTick(start);
    BobX = fresh.BobX;
    BobY = fresh.BobY;
    CartX = fresh.CartX;
    CartY = fresh.CartY;
    RefX = fresh.RefX;
    MarkX = fresh.MarkX;
    MarkY = fresh.MarkY;
    ClearDisplay();
}

QRect PendulumDisplay::TakeDisplayDirty() {
    return std::exchange(displayDirty_, QRect()) & LogicalRect(DisplayBitmap);
}

QRect PendulumDisplay::TakeGraphDirty() {
    return std::exchange(graphDirty_, QRect()) & LogicalRect(GraphBitmap);
}

}  // namespace dravik
