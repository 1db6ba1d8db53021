// Galdony's window at every lettering size, in the scrolling frame of real
// use: fonts, captions, the diagram's lines and the smallest size grow with
// the design scale, nothing overlaps down to a half-screen tile, and going
// back to 100 % gives the window of before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollBar>
#include <memory>

#include "BlockPanel.h"
#include "DesignScale.h"
#include "Diagram.h"
#include "MainForm.h"
#include "TestSupport.h"
#include "Widgets.h"
#include "WindowFrame.h"

using galdony::TMainForm;

namespace {

// A window in its frame, maximized on the 1280 x 800 test screen, after its first call.
class GaldonyFramed : public ::testing::Test {
  protected:
    void SetUp() override {
        form = new TMainForm;
        frame = std::make_unique<shell::WindowFrame>(form);
        frame->showMaximized();
        QApplication::processEvents();
        Idle(1);
    }
    void Idle(int calls) { testsupport::RunIdleCalls(form->Loop(), scope.clock, calls); }

    testsupport::FakeLoopScope scope;
    std::unique_ptr<shell::WindowFrame> frame;
    TMainForm* form = nullptr;  // owned by the frame
};

int X(const QWidget* c) {
    return c->x() + c->width() / 2;
}

// How many pixels of `rgb` a row of the picture has between two x positions
// (control coordinates).
int RunOf(const QImage& picture, QPoint origin, int y, int fromX, int toX, QRgb rgb) {
    int count = 0;
    for (int x = fromX; x <= toX; ++x)
        count += (picture.pixel(QPoint(x, y) - origin) & 0xFFFFFF) == rgb;
    return count;
}

}  // namespace

// At each lettering size, on the whole screen, in a half-screen tile and in a
// frame far smaller than the design: the fonts and panels at the scale, the
// design at least its smallest size (the frame scrolls below it), every
// caption whole, nothing overlapping, the three systems apart and the lines
// drawn again at the scale on a picture of the box's size.
TEST_F(GaldonyFramed, EveryLetteringSizeFitsOnTheScreenAndBelowTheSmallestSize) {
    for (const int percent : {100, 125, 150, 200}) {
        SCOPED_TRACE(testing::Message() << percent << " %");
        form->SetLetteringPercent(percent);
        const double scale = form->DesignScale();
        EXPECT_EQ(scale, 1.25 * percent / 100);
        EXPECT_EQ(form->font().pixelSize(), shell::Scaled(13, scale));
        EXPECT_EQ(form->CompPanels[2]->font().pixelSize(), shell::Scaled(13, scale));
        // The English block names fit their blocks: painted in the block's own font.
        for (int k = 1; k <= 3; ++k)
            for (const galdony::BlockPanel* block :
                 {form->CompPanels[k], form->InPanels[k], form->OutPanels[k], form->EVPanels[k]})
                EXPECT_EQ(block->CaptionFont(), block->font()) << block->Caption().toStdString();
        EXPECT_EQ(form->ControlBox->width(), shell::Scaled(146, scale));
        EXPECT_EQ(form->REdits[1]->size(),
                  QSize(shell::Scaled(41, scale), shell::Scaled(24, scale)));
        const QSize smallest = shell::SmallestDesignSize(form);
        for (const QSize asked : {QSize(1280, 800), QSize(640, 800), QSize(300, 200)}) {
            SCOPED_TRACE(testing::Message() << asked.width() << "x" << asked.height());
            frame->showNormal();
            frame->resize(asked);
            QApplication::processEvents();
            Idle(1);
            EXPECT_EQ(form->size(), frame->viewport()->size().expandedTo(smallest));
            EXPECT_EQ(testsupport::ControlsCutOff(*form), std::vector<std::string>{});
            for (int k = 1; k <= 2; ++k)
                EXPECT_LT(form->OutWeightEdits[k][3]->geometry().right(),
                          form->InWeightEdits[k + 1][1]->x());
            EXPECT_EQ(shell::LogicalSize(form->DiagramPaint->Picture), form->DiagramPaint->size());
            // System 1's reference line, half-way down to its comparator, is as
            // wide as the diagram's scale makes its 2 px.
            const QWidget* comp = form->CompPanels[1];
            const int y = (form->REdits[1]->geometry().bottom() + comp->y()) / 2 +
                          shell::Scaled(8, galdony::DiagramScale(scale));
            EXPECT_EQ(RunOf(form->DiagramPaint->Picture, form->PictureOrigin(), y, X(comp) - 10,
                            X(comp) + 10, shell::Q(shell::clYellow).rgb() & 0xFFFFFF),
                      shell::Scaled(2, galdony::DiagramScale(scale)));
        }
    }
}

// A lettering size chosen on a running window lays it out at once: a larger
// smallest size (the frame scrolls), and back at 100 % the very window of
// before, pixel for pixel, with no scroll bars.
TEST_F(GaldonyFramed, BackToTheDesignedSizeGivesTheSameWindow) {
    form->RefTrackBars[1]->setValue(300);
    form->DTrackBars[3]->setValue(-600);
    Idle(60);
    const QImage before = form->grab().toImage();
    const QSize smallest = form->minimumSize();
    const QRect comp = form->CompPanels[3]->geometry();
    const QString perception = form->PEdits[1]->text();
    form->SetLetteringPercent(150);
    QApplication::processEvents();
    EXPECT_GT(form->minimumWidth(), smallest.width());
    EXPECT_GT(form->minimumHeight(), smallest.height());
    EXPECT_EQ(form->size(), form->minimumSize());  // larger than the screen's frame
    EXPECT_TRUE(frame->horizontalScrollBar()->isVisible());
    EXPECT_EQ(testsupport::ControlsCutOff(*form), std::vector<std::string>{});
    EXPECT_EQ(form->PEdits[1]->text(), perception);  // the boxes drawn from the model again
    form->SetLetteringPercent(100);
    QApplication::processEvents();
    EXPECT_EQ(form->minimumSize(), smallest);
    EXPECT_EQ(form->CompPanels[3]->geometry(), comp);
    EXPECT_FALSE(frame->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(form->grab().toImage() == before);
}

// Below the smallest size the diagram keeps the arrangement one system's
// controls need: it runs on past the box's edges instead of its controls
// running into each other, and the smallest window is at least that large.
TEST_F(GaldonyFramed, BelowTheSmallestSizeTheDiagramRunsPastTheBoxWithoutOverlapping) {
    for (const int percent : {100, 200}) {
        SCOPED_TRACE(testing::Message() << percent << " %");
        form->SetLetteringPercent(percent);
        const QSize smallest = shell::SmallestDesignSize(form);
        const QSize box(smallest.width() - form->ControlBox->width(), smallest.height());
        // Column spacing and row unit (a reference's comparator below its slider).
        const auto spacing = [&] { return X(form->CompPanels[2]) - X(form->CompPanels[1]); };
        const auto rows = [&] { return form->CompPanels[1]->y() - form->RefTrackBars[1]->y(); };
        form->ArrangeDiagram(box.width(), box.height());
        const int smallestSpacing = spacing(), smallestRows = rows();
        int narrowSpacing = 0;  // of every box narrower than the smallest window's
        for (const QSize asked : {QSize(box.width() / 2, box.height()),
                                  QSize(box.width(), box.height() / 2), QSize(300, 200)}) {
            SCOPED_TRACE(testing::Message() << asked.width() << "x" << asked.height());
            form->ArrangeDiagram(asked.width(), asked.height());
            std::vector<std::string> overlaps;
            for (const std::string& fault : testsupport::ControlsCutOff(*form))
                if (fault.find(" overlaps ") != std::string::npos) overlaps.push_back(fault);
            EXPECT_EQ(overlaps, std::vector<std::string>{});
            EXPECT_LE(spacing(), smallestSpacing);
            if (asked.width() < box.width()) {
                if (narrowSpacing == 0) narrowSpacing = spacing();
                EXPECT_EQ(spacing(), narrowSpacing);
            }
            EXPECT_EQ(rows(), smallestRows);
        }
    }
}

// A block name longer than its block was designed for (another language's
// word) is painted smaller until it fits inside the border and the bevel;
// one that fits keeps the block's font, and one that cannot fit stops at 6 px.
TEST(GaldonyBlockPanel, ACaptionTooLongForItsBlockShrinksToFit) {
    struct Case {
        const char* caption;
        int pixels;  // 13 the block's own, 0 smaller, 6 the smallest
    };
    for (const Case& c :
         {Case{"COMP", 13}, Case{"KOMPARATOR", 0}, Case{"VERGLEICHSGLIED-EINGANG", 6}}) {
        SCOPED_TRACE(c.caption);
        galdony::BlockPanel block(c.caption, shell::clYellow, nullptr);
        block.setFont(shell::PixelFont("Arial", 13));
        block.resize(56, 41);
        const QFont shown = block.CaptionFont();
        if (c.pixels == 0) {
            EXPECT_LT(shown.pixelSize(), 13);
            EXPECT_GT(shown.pixelSize(), 6);
        } else {
            EXPECT_EQ(shown.pixelSize(), c.pixels);
        }
        if (c.pixels != 6) {
            EXPECT_LE(QFontMetrics(shown).horizontalAdvance(c.caption), 56 - 6);
        }
    }
}
