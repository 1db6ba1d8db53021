#pragma once
// A coloured panel with a centred caption that hands its mouse moves on
// (with or without a button held, and outside it while a drag lasts). It
// takes the focus too: the arrow keys move what a drag moves, a small step
// at a time, or a large one with Shift.

#include <QLabel>
#include <functional>

namespace zolkin {

class DragPanel : public QLabel {
    Q_OBJECT
  public:
    explicit DragPanel(const QString& caption, QWidget* parent = nullptr);
    std::function<void(QMouseEvent*)> OnMouseMove;
    // An arrow key, as pixels of a drag: right and down are positive.
    std::function<void(int dx, int dy)> OnArrowKey;

    static constexpr int kKeyStep = 4;     // pixels for one arrow press
    static constexpr int kShiftStep = 20;  // with Shift held

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zolkin
