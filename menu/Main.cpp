/*
 * Shows the table of demonstrations as radio buttons and starts the chosen program. A change of
 * selection copies that row's folder and file name into the window, and a press of the run button,
 * or Enter in the list, joins the two, checks that the file exists and hands it to Starter.
 * Failures go to Report, which like Starter can be replaced from outside. The controls on the
 * panel have fixed sizes and are placed by arithmetic, once at construction and again on each
 * resize.
 */
#include "Main.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Accessibility.h"
#include "AppStyle.h"
#include "DemoTable.h"
#include "FinalSize.h"

namespace menu {

namespace {

constexpr QSize DesignedClient{870, 616};
constexpr QSize SelectSize{377, 473};
constexpr QSize ExecuteSize{193, 41};
constexpr QSize ExitSize{169, 41};
// The smallest client is 393 x 611: 377 + 2 * 8 wide and 473 + 2 * (20 + 41 + 8) high. The space
// for the buttons counts twice because the list is centred.
constexpr int kMargin = 8;

// Changes one role in a copy of the widget's palette, so its other colours stay as they were.
void SetColour(QWidget* widget, QPalette::ColorRole role, Qt::GlobalColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace

ControlPlaces PlaceControls(QSize client, QSize select, int exitWidth) {
    ControlPlaces places;
    // Each half is truncated before subtracting: for 870 x 616 and a list of 377 x 473, x is 435 -
    // 188 = 247 and y is 308 - 236 = 72.
    places.Select = {client.width() / 2 - select.width() / 2,
                     client.height() / 2 - select.height() / 2};
    // The gap of 20 is repeated in the smallest client size set by the constructor; change both
    // together.
    places.Execute = {places.Select.x(), places.Select.y() + select.height() + 20};
    places.Exit = {places.Select.x() + select.width() - exitWidth, places.Execute.y()};
    return places;
}

TMainForm::TMainForm(QWidget* parent) : QWidget(parent) {
    // System menu and minimize button, but no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle("Corvale Demonstrations");
    setFont(PixelFont("Arial", 13));
    SetColour(this, QPalette::Window, Qt::black);
    setAutoFillBackground(true);
    resize(DesignedClient);

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    SetColour(Panel1, QPalette::Window, Qt::black);
    Panel1->setAutoFillBackground(true);
    // With no margins the panel covers the whole window, so positions worked out from the window's
    // size hold inside the panel.
    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->addWidget(Panel1);

    DemoSelect = new QGroupBox("Selection", Panel1);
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
        // The button's id is its row in Demos; ItemIndex, Item and DemoSelectClick depend on this.
        items_->addButton(item, i);
        itemLayout->addWidget(item);
    }
    // Checked before the signal is connected, so DemoSelectClick does not run here; FormCreate
    // fills in row 0 instead.
    items_->button(0)->setChecked(true);
    // The signal comes for the item losing the check as well as for the one gaining it; only the
    // latter counts. Arrow keys arrive here too.
    connect(items_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) DemoSelectClick();
    });

    ExecuteBtn = new QPushButton("Run Selected Demo", Panel1);
    ExecuteBtn->setObjectName("ExecuteBtn");
    ExecuteBtn->setFont(PixelFont("Arial", 16, true));
    SetColour(ExecuteBtn, QPalette::ButtonText, Qt::red);
    ExecuteBtn->resize(ExecuteSize);
    connect(ExecuteBtn, &QPushButton::clicked, this, &TMainForm::ExecuteBtnClick);

    ExitBtn = new QPushButton("Exit", Panel1);
    ExitBtn->setObjectName("ExitBtn");
    ExitBtn->setFont(PixelFont("Arial", 16, true));
    ExitBtn->resize(ExitSize);
    connect(ExitBtn, &QPushButton::clicked, this, &TMainForm::ExitBtnClick);

    Report = [this](const QString& text) { ShowMessage(text); };
    shell::InstallKeysHelp(this, {tr("Up, Down in the list: choose a demonstration"),
                                  tr("Enter in the list: run the selected demonstration"),
                                  tr("Enter on Run Selected Demo or Exit: press it")});
    // Needs the controls made above. Qt holds back the resize event of a hidden window until it is
    // shown, so the first placement is made here.
    FormCreate();
    // The list, centred, and the buttons below it always fit with a small
    // margin: the list's centre is the client's.
    shell::SetSmallestClientSize(this,
                                 {SelectSize.width() + 2 * kMargin,
                                  SelectSize.height() + 2 * (20 + ExecuteSize.height() + kMargin)});
}

void TMainForm::FormCreate() {
    demoFolder_ = FolderOf(Demos[0]);
    demoFile_ = FileOf(Demos[0]);
    PlaceControlsInClient();
}

void TMainForm::PlaceControlsInClient() {
    const ControlPlaces places = PlaceControls(size(), DemoSelect->size(), ExitBtn->width());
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
    if (enter && focused && DemoSelect->isAncestorOf(focused)) {
        ExecuteBtnClick();
    } else if (enter && (focused == ExecuteBtn || focused == ExitBtn)) {
        // The cast holds because focused was just compared with the two buttons; click() takes the
        // same route as the mouse.
        static_cast<QPushButton*>(focused)->click();
    } else {
        QWidget::keyPressEvent(event);
    }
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
    // The path is relative, such as "./Demo2-1-Ardenwick/Ardenwick", so it depends on the current
    // directory at the time of the press.
    const QString path = demoFolder_ + demoFile_;
    if (!ProgramFileExists(path)) {
        Report("Cannot find " + demoFile_);
        return;
    }
    // A file that is there but will not run (no execute permission, not a
    // program) is reported too, rather than letting the click do nothing.
    const StartResult result = Starter(path, demoFolder_);
    if (!result.Started) Report("Cannot start " + demoFile_ + " (" + result.Reason + ")");
}

void TMainForm::ExitBtnClick() {
    close();
}

void TMainForm::ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
    // A message box is as narrow as its text; widen it so that a window
    // manager does not cut its caption short.
    const int captionWidth = box.fontMetrics().horizontalAdvance(windowTitle()) + 160;
    // An empty spacer in an extra row across all columns forces the width; if the layout is not a
    // grid, the box keeps its own width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(captionWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

}  // namespace menu
