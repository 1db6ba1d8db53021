/*
 * Drives windows and their paced loops on a fake clock, and inspects what the windows show, say
 * and save. A FakeLoopScope lends DemoWindow a clock and an event pump; the pump's queued arrivals
 * move that clock, and the idle-call helpers step a loop against it. The layout, control and text
 * checks walk a window's widget or accessibility tree, the layout and text ones returning one line
 * per finding, so an empty list means nothing was found. PseudoTranslationScope has to be alive
 * when texts are made, since untranslated ones are recognised by its missing marks. The export
 * checks work in temporary folders and look at the files left there.
 */
#include "TestSupport.h"

#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFocusFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QRegularExpression>
#include <QShortcut>
#include <QSizeGrip>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <set>

#include "Accessibility.h"
#include "DesignScale.h"
#include "LectureTools.h"
#include "Widgets.h"

namespace testsupport {

// The services point at this scope's own clock and pump, and DemoWindow is handed the address of a
// member, so the scope has to outlive its use by windows.
FakeLoopScope::FakeLoopScope(bool installIdle) {
    services_.clock = &clock;
    services_.pump = &pump;
    services_.InstallIdle = installIdle;
    shell::DemoWindow::UseServices(&services_);
}

FakeLoopScope::~FakeLoopScope() {
    shell::DemoWindow::UseServices(nullptr);
}

// Dispatches arrivals until none is due. The clock is read again on each round, so an arrival
// queued by a dispatch for the present moment, or made due by a dispatch that moves the clock,
// still runs in this call. OnProcess comes last, after the queue has been served.
void FakePump::ProcessPendingEvents() {
    ++processed;
    while (DispatchFirstBy(clock_.now)) {
    }
    if (OnProcess) OnProcess();
}

// Sleeps in fake time and wakes for one arrival at most. From 100 with 50 counts, an arrival at
// 120 is dispatched with the clock at 120; with nothing due by 150 the clock jumps to 150. A count
// of zero or less is still tallied in `waits` but neither moves the clock nor dispatches.
void FakePump::WaitForEvents(shell::Ticks counts) {
    ++waits;
    if (counts <= 0) return;
    const shell::Ticks end = clock_.now + counts;
    if (!DispatchFirstBy(end)) clock_.now = end;
}

// Keeps the queue sorted by time, which DispatchFirstBy relies on when it looks at the front
// alone. The upper bound puts a new arrival behind those of the same time, so equal times are
// dispatched in the order they were given.
void FakePump::Arrive(shell::Ticks when, std::function<void()> dispatch) {
    const auto later =
        std::upper_bound(arrivals_.begin(), arrivals_.end(), when,
                         [](shell::Ticks t, const Arrival& a) { return t < a.when; });
    arrivals_.insert(later, {when, std::move(dispatch)});
}

bool FakePump::DispatchFirstBy(shell::Ticks by) {
    if (arrivals_.empty() || arrivals_.front().when > by) return false;
    // Copied out and erased before it is run: the dispatch may call Arrive, which changes the
    // queue under any reference into it.
    const Arrival first = arrivals_.front();
    arrivals_.erase(arrivals_.begin());
    // An overdue arrival runs at the present time; the clock is not set back to when it was due.
    clock_.now = std::max(clock_.now, first.when);
    first.dispatch();
    return true;
}

bool RunEventsUntil(const std::function<bool()>& done, int giveUpMs) {
    // A condition that already holds returns without running a single event.
    if (done()) return true;
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer ask;
    ask.setTimerType(Qt::PreciseTimer);
    ask.setInterval(1);
    bool held = false;
    // The condition is asked from inside the event loop about every millisecond, and once more in
    // the timeout that gives up, so the result is its last answer and not merely whether time ran
    // out.
    QObject::connect(&ask, &QTimer::timeout, &loop, [&] {
        held = done();
        if (held || waited.elapsed() >= giveUpMs) loop.quit();
    });
    ask.start();
    loop.exec();
    return held;
}

void RunIdleCalls(shell::PacedLoop& loop, FakeClock& clock, int count) {
    // One count more than the period rounded up, so that each call comes after a whole period has
    // passed. At 1,000,000 counts a second and a rate of 60, the period of 16,666.67 becomes
    // 16,667 + 1 = 16,668.
    const auto period =
        static_cast<shell::Ticks>(std::ceil(double(loop.CounterFrequency) / loop.PacedRate())) + 1;
    for (int i = 0; i < count; ++i) {
        clock.now += period;
        bool done = true;
        loop.IdleHandler(done);
    }
}

QString SaveScreenshot(QWidget& window, const QString& name) {
    const QString dir = QStringLiteral(CORVALE_SHOT_DIR);
    QDir().mkpath(dir);
    const QString path = dir + "/" + name + ".png";
    window.grab().save(path);
    return path;
}

int CountPixels(const QImage& image, const QRect& rect, QRgb rgb) {
    int count = 0;
    // Clipped to the image because pixel() takes only coordinates inside it. A 10x10 rectangle at
    // (8, 8) on a 10x10 image leaves 2x2 pixels; one wholly outside leaves an empty rectangle and
    // a count of 0.
    const QRect r = rect.intersected(image.rect());
    // QRect's bottom() and right() are the last row and column inside it, hence `<=`.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF)) ++count;
    return count;
}

}  // namespace testsupport

namespace testsupport {

namespace {

std::string Describe(const QWidget& w) {
    return (QString(w.metaObject()->className()) + " " + w.objectName()).toStdString();
}

}  // namespace

// Two passes: first each visible widget against its own text and its parent's area, then visible
// siblings against each other. Visibility is asked relative to `window`, so the window itself need
// not be on screen.
std::vector<std::string> ControlsCutOff(const QWidget& window) {
    std::vector<std::string> found;
    auto where = [](const QWidget& w) {
        const QRect g = w.geometry();
        return Describe(w) + " at " + std::to_string(g.x()) + "," + std::to_string(g.y()) + " " +
               std::to_string(g.width()) + "x" + std::to_string(g.height());
    };
    const QList<QWidget*> all = window.findChildren<QWidget*>();
    for (const QWidget* w : all) {
        const QWidget* parent = w->parentWidget();
        if (!parent || w->isWindow() || !w->isVisibleTo(&window)) continue;
        if (qobject_cast<const QFocusFrame*>(w)) continue;  // drawn around the focus, by design
        // Checked before the scroll area test below, as scrolling the surroundings does not widen
        // a widget that is too narrow for its text.
        const int room = shell::TextRoom(w);
        if (room > w->width()) found.push_back(where(*w) + " text needs " + std::to_string(room));
        bool scrolled = false;
        // Inside a scroll area, a widget may lie outside its parent's visible part and be scrolled
        // to, so only its text is checked.
        for (const QWidget* p = parent; p && p != &window; p = p->parentWidget())
            if (qobject_cast<const QAbstractScrollArea*>(p)) scrolled = true;
        if (scrolled) continue;
        const QRect g = w->geometry();
        // A widget's geometry is in its parent's coordinates, so it is compared with the parent's
        // rect(), which starts at (0, 0), and not with the parent's geometry().
        if (parent->rect().contains(g)) continue;
        found.push_back(where(*w) + " in " + Describe(*parent) + " " +
                        std::to_string(parent->width()) + "x" + std::to_string(parent->height()));
    }
    // Overlaps between siblings that both show.
    auto overlays = [](const QWidget* w) {
        return qobject_cast<const QFocusFrame*>(w) || qobject_cast<const QSizeGrip*>(w) ||
               w->property(shell::kOwnScaleProperty).toBool() ||
               w->property(shell::kOverlayProperty).toBool() || w->size() == QSize(1, 1);
    };
    // findChildren leaves out the window itself, so it is added as the first parent. Scroll areas,
    // sliders and spin boxes arrange their own inner parts and are skipped as parents.
    for (const QWidget* parent :
         QList<const QWidget*>{&window} + QList<const QWidget*>(all.begin(), all.end())) {
        if (qobject_cast<const QAbstractScrollArea*>(parent) ||
            qobject_cast<const QAbstractSlider*>(parent) ||
            qobject_cast<const QAbstractSpinBox*>(parent))
            continue;
        std::vector<const QWidget*> shown;
        for (QObject* child : parent->children()) {
            auto* w = qobject_cast<const QWidget*>(child);
            if (w && !w->isWindow() && w->isVisibleTo(&window) && !overlays(w)) shown.push_back(w);
        }
        // Starting `j` after `i` reports each pair once. Widgets that merely touch do not
        // intersect: 10 wide at x = 0 and the next at x = 10 is no overlap.
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                if (shown[i]->geometry().intersects(shown[j]->geometry()))
                    found.push_back(where(*shown[i]) + " overlaps " + where(*shown[j]));
    }
    return found;
}

}  // namespace testsupport

namespace testsupport {

namespace {

// Walks the tree depth first, a node before its children, and goes below nodes of other roles too,
// so controls nested in plain containers are found. `node` must not be null; null children are
// passed over.
void CollectInteractive(QAccessibleInterface* node, std::vector<Interactive>& out) {
    static const QAccessible::Role kRoles[] = {QAccessible::PushButton,   QAccessible::RadioButton,
                                               QAccessible::CheckBox,     QAccessible::Slider,
                                               QAccessible::EditableText, QAccessible::List,
                                               QAccessible::ListItem,     QAccessible::SpinBox};
    if (std::find(std::begin(kRoles), std::end(kRoles), node->role()) != std::end(kRoles))
        out.push_back({node->text(QAccessible::Name), node->role()});
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i)) CollectInteractive(child, out);
}

}  // namespace

std::vector<Interactive> InteractiveControls(QWidget& window) {
    std::vector<Interactive> out;
    CollectInteractive(QAccessible::queryAccessibleInterface(&window), out);
    return out;
}

std::vector<QWidget*> ControlWidgets(QWidget& window) {
    std::vector<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // findChildren also reaches into dialogs the window owns; their widgets have another
        // window().
        if (w->window() != &window) continue;
        // A spin box's inner line edit is left out, because the spin box already counts as the
        // control.
        const bool valueBox =
            qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget());
        const bool focusablePicture =
            qobject_cast<shell::PaintBox*>(w) && (w->focusPolicy() & Qt::TabFocus);
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) ||
            qobject_cast<QAbstractSpinBox*>(w) || valueBox || focusablePicture)
            controls.push_back(w);
    }
    return controls;
}

QString KeysListOf(QWidget& window) {
    QString text;
    // Queued before the shortcut fires: a modal box holds up the emit below until it is closed, so
    // the reading and closing have to happen in the box's own event loop.
    QTimer::singleShot(0, [&text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
    // The window's own F1, not that of a dialog it owns.
    for (QShortcut* shortcut : window.findChildren<QShortcut*>()) {
        const QWidget* owner = qobject_cast<QWidget*>(shortcut->parent());
        if (shortcut->key() == QKeySequence(Qt::Key_F1) && owner && owner->window() == &window) {
            emit shortcut->activated();
            break;
        }
    }
    return text;
}

QString RefreshedDescription(QWidget* picture) {
    // Fires the timer's signal at once instead of waiting out its interval. It is invoked by name
    // because QTimer::timeout is a private signal that outside code cannot emit. Only direct
    // children are taken, so pictures nested in this one keep their own timing.
    for (QTimer* timer :
         picture->findChildren<QTimer*>(shell::kDescriptionTimerName, Qt::FindDirectChildrenOnly))
        QMetaObject::invokeMethod(timer, "timeout");
    return picture->accessibleDescription();
}

::testing::AssertionResult PacedIdleCalls(shell::PacedLoop& loop, FakeClock& clock, int count,
                                          const std::function<void(int)>& before) {
    // Checks that calls made right after a tick wait out one period. The caller's AutoAdvance is
    // put back before either return at the end.
    const shell::Ticks autoAdvance = clock.AutoAdvance;
    clock.AutoAdvance = 1;
    const double period = double(loop.CounterFrequency) / loop.PacedRate();
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    int measured = 0;
    for (int call = 0; call < count; ++call) {
        if (before) before(call);
        const shell::Ticks last = loop.LastTick;
        // Only calls that start within one count of the last tick are judged. `before` may have
        // moved the clock further, and such a late call has less than a period left to wait.
        const bool atOnce = clock.now <= last + 1;
        clock.now = std::max(clock.now, last + 1);
        bool done = true;
        loop.IdleHandler(done);
        const double took = double(loop.LastTick - last);
        measured += atOnce;
        // Accepts a wait from one period up to, but not including, 1% more: for a period of 10,000
        // counts, 10,000 to 10,099 pass and 10,100 fails. Testing `result` keeps the first failure
        // while the remaining calls still run.
        if (atOnce && result && (took < period || took >= period + period / 100))
            result = ::testing::AssertionFailure()
                     << "call " << call << " waited " << took << " counts, not " << period;
    }
    clock.AutoAdvance = autoAdvance;
    // Without this, a run in which no call was judged would count as a success.
    if (measured == 0) return ::testing::AssertionFailure() << "no call came at once";
    return result;
}

ReadOnlyFolder::ReadOnlyFolder(const QString& folder) : folder_(folder) {
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    // Root writes into any folder: act as an ordinary user meanwhile.
    if (geteuid() == 0 && seteuid(65534) == 0) droppedRoot_ = true;
}

ReadOnlyFolder::~ReadOnlyFolder() {
    // Root comes back before the permissions do, since an ordinary user may not change a folder
    // that root owns. If it cannot be regained the process ends, or later tests would run as the
    // wrong user.
    if (droppedRoot_ && seteuid(0) != 0) std::abort();
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Applies the window's present setup again with only the seed replaced, so the other settings stay
// as they are.
void StartFrom(shell::DemoWindow& window, std::uint32_t seed) {
    shell::Setup setup = window.CurrentSetup();
    setup.Seed = seed;
    shell::ControlFault fault;
    window.ApplySetup(setup, window.Controls().PositionsFor(setup, fault));
    window.TakeInputsNow();
}

// Returns the exported bytes, or an empty string when the window has no tools, the export fails,
// the file cannot be read or the folder holds anything besides it. The temporary folder goes when
// the function returns.
std::string ExportedText(shell::DemoWindow& window) {
    QTemporaryDir folder;
    const QString path = folder.filePath("data.csv");
    if (!window.Tools() || !window.Tools()->ExportTo(path)) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    // Nothing else is left in the folder (no temporary file).
    if (QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size() != 1)
        return {};
    return bytes.toStdString();
}

::testing::AssertionResult FailedExportKeepsTheOldFile(shell::DemoWindow& window) {
    // The export is tried over an existing file in a folder that takes no new files. It has to
    // report failure, show a box naming the file, leave the old bytes alone and add nothing to the
    // folder.
    QTemporaryDir folder;
    const QString path = folder.filePath("data.csv");
    const QByteArray old = "an older export, kept\n";
    {
        // Closed at the end of this block, so the old bytes are on disk before the export is
        // tried.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(old) != old.size())
            return ::testing::AssertionFailure() << "could not write the old file";
    }
    bool saved = true;
    {
        // Lasts for the export alone: the folder is writable again before it is inspected and
        // removed.
        ReadOnlyFolder readOnly(folder.path());
        saved = window.Tools()->ExportTo(path);
    }
    QMessageBox* box = window.findChild<QMessageBox*>("SaveFailure");
    // Noted before the box is closed below, after which it would no longer be visible.
    const bool boxShown = box && box->isVisible() && box->text().contains("data.csv");
    if (box) box->close();
    QApplication::processEvents();
    QFile file(path);
    // A file that cannot be opened reads as empty, which differs from `old` and so is reported as
    // changed.
    const QByteArray now = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const QStringList left =
        QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (saved) return ::testing::AssertionFailure() << "the export reported success";
    if (!boxShown) return ::testing::AssertionFailure() << "no message box named the file";
    if (now != old) return ::testing::AssertionFailure() << "the old file changed";
    if (left != QStringList{"data.csv"})
        return ::testing::AssertionFailure()
               << "left in the folder: " << left.join(", ").toStdString();
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport

namespace testsupport {

namespace {

// Marks put around each translated text, so "Start" comes back between these two brackets.
// CheckText takes a text without them for one that never went through translation.
const QString kOpen = QStringLiteral("\u27e6"), kClose = QStringLiteral("\u27e7");

class PseudoTranslator : public QTranslator {
  public:
    // No catalogue is loaded here, so the base class would call this translator empty.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int) const override {
        // Qt's own classes ask for their texts too; ours have contexts of our own.
        if (context && context[0] != 'Q')
            asked.insert({context, source ? source : "", disambiguation ? disambiguation : ""});
        return kOpen + QString::fromUtf8(source) + kClose;
    }
    // Mutable because translate() is const. Being a set, it holds a text asked for many times
    // once.
    mutable std::set<PseudoTranslationScope::Asked> asked;
};

void CheckText(const QObject& owner, const QString& text, std::vector<std::string>& found) {
    if (text.isEmpty() || NeedsNoTranslation(text)) return;
    // The marks may stand anywhere, so a text put together from a translated piece and, say, a
    // number passes.
    if (text.contains(kOpen) && text.contains(kClose)) return;
    found.push_back(QString("%1 %2: %3")
                        .arg(owner.metaObject()->className(), owner.objectName(), text)
                        .toStdString());
}

}  // namespace

// Qt asks the translator installed last first, so this one answers ahead of those already there.
// Texts made before the scope began keep their old wording and carry no marks.
PseudoTranslationScope::PseudoTranslationScope() : translator_(new PseudoTranslator) {
    QCoreApplication::installTranslator(translator_.get());
}

PseudoTranslationScope::~PseudoTranslationScope() {
    QCoreApplication::removeTranslator(translator_.get());
}

std::vector<PseudoTranslationScope::Asked> PseudoTranslationScope::AskedTexts() const {
    const auto& asked = static_cast<const PseudoTranslator&>(*translator_).asked;
    return {asked.begin(), asked.end()};
}

// Asks the language's catalogue directly, without installing it, so the answers cannot come from a
// translator already in place. A catalogue that fails to load gives a single entry saying so.
std::vector<std::string> MissingTranslations(
    const std::vector<PseudoTranslationScope::Asked>& asked, const QString& language) {
    QTranslator catalogue;
    if (!catalogue.load(QStringLiteral(":/i18n/corvale_%1.qm").arg(language)))
        return {language.toStdString() + ": no catalogue"};
    std::vector<std::string> missing;
    for (const PseudoTranslationScope::Asked& text : asked) {
        // translate() returns an empty string for a text the catalogue lacks. An empty
        // disambiguation is passed as null, the form in which a text without one is asked for.
        const QString translated = catalogue.translate(
            text.Context.c_str(), text.Source.c_str(),
            text.Disambiguation.empty() ? nullptr : text.Disambiguation.c_str());
        if (translated.isEmpty())
            missing.push_back(language.toStdString() + " " + text.Context + ": " + text.Source);
    }
    return missing;
}

// Takes the listed names out wherever they occur and accepts what is left if it is only digits,
// spaces and punctuation, or nothing. "Menu 2" leaves " 2" and needs no translation; "2.5 ms"
// keeps its letters and does.
bool NeedsNoTranslation(const QString& text) {
    static const QRegularExpression kNoWords(
        QStringLiteral("^[\\s\\d.,:;+\\-−*/=%()<>\\[\\]_&!?'\"…]*$"));
    static const QStringList kNames = {"Corvale", "Ardenwick", "Morrowfen", "Fenwold", "Galdony",
                                       "Kelvane", "Zolkin",    "Dravik",    "Menu"};
    QString rest = text;
    for (const QString& name : kNames) rest.remove(name);
    return kNoWords.match(rest).hasMatch();
}

std::vector<std::string> UntranslatedTexts(const QWidget& widget) {
    std::vector<std::string> found;
    // findChildren does not return the widget itself, so it goes in first.
    QList<const QWidget*> all{&widget};
    for (const QWidget* w : widget.findChildren<QWidget*>()) all.push_back(w);
    for (const QWidget* w : all) {
        // Value boxes show numbers the program writes; what a user types is theirs.
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)) {
            CheckText(*w, w->accessibleName(), found);
            continue;
        }
        if (w->isWindow()) CheckText(*w, w->windowTitle(), found);
        if (auto* label = qobject_cast<const QLabel*>(w)) CheckText(*w, label->text(), found);
        if (auto* button = qobject_cast<const QAbstractButton*>(w))
            CheckText(*w, button->text(), found);
        if (auto* group = qobject_cast<const QGroupBox*>(w)) CheckText(*w, group->title(), found);
        CheckText(*w, w->toolTip(), found);
        CheckText(*w, w->accessibleName(), found);
        CheckText(*w, w->accessibleDescription(), found);
    }
    return found;
}

// Goes down into submenus. A submenu's title is also the text of the action that opens it, so an
// untranslated one can be listed twice, once for the action and once for the menu.
std::vector<std::string> UntranslatedTexts(const QMenu& menu) {
    std::vector<std::string> found;
    CheckText(menu, menu.title(), found);
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        CheckText(*action, action->text(), found);
        if (action->menu())
            for (const std::string& text : UntranslatedTexts(*action->menu()))
                found.push_back(text);
    }
    return found;
}

}  // namespace testsupport
