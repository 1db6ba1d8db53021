// The analysed run on Ardenwick's window: the three graphs, the nine
// correlations, the yellow highlight of the chosen characteristic and the
// hand-over to the model window.
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>

#include "Accessibility.h"
#include "Graphs.h"
#include "MainForm.h"
#include "ModelingForm.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace ardenwick {

using namespace shell;

// PlotGraphs comes first; GraphsShowRun then makes DockPanels plot the run again at a new window
// size, where it would otherwise blank the graphs. An AnalysisChoice below 0 leaves the boxes'
// colours as they were.
void TMainForm::ShowAnalysis() {
    PlotGraphs();
    GraphsShowRun = true;
    SetStatus(tr("Practice", "run status"), clRed);
    ShowCorrelations();
    if (Run->AnalysisChoice >= 0) SetHighlight(Run->AnalysisChoice);
    ModelingForm->InitModelFit();
    Announcements->Announce(AnalysisAnnouncement());
}

void TMainForm::PlotGraphs() {
    // One scale serves all nine curves, so heights can be compared between graphs as well as
    // within one. An amplitude of 100 gives 140.
    const double Scale = 1.4 * Run->DisturbAmplitude;
    const double drawScale = DesignScale();
    const RecordedRun& d = Run->Data;
    struct Graph {
        PaintBox* box;
        const Series& characteristic;
        const Series& disturbance;
    };
    const Graph graphs[] = {{PositionGroup.Graph, d.PositionData, d.Dist1Data},
                            {AxisGroup.Graph, d.AxisData, d.Dist2Data},
                            {ShapeGroup.Graph, d.ShapeData, d.Dist3Data}};
    for (const Graph& g : graphs) {
        QImage& bitmap = g.box->Picture;
        bitmap.fill(Qt::white);
        // The size is in device-independent pixels, the units the painter uses on a picture with a
        // device pixel ratio.
        const QSize size = bitmap.deviceIndependentSize().toSize();
        QPainter painter(&bitmap);
        PlotSeries(painter, clBlack, g.characteristic, size, Scale, drawScale);
        PlotSeries(painter, clGreen, g.disturbance, size, Scale, drawScale);
        // The mouse goes into each graph last and lies on top where curves cross.
        PlotSeries(painter, clRed, d.MouseData, size, Scale, drawScale);
        painter.end();
        g.box->update();
    }
}

void TMainForm::ClearGraphs() {
    for (GraphGroup* g : {&PositionGroup, &AxisGroup, &ShapeGroup}) {
        g->Graph->Picture.fill(Qt::white);
        g->Graph->update();
    }
}

void TMainForm::ShowCorrelations() {
    const Correlations& Corr = Run->Corr;
    const std::pair<QLineEdit*, double> shown[] = {
        {HCorrHD, Corr.CorrPosDist},    {HCorrM, Corr.CorrPosMouse},
        {HDCorrM, Corr.CorrDist1Mouse}, {ACorrAD, Corr.CorrAxisDist},
        {ACorrM, Corr.CorrAxisMouse},   {ADCorrM, Corr.CorrDist2Mouse},
        {SCorrSD, Corr.CorrShapeDist},  {SCorrM, Corr.CorrShapeMouse},
        {SDCorrM, Corr.CorrDist3Mouse}};
    for (const auto& [box, value] : shown) box->setText(Format("%4.2f", value));
}

// 0, 1 and 2 stand for position, axis and shape. Every box is set on each call, so the old
// highlight goes without a separate step, and -1 matches no box and clears all three.
void TMainForm::SetHighlight(int characteristic) {
    // Only the box's own face changes colour; its value boxes stay white.
    GraphGroup* groups[] = {&PositionGroup, &AxisGroup, &ShapeGroup};
    for (int k = 0; k < 3; ++k) {
        QPalette p = groups[k]->Box->palette();
        p.setColor(QPalette::Window, ToQColor(k == characteristic ? clYellow : clBtnFace));
        groups[k]->Box->setPalette(p);
    }
}

}  // namespace ardenwick
