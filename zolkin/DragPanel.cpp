#include "DragPanel.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace zolkin {

DragPanel::DragPanel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setMouseTracking(true);  // moves with no button reach the handler, which ignores them
    setFocusPolicy(Qt::StrongFocus);
}

void DragPanel::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(event);
}

void DragPanel::mousePressEvent(QMouseEvent* event) {
    // A press alone moves nothing; accepting it keeps the drag's moves here.
    event->accept();
}

void DragPanel::keyPressEvent(QKeyEvent* event) {
    const int step = event->modifiers() & Qt::ShiftModifier ? kShiftStep : kKeyStep;
    int dx = 0, dy = 0;
    switch (event->key()) {
        case Qt::Key_Left:
            dx = -step;
            break;
        case Qt::Key_Right:
            dx = step;
            break;
        case Qt::Key_Up:
            dy = -step;
            break;
        case Qt::Key_Down:
            dy = step;
            break;
        default:
            QLabel::keyPressEvent(event);
            return;
    }
    if (OnArrowKey) OnArrowKey(dx, dy);
    event->accept();
}

}  // namespace zolkin
