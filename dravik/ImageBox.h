#pragma once
// A paint box that shows a picture owned elsewhere at (0, 0) and reports
// mouse moves; the pendulum window draws off-screen and only asks it to copy.

#include <QImage>
#include <QWidget>
#include <functional>

class QMouseEvent;

namespace dravik {

class ImageBox : public QWidget {
    Q_OBJECT
  public:
    ImageBox(const QImage& source, QWidget* parent = nullptr);
    // Mouse moves over the box (with any buttons; only while one is held
    // unless mouse tracking is on).
    std::function<void(QMouseEvent*)> OnMouseMove;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    const QImage& source_;
};

}  // namespace dravik
