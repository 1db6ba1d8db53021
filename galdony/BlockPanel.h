#pragma once
// A block of the diagram: a coloured panel with a single dark border, a raised
// inner bevel and its caption centred ("COMP", "INPUT", "EV 1", ...), made
// smaller where it would not fit.

#include <QWidget>

#include "Colors.h"

namespace galdony {

class BlockPanel : public QWidget {
    Q_OBJECT
  public:
    BlockPanel(const QString& caption, shell::TColor colour, QWidget* parent);
    QString Caption() const { return caption_; }
    // The font the caption is painted in: the panel's own, made smaller only
    // while the caption (a translated name may be longer than the block was
    // designed for) would not fit inside the bevel.
    QFont CaptionFont() const;
    shell::TColor Colour() const { return colour_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
    shell::TColor colour_;
};

}  // namespace galdony
