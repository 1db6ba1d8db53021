// The time plot drawn from one run of the model: where the traces lie.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "FenwoldModel.h"
#include "Rounding.h"
#include "TestSupport.h"
#include "TimePlot.h"

namespace fenwold {
namespace {

constexpr QRgb kRed = 0xFF0000;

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

}  // namespace
}  // namespace fenwold
