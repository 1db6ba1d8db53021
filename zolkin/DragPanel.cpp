#include "DragPanel.h"

#include <QMouseEvent>

namespace zolkin {

DragPanel::DragPanel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setMouseTracking(true);  // moves with no button reach the handler, which ignores them
}

void DragPanel::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(event);
}

void DragPanel::mousePressEvent(QMouseEvent* event) {
    // A press alone moves nothing; accepting it keeps the drag's moves here.
    event->accept();
}

}  // namespace zolkin
