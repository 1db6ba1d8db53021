// The time plot drawn from one run of the model: where the traces lie.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "Colors.h"
#include "FenwoldModel.h"
#include "Rounding.h"
#include "TestSupport.h"
#include "TimePlot.h"

namespace fenwold {
namespace {

constexpr QRgb kRed = 0xFF0000;
const QRgb kCream = shell::Q(shell::clCream).rgb() & 0xFFFFFF;

TEST(DrawTimePlot, PositionIsOnePixelPerUnitUpwardsOneColumnPerPixel) {
    FenwoldModel m = Start(0);
    Tick(m, {.PlotColumns = 400});
    QImage picture(400, 240, QImage::Format_RGB32);
    DrawTimePlot(m.Run, picture);
    const int mid = 120;
    // Before the step every trace is 0: the force (blue, drawn last) covers them.
    EXPECT_EQ(testsupport::CountPixels(picture, QRect(0, 0, 28, 240), kRed), 0);
    // Where the position is clear of the other traces its pixel is red.
    int checked = 0;
    for (size_t x = 31; x < m.Run.size(); ++x) {
        const PlotColumn& c = m.Run[x];
        const double y = c.Position;
        if (std::fabs(y - c.Target) < 4 || std::fabs(y - c.Velocity * 0.1) < 4 ||
            std::fabs(y - c.Force * 0.001) < 4)
            continue;
        ++checked;
        EXPECT_EQ(picture.pixel(int(x), mid - shell::ToPixel(y)) & 0xFFFFFF, kRed) << x;
    }
    EXPECT_GT(checked, 20);
}

// The traces are lines of 2 px at the design's scale and grow with it; a
// unit stays a pixel.
TEST(DrawTimePlot, TracesGrowThickerWithTheScale) {
    FenwoldModel m = Start(0);
    Tick(m, {.PlotColumns = 400});
    const int mid = 120;
    // At the right end the velocity and the force have settled on the middle
    // line (the position at the target far above): the rows they cover there.
    const auto middleLineRows = [&](double scale) {
        QImage picture(400, 240, QImage::Format_RGB32);
        DrawTimePlot(m.Run, picture, scale);
        int rows = 0;
        for (int y = mid - 6; y <= mid + 6; ++y)
            rows += (picture.pixel(390, y) & 0xFFFFFF) != kCream;
        return rows;
    };
    // The traces there lie within a pixel of each other: each grows by what
    // its line grows, from 2 px at scale 1.
    const int atOne = middleLineRows(1.0);
    EXPECT_LE(atOne, 3);
    const struct {
        double scale;
        int width;
    } cases[] = {{1.5, 3}, {2.0, 4}, {2.8125, 6}};
    for (const auto& c : cases) EXPECT_EQ(middleLineRows(c.scale) - atOne, c.width - 2) << c.scale;
}

}  // namespace
}  // namespace fenwold
