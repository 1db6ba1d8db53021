#include "TimePlot.h"

#include <QPainter>
#include <array>

#include "Colors.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace fenwold {

void SimulateStepResponse(TwoLevelLoad& load, int lastColumn,
                          const std::function<void(const TwoLevelLoad&, int column)>& onColumn) {
    ResetLoadState(load);
    load.PreviousPosition = 0;
    // Every run starts with zero force, so every run draws the same picture
    // whatever ran before it (an earlier run or the Bode measurement).
    load.Force = 0;
    const int lastStep = kStepsPerColumn * lastColumn;
    for (int c = 0; c <= lastStep; ++c) {
        StepTwoLevel(load);
        if (c % kStepsPerColumn != 0) continue;
        const int column = c / kStepsPerColumn;
        // Set after this step, so the new target acts from the next step on.
        load.Target = column < kTargetStepColumn ? 0 : load.TargetSetting;
        onColumn(load, column);
    }
}

void RunTimePlot(TwoLevelLoad& load, QImage& picture) {
    if (picture.isNull()) return;
    const QSize size = shell::LogicalSize(picture);
    const int W = size.width(), H = size.height();
    const int mid = H / 2;
    QPainter p(&picture);
    p.fillRect(0, 0, W, H, shell::Q(shell::clCream));
    QPen pen(shell::Q(shell::clGray), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.drawLine(0, mid, W - 1, mid);

    const std::array<shell::TColor, 4> colours{shell::clBlack, shell::clRed, shell::clLime,
                                               shell::clBlue};
    std::array<int, 4> previousPoint{0, 0, 0, 0};
    int previousColumn = 0;
    SimulateStepResponse(load, W - 1, [&](const TwoLevelLoad& s, int column) {
        const std::array<double, 4> values{s.Target, s.Position, s.Velocity * 0.1, s.Force * 0.001};
        for (size_t k = 0; k < values.size(); ++k) {
            const int point = shell::ToPixel(values[k]);
            pen.setColor(shell::Q(colours[k]));
            p.setPen(pen);
            p.drawLine(previousColumn, mid - previousPoint[k], column, mid - point);
            previousPoint[k] = point;
        }
        previousColumn = column;
    });
}

}  // namespace fenwold
