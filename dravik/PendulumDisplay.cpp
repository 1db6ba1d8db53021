#include "PendulumDisplay.h"

#include <QPainter>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "Colors.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace dravik {

namespace {

constexpr int kPenWidth = 3;
constexpr double kGraphPixelsPerMetre = 25;

// A painter on a picture with the pen the pictures use and a white brush.
// Returns false for a picture with no size yet (before the first layout).
bool Begin(QPainter& p, QImage& image, const QColor& colour) {
    if (image.isNull()) return false;
    p.begin(&image);
    p.setPen(QPen(colour, kPenWidth));
    p.setBrush(Qt::white);
    return true;
}

void Line(QPainter& p, int x1, int y1, int x2, int y2) {
    p.drawLine(x1, y1, x2, y2);
}

// Adds the box from (x1, y1) to (x2, y2), widened by the pen, to `dirty`.
void Touch(QRect& dirty, int x1, int y1, int x2, int y2) {
    dirty |= QRect(QPoint(x1, y1), QPoint(x2, y2))
                 .normalized()
                 .adjusted(-kPenWidth, -kPenWidth, kPenWidth, kPenWidth);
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

// Room around a circle's bounding box for the pen's overhang.
constexpr int kSpriteMargin = kPenWidth;

// One 15-pixel circle in `colour` with its white fill, on a transparent picture.
QImage CircleSprite(const QColor& colour, qreal ratio) {
    constexpr int size = PendulumDisplay::kCircleSize;
    const int side = size + 2 * kSpriteMargin;
    QImage sprite(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
    sprite.setDevicePixelRatio(ratio);
    sprite.fill(Qt::transparent);
    QPainter p(&sprite);
    p.setPen(QPen(colour, kPenWidth));
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(kSpriteMargin, kSpriteMargin, size, size));
    return sprite;
}

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);

}  // namespace

int PendulumDisplay::ScreenX(double x) const {
    return shell::ToPixel(PixelsPerMetre * x) + MidX;
}

int PendulumDisplay::ScreenY(double y) const {
    return TrackY - shell::ToPixel(PixelsPerMetre * y);
}

int PendulumDisplay::GraphY(double p) const {
    return GraphMidY - shell::ToPixel(kGraphPixelsPerMetre * p);
}

void PendulumDisplay::LayoutDisplay(QSize size, int trackOffset) {
    DisplayBitmap = WhiteImage(size, Ratio);
    displayDirty_ = LogicalRect(DisplayBitmap);
    trackUnseen_ = true;
    MidX = LogicalRect(DisplayBitmap).width() / 2;
    TrackY = LogicalRect(DisplayBitmap).height() / 2 + trackOffset;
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
    Touch(displayDirty_, std::min(BobX - 7, CartX - 30), std::min(BobY - 7, TrackY - 15),
          std::max(BobX + 7, CartX + 30), std::max(BobY + 7, CartY + 7));
    Line(p, CartX, CartY, BobX, BobY);
    DrawCircle(p, colour, QPoint(BobX - 7, BobY - 7));
    p.drawRect(QRect(QPoint(CartX - 30, TrackY - 15), QPoint(CartX + 30, TrackY)));
    DrawCircle(p, colour, QPoint(CartX - 30, CartY - 7));
    DrawCircle(p, colour, QPoint(CartX + 16, CartY - 7));
}

void PendulumDisplay::DrawCircle(QPainter& p, const QColor& colour, QPoint topLeft) {
    // Stroking a wide-pen ellipse costs several microseconds; the three
    // circles of each pendulum are the same, so they are drawn once per colour
    // and copied (the same pixels, since an integer shift does not change them).
    CachedCircle& cached = colour == Qt::black ? blackCircle_ : otherCircle_;
    if (cached.Sprite.isNull() || cached.Colour != colour ||
        cached.Sprite.devicePixelRatio() != DisplayBitmap.devicePixelRatio()) {
        cached.Colour = colour;
        cached.Sprite = CircleSprite(colour, DisplayBitmap.devicePixelRatio());
    }
    p.drawImage(topLeft - QPoint(kSpriteMargin, kSpriteMargin), cached.Sprite);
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
    Line(p, 0, TrackY + 7, width, TrackY + 7);
    // After the picture was cleared the track is new: the whole of it goes
    // to the screen once, not just the part beside the pendulum.
    if (trackUnseen_) {
        Touch(displayDirty_, 0, TrackY + 7, width, TrackY + 7);
        trackUnseen_ = false;
    }
}

void PendulumDisplay::DrawReferenceTick(const PendulumPose& pose) {
    const int newRefX = ScreenX(pose.Reference);
    QPainter p;
    if (Begin(p, DisplayBitmap, Qt::white)) {
        Touch(displayDirty_, RefX - 1, 25, RefX, 35);
        Touch(displayDirty_, newRefX - 1, 25, newRefX, 35);
        Line(p, RefX, 25, RefX, 35);
        Line(p, RefX - 1, 25, RefX - 1, 35);
        p.setPen(QPen(kRed, kPenWidth));
        Line(p, newRefX, 25, newRefX, 35);
        Line(p, newRefX - 1, 25, newRefX - 1, 35);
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
        p.setPen(QPen(kBlue, kPenWidth));
        Line(p, x, PrevCartY, x + 2, cartY);
        p.setPen(QPen(kGreen, kPenWidth));
        Line(p, x, PrevBobY, x + 2, bobY);
        p.end();
    }
    PrevRefY = refY;
    PrevCartY = cartY;
    PrevBobY = bobY;
}

void PendulumDisplay::DrawImpulseMarker(const PendulumPose& pose, bool starts, bool ends) {
    if (starts) {
        MarkX = ScreenX(pose.BobX);
        MarkY = ScreenY(pose.BobY);
        QPainter p;
        if (Begin(p, DisplayBitmap, kRed)) Line(p, MarkX - 50, MarkY, MarkX - 10, MarkY);
        Touch(displayDirty_, MarkX - 50, MarkY, MarkX - 10, MarkY);
    }
    if (ends) {
        QPainter p;
        if (Begin(p, DisplayBitmap, Qt::white)) Line(p, MarkX - 50, MarkY, MarkX - 10, MarkY);
        Touch(displayDirty_, MarkX - 50, MarkY, MarkX - 10, MarkY);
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
