// Morrowfen's window at every lettering size, in the scrolling frame of real
// use: the panels, fonts and the diagram's lettering grow with the design
// scale, every radio button stays inside its group, nothing is cut or
// overlaps down to the smallest size, and going back to 100 % gives the
// window of before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <memory>

#include "Canvas.h"
#include "Colors.h"
#include "DesignScale.h"
#include "MainForm.h"
#include "TestSupport.h"
#include "Widgets.h"
#include "WindowFrame.h"

using morrowfen::TMainForm;

namespace {

// A window in its frame, maximized on the 1280 x 800 test screen, after its first call.
class MorrowfenFramed : public ::testing::Test {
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

// What ControlsCutOff finds, but for the shell's invisible announcement
// label: scaled with the design it grows past the 1 x 1 the check leaves out.
std::vector<std::string> Faults(const TMainForm& form) {
    std::vector<std::string> faults;
    for (const std::string& fault : testsupport::ControlsCutOff(form))
        if (fault.find("Announcement at") == std::string::npos) faults.push_back(fault);
    return faults;
}

// Every radio button's circle and caption inside its group's frame, below its title.
std::vector<std::string> RadiosOutsideTheirGroups(const TMainForm& form) {
    std::vector<std::string> outside;
    for (const shell::RadioGroup* group : {&form.SetSpeed, &form.ShowSliders, &form.AutoDisturb})
        for (const QRadioButton* item : group->Items)
            if (!group->Box->contentsRect().contains(item->geometry()))
                outside.push_back(item->text().toStdString());
    return outside;
}

}  // namespace

// At each lettering size, maximized, graphs shown or not, and in a frame far
// smaller than the design: the panels at the scale, the design at least its
// smallest size (the frame scrolls below it), every caption whole, every
// radio button inside its group, nothing overlapping, both pictures at their
// boxes' sizes and the diagram's panel whole below its box's caption.
TEST_F(MorrowfenFramed, EveryLetteringSizeShowsEverythingWhole) {
    for (const int percent : {100, 125, 150, 200}) {
        SCOPED_TRACE(testing::Message() << percent << " %");
        form->SetLetteringPercent(percent);
        const double scale = form->DesignScale();
        EXPECT_EQ(scale, percent / 100.0);
        EXPECT_EQ(form->ControlPanel->width(), shell::Scaled(153, scale));
        EXPECT_EQ(form->Panel2->size(),
                  QSize(shell::Scaled(847, scale), shell::Scaled(496, scale)));
        EXPECT_EQ(form->ReferenceCounter->font().pixelSize(), shell::Scaled(12, scale));
        const QSize smallest = shell::SmallestDesignSize(form);
        const QMargins frameOfDiagram = form->DiagramPanel->contentsMargins();
        EXPECT_EQ(smallest.height(), frameOfDiagram.top() + form->Panel2->height() +
                                         frameOfDiagram.bottom() + shell::Scaled(201, scale));
        for (const QSize asked : {QSize(1280, 800), QSize(640, 500), QSize(0, 0)}) {
            for (const bool graphs : {true, false}) {
                SCOPED_TRACE(testing::Message() << asked.width() << "x" << asked.height()
                                                << (graphs ? " with graphs" : ""));
                if (form->GraphsOn != graphs) form->SetGraphs->click();
                frame->showNormal();
                frame->resize(asked.isEmpty() ? smallest : asked);
                if (asked.isEmpty()) form->resize(smallest);
                QApplication::processEvents();
                Idle(1);
                EXPECT_EQ(form->size(), frame->viewport()->size().expandedTo(smallest));
                EXPECT_EQ(Faults(*form), std::vector<std::string>{});
                EXPECT_EQ(RadiosOutsideTheirGroups(*form), std::vector<std::string>{});
                EXPECT_TRUE(form->DiagramPanel->contentsRect().contains(form->Panel2->geometry()));
                EXPECT_EQ(shell::LogicalSize(form->Diagram->Picture), form->Diagram->size());
                EXPECT_EQ(shell::LogicalSize(form->GraphSpace->Picture), form->GraphSpace->size());
                EXPECT_EQ(form->Graph.ScrollSource.width(), form->GraphSpace->width() - 1);
            }
        }
    }
}

// A lettering size chosen on a running window lays it out at once: a larger
// smallest size (the frame scrolls), the pictures drawn again from the
// model, and back at 100 % the very window of before, pixel for pixel.
TEST_F(MorrowfenFramed, BackToTheDesignedSizeGivesTheSameWindow) {
    form->SetGraphs->click();
    form->SetReference->setValue(80);
    form->AutoDisturb.Items[1]->click();
    Idle(200);
    form->PauseButton->click();
    Idle(60);  // paused at the next tick mark
    ASSERT_TRUE(form->Model.Paused);
    const QImage before = form->grab().toImage();
    const QSize smallest = form->minimumSize();
    const QRect panel = form->Panel2->geometry();
    const QString error = form->ErrorCounter->text();
    form->SetLetteringPercent(150);
    QApplication::processEvents();
    EXPECT_GT(form->minimumWidth(), smallest.width());
    EXPECT_GT(form->minimumHeight(), smallest.height());
    EXPECT_TRUE(frame->horizontalScrollBar()->isVisible());
    EXPECT_EQ(Faults(*form), std::vector<std::string>{});
    EXPECT_EQ(form->ErrorCounter->text(), error);
    EXPECT_EQ(shell::LogicalSize(form->GraphSpace->Picture), form->GraphSpace->size());
    EXPECT_EQ(form->Graph.Scale, 1.5);
    form->SetLetteringPercent(100);
    QApplication::processEvents();
    EXPECT_EQ(form->minimumSize(), smallest);
    EXPECT_EQ(form->Panel2->geometry(), panel);
    EXPECT_FALSE(frame->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(form->grab().toImage() == before);
}

// The boundary's label in the diagram at every scale: its text whole, the
// dashed line stopping short of it on both sides and going on beyond it.
TEST_F(MorrowfenFramed, BoundaryLineNeverCrossesItsLabel) {
    const QRgb red = shell::ToQColor(shell::clRed).rgb() & 0xFFFFFF;
    for (const int percent : {100, 125, 150, 200}) {
        SCOPED_TRACE(testing::Message() << percent << " %");
        form->SetLetteringPercent(percent);
        const double scale = form->DesignScale();
        form->DrawBlockDiagram();
        const QImage& d = form->Diagram->Picture;
        const QRect b = form->BoundaryLabel->geometry();
        const int y = b.y() + b.height() / 2;
        // The text alone, drawn where the diagram writes it, on the button face.
        QImage text(d.size(), d.format());
        text.setDevicePixelRatio(d.devicePixelRatio());
        const QColor face = shell::ToQColor(shell::clBtnFace);
        text.fill(face);
        int left = d.width(), right = -1;
        {
            QPainter p(&text);
            p.setFont(shell::PixelFont("Arial", shell::Scaled(13, scale)));
            p.setPen(shell::ToQColor(shell::clRed));
            shell::TextOut(p, b.x() - shell::Scaled(2, scale), y - shell::Scaled(7, scale),
                           "System-Environment Boundary", &face);
        }
        for (int x = 0; x < text.width(); ++x)
            for (int row = y - shell::Scaled(10, scale); row <= y + shell::Scaled(10, scale); ++row)
                if (text.pixel(x, row) != face.rgb()) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_LT(left, right);
        // On the line's row the diagram shows the text's pixels from the
        // text's first to its last column: no dash runs through it.
        for (int x = left; x <= right; ++x) ASSERT_EQ(d.pixel(x, y), text.pixel(x, y)) << "x " << x;
        EXPECT_GT(testsupport::CountPixels(d, QRect(0, y, left, 1), red), left / 4);
        EXPECT_GT(testsupport::CountPixels(d, QRect(right + 1, y, d.width() - right - 1, 1), red),
                  (d.width() - right) / 4);
    }
}
