#include "Main.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "Accessibility.h"
#include "AppStyle.h"
#include "Controls.h"
#include "DemoTable.h"
#include "DesignScale.h"
#include "FinalSize.h"

namespace menu {

namespace {

constexpr QSize DesignedClient{870, 616};
constexpr QSize SelectSize{377, 473};
constexpr QSize ExecuteSize{193, 41};
constexpr QSize ExitSize{169, 41};
constexpr int kMargin = 8;
// Between the list and the buttons below it.
constexpr int kButtonGap = 20;

// Changes one role in a copy of the widget's palette, so its other colours stay as they were.
void SetColour(QWidget* widget, QPalette::ColorRole role, Qt::GlobalColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace

ControlPlaces PlaceControls(QSize client, QSize select, int exitWidth, int gap) {
    ControlPlaces places;
    places.Select = {client.width() / 2 - select.width() / 2,
                     client.height() / 2 - select.height() / 2};
    places.Execute = {places.Select.x(), places.Select.y() + select.height() + gap};
    places.Exit = {places.Select.x() + select.width() - exitWidth, places.Execute.y()};
    return places;
}

TMainForm::TMainForm(QWidget* parent) : QWidget(parent) {
    // System menu and minimize button, but no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Corvale Demonstrations"));
    setFont(PixelFont("Arial", 13));
    SetColour(this, QPalette::Window, Qt::black);
    setAutoFillBackground(true);
    resize(DesignedClient);

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    SetColour(Panel1, QPalette::Window, Qt::black);
    Panel1->setAutoFillBackground(true);
    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->addWidget(Panel1);

    //: title of the group box listing the demonstrations
    DemoSelect = new QGroupBox(tr("Selection"), Panel1);
    DemoSelect->setObjectName("DemoSelect");
    DemoSelect->setFont(PixelFont("Arial", 21));
    SetColour(DemoSelect, QPalette::WindowText, Qt::red);
    DemoSelect->resize(SelectSize);
    items_ = new QButtonGroup(DemoSelect);
    auto* itemLayout = new QVBoxLayout(DemoSelect);
    for (int i = 0; i < int(Demos.size()); ++i) {
        auto* item = new QRadioButton(ItemText(Demos[i]), DemoSelect);
        // Items share the group's height evenly, as in a radio group.
        item->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        items_->addButton(item, i);
        itemLayout->addWidget(item);
    }
    items_->button(0)->setChecked(true);
    connect(items_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) DemoSelectClick();
    });

    ExecuteBtn = new QPushButton(tr("Run Selected Demo"), Panel1);
    ExecuteBtn->setObjectName("ExecuteBtn");
    ExecuteBtn->setFont(PixelFont("Arial", 16, true));
    SetColour(ExecuteBtn, QPalette::ButtonText, Qt::red);
    ExecuteBtn->resize(ExecuteSize);
    connect(ExecuteBtn, &QPushButton::clicked, this, &TMainForm::ExecuteBtnClick);

    //: button: ends the launcher
    ExitBtn = new QPushButton(tr("Exit"), Panel1);
    ExitBtn->setObjectName("ExitBtn");
    ExitBtn->setFont(PixelFont("Arial", 16, true));
    ExitBtn->resize(ExitSize);
    connect(ExitBtn, &QPushButton::clicked, this, &TMainForm::ExitBtnClick);

    Report = [this](const QString& text) { ShowMessage(text); };
    shell::InstallKeysHelp(
        this,
        {tr("Up, Down in the list: choose a demonstration"),
         tr("Enter in the list: run the selected demonstration"),
         tr("Enter on Run Selected Demo or Exit: press it"),
         tr("Ctrl+Plus, Ctrl+Minus, Ctrl+0: larger, smaller, designed lettering (100, 125, 150, "
            "200 %)"),
         tr("F11: full screen (F11 or Escape leaves it)"),
         tr("Menu key or right click: these in a menu")});
    BuildMenu();
    // The design is taken with every control at its designed size where it
    // was made, so each scales to its size times the scale wherever it is
    // placed; placing it follows.
    fitScale_ = shell::FitScale(shell::ScreenSize(kDesignScreen), kDesignScreen);
    ApplyDesignScale(/*sizeForm=*/true);
    FormCreate();
}

void TMainForm::BuildMenu() {
    menu_ = new QMenu(this);
    menu_->setObjectName("LauncherMenu");
    // Each key works in the window, whether the menu is open or not.
    auto add = [this](QMenu* into, const QString& text, QList<QKeySequence> keys, auto slot) {
        auto* action = new QAction(text, this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        into->addAction(action);
        return action;
    };
    QMenu* lettering = menu_->addMenu(tr("Lettering size"));
    letterings_ = new QActionGroup(this);
    for (const int percent : shell::kLetteringSizes) {
        //: a lettering size in the menu: a percentage of the designed size
        QAction* choice = lettering->addAction(tr("%1 %").arg(percent));
        choice->setCheckable(true);
        choice->setData(percent);
        letterings_->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, percent] { ChooseLettering(percent); });
    }
    lettering->addSeparator();
    add(lettering, tr("Larger lettering"),
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        &TMainForm::LargerLettering);
    add(lettering, tr("Smaller lettering"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        &TMainForm::SmallerLettering);
    add(lettering, tr("Designed lettering"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
        [this] { ChooseLettering(shell::kLetteringSizes[0]); });
    fullScreen_ =
        add(menu_, tr("Full screen"), {QKeySequence(Qt::Key_F11)}, &TMainForm::ToggleFullScreen);
    fullScreen_->setCheckable(true);
    // The marks show the state as it is when the menu opens.
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        fullScreen_->setChecked(window()->isFullScreen());
        for (QAction* choice : letterings_->actions())
            choice->setChecked(choice->data().toInt() == lettering_);
    });
}

void TMainForm::ApplyDesignScale(bool sizeForm) {
    const double scale = DesignScale();
    shell::ScaleDesign(this, scale, sizeForm);
    const QFont font = shell::ScaledFont(QApplication::font(), scale);
    menu_->setFont(font);
    for (QAction* action : menu_->actions())
        if (action->menu()) action->menu()->setFont(font);
    PlaceControlsInClient();
    shell::SetSmallestClientSize(this, SmallestClientSize());
    update();
}

QSize TMainForm::SmallestClientSize() const {
    // The list, centred, and the buttons below it always fit with a small
    // margin: the list's centre is the client's.
    const double scale = DesignScale();
    const int margin = shell::Scaled(kMargin, scale);
    const int gap = shell::Scaled(kButtonGap, scale);
    const int width = std::max(DemoSelect->width(), ExecuteBtn->width() + ExitBtn->width());
    return {width + 2 * margin, DemoSelect->height() + 2 * (gap + ExecuteBtn->height() + margin)};
}

void TMainForm::SetLetteringPercent(int percent) {
    const int nearest = shell::NearestLetteringSize(percent);
    if (nearest == lettering_) return;
    lettering_ = nearest;
    // Before the window is first shown its own size is the design's too.
    ApplyDesignScale(/*sizeForm=*/!shownBefore_);
}

void TMainForm::ChooseLettering(int percent) {
    SetLetteringPercent(percent);
    if (SaveLettering) SaveLettering(lettering_);
}

void TMainForm::LargerLettering() {
    if (shell::LargerLetteringSize(lettering_) != lettering_)
        ChooseLettering(shell::LargerLetteringSize(lettering_));
}

void TMainForm::SmallerLettering() {
    if (shell::SmallerLetteringSize(lettering_) != lettering_)
        ChooseLettering(shell::SmallerLetteringSize(lettering_));
}

void TMainForm::ToggleFullScreen() {
    // The window the launcher is shown in: its frame in real runs.
    QWidget* shown = window();
    shown->setWindowState(shown->windowState() ^ Qt::WindowFullScreen);
}

void TMainForm::FormCreate() {
    demoFolder_ = FolderOf(Demos[0]);
    demoFile_ = FileOf(Demos[0]);
    PlaceControlsInClient();
}

void TMainForm::PlaceControlsInClient() {
    const ControlPlaces places = PlaceControls(size(), DemoSelect->size(), ExitBtn->width(),
                                               shell::Scaled(kButtonGap, DesignScale()));
    DemoSelect->move(places.Select);
    ExecuteBtn->move(places.Execute);
    ExitBtn->move(places.Exit);
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Laid out again for every size the window is given (maximized, restored,
    // or tiled beside another window).
    PlaceControlsInClient();
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    // Buttons outside a dialog leave Enter to their window.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focused = focusWidget();
    if (event->key() == Qt::Key_Escape && window()->isFullScreen()) {
        ToggleFullScreen();
    } else if (enter && focused && DemoSelect->isAncestorOf(focused)) {
        ExecuteBtnClick();
    } else if (enter && (focused == ExecuteBtn || focused == ExitBtn)) {
        static_cast<QPushButton*>(focused)->click();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void TMainForm::contextMenuEvent(QContextMenuEvent* event) {
    menu_->popup(event->globalPos());
    event->accept();
}

void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    shownBefore_ = true;
}

int TMainForm::ItemIndex() const {
    return items_->checkedId();
}

QRadioButton* TMainForm::Item(int index) const {
    // An index without a button gives null, which the cast passes on.
    return qobject_cast<QRadioButton*>(items_->button(index));
}

void TMainForm::DemoSelectClick() {
    const int index = ItemIndex();
    if (index < 0 || index >= int(Demos.size())) return;
    demoFile_ = FileOf(Demos[index]);
    demoFolder_ = FolderOf(Demos[index]);
}

void TMainForm::ExecuteBtnClick() {
    const QString path = demoFolder_ + demoFile_;
    if (!ProgramFileExists(path)) {
        Report(tr("Cannot find %1").arg(demoFile_));
        return;
    }
    // A file that is there but will not run (no execute permission, not a
    // program) is reported too, rather than letting the click do nothing.
    const StartResult result = Starter(path, demoFolder_);
    if (!result.Started) Report(tr("Cannot start %1 (%2)").arg(demoFile_, result.Reason));
}

void TMainForm::ExitBtnClick() {
    // The window the launcher is shown in: its frame in real runs.
    window()->close();
}

void TMainForm::ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
    box.setFont(shell::ScaledFont(QApplication::font(), DesignScale()));
    // A message box is as narrow as its text; widen it so that a window
    // manager does not cut its caption short.
    const int captionWidth = box.fontMetrics().horizontalAdvance(windowTitle()) + 160;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(captionWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

}  // namespace menu
