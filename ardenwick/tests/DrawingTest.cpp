// The drawing of the model's values: the rows of a graph and how a recorded
// series runs across it, and the object's faces filled into a picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <limits>
#include <memory>

#include "GrUtils5.h"
#include "GrUtils5Raster.h"
#include "Graphs.h"
#include "TestSupport.h"
#include "Uniform.h"

using namespace ardenwick;

namespace {

TEST(Plot, RowsOfTheGraph) {
    struct Case {
        double v;
        int H, row;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0, 100, 50},
        {840, 100, 0},
        {-840, 100, 100},
        {840, 101, 0},
        {-840, 101, 100},
        {420, 100, 25},
        {1000, 100, -10},
        {inf, 100, 50 - 1000000},
        {std::nan(""), 100, 50},
        {-inf, 100, 50 + 1000000},
    };
    for (const Case& c : cases) EXPECT_EQ(PlotY(c.v, c.H, 1680), c.row) << c.v << " " << c.H;
}

TEST(Plot, SeriesRunsAcrossTheWholePictureToItsRightEdge) {
    Series top{};
    top.fill(840);
    QImage picture(361, 60, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PlotSeries(painter, shell::clRed, top, picture.size(), 1680);
    painter.end();
    const QRgb red = qRgb(255, 0, 0);
    EXPECT_EQ(picture.pixel(0, 0), red);
    EXPECT_EQ(picture.pixel(180, 0), red);
    EXPECT_EQ(picture.pixel(360, 0), red);
    EXPECT_EQ(testsupport::CountPixels(picture, QRect(0, 3, 361, 57), red), 0);
}

// Rows from the first to the last coloured pixel of column x (-1, -1 if none).
std::pair<int, int> Span(const QImage& p, int x) {
    int top = -1, bottom = -1;
    for (int y = 0; y < p.height(); ++y)
        if ((p.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
            if (top < 0) top = y;
            bottom = y;
        }
    return {top, bottom};
}

TEST(Plot, ColumnsDrawnAsSpansMatchEverySampleDrawn) {
    Series noisy{};
    shell::Uniform random(5);
    for (int i = 0; i < kSamples; ++i)
        noisy[i] = std::round(600 * std::sin(i / 97.0) + 200 * (random.Next() - 0.5));
    const QSize size(557, 190);
    QImage fast(size, QImage::Format_RGB32), every(size, QImage::Format_RGB32);
    fast.fill(Qt::white);
    every.fill(Qt::white);
    QPainter a(&fast);
    PlotSeries(a, shell::clBlack, noisy, size, 1680);
    a.end();
    QPainter b(&every);
    b.setPen(GraphPen(shell::clBlack));
    QPoint previous(0, PlotY(noisy[0], size.height(), 1680));
    for (int i = 1; i <= kSamples; ++i) {
        const QPoint next(i * size.width() / kSamples, PlotY(noisy[i - 1], size.height(), 1680));
        b.drawLine(previous, next);
        previous = next;
    }
    b.end();
    for (int x = 0; x < size.width(); ++x) {
        const auto [t1, b1] = Span(fast, x);
        const auto [t2, b2] = Span(every, x);
        EXPECT_NEAR(t1, t2, 1) << x;
        EXPECT_NEAR(b1, b2, 1) << x;
    }
}

// The drawing unit with the window's settings and a round red object.
std::unique_ptr<GrUtils5> MakeUnit(int radius) {
    auto g = std::make_unique<GrUtils5>();
    g->SetUpForTheObject();
    g->RadiusX = g->RadiusY = g->RadiusZ = static_cast<std::int16_t>(radius);
    g->ObjectColor = 0x0000FF;  // red
    return g;
}

TEST(GrUtils5, DrawFacesFillsSolidlyInTheShadedColour) {
    auto g = MakeUnit(60);
    FaceArrayType faces;
    g->MakeSphere(faces);
    g->RotateFaces(faces, 'x', 0, 0, 0, 0);
    g->ProjectFaces(faces, 0, 0, 0);
    QImage picture(200, 160, QImage::Format_RGB32);
    ClearBitmap(0x000000, picture);
    DrawFaces(*g, faces, picture);
    // The middle shows the faces round the near pole (z = -R), drawn last.
    EXPECT_NE(picture.pixel(100, 80) & 0xFFFFFF, 0u);
    EXPECT_EQ(picture.pixel(2, 2) & 0xFFFFFF, 0u);
    // Only shades of red: no antialiased blend of another colour.
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 200; ++x) {
            const QRgb p = picture.pixel(x, y);
            ASSERT_EQ(qGreen(p), 0);
            ASSERT_EQ(qBlue(p), 0);
        }
    // The drawn object is about 0.7 of the radius: 42 pixels from the centre.
    EXPECT_NE(picture.pixel(100 + 38, 80) & 0xFFFFFF, 0u);
    EXPECT_EQ(picture.pixel(100 + 46, 80) & 0xFFFFFF, 0u);
}

}  // namespace
