// Kelvane's pictures without the window: the dots written straight into the
// pixels against the painter's dot, the cube, the error graph's mapping,
// points, red ticks and wrap, and the weights table, and the words they
// paint asked of the translation functions.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <string>

#include "Canvas.h"
#include "ErrorGraph.h"
#include "NumberFormat.h"
#include "Projection.h"
#include "TestSupport.h"
#include "ThreeDView.h"
#include "WeightsTable.h"

using namespace kelvane;
using testsupport::CountPixels;

namespace {

constexpr QRgb kGray = 0x808080, kBlack = 0x000000, kRed = 0xFF0000, kSilver = 0xC0C0C0;

View3D ResetView(int side) {
    View3D v;
    v.SetRotateX(20);
    v.SetRotateY(20);
    v.SetRotateZ(0);
    v.CX = side / 2;
    v.CY = side / 2;
    return v;
}

}  // namespace

// The dots written into the pixels are exactly the painter's ellipse, also
// where they are cut by the picture's edges, and at a device pixel ratio of 2.
TEST(ThreeDView, DotsWrittenIntoThePixelsMatchThePaintersEllipse) {
    for (qreal ratio : {1.0, 2.0}) {
        ThreeDView view;
        view.SetSize(QSize(40, 30), ratio);
        view.View = View3D{};
        view.View.CX = 20;
        view.View.CY = 15;
        QImage expected = view.Picture.copy();
        QPainter painter(&expected);
        const QRgb colours[] = {0xFFFFFFFF, 0xFFFFFF00, 0xFF00FFFF};
        const int points[][2] = {{20, 15}, {0, 0}, {39, 29}, {1, 28}, {5, 7}, {6, 7}};
        int i = 0;
        for (const auto& pt : points) {
            const QRgb colour = colours[i++ % 3];
            // With no rotation and z = 0, X = CX + N(x) div 2.
            view.PlotDot(2 * (pt[0] - 20), -2 * (pt[1] - 15), 0, colour);
            ThreeDView::PaintDot(painter, pt[0], pt[1], colour);
        }
        painter.end();
        EXPECT_TRUE(view.Picture == expected) << "ratio " << ratio;
        EXPECT_GT(CountPixels(view.Picture, view.Picture.rect(), 0xFFFF00), 0);
        // Outside what the view reports as drawn the picture is plain grey.
        view.Clear();
        EXPECT_TRUE(view.Drawn().isEmpty());
        view.PlotDot(-10, 10, 0, colours[0]);  // at (15, 10)
        const QRect drawn = view.Drawn();
        EXPECT_TRUE(drawn.contains(15, 10));
        EXPECT_LE(drawn.width() * drawn.height(), 49);
        const QRect all(0, 0, 40, 30);
        if (ratio == 1.0) {
            EXPECT_EQ(
                CountPixels(view.Picture, all, kGray) - CountPixels(view.Picture, drawn, kGray),
                40 * 30 - drawn.width() * drawn.height());
        }
    }
}

TEST(ThreeDView, DotsOutsideThePictureAreNotDrawn) {
    ThreeDView view;
    view.SetSize(QSize(41, 31), 1.0);
    view.View = View3D{};
    view.View.CX = 20;
    view.View.CY = 15;
    const QImage before = view.Picture.copy();
    view.PlotDot(2 * 20, 0, 0, 0xFFFFFFFF);   // X = 2 CX, the last column
    view.PlotDot(-2 * 21, 0, 0, 0xFFFFFFFF);  // X = -1
    view.PlotDot(0, -2 * 15, 0, 0xFFFFFFFF);  // Y = 2 CY
    view.PlotDot(0, 0, -900, 0xFFFFFFFF);     // fine: drawn at the centre...
    EXPECT_FALSE(view.Picture == before);
    view.Clear();
    view.View.SizeOffset = -500;
    view.PlotDot(0, 0, -900, 0xFFFFFFFF);  // ...but behind the eye it is not
    EXPECT_TRUE(view.Picture == before);
}

TEST(ThreeDView, CubeInTheResetViewAndEdgesBehindTheEye) {
    ThreeDView view;
    view.SetSize(QSize(400, 400), 1.0);
    view.View = ResetView(400);
    view.DrawCube();
    EXPECT_EQ(view.Picture.pixel(322, 63) & 0xFFFFFF, kBlack);
    EXPECT_EQ(view.Picture.pixel(65, 351) & 0xFFFFFF, kBlack);
    EXPECT_EQ(view.Picture.pixel(200, 200) & 0xFFFFFF, kGray);
    const int full = CountPixels(view.Picture, view.Picture.rect(), kBlack);
    EXPECT_EQ(CountPixels(view.Picture, view.Drawn(), kBlack), full);

    // With the front four corners behind the eye only the back face is drawn:
    // a square, with no edge towards the front.
    view.SetSize(QSize(1000, 1000), 1.0);
    view.View = View3D{};
    view.View.CX = view.View.CY = 500;
    view.View.SizeOffset = -800;
    view.DrawCube();
    const ProjectedPoint corner = Project3D(view.View, 225, 225, 225);
    EXPECT_EQ(corner.X, 500 + 264);  // N(225 x 1000 / 425) div 2
    EXPECT_EQ(view.Picture.pixel(corner.X, 500) & 0xFFFFFF, kBlack);
    EXPECT_EQ(CountPixels(view.Picture, QRect(0, 0, 1000, 500 - 264 - 2), kBlack), 0);
    EXPECT_EQ(CountPixels(view.Picture, QRect(500 + 267, 0, 233, 1000), kBlack), 0);
    EXPECT_GT(CountPixels(view.Picture, view.Picture.rect(), kBlack), full / 2);
    view.Clear();
    view.View.SizeOffset = -2000;  // every corner behind the eye
    view.DrawCube();
    EXPECT_EQ(CountPixels(view.Picture, view.Picture.rect(), kGray), 1000 * 1000);
}

TEST(ErrorGraph, LogarithmicMappingAndFrame) {
    ErrorGraph g;
    g.SetSize(QSize(300, 256), 1.0);
    const struct {
        double v;
        int y;
    } cases[] = {{1, 236}, {10, 164}, {100, 92}, {1000, 20}, {std::sqrt(0.001), 344}};
    for (const auto& c : cases) EXPECT_EQ(g.Y(c.v), c.y) << c.v;
    g.DrawErrorFrame();
    for (int v : {1, 2, 9, 30, 500, 1000}) {
        EXPECT_EQ(g.Picture.pixel(5, g.Y(v)) & 0xFFFFFF, kSilver) << v;
        EXPECT_EQ(g.Picture.pixel(259, g.Y(v)) & 0xFFFFFF, kSilver) << v;  // to W - 40
    }
    EXPECT_GT(CountPixels(g.Picture, QRect(0, 256 - 20, 300, 20), kRed), 0);  // the key line
}

TEST(ErrorGraph, PointsTicksAndWrap) {
    ErrorGraph g;
    g.SetSize(QSize(100, 256), 1.0);
    g.ClearErrorGraph();
    CycleEndRecord cycle;
    cycle.CycleMSE = 0.0001;  // the graph plots the raised value, not this one
    cycle.GraphMSE = 100;     // RMS 10
    cycle.ReorgTick = true;
    const QRect changed = g.PlotError(cycle);
    EXPECT_EQ(g.PointCount, 1);
    EXPECT_EQ(g.Picture.pixel(0, 164 - 5) & 0xFFFFFF, kRed);             // the tick above the point
    EXPECT_GT(CountPixels(g.Picture, QRect(-1, 163, 3, 3), kBlack), 0);  // the point
    EXPECT_TRUE(changed.contains(QRect(0, 154, 2, 12)));

    // Without a red tick only the point is drawn.
    cycle.ReorgTick = false;
    cycle.GraphMSE = 10000;  // RMS 100
    const int red = CountPixels(g.Picture, g.Picture.rect(), kRed);
    g.PlotError(cycle);
    EXPECT_EQ(CountPixels(g.Picture, g.Picture.rect(), kRed), red);
    EXPECT_GT(CountPixels(g.Picture, QRect(-1, 91, 3, 3), kBlack), 0);

    // One pixel every three points; past W - 40 the graph starts again.
    g.PointCount = 3 * 61;
    cycle.GraphMSE = 1;
    g.PlotError(cycle);
    EXPECT_EQ(g.PointCount, 0);
    EXPECT_EQ(CountPixels(g.Picture, QRect(0, 100, 55, 130), kBlack), 0);
}

// The graph drawn at once from the model's record is the graph its points
// drew one by one: the page since the last wrap, the red tick left alone by
// a wrap, the count of points; and it resizes alike.
TEST(ErrorGraph, ShownFromTheRecordAsPlottedPointByPoint) {
    const struct {
        int width, points;
    } cases[] = {{100, 0}, {100, 1}, {100, 183}, {100, 184}, {100, 185}, {100, 500}, {30, 5}};
    for (const auto& c : cases) {
        ErrorGraph plotted, shown;
        plotted.SetSize(QSize(c.width, 256), 1.0);
        shown.SetSize(QSize(c.width, 256), 1.0);
        plotted.ClearErrorGraph();
        CycleHistory record;
        for (int n = 1; n <= c.points; ++n) {
            // A red tick on every seventh point and on the ones that wrap (184, 368).
            const CyclePoint point{n, 0, std::pow(10.0, 1 + (n * 37 % 50) / 10.0),
                                   n % 7 == 0 || n % 184 == 0};
            record.Add(point);
            CycleEndRecord cycle;
            cycle.GraphMSE = point.GraphMSE;
            cycle.ReorgTick = point.ReorgTick;
            plotted.PlotError(cycle);
        }
        shown.ShowPoints(record);
        const std::string which =
            std::to_string(c.points) + " points, width " + std::to_string(c.width);
        EXPECT_EQ(shown.PointCount, plotted.PointCount) << which;
        EXPECT_TRUE(shown.Picture == plotted.Picture) << which;
        plotted.Resize(QSize(c.width + 60, 200), 1.0);
        shown.Resize(QSize(c.width + 60, 200), 1.0);
        EXPECT_TRUE(shown.Picture == plotted.Picture) << which << ", resized";
    }
}

TEST(WeightsTable, TitlesRowsAndTheDeterminantLine) {
    WeightsTable t;
    t.SetSize(QSize(408, 183), 1.0);
    // The row labels, drawn as the table should draw them, top to bottom.
    QImage expected = t.Picture.copy();
    {
        QPainter p(&expected);
        p.setFont(WeightsTable::TableFont());
        const QColor green(192, 220, 192);
        for (int i = 0; i < 3; ++i) {
            shell::TextOut(p, 70, 40 + 15 * i, QString("System %1: ").arg(i), &green);
            shell::TextOut(p, 70, 110 + 15 * i, QString("System %1: ").arg(i), &green);
        }
    }
    t.WriteWeightsTitles();
    const QRect labels(70, 40, 55, 105);
    EXPECT_TRUE(t.Picture.copy(labels) == expected.copy(labels));
    EXPECT_GT(CountPixels(t.Picture, QRect(0, 20, 408, 15), kRed), 0);
    EXPECT_GT(CountPixels(t.Picture, QRect(0, 90, 408, 15), kRed), 0);

    WeightsRecord w;
    for (int k = 1; k <= 3; ++k) w.In[k][k] = 1;
    w.Determinant = 1;
    const QRect determinantLine(0, 0, 408, 15);
    w.Iterations = 7;  // not a multiple of 20: no determinant line
    t.WriteWeightsTable(w);
    EXPECT_EQ(CountPixels(t.Picture, determinantLine, kBlack), 0);
    w.Iterations = 40;
    t.WriteWeightsTable(w);
    EXPECT_GT(CountPixels(t.Picture, determinantLine, kBlack), 0);

    // The upper title follows the choice; the numbers wait for the next table.
    const QImage numbers = t.Picture.copy(QRect(130, 40, 210, 45));
    const QImage title = t.Picture.copy(QRect(0, 20, 408, 15));
    t.ShowInputWeights = false;
    t.WriteWeightsTitles();
    EXPECT_FALSE(t.Picture.copy(QRect(0, 20, 408, 15)) == title);
    EXPECT_TRUE(t.Picture.copy(QRect(130, 40, 210, 45)) == numbers);
    w.Reorg[2][2] = -0.75;
    t.WriteWeightsTable(w);
    EXPECT_FALSE(t.Picture.copy(QRect(130, 40, 210, 45)) == numbers);
}

// The words painted into the table and the graph are looked up in the
// catalogue when they are drawn, each in its own context.
TEST(PaintedText, AskedOfTheTranslationFunctionsWhenDrawn) {
    testsupport::PseudoTranslationScope pseudo;
    WeightsTable t;
    t.SetSize(QSize(408, 183), 1.0);
    t.WriteWeightsTitles();
    t.ShowInputWeights = false;
    t.WriteWeightsTitles();
    t.WriteWeightsTable(WeightsRecord{});
    ErrorGraph g;
    g.SetSize(QSize(300, 256), 1.0);
    g.ClearErrorGraph();
    const std::vector<testsupport::PseudoTranslationScope::Asked> asked = pseudo.AskedTexts();
    const struct {
        const char *context, *source;
    } painted[] = {{"kelvane::WeightsTable", "Input Weights"},
                   {"kelvane::WeightsTable", "Reorganization Weights"},
                   {"kelvane::WeightsTable", "Output Weights"},
                   {"kelvane::WeightsTable", "System %1:"},
                   {"kelvane::WeightsTable", "Determinant = %1"},
                   {"kelvane::ErrorGraph", "Total RMS Error"},
                   {"kelvane::ErrorGraph", "Red ticks indicate reorganizations"}};
    for (const auto& text : painted) {
        const bool found = std::any_of(asked.begin(), asked.end(), [&](const auto& a) {
            return a.Context == text.context && a.Source == text.source;
        });
        EXPECT_TRUE(found) << text.context << ": " << text.source;
    }
}

namespace {

// A language whose row label is much longer than the English one.
class LongRowLabel : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(context) == "kelvane::WeightsTable" && QByteArray(source) == "System %1:")
            return "Regelsystem Nummer %1:";
        return {};
    }
};

}  // namespace

// A row label longer than its designed place keeps its words: the numbers
// stand right of it instead of being written over it.
TEST(WeightsTable, NumbersMakeRoomForALongerRowLabel) {
    LongRowLabel language;
    QCoreApplication::installTranslator(&language);
    WeightsTable t;
    t.SetSize(QSize(600, 183), 1.0);
    t.WriteWeightsTitles();
    const int labelWidth =
        QFontMetrics(WeightsTable::TableFont()).horizontalAdvance(WeightsTable::RowLabel(0));
    ASSERT_GT(70 + labelWidth, 130);
    const QRect labels(70, 40, labelWidth, 105);
    const QImage before = t.Picture.copy(labels);
    WeightsRecord w;
    for (int k = 1; k <= 3; ++k) w.In[k][1] = w.Out[k][1] = -0.5;
    t.WriteWeightsTable(w);
    QCoreApplication::removeTranslator(&language);
    EXPECT_TRUE(t.Picture.copy(labels) == before);
    EXPECT_GT(CountPixels(t.Picture, QRect(70 + labelWidth, 40, 210, 45), kBlack), 0);
}
