/*
 * Cuts strips off a free rectangle, one call at a time. Each strip spans the free area as earlier
 * calls left it, so the order of calls decides which panel gets a corner. The widget forms compute
 * the same strip, then move the panel into it.
 */
#include "Dock.h"

#include <QWidget>
#include <algorithm>

namespace shell {

namespace {

// With 200 free, 300 gives 200 and -5 gives 0. A negative free size counts as 0, since std::clamp
// needs a lower bound no greater than the upper.
int Clamp(int size, int free) {
    return std::clamp(size, 0, std::max(0, free));
}

QRect Place(QWidget* panel, const QRect& strip) {
    panel->setGeometry(strip);
    return strip;
}

}  // namespace

QRect Dock::Left(int width) {
    const int w = Clamp(width, free_.width());
    const QRect strip(free_.x(), free_.y(), w, std::max(0, free_.height()));
    free_.setLeft(free_.left() + w);
    return strip;
}

QRect Dock::Right(int width) {
    const int w = Clamp(width, free_.width());
    // With x 0, width 800 and w 200 the strip starts at 600, and a width of 600 stays free.
    const QRect strip(free_.x() + std::max(0, free_.width()) - w, free_.y(), w,
                      std::max(0, free_.height()));
    free_.setWidth(std::max(0, free_.width()) - w);
    return strip;
}

QRect Dock::Top(int height) {
    const int h = Clamp(height, free_.height());
    const QRect strip(free_.x(), free_.y(), std::max(0, free_.width()), h);
    free_.setTop(free_.top() + h);
    return strip;
}

QRect Dock::Bottom(int height) {
    const int h = Clamp(height, free_.height());
    const QRect strip(free_.x(), free_.y() + std::max(0, free_.height()) - h,
                      std::max(0, free_.width()), h);
    free_.setHeight(std::max(0, free_.height()) - h);
    return strip;
}

QRect Dock::Left(QWidget* panel, int width) {
    return Place(panel, Left(width));
}
QRect Dock::Right(QWidget* panel, int width) {
    return Place(panel, Right(width));
}
QRect Dock::Top(QWidget* panel, int height) {
    return Place(panel, Top(height));
}
QRect Dock::Bottom(QWidget* panel, int height) {
    return Place(panel, Bottom(height));
}
// Leaves the free area as it is.
QRect Dock::Fill(QWidget* panel) const {
    const QRect rest(free_.x(), free_.y(), std::max(0, free_.width()), std::max(0, free_.height()));
    return Place(panel, rest);
}

}  // namespace shell
