#pragma once
// Fenwold's main window: the control panel with gains, load parameters and the
// picture of the load; the time plot redrawn four times a second; the Bode plots.

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

#include "DemoWindow.h"
#include "FenwoldModel.h"
#include "InputMailbox.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QSlider;

namespace shell {
class PaintBox;
}  // namespace shell

namespace fenwold {

// Shows an image scaled down proportionally and centred in the widget.
class ProportionalImage : public QWidget {
    Q_OBJECT
  public:
    explicit ProportionalImage(QWidget* parent) : QWidget(parent) {}
    QImage Picture;
    // Drawn over the picture at each paint, in the picture's own pixels and
    // scaled with it (the words of the load's drawing); none if empty.
    std::function<void(QPainter&)> DrawOver;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The Fenwold window (designed at 790 x 536, scaled by screen height / 768).
class TMainForm : public shell::DemoWindow {
    Q_OBJECT
  public:
    explicit TMainForm(QWidget* parent = nullptr);

    // Asks for the three loads to be measured; the next idle call measures
    // them (the window waits meanwhile) and shows their Bode plots.
    void BodeUpDateBtnClick();
    // The control panel docked left, the time plot box on top of the rest and
    // the Bode plots box below it, fitted to the client size; once the first
    // call has arranged the plots, they are arranged again for the new size.
    void DockPanels();
    // Once, at the first call: squares the picture panel, then arranges the plots.
    void ArrangePanels();
    // Spaces the Bode panels evenly, widens the time plot to match, and sizes
    // the pictures to their paint boxes (the model learns the plot's width).
    void ArrangePlots();
    // The smallest client size that shows everything whole: the control panel
    // and the time plot box at their scaled sizes, the square picture of the
    // load, the three Bode panels side by side with at least the box's margin
    // between them, and a time plot at least as wide as one Bode plot.
    QSize SmallestClientSize() const;

    // What a screen reader reads for the pictures, from the model.
    QString LoadDescription() const;
    QString TimePlotDescription() const;
    QString BodeDescription(int loadCase) const;
    // The keys this window adds to the shared ones, as F1 lists them.
    static QStringList OwnKeys();

    // A fresh start: the time plot empty and the Bode plots bare axes, and
    // the model started afresh at the next idle call (the layout stays).
    void Restart(std::uint32_t seed) override;
    std::string ModelDifference(const shell::DemoWindow& other) const override;

    const FenwoldModel& Model() const { return model_; }
    // What the controls post for the model (handlers never touch it).
    shell::InputMailbox<Inputs, Requests> Mailbox;
    int BodeFontSize() const { return bodeFontSize_; }

    QGroupBox* ControlBox = nullptr;
    QGroupBox* ProgramBox = nullptr;
    QPushButton* InstructionBtn = nullptr;
    QPushButton* AboutBtn = nullptr;
    QPushButton* ExitBtn = nullptr;
    QGroupBox* GainBox = nullptr;
    QSlider* PosGainTrack = nullptr;
    QLineEdit* PosGainEdit = nullptr;
    QSlider* VelGainTrack = nullptr;
    QLineEdit* VelGainEdit = nullptr;
    QGroupBox* LoadParamsBox = nullptr;
    QSlider* MassTrack = nullptr;
    QLineEdit* MassEdit = nullptr;
    QSlider* SpringTrack = nullptr;
    QLineEdit* SpringEdit = nullptr;
    QSlider* DampingTrack = nullptr;
    QLineEdit* DampingEdit = nullptr;
    QFrame* DiagramPanel = nullptr;
    ProportionalImage* DiagramImage = nullptr;

    QWidget* MainPanel = nullptr;
    QGroupBox* TimePlotBox = nullptr;
    QWidget* TimePlotCtrlPanel = nullptr;
    QLineEdit* TargetPosEdit = nullptr;
    QSlider* TargetTrack = nullptr;
    QFrame* TimePlotPanel = nullptr;
    shell::PaintBox* TimePlotPaint = nullptr;
    QGroupBox* BodePlotsBox = nullptr;
    QPushButton* BodeUpDateBtn = nullptr;
    QLabel* BodeLabel[3] = {};
    QFrame* BodePanel[3] = {};
    shell::PaintBox* BodePaint[3] = {};

  protected:
    void FirstCallSetup() override;
    void TakeInputs() override { History.Deliver(); }
    void SimulationTick() override;
    // The time plot from the model's run, the Bode plots from its measurement
    // (never measured again), and the flags that say what they show.
    void ShowModelState() override;
    // The Bode plots of a measurement not drawn yet, after any idle call
    // (a paused one too: the measurement is no tick).
    void ShowTicks() override;
    // The design at a new lettering size: the panels laid out again for the
    // window's size and its smallest size set for the new scale.
    void DesignScaleChanged() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The picture of the load as high as it is wide.
    void SquareDiagramPanel();
    void BuildControlPanel();
    void BuildTimePlotBox();
    void BuildBodePlotsBox();
    // Every slider into the control table: its key, scaling, box and start.
    void BindSliders();
    // The Bode plots as bare axes and the time plot empty, as at start.
    void ShowEmptyPlots();
    // The pictures' names and descriptions, and F1.
    void DescribeForScreenReaders();
    // How far back the window can go, for a time plot at most as wide as the screen.
    static shell::HistoryConfig KeptPast();
    // The designed Bode lettering in pixels at 96 dots per inch: 10 pt is
    // 13 px, 8 pt is 11 px (drawn at DesignScale() of it).
    int BodeFontPixels() const { return bodeFontSize_ == 10 ? 13 : 11; }

    FenwoldModel model_ = Start(0);
    Inputs inputs_;  // what the latest delivery handed over, for the tick
    // The time plot shows the model's run (else it is empty: no run yet, or
    // a restart the model has not taken yet).
    bool runShown_ = false;
    // The measurement the Bode plots show; none while they are bare axes.
    std::optional<std::array<BodeCurve, 3>> drawnBode_;
    // The recent past, to go back in: a copy of the model after every tick
    // (KeptPast), so that going back recomputes no tick and hands the model
    // no delivery again.
    shell::Timeline<FenwoldModel, Inputs, Requests> History{model_, inputs_, Mailbox, &Start,
                                                            KeptPast()};
    int bodeFontSize_ = 10;  // points
    int controlWidth_ = 225;
    int timePlotHeight_ = 308;
    bool plotsArranged_ = false;
};

}  // namespace fenwold
