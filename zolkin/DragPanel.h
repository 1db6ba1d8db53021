#pragma once
// A coloured panel with a centred caption that hands its mouse moves on
// (with or without a button held, and outside it while a drag lasts).

#include <QLabel>
#include <functional>

namespace zolkin {

class DragPanel : public QLabel {
    Q_OBJECT
  public:
    explicit DragPanel(const QString& caption, QWidget* parent = nullptr);
    std::function<void(QMouseEvent*)> OnMouseMove;

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace zolkin
