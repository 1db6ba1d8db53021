// Bode plots drawn: the pixel mapping of the points, the labels, the empty
// axes and the curves of a measurement.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <limits>
#include <numbers>

#include "BodePlots.h"
#include "FenwoldModel.h"
#include "TestSupport.h"
#include "WordsTranslation.h"

namespace fenwold {
namespace {

constexpr QRgb kRed = 0xFF0000, kBlue = 0x0000FF, kGray = 0x808080;

QImage Picture() {
    return QImage(234, 234, QImage::Format_RGB32);
}

TwoLevelLoad Gains(double positionGain, double velocityGain) {
    TwoLevelLoad s;
    s.PositionGain = positionGain;
    s.VelocityGain = velocityGain;
    return s;
}

TEST(DrawBodeAxes, ShowsGridScalesAndTurnedTitlesOnly) {
    QImage image = Picture();
    DrawBodeAxes(image, 13);
    const BodeGeometry g(image.width(), image.height());
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(image.pixel(g.XRight - 1, g.YBottom - i * g.RowStep) & 0xFFFFFF, kGray) << i;
    // Decade lines at 0.1, 1, 10 and 100 rad/s.
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(image.pixel(40 + i * g.DecadeW, g.YBottom - 3) & 0xFFFFFF, kGray) << i;
    // No curve yet: no red or blue inside the plot.
    const QRect plot(41, 20, g.PlotW - 1, g.PlotH);
    EXPECT_EQ(testsupport::CountPixels(image, plot, kRed), 0);
    EXPECT_EQ(testsupport::CountPixels(image, plot, kBlue), 0);
    // "Decibels" (red) left of the scale and "Degrees" (blue) right of it both read upwards:
    // each is much taller than wide and centred on the plot's height.
    // Lettering is smoothed, so its pixels are judged by their dominant channel.
    auto bounds = [&](auto dominant, QRect area) {
        QRect r;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (dominant(QColor(image.pixel(x, y)))) r |= QRect(x, y, 1, 1);
        return r;
    };
    auto reddish = [](QColor c) { return c.red() > 180 && c.green() < 120 && c.blue() < 120; };
    auto bluish = [](QColor c) { return c.blue() > 180 && c.green() < 120 && c.red() < 120; };
    const QRect decibels = bounds(reddish, QRect(0, 0, 30, image.height()));
    const QRect degrees = bounds(bluish, QRect(g.XRight + 15, 0, 25, image.height()));
    for (const QRect& title : {decibels, degrees}) {
        ASSERT_FALSE(title.isEmpty());
        EXPECT_GT(title.height(), 3 * title.width());
        EXPECT_NEAR(title.center().y(), g.YBottom - g.PlotH / 2, 4);
    }
}

// The axis titles are asked for in the user's language and placed by their
// own length: longer words are still centred on the plot's height (the
// turned titles) and width (the frequency axis).
TEST(DrawBodeAxes, TitlesInAnotherLanguageAreCentredByTheirOwnLength) {
    const BodeGeometry g(234, 234);
    struct Titles {
        QRect decibels, degrees, frequency;
    };
    const auto draw = [&] {
        QImage image = Picture();
        DrawBodeAxes(image, 13);
        const auto bounds = [&](auto wanted, QRect area) {
            QRect r;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (wanted(QColor(image.pixel(x, y)))) r |= QRect(x, y, 1, 1);
            return r;
        };
        const auto reddish = [](QColor c) {
            return c.red() > 180 && c.green() < 120 && c.blue() < 120;
        };
        const auto bluish = [](QColor c) {
            return c.blue() > 180 && c.green() < 120 && c.red() < 120;
        };
        const auto blackish = [](QColor c) { return qGray(c.rgb()) < 100; };
        const int below = g.YBottom + 18;  // under the scale's numbers
        return Titles{bounds(reddish, QRect(0, 0, 30, image.height())),
                      bounds(bluish, QRect(g.XRight + 15, 0, 25, image.height())),
                      bounds(blackish, QRect(0, below, image.width(), image.height() - below))};
    };
    const Titles english = draw();
    const WordsTranslation longer({{"Decibels", "Verst\u00e4rkung in dB"},
                                   {"Degrees", "Phasenwinkel in Grad"},
                                   {"Radians/Second", "Kreisfrequenz in rad/s"}});
    const Titles other = draw();
    EXPECT_GT(other.decibels.height(), english.decibels.height() + 20);
    EXPECT_GT(other.degrees.height(), english.degrees.height() + 20);
    EXPECT_GT(other.frequency.width(), english.frequency.width() + 20);
    for (const QRect& turned : {english.decibels, english.degrees, other.decibels, other.degrees})
        EXPECT_NEAR(turned.center().y(), g.YBottom - g.PlotH / 2, 4);
    for (const QRect& axis : {english.frequency, other.frequency})
        EXPECT_NEAR(axis.center().x(), g.Margin + g.PlotW / 2, 4);
}

// A picture twice the size at twice the scale (a lettering size of 200 %):
// the margins, the lettering and every line grow with it, so the picture is
// the one of scale 1 drawn twice as large.
TEST(DrawBodePlots, AtTwiceTheScaleLetteringMarginsAndLinesAreTwiceAsLarge) {
    FenwoldModel m;
    m.Load = Gains(1.5, 60);
    MeasureBode(m);
    const BodeGeometry small(234, 234), large(468, 468, 2.0);
    EXPECT_EQ(large.Margin, 2 * small.Margin);
    EXPECT_EQ(large.Top, 2 * small.Top);
    EXPECT_NEAR(large.PlotW, 2 * small.PlotW, 2);
    EXPECT_NEAR(large.PlotH, 2 * small.PlotH, 2);
    const BodeMarks low = MarksOf(small, m.Bode[0][0]), high = MarksOf(large, m.Bode[0][0]);
    EXPECT_NEAR(high.X, 2 * low.X, 2);
    EXPECT_NEAR(high.AmplitudeY, 2 * low.AmplitudeY, 3);

    struct Drawn {
        QImage image;
        BodeGeometry g;
        QRect decibels;  // the red title left of the scale
        int red;         // red pixels of the curve and its values inside the plot
        int gridRows;    // rows a grid line covers
    };
    const auto draw = [&](int side, double scale) {
        Drawn d{
            QImage(side, side, QImage::Format_RGB32), BodeGeometry(side, side, scale), {}, 0, 0};
        DrawBodePlots({&d.image, nullptr, nullptr}, m.Bode, 13, scale);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < d.g.Margin - 5; ++x) {
                const QColor c(d.image.pixel(x, y));
                if (c.red() > 180 && c.green() < 120 && c.blue() < 120)
                    d.decibels |= QRect(x, y, 1, 1);
            }
        d.red = testsupport::CountPixels(
            d.image, QRect(d.g.Margin + 1, d.g.Top, d.g.PlotW - 1, d.g.PlotH), kRed);
        const int middle = d.g.YBottom - 4 * d.g.RowStep, x = d.g.XRight - 3;
        for (int y = middle - 4; y <= middle + 4; ++y)
            d.gridRows += (d.image.pixel(x, y) & 0xFFFFFF) == kGray;
        return d;
    };
    const Drawn one = draw(234, 1.0), two = draw(468, 2.0);
    EXPECT_EQ(one.gridRows, 1);
    EXPECT_EQ(two.gridRows, 2);
    ASSERT_FALSE(one.decibels.isEmpty());
    EXPECT_NEAR(two.decibels.height(), 2 * one.decibels.height(), 4);
    EXPECT_NEAR(two.decibels.width(), 2 * one.decibels.width(), 3);
    // Twice as long and twice as thick: about four times the pixels.
    EXPECT_GT(two.red, 3 * one.red);
    EXPECT_LT(two.red, 6 * one.red);
}

TEST(BodeMarks, MapFrequencyDecibelsAndDegreesToPixels) {
    const BodeGeometry g(234, 234);
    const double f1 = kLowestAngularFrequency / (2 * std::numbers::pi);
    // 234 x 234: plot from x 40 to 193, y 20 to 193, middle line at 107; plotH 173.
    ASSERT_EQ(g.PlotW, 153);
    ASSERT_EQ(g.PlotH, 173);
    struct Case {
        double frequency, ratio;
        int phase, x, amplitudeY, phaseY;
    } cases[] = {
        {f1, 1, 0, 40, 195, 109},             // 0.1 rad/s, 0 dB, 0 degrees
        {f1 * 10, 1e4, 180, 91, 22, 195},     // 1 rad/s, 80 dB; 86.5 rounds to 86
        {f1 * 1000, 10, -180, 193, 152, 23},  // 100 rad/s, 20 dB (43.25 px)
    };
    for (const Case& c : cases) {
        const BodeMarks m = MarksOf(g, {c.frequency, c.ratio, c.phase});
        EXPECT_EQ(m.X, c.x) << c.frequency;
        EXPECT_EQ(m.AmplitudeY, c.amplitudeY) << c.ratio;
        EXPECT_EQ(m.PhaseY, c.phaseY) << c.phase;
    }
    // Ratios with no logarithm still give bounded pixels.
    for (double ratio :
         {0.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        const BodeMarks m = MarksOf(g, {f1, ratio, 0});
        EXPECT_LE(std::abs(m.AmplitudeY), 2'000'000) << ratio;
    }
}

TEST(RatioLabel, RoundsToFourSignificantDigitsWithOneDecimal) {
    const struct {
        double ratio;
        const char* text;
    } cases[] = {
        {90.0123, "90.0"},   {12345.6, "12350.0"}, {9999.6, "10000.0"}, {1234.5, "1234.0"},
        {1235.5, "1236.0"},  {2.71828, "2.7"},     {0.012345, "0.0"},   {0, "0.0"},
        {std::nan(""), "-"}, {INFINITY, "-"},
    };
    for (const auto& c : cases) EXPECT_EQ(RatioLabel(c.ratio).toStdString(), c.text) << c.ratio;
}

// The Bode button's work: the measurement into the model, then its drawing.
TEST(MeasureBode, TwoPressesDrawTheSameCurvesAndRestoreTheLoad) {
    FenwoldModel m;
    m.Load = Gains(1.5, 60);
    m.Load.Spring = 17;
    m.Load.Damping = 3.5;
    m.Load.LoadMass = 4;
    QImage first[3] = {Picture(), Picture(), Picture()};
    QImage second[3] = {Picture(), Picture(), Picture()};
    MeasureBode(m);
    DrawBodePlots({&first[0], &first[1], &first[2]}, m.Bode, 13);
    EXPECT_EQ(m.Load.Spring, 17);
    EXPECT_EQ(m.Load.Damping, 3.5);
    EXPECT_EQ(m.Load.LoadMass, 4);
    EXPECT_DOUBLE_EQ(m.Load.TotalMass(), 4.2);
    MeasureBode(m);
    DrawBodePlots({&second[0], &second[1], &second[2]}, m.Bode, 13);
    const BodeGeometry g(234, 234);
    const QRect plot(41, 20, g.PlotW - 1, g.PlotH);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(first[k], second[k]) << k;
        EXPECT_GT(testsupport::CountPixels(first[k], plot, kRed), 50) << k;
        EXPECT_GT(testsupport::CountPixels(first[k], plot, kBlue), 50) << k;
    }
}

}  // namespace
}  // namespace fenwold
