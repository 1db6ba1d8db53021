#pragma once
// Panels docked along the sides of an area, the way aligned panels arrange
// themselves: each call takes a strip from one side of what is still free,
// and the last panel fills the rest. Strips never grow past what is free, so
// a window smaller than its design gives empty strips rather than negative ones.
//
//     Dock dock(rect());
//     dock.Left(ControlPanel, controlWidth);   // full height on the left
//     dock.Bottom(GraphPanel, graphHeight);    // across what is left, at the bottom
//     dock.Fill(DiagramPanel);                 // the rest

#include <QRect>

class QWidget;

namespace shell {

class Dock {
  public:
    explicit Dock(const QRect& area) : free_(area) {}
    explicit Dock(const QSize& size) : free_(QPoint(0, 0), size) {}

    // The strip taken from one side; the free area shrinks by it.
    QRect Left(int width);
    QRect Right(int width);
    QRect Top(int height);
    QRect Bottom(int height);
    // What is still free.
    QRect Rest() const { return free_; }

    // The same, placing a widget in the strip (or the rest).
    QRect Left(QWidget* panel, int width);
    QRect Right(QWidget* panel, int width);
    QRect Top(QWidget* panel, int height);
    QRect Bottom(QWidget* panel, int height);
    QRect Fill(QWidget* panel) const;

  private:
    QRect free_;
};

}  // namespace shell
