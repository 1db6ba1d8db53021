#pragma once
// The frame a program's window is shown in: a top-level window that scrolls.
// A window smaller than its smallest size (a tile of a tiling desktop, a
// small screen, a large lettering size) keeps its whole design at its
// smallest size, and scroll bars reach the rest: nothing is cut, nothing
// overlaps. At its smallest size or larger the frame shows no scroll bars
// and the window fills it.

#include <QScrollArea>

namespace shell {

class WindowFrame : public QScrollArea {
    Q_OBJECT
  public:
    // Takes `content` (a window not yet shown) and owns it; its title, icon
    // and window state (maximized) become the frame's, and follow it.
    explicit WindowFrame(QWidget* content);

    void setVisible(bool visible) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool shownBefore_ = false;
};

// The first show of a top-level window: the size it returns to from
// maximized fits the work area, and it stands in the work area's middle,
// wholly on screen, whatever size its scaled design has.
void PlaceForFirstShow(QWidget* window);

// The client size a window's design needs at least (SetSmallestClientSize):
// a window in a frame keeps it whole, and the frame scrolls below it.
QSize SmallestDesignSize(const QWidget* window);

}  // namespace shell
