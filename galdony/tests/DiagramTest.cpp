// The diagram's lines drawn from a geometry given by hand, with no window:
// each system's lines in its colour, placed from the controls' rectangles and
// shifted by the picture's origin.
#include <gtest/gtest.h>

#include <QImage>

#include "Diagram.h"
#include "Widgets.h"

namespace galdony {
namespace {

// Three columns 250 px apart; every value box 41 x 24.
DiagramGeometry Columns(QPoint origin) {
    DiagramGeometry g;
    g.PictureOrigin = origin;
    g.ValueBox = QSize(41, 24);
    for (int k = 1; k <= 3; ++k) {
        const int c = 150 + (k - 1) * 250;
        g.RBoxes[k] = QRect(c - 20, 20, 41, 24);
        g.CompPanels[k] = QRect(c - 30, 100, 60, 40);
        g.InPanels[k] = QRect(c - 90, 160, 60, 40);
        g.OutPanels[k] = QRect(c + 30, 160, 60, 40);
        g.QiBoxes[k] = QRect(c - 80, 200, 41, 24);
        g.QoBoxes[k] = QRect(c + 40, 200, 41, 24);
        for (int j = 1; j <= 3; ++j) {
            g.InWeightBoxes[k][j] = QRect(c - 80 + (j - 2) * 41, 280, 41, 24);
            g.OutWeightBoxes[k][j] = QRect(c + 40 + (j - 2) * 41, 280, 41, 24);
        }
        g.EVPanels[k] = QRect(50, 340 + 40 * k, 60, 30);
        g.EVBoxes[k] = QRect(50, 370 + 40 * k, 41, 24);
        g.DBoxes[k] = QRect(700, 500 + 30 * k, 41, 24);
    }
    return g;
}

QRgb Rgb(shell::TColor c) {
    return shell::Q(c).rgb() & 0xFFFFFF;
}

TEST(DrawDiagram, LinesFollowTheGeometryInEachSystemsColour) {
    const struct {
        const char* what;
        int x, y;  // in the box's coordinates
        QRgb colour;
    } cases[] = {
        {"background", 20, 30, Rgb(shell::clMoneyGreen)},
        {"reference 1", 150, 80, Rgb(shell::clYellow)},
        {"reference 2", 400, 80, Rgb(shell::clRed)},
        {"reference 3", 650, 80, Rgb(shell::clGreen)},
        {"beside reference 2", 410, 80, Rgb(shell::clMoneyGreen)},
        {"perception 2 into the comparator", 350, 120, Rgb(shell::clRed)},
        {"disturbance 1", 600, 542, Rgb(shell::clBlack)},
        {"disturbance 3 up to EV 3", 70, 590, Rgb(shell::clBlack)},
    };
    for (QPoint origin : {QPoint(0, 0), QPoint(2, 18)}) {
        QImage picture(900, 640, QImage::Format_RGB32);
        DrawDiagram(picture, Columns(origin));
        for (const auto& c : cases)
            EXPECT_EQ(picture.pixel(QPoint(c.x, c.y) - origin) & 0xFFFFFF, c.colour)
                << c.what << " with origin " << origin.x() << "," << origin.y();
    }
    QImage none;
    DrawDiagram(none, Columns(QPoint(0, 0)));
    EXPECT_TRUE(none.isNull());
}

// At a larger diagram scale the lines are wider and the arrowheads longer:
// system 1's reference line (x 150, from its R box's bottom at 44 down to its
// comparator) and the head at its top.
TEST(DrawDiagram, LinesAndArrowheadsGrowWithTheDiagramsScale) {
    const QRgb yellow = Rgb(shell::clYellow);
    const struct {
        double scale;
        int lineWidth;  // yellow pixels across the line at y 80
        bool headAt25;  // the head still covers x 144 at 25 px below its tip
    } cases[] = {{1, 2, false}, {1.5, 3, false}, {2, 4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        DiagramGeometry g = Columns(QPoint(0, 0));
        g.Scale = c.scale;
        QImage picture(900, 640, QImage::Format_RGB32);
        DrawDiagram(picture, g);
        int width = 0;
        for (int x = 140; x <= 160; ++x) width += (picture.pixel(x, 80) & 0xFFFFFF) == yellow;
        EXPECT_EQ(width, c.lineWidth);
        EXPECT_EQ((picture.pixel(144, 44 + 25) & 0xFFFFFF) == yellow, c.headAt25);
    }
    EXPECT_EQ(DiagramScale(1.0), 1.0);
    EXPECT_EQ(DiagramScale(1.25), 1.0);
    EXPECT_EQ(DiagramScale(2.5), 2.0);
}

}  // namespace
}  // namespace galdony
