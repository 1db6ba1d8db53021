/*
 * Builds the teaching tools around a demonstration window: one context menu, keyboard actions that
 * work without it, and a small state mark laid over the picture. An action changes the loop or the
 * window, and ShowState then reads the pause and speed back and brings the menu, the mark and the
 * announcer into line, so the shown state follows the real one and is not kept by the actions
 * themselves. Saving runs from a grab or a snapshot, through AskFileName, to a single atomic
 * write, with failures reported in a message box. Ticks may run on another thread, so model access
 * here takes the window's model lock. The constructor must make the announcer before the menu,
 * because the time tools built with the menu use it.
 */
#include "LectureTools.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSlider>
#include <QStandardPaths>
#include <QWindow>
#include <cmath>

#include "Accessibility.h"
#include "DesignScale.h"
#include "DesktopScale.h"
#include "SaveFile.h"
#include "SetupFiles.h"
#include "TimeTools.h"
#include "Widgets.h"

namespace shell {

namespace {

// "1/4 speed" for 4.
QString SpeedCaption(int divisor) {
    // MarkText asks for a caption only when the divisor is above 1, so "Real time" appears in the
    // speed menu and not on the mark.
    return divisor == 1 ? QApplication::translate("shell", "Real time")
                        : QApplication::translate("shell", "1/%1 speed").arg(divisor);
}

// In widget pixels, not scaled with the design: the gap between the mark and the picture's edges,
// and again between the mark and the history bar.
constexpr int kMarkMargin = 6;

}  // namespace

// The set-up is copied, so the caller's may go away afterwards, but the loop is held by reference
// and must outlive this object. The tools are a child of the window, which deletes them.
LectureTools::LectureTools(DemoWindow* window, PacedLoop& loop, const ToolsSetup& setup)
    : QObject(window), window_(window), loop_(loop), setup_(setup) {
    // Without a picture of its own the program gets the whole window as its picture, so the code
    // below can use the pointer without checking it.
    if (!setup_.Picture) setup_.Picture = window;
    announcer_ = std::make_unique<Announcer>(window);
    BuildMenu();

    // The mark: large enough to read from the back of a lecture hall, on a
    // dark ground so that it stands out on every picture.
    mark_ = new QLabel(setup_.Picture);
    mark_->setObjectName("StateMark");
    mark_->setProperty(kOwnScaleProperty, true);
    // Clicks and right clicks on the mark go through to the picture beneath it.
    mark_->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark_->setFocusPolicy(Qt::NoFocus);
    ScaleMark();
    mark_->hide();
    // The mark is placed by coordinates, not by a layout, so it has to be moved whenever the
    // picture changes size; eventFilter does that.
    setup_.Picture->installEventFilter(this);

    window->setProperty("corvaleToolKeys", KeyLines());
}

// Defined here and not in the header because the unique_ptr needs the complete Announcer type to
// delete it, and the header only declares that class.
LectureTools::~LectureTools() = default;

// Adds the action to the window as well as handing it back for a menu. A context menu is closed
// most of the time, and the shortcut is found through the window that holds the action, so without
// this the keys would not work. The window is the action's parent and deletes it.
QAction* LectureTools::AddAction(const QString& text, const QList<QKeySequence>& keys,
                                 void (LectureTools::*slot)()) {
    auto* action = new QAction(text, window_);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, slot);
    window_->addAction(action);
    return action;
}

// Fills the menu from top to bottom, so the order of the statements is the order the user sees.
// The actions kept in members are those whose text, check or enabled state changes later.
void LectureTools::BuildMenu() {
    menu_ = new QMenu(window_);
    menu_->setObjectName("LectureToolsMenu");
    pause_ = AddAction(QApplication::translate("shell", "Pause"),
                       {QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)},
                       &LectureTools::TogglePause);
    step_ = AddAction(QApplication::translate("shell", "Step one tick"), {QKeySequence(Qt::Key_N)},
                      &LectureTools::Step);
    menu_->addAction(pause_);
    menu_->addAction(step_);
    // The time tools ask for file names through this callback, so their files get the same
    // suggested name and the same remembered folder as the saves made here.
    time_ =
        new TimeTools(window_, loop_, setup_.Picture, *announcer_,
                      [this](const QString& title, const QString& suffix, const QString& filter) {
                          return AskFileName(title, suffix, filter);
                      });
    time_->AddTo(menu_);
    menu_->addSeparator();

    QMenu* speed = menu_->addMenu(QApplication::translate("shell", "Speed"));
    // An action group is exclusive unless told otherwise, so choosing one speed takes the check
    // off the one before.
    speeds_ = new QActionGroup(this);
    for (int divisor : kSlowMotions) {
        QAction* choice = speed->addAction(SpeedCaption(divisor));
        choice->setCheckable(true);
        // Real time is checked at the start, in step with shownSlowMotion_, which begins at 1.
        // ShowState skips its work while nothing differs from the shown values, so the two must
        // agree from the beginning.
        choice->setChecked(divisor == 1);
        choice->setData(divisor);
        speeds_->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, divisor] { SetSlowMotion(divisor); });
    }
    speed->addSeparator();
    speed->addAction(AddAction(QApplication::translate("shell", "Slower"),
                               {QKeySequence(Qt::Key_Minus)}, &LectureTools::Slower));
    // On many keyboards plus is Shift with the equals key, so the equals key is accepted too and
    // Shift is not needed.
    speed->addAction(AddAction(QApplication::translate("shell", "Faster"),
                               {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)},
                               &LectureTools::Faster));
    menu_->addAction(AddAction(QApplication::translate("shell", "Reset everything"),
                               {QKeySequence(Qt::CTRL | Qt::Key_R)}, &LectureTools::Reset));
    menu_->addSeparator();
    menu_->addAction(AddAction(QApplication::translate("shell", "Copy picture"),
                               {QKeySequence(Qt::CTRL | Qt::Key_C)}, &LectureTools::CopyPicture));
    menu_->addAction(AddAction(QApplication::translate("shell", "Copy window"),
                               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
                               &LectureTools::CopyWindow));
    menu_->addAction(AddAction(QApplication::translate("shell", "Save picture..."),
                               {QKeySequence(Qt::CTRL | Qt::Key_S)}, &LectureTools::SavePicture));
    menu_->addAction(AddAction(QApplication::translate("shell", "Save window..."),
                               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                               &LectureTools::SaveWindow));
    QAction* exportData =
        AddAction(QApplication::translate("shell", "Export data..."),
                  {QKeySequence(Qt::CTRL | Qt::Key_E)}, &LectureTools::ExportData);
    // A program that gives no CSV function still shows the entry, greyed out. ExportData and
    // ExportTo test for the function again because they can be called without the menu.
    exportData->setEnabled(bool(setup_.ExportCsv));
    menu_->addAction(exportData);
    menu_->addSeparator();
    menu_->addAction(AddAction(QApplication::translate("shell", "Open set-up..."),
                               {QKeySequence(Qt::CTRL | Qt::Key_O)}, &LectureTools::OpenSetup));
    menu_->addAction(AddAction(QApplication::translate("shell", "Save set-up..."),
                               {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S)},
                               &LectureTools::SaveSetup));
    menu_->addSeparator();
    BuildViewMenu();
    step_->setEnabled(false);  // as ShowState keeps it: a step only while paused
}

// Uses members that BuildMenu has set up, so it must run after the menu exists. The checked size
// comes from the window, which may already have a size other than the designed one.
void LectureTools::BuildViewMenu() {
    QMenu* lettering = menu_->addMenu(QApplication::translate("shell", "Lettering size"));
    letterings_ = new QActionGroup(this);
    for (const int percent : kLetteringSizes) {
        QAction* choice =
            lettering->addAction(QApplication::translate("shell", "%1 %").arg(percent));
        choice->setCheckable(true);
        choice->setChecked(percent == window_->LetteringPercent());
        choice->setData(percent);
        letterings_->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, percent] { SetLettering(percent); });
    }
    lettering->addSeparator();
    lettering->addAction(
        AddAction(QApplication::translate("shell", "Larger lettering"),
                  {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                  &LectureTools::LargerLettering));
    lettering->addAction(AddAction(QApplication::translate("shell", "Smaller lettering"),
                                   {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                                   &LectureTools::SmallerLettering));
    lettering->addAction(AddAction(QApplication::translate("shell", "Designed lettering"),
                                   {QKeySequence(Qt::CTRL | Qt::Key_0)},
                                   &LectureTools::DesignedLettering));
    fullScreen_ = AddAction(QApplication::translate("shell", "Full screen"),
                            {QKeySequence(Qt::Key_F11)}, &LectureTools::ToggleFullScreen);
    // Being checkable, the action flips its own check when triggered, but full screen can also be
    // left by other means, so ShowMenu sets the check from the window before the menu opens.
    fullScreen_->setCheckable(true);
    menu_->addAction(fullScreen_);
}

// The percentage is read back after it is set, so what is saved and announced is the size the
// window really took, even if that differs from the one asked for.
void LectureTools::SetLettering(int percent) {
    window_->SetLetteringPercent(percent);
    SaveLetteringPercent(window_->LetteringPercent());
    announcer_->Announce(
        QApplication::translate("shell", "Lettering %1 %").arg(window_->LetteringPercent()));
}

// At the end of the range the next size equals the present one, and then nothing is set, saved or
// announced.
void LectureTools::LargerLettering() {
    const int now = window_->LetteringPercent();
    if (LargerLetteringSize(now) != now) SetLettering(LargerLetteringSize(now));
}

void LectureTools::SmallerLettering() {
    const int now = window_->LetteringPercent();
    if (SmallerLetteringSize(now) != now) SetLettering(SmallerLetteringSize(now));
}

// The first entry of the size list serves as the designed size, so that entry must stay first.
void LectureTools::DesignedLettering() {
    SetLettering(kLetteringSizes[0]);
}

void LectureTools::ToggleFullScreen() {
    window_->ToggleFullScreen();
}

// Sizes are worked out from the fixed design values 16, 1, 2 and 8 and the present scale, not from
// the mark's last size, so repeated calls do not add up. It leaves the mark's place alone; a
// caller that shows the mark follows with PlaceMark.
void LectureTools::ScaleMark() {
    const double scale = window_->DesignScale();
    QFont font = mark_->font();
    font.setPixelSize(Scaled(16, scale));
    font.setBold(true);
    mark_->setFont(font);
    mark_->setStyleSheet(QStringLiteral("QLabel { color: white; background: rgb(40, 40, 40); "
                                        "border: %1px solid white; padding: %2px %3px; }")
                             .arg(Scaled(1, scale))
                             .arg(Scaled(2, scale))
                             .arg(Scaled(8, scale)));
}

// Starts from the application's font and not the menu's own, which was already scaled the last
// time. Submenus get the font one level down, which is as deep as the menus built here go. The
// mark is restyled before it is placed, because its place depends on its new size.
void LectureTools::DesignScaled() {
    const double scale = window_->DesignScale();
    const QFont font = ScaledFont(QApplication::font(), scale);
    menu_->setFont(font);
    for (QAction* action : menu_->actions())
        if (action->menu()) action->menu()->setFont(font);
    // Checking an action from code does not emit triggered, so this does not call SetLettering
    // again.
    for (QAction* choice : letterings_->actions())
        choice->setChecked(choice->data().toInt() == window_->LetteringPercent());
    ScaleMark();
    time_->DesignScaled();
    PlaceMark();
}

// Flattens the menu by one level: a submenu is replaced by its entries and its own title is left
// out, as are the separators. The Speed submenu, for example, gives six actions: four speeds,
// Slower and Faster.
QList<QAction*> LectureTools::Actions() const {
    QList<QAction*> all;
    for (QAction* action : menu_->actions()) {
        const QList<QAction*> items = action->menu() ? action->menu()->actions() : QList{action};
        for (QAction* item : items)
            if (!item->isSeparator()) all += item;
    }
    return all;
}

// The time tools' lines go in nine places before the end. With the 11 lines here the first lands
// at index 11 - 9 = 2, just after the N line; the list is then 12 long and the next lands at 3, so
// they keep their order. Adding or removing a line after the N line means changing the 9.
QStringList LectureTools::KeyLines() {
    QStringList lines = {
        QApplication::translate("shell", "P or Pause: pause or resume the simulation"),
        QApplication::translate("shell", "N: one tick forward while paused"),
        QApplication::translate("shell",
                                "Minus, Plus: slower, faster (real time, 1/2, 1/4, 1/10 speed)"),
        QApplication::translate("shell", "Ctrl+R: reset everything to the start"),
        QApplication::translate("shell",
                                "Ctrl+C, Ctrl+Shift+C: copy the picture, the whole window"),
        QApplication::translate("shell",
                                "Ctrl+S, Ctrl+Shift+S: save the picture, the whole window as PNG"),
        QApplication::translate("shell", "Ctrl+E: export the data as CSV"),
        QApplication::translate(
            "shell",
            "Ctrl+O, Ctrl+Alt+S: open a set-up, save this one (every control, seed, speed)"),
        QApplication::translate(
            "shell",
            "Ctrl+Plus, Ctrl+Minus, Ctrl+0: larger, smaller, designed lettering (100, 125, 150, "
            "200 %)"),
        QApplication::translate("shell", "F11: full screen (F11 or Escape leaves it)"),
        QApplication::translate("shell", "Menu key or right click: all of these in a menu"),
    };
    // The tools of time after the single step.
    for (const QString& line : TimeTools::KeyLines()) lines.insert(lines.size() - 9, line);
    return lines;
}

// Each tool changes the loop or the simulation under the model lock, as a
// control does: between two ticks when the loop has a thread of its own.

void LectureTools::TogglePause() {
    {
        // The inner block gives the lock back before ShowState works on the widgets, so the ticks
        // wait only for the change itself.
        auto lock = window_->LockModel();
        window_->TogglePause();
    }
    ShowState();
}

void LectureTools::Step() {
    time_->StepForward();
}

void LectureTools::SetSlowMotion(int divisor) {
    {
        auto lock = window_->LockModel();
        loop_.SetSlowMotion(divisor);
    }
    ShowState();
}

// Asks the loop each time; shownSlowMotion_ is only what the menu and mark last showed and may lag
// behind.
int LectureTools::SlowMotion() const {
    return loop_.SlowMotion();
}

// Relies on kSlowMotions rising: the first divisor above the present one is the next slower speed,
// so 2 gives 4. At 10 none is larger and nothing happens.
void LectureTools::Slower() {
    for (int divisor : kSlowMotions)
        if (divisor > SlowMotion()) return SetSlowMotion(divisor);
}

// The last smaller divisor in the rising list wins: at 10 the loop passes 1 and 2 and ends with 4.
// At real time none is smaller and 1 is set again, which changes nothing shown.
void LectureTools::Faster() {
    int faster = 1;
    for (int divisor : kSlowMotions)
        if (divisor < SlowMotion()) faster = divisor;
    SetSlowMotion(faster);
}

// The three calls share one lock, so no tick can fall between them. The speed is not set here;
// ShowState shows whatever the loop has afterwards.
void LectureTools::Reset() {
    {
        auto lock = window_->LockModel();
        loop_.DropStepRequests();
        window_->SetShellPaused(false);
        window_->ResetToStart();
    }
    ShowState();
}

// Joins up to three parts and drops the empty ones, so no stray comma appears. With nothing from
// the time tools, a pause at divisor 4 reads "Paused, 1/4 speed", running at 4 reads "1/4 speed",
// and running at 1 gives an empty text, which hides the mark.
QString LectureTools::MarkText() const {
    const bool paused = window_->IsPaused();
    const int divisor = SlowMotion();
    QString text;
    if (paused && divisor > 1)
        text = QApplication::translate("shell", "Paused, %1").arg(SpeedCaption(divisor));
    else if (paused)
        text = QApplication::translate("shell", "Paused");
    else if (divisor > 1)
        text = SpeedCaption(divisor);
    QStringList parts;
    for (const QString& part : {time_->MarkPart(), text, time_->PastPart()})
        if (!part.isEmpty()) parts += part;
    static const QString comma = QApplication::translate("shell", ", ");
    return parts.join(comma);
}

// Two tests keep this cheap. The first compares numbers and builds no text; the second compares
// the finished text and stops when the numbers moved but the wording did not.
void LectureTools::ShowState() {
    time_->ShowState();
    const bool paused = window_->IsPaused();
    const int divisor = SlowMotion();
    // Called every frame: the texts are made only when what they say changed.
    const auto key = time_->MarkKey();
    // The key is empty until the first call, so that call goes past this test whatever the state
    // is.
    if (markKey_ && *markKey_ == key && paused == shownPaused_ && divisor == shownSlowMotion_)
        return;
    // Stored before the second test, so that a new key with the same wording is turned away by the
    // first test next time.
    markKey_ = key;
    const QString text = MarkText();
    const QString stateName = time_->StateName();
    if (text == shownText_ && paused == shownPaused_ && divisor == shownSlowMotion_) return;
    // The screen reader hears a change of state, not every tenth of a second
    // of a replay's clock.
    const bool announce =
        paused != shownPaused_ || divisor != shownSlowMotion_ || stateName != shownStateName_;
    shownPaused_ = paused;
    shownSlowMotion_ = divisor;
    shownText_ = text;
    shownStateName_ = stateName;
    pause_->setText(paused ? QApplication::translate("shell", "Resume")
                           : QApplication::translate("shell", "Pause"));
    step_->setEnabled(paused);
    // Needed when the speed was changed by a key or by opening a set-up and not by clicking the
    // entry. Checking from code does not emit triggered, so SetSlowMotion is not called back.
    for (QAction* choice : speeds_->actions())
        choice->setChecked(choice->data().toInt() == divisor);
    mark_->setText(text);
    mark_->setAccessibleName(text);
    // The text is set before PlaceMark, which sizes the mark to it; a longer text in a right-hand
    // corner would otherwise run past the edge.
    mark_->setVisible(!text.isEmpty());
    PlaceMark();
    if (announce)
        announcer_->Announce(
            text.isEmpty() ? QApplication::translate("shell", "Running at real time") : text);
}

// Computes the corner position from the mark's present size. In a picture 400 wide the area ends
// at 399 - 6 = 393, and a mark 80 wide goes to 393 + 1 - 80 = 314, so it covers 314 to 393. The 1
// is there because the right and bottom of a QRect are the last pixel inside it, not the edge
// beyond.
void LectureTools::PlaceMark() {
    mark_->adjustSize();
    const QRect area =
        setup_.Picture->rect().adjusted(kMarkMargin, kMarkMargin, -kMarkMargin, -kMarkMargin);
    const QSize size = mark_->size();
    const Qt::Corner corner = setup_.MarkCorner;
    const bool left = corner == Qt::TopLeftCorner || corner == Qt::BottomLeftCorner;
    const bool top = corner == Qt::TopLeftCorner || corner == Qt::TopRightCorner;
    // In a bottom corner the mark sits above the history bar while it shows.
    const QWidget* bar = time_ ? time_->HistoryBar() : nullptr;
    // With a visible bar 20 high the mark in a bottom corner moves up by 20 + 6 = 26; in a top
    // corner it stays.
    const int above = !top && bar && bar->isVisible() ? bar->height() + kMarkMargin : 0;
    mark_->move(left ? area.left() : area.right() + 1 - size.width(),
                top ? area.top() : area.bottom() + 1 - size.height() - above);
    mark_->raise();
}

// Only looks on: the event is passed to the base class, which does not consume it, so the picture
// still handles its own resize.
bool LectureTools::eventFilter(QObject* watched, QEvent* event) {
    if (watched == setup_.Picture && event->type() == QEvent::Resize && mark_) PlaceMark();
    return QObject::eventFilter(watched, event);
}

// Refreshes the entries first so that the menu opens with the right texts and checks. The popup
// call returns at once, while the menu is still open.
void LectureTools::ShowMenu(const QPoint& globalPos) {
    ShowState();
    fullScreen_->setChecked(window_->window()->isFullScreen());
    menu_->popup(globalPos);
}

qreal LectureTools::ScreenRatio() const {
    return window_->devicePixelRatioF();
}

// Renders the widget and its children into an image with the given density. The size is rounded up
// so that a part pixel at the edge is kept: 641 wide at a ratio of 1.25 is 801.25, which becomes
// 802. The ratio is set on the image before drawing, so the widget paints in its own units and
// fills it.
QImage LectureTools::Grab(QWidget* widget, qreal ratio) const {
    const QSize size(qCeil(widget->width() * ratio), qCeil(widget->height() * ratio));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // The tools' own marks over the picture are not part of it.
    const bool markShown = mark_ && mark_->isVisible();
    QWidget* bar = time_ ? time_->HistoryBar() : nullptr;
    const bool barShown = bar && bar->isVisible();
    if (markShown) mark_->hide();
    if (barShown) bar->hide();
    // Rendered twice, the first one thrown away: Qt 6.4's Fusion style draws
    // a slider's tick marks in its groove's highlight while it makes that
    // groove's cached picture anew (the first paint in a new state, such as
    // an inactive window's), so only a second render is what every repaint shows.
    for (int pass = 0; pass < 2; ++pass) {
        // Filled again in each pass, so that half-transparent edges of the second render blend
        // with the plain ground and not with the first render.
        image.fill(widget->palette().window().color());
        widget->render(&image, QPoint(), QRegion(),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    // Shown again only if it was showing before; otherwise a grab at real time would bring up an
    // empty mark.
    if (markShown) mark_->show();
    if (barShown) bar->show();
    return image;
}

QImage LectureTools::GrabPicture(qreal ratio) const {
    return Grab(setup_.Picture, ratio);
}

QImage LectureTools::GrabWindow(qreal ratio) const {
    return Grab(window_, ratio);
}

void LectureTools::CopyPicture() {
    QGuiApplication::clipboard()->setImage(GrabPicture(ScreenRatio()));
    announcer_->Announce(QApplication::translate("shell", "Picture copied"));
}

void LectureTools::CopyWindow() {
    QGuiApplication::clipboard()->setImage(GrabWindow(ScreenRatio()));
    announcer_->Announce(QApplication::translate("shell", "Window copied"));
}

// Returns an empty path when the user cancels, and then the remembered folder stays as it was. The
// suffix is joined on as it is and so brings its own space: "Demo" with " picture.png" suggests
// "Demo picture.png".
QString LectureTools::AskFileName(const QString& title, const QString& suffix,
                                  const QString& filter) {
    const QString name = setup_.FileName.isEmpty() ? window_->windowTitle() : setup_.FileName;
    const QString path = QFileDialog::getSaveFileName(
        window_, title, QDir(LastSaveFolder()).filePath(name + suffix), filter);
    if (!path.isEmpty()) LastSaveFolder() = QFileInfo(path).absolutePath();
    return path;
}

void LectureTools::SavePicture() {
    // Grabbed before the dialog opens, so the file holds the moment the user asked for, even if
    // the simulation runs on while a name is typed.
    const QImage image = GrabPicture(ScreenRatio());
    const QString path =
        AskFileName(QApplication::translate("shell", "Save the picture"), " picture.png",
                    QApplication::translate("shell", "PNG images (*.png)"));
    if (!path.isEmpty()) SaveImageTo(path, image);
}

void LectureTools::SaveWindow() {
    const QImage image = GrabWindow(ScreenRatio());
    const QString path =
        AskFileName(QApplication::translate("shell", "Save the window"), " window.png",
                    QApplication::translate("shell", "PNG images (*.png)"));
    if (!path.isEmpty()) SaveImageTo(path, image);
}

// Unlike the pictures, the data are collected after the name is chosen, inside ExportTo.
void LectureTools::ExportData() {
    if (!setup_.ExportCsv) return;
    const QString path =
        AskFileName(QApplication::translate("shell", "Export the data"), " data.csv",
                    QApplication::translate("shell", "CSV files (*.csv)"));
    if (!path.isEmpty()) ExportTo(path);
}

// The PNG is made in memory first, so a failed conversion never touches the file on disk. An empty
// reason means success, here and in the other saves.
bool LectureTools::SaveImageTo(const QString& path, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString reason;
    if (!image.save(&buffer, "PNG"))
        reason = QApplication::translate("shell", "the picture could not be made into a PNG");
    else
        reason = WriteFileAtomically(path, bytes);
    if (!reason.isEmpty()) ShowSaveFailure(window_, path, reason);
    return reason.isEmpty();
}

// The lock covers the making of the text and not the write, so a slow disk does not hold up the
// ticks.
bool LectureTools::ExportTo(const QString& path) {
    if (!setup_.ExportCsv) return false;
    // The data as they are now, taken between two ticks.
    const std::string text = [this] {
        auto lock = window_->LockModel();
        return setup_.ExportCsv();
    }();
    const QString reason =
        WriteFileAtomically(path, QByteArray(text.data(), qsizetype(text.size())));
    if (!reason.isEmpty()) ShowSaveFailure(window_, path, reason);
    return reason.isEmpty();
}

// Also moves the remembered folder, so the next save starts where the last file was opened.
void LectureTools::OpenSetup() {
    const QString path = QFileDialog::getOpenFileName(
        window_, QApplication::translate("shell", "Open a set-up or a recording"), LastSaveFolder(),
        OpenFilter());
    if (path.isEmpty()) return;
    LastSaveFolder() = QFileInfo(path).absolutePath();
    OpenSetupFrom(path);
}

void LectureTools::SaveSetup() {
    // The snapshot is taken under the lock and before the dialog, so the saved set-up is the one
    // in force when the command was given.
    const QByteArray bytes = [this] {
        auto lock = window_->LockModel();
        return SetupBytes(*window_);
    }();
    const QString path =
        AskFileName(QApplication::translate("shell", "Save the set-up"), ".corvale", SetupFilter());
    if (path.isEmpty()) return;
    const QString reason = WriteFileAtomically(path, bytes);
    if (!reason.isEmpty()) ShowSaveFailure(window_, path, reason);
}

void LectureTools::ShowOpenFailure(const QString& path, const QString& problem) {
    // Both values go into one arg call, which fills the places in a single pass; a file name that
    // itself contains "%2" is therefore left as it is. The box lives on the heap because open
    // returns at once, and it deletes itself when closed.
    auto* box = new QMessageBox(
        QMessageBox::Warning, QApplication::translate("shell", "Set-up not opened"),
        QApplication::translate("shell", "\"%1\" is not a set-up %2 can open. Nothing was changed.")
            .arg(QFileInfo(path).fileName(), window_->ProgramName()),
        QMessageBox::Ok, window_);
    // The file's name and the value it quotes are shown as they are, never
    // read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(problem);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName("SetupFailure");
    box->open();
}

// Works in two stages: the file is read completely, and nothing is applied until that has
// succeeded. A recording then goes through StartReplay before its set-up is applied, while a plain
// set-up is applied directly.
bool LectureTools::OpenSetupFrom(const QString& path) {
    const SetupOpening opening = [&] {
        auto lock = window_->LockModel();
        return ReadSetupFile(*window_, path);
    }();
    if (!opening.Read) {
        ShowOpenFailure(path, opening.Problem);
        return false;
    }
    if (opening.Replay) {
        // The replay takes over the deliveries from the fresh start on; a
        // recorded input the program does not have leaves everything as it was.
        auto lock = window_->LockModel();
        SetupError fault;
        TimelineControl* timeline = window_->Timeline();
        if (!timeline) {
            ShowOpenFailure(path, QApplication::translate("shell", "%1 cannot replay recordings.")
                                      .arg(window_->ProgramName()));
            return false;
        }
        // Must come before ApplySetup: this call can refuse, and returning here leaves the present
        // set-up unapplied to.
        if (!timeline->StartReplay(*opening.Replay, opening.Moves, fault)) {
            ShowOpenFailure(path, SetupProblemText(fault, window_->ProgramName()));
            return false;
        }
        window_->ApplySetup(*opening.Read, opening.Positions);
        ShowState();
        announcer_->Announce(
            QApplication::translate("shell", "Replaying %1").arg(QFileInfo(path).fileName()));
        return true;
    }
    window_->ApplySetup(*opening.Read, opening.Positions);
    ShowState();
    announcer_->Announce(
        QApplication::translate("shell", "Set-up %1 opened").arg(QFileInfo(path).fileName()));
    return true;
}

// The time tools are told first, so that ShowState already sees the replay as over. A match is
// only announced; a difference opens a box that stays until it is dismissed.
void LectureTools::ReplayEnded(bool matched) {
    time_->ReplayEnded(matched);
    ShowState();
    if (matched) {
        announcer_->Announce(
            QApplication::translate("shell", "Replay finished: the model ended as recorded"));
        return;
    }
    auto* box = new QMessageBox(
        QMessageBox::Warning, QApplication::translate("shell", "Replay differs"),
        QApplication::translate(
            "shell",
            "The replay did not end in the state the recording ended in. The file was changed "
            "after it was saved, or another version of %1 made it.")
            .arg(window_->ProgramName()),
        QMessageBox::Ok, window_);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName("ReplayDiffers");
    box->open();
}

// The same snapshot and write as SaveSetup, but to a given path and with the outcome returned, for
// callers that have no need of the dialog.
bool LectureTools::SaveSetupTo(const QString& path) {
    const QByteArray bytes = [this] {
        auto lock = window_->LockModel();
        return SetupBytes(*window_);
    }();
    const QString reason = WriteFileAtomically(path, bytes);
    if (!reason.isEmpty()) ShowSaveFailure(window_, path, reason);
    return reason.isEmpty();
}

}  // namespace shell
