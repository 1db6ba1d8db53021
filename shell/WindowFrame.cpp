/*
 * Wraps a window's content in a scrolling top-level frame and places that frame on its first show.
 * The content's minimum size makes the scrolling work: the frame stretches the content when there
 * is room, and scrolls once the view is smaller than that minimum. An event filter on the content
 * keeps the frame's title and icon in step.
 */
#include "WindowFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include "FinalSize.h"

namespace shell {

WindowFrame::WindowFrame(QWidget* content) {
    setObjectName("WindowFrame");
    setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control as before: the frame takes no focus.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWindowTitle(content->windowTitle());
    setWindowIcon(content->windowIcon());
    // State and size are read before setWidget, which makes the content a child that the frame
    // sizes itself.
    const Qt::WindowStates states = content->windowState();
    const QSize size = content->size();
    setPalette(content->palette());
    setWidget(content);
    content->setMinimumSize(SmallestDesignSize(content));
    resize(size);
    setWindowState(states);
    content->installEventFilter(this);
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget()) {
        if (event->type() == QEvent::WindowTitleChange)
            setWindowTitle(widget()->windowTitle());
        else if (event->type() == QEvent::WindowIconChange)
            setWindowIcon(widget()->windowIcon());
    }
    // QScrollArea watches its content through this same filter, so the events must still reach it.
    return QScrollArea::eventFilter(watched, event);
}

void WindowFrame::setVisible(bool visible) {
    // Only the first show places the window; later ones leave it where the user put it.
    if (visible && !shownBefore_) {
        shownBefore_ = true;
        PlaceForFirstShow(this);
    }
    QScrollArea::setVisible(visible);
}

void PlaceForFirstShow(QWidget* window) {
    const QScreen* s = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect area = s->availableGeometry();
    // In a 1920x1040 work area the limit is 1728x936, so a 2000x700 window becomes 1728x700.
    const QSize fitted = window->size().boundedTo(area.size() * 9 / 10);
    // Placing the window drops a maximize asked for before showing; ask again.
    const Qt::WindowStates states = window->windowState();
    window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fitted, area));
    if (window->windowState() != states) window->setWindowState(states);
}

// The property wins when set; otherwise the widget's ordinary minimum size serves.
QSize SmallestDesignSize(const QWidget* window) {
    const QVariant smallest = window->property("corvaleSmallestClient");
    return smallest.isValid() ? smallest.toSize() : window->minimumSize();
}

}  // namespace shell
