#pragma once
// Kelvane's weights picture: titles, the upper block (input or reorganization
// weights), the output weights and, every twentieth cycle, the determinant.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <array>

#include "Reorg.h"

namespace kelvane {

class WeightsTable {
  public:
    QImage Picture;
    bool ShowInputWeights = true;  // else the reorganization weights
    // The window's design scale: the table's lettering and places are its
    // designed ones times this.
    double Scale = 1;

    // Makes the picture at its paint box's size, filled clMoneyGreen.
    void SetSize(QSize logical, qreal ratio);
    // Red titles and the black "System 0:" row labels.
    void WriteWeightsTitles();
    // The determinant line (when Iterations is a multiple of 20) and the two
    // blocks of numbers. Returns the part of the picture it changed.
    QRect WriteWeightsTable(const WeightsRecord& w);

    static QFont TableFont(double scale = 1);
    static QString UpperTitle(bool showInputWeights);
    // "System 0:" and on: the label of a row of numbers.
    static QString RowLabel(int system);

  private:
    // A designed place in the table at the scale.
    int At(int designed) const;
    // How far right of their designed columns the numbers stand: 0 unless a
    // row label is too long for its place.
    int NumbersShift() const;
    // The last text written in each cell: an unchanged cell is not drawn again
    // (it would give the same pixels).
    std::array<QString, 18> cells_;
};

}  // namespace kelvane
