/*
 * Repaints the whole picture from the run on every call, keeping nothing between calls:
 * background, middle line, then the traces column by column from the left, each point joined to
 * the last.
 */
#include "TimePlot.h"

#include <QPainter>
#include <array>

#include "Colors.h"
#include "DesignScale.h"
#include "Rounding.h"
#include "Widgets.h"

namespace fenwold {

void DrawTimePlot(const std::vector<PlotColumn>& run, QImage& picture, double scale) {
    // QPainter cannot paint on a null image.
    if (picture.isNull()) return;
    const QSize size = shell::LogicalSize(picture);
    const int W = size.width(), H = size.height();
    const int mid = H / 2;
    QPainter p(&picture);
    p.fillRect(0, 0, W, H, shell::Q(shell::clCream));
    QPen pen(shell::Q(shell::clGray), shell::Scaled(2, scale), Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    p.setPen(pen);
    p.drawLine(0, mid, W - 1, mid);

    const std::array<shell::TColor, 4> colours{shell::clBlack, shell::clRed, shell::clLime,
                                               shell::clBlue};
    // Offsets from the middle line, so at column 0 each trace rises or falls vertically from it to
    // its first value.
    std::array<int, 4> previousPoint{0, 0, 0, 0};
    int previousColumn = 0;
    for (size_t column = 0; column < run.size(); ++column) {
        const PlotColumn& s = run[column];
        // With H = 282, mid is 141, and a velocity of 300 becomes 30, drawn at y = 111.
        const std::array<double, 4> values{s.Target, s.Position, s.Velocity * 0.1, s.Force * 0.001};
        for (size_t k = 0; k < values.size(); ++k) {
            const int point = shell::ToPixel(values[k]);
            pen.setColor(shell::Q(colours[k]));
            p.setPen(pen);
            // Columns beyond the picture's width are clipped, not squeezed in.
            p.drawLine(previousColumn, mid - previousPoint[k], int(column), mid - point);
            previousPoint[k] = point;
        }
        previousColumn = int(column);
    }
}

}  // namespace fenwold
