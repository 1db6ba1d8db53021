#pragma once
// Test doubles for the paced loop and helpers for window tests.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QMenu>
#include <QString>
#include <QTranslator>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "DemoWindow.h"
#include "PacedLoop.h"

namespace testsupport {

// A counter that only moves when told to (or by `AutoAdvance` on every read).
class FakeClock final : public shell::Clock {
  public:
    shell::Ticks Frequency() const override { return 1'000'000; }
    shell::Ticks Now() override {
        ++reads;
        const shell::Ticks value = now;
        now += AutoAdvance + preemption_;
        preemption_ = 0;
        return value;
    }
    // Wakes `LateBy` counts after the deadline.
    void SleepUntil(shell::Ticks deadline) override {
        ++sleeps;
        if (deadline > now) now = deadline + LateBy;
        preemption_ = PreemptNextSpinBy;
        PreemptNextSpinBy = 0;
    }
    shell::Ticks now = 0;
    shell::Ticks LateBy = 0;
    // Once: the read after the next wakeup is followed by this many counts
    // (the thread preempted while it spins).
    shell::Ticks PreemptNextSpinBy = 0;
    shell::Ticks AutoAdvance = 0;
    int reads = 0;
    int sleeps = 0;

  private:
    shell::Ticks preemption_ = 0;
};

// Records event processing and lets a test run code "while events are processed".
class FakePump final : public shell::EventPump {
  public:
    explicit FakePump(FakeClock& clock) : clock_(clock) {}
    void ProcessPendingEvents() override;
    // Blocks to the counter's `now + counts`, or until the first event that
    // arrives by then, which it dispatches at its moment (as the event loop
    // does).
    void WaitForEvents(shell::Ticks counts) override;
    // An event (`dispatch`) that comes when the counter reads `when`: a block
    // in WaitForEvents wakes for it, ProcessPendingEvents dispatches it once
    // the counter has reached it, and a sleep of the counter does neither.
    void Arrive(shell::Ticks when, std::function<void()> dispatch);
    int processed = 0;
    int waits = 0;
    std::function<void()> OnProcess;

  private:
    struct Arrival {
        shell::Ticks when;
        std::function<void()> dispatch;
    };
    // Dispatches the earliest arrival due by `by`, if any; true when it did.
    bool DispatchFirstBy(shell::Ticks by);

    FakeClock& clock_;
    std::vector<Arrival> arrivals_;  // earliest first
};

// Installs a fake clock and pump for every demo window created in its scope.
class FakeLoopScope {
  public:
    explicit FakeLoopScope(bool installIdle = false);
    ~FakeLoopScope();
    FakeClock clock;
    FakePump pump{clock};

  private:
    shell::LoopServices services_;
};

// How long a test waits for what takes a fraction of a second on a quiet
// machine before it gives up: generous, so that only a fault comes near it
// however loaded the machine is.
constexpr int kGiveUpMs = 30'000;

// Runs the event loop until `done()` holds, asking again every millisecond;
// false when it still does not after `giveUpMs`.
bool RunEventsUntil(const std::function<bool()>& done, int giveUpMs = kGiveUpMs);

// Runs `count` idle calls, advancing the fake clock one period before each.
void RunIdleCalls(shell::PacedLoop& loop, FakeClock& clock, int count);

// Runs `count` idle calls that each come at once after the previous wait
// (the counter moves only as the wait reads it, one count a read), so the
// wait alone sets the pace; `before(call)` runs before each. Fails unless
// every wait lasted one paced period (StepsPerSecond / SlowMotion) within
// a hundredth of it. A call whose clock others moved on is not measured.
::testing::AssertionResult PacedIdleCalls(shell::PacedLoop& loop, FakeClock& clock, int count,
                                          const std::function<void(int)>& before = {});

// Saves a window's image as <build>/screenshots/<name>.png; returns the path.
QString SaveScreenshot(QWidget& window, const QString& name);

// Counts pixels of `image` inside `rect` that have exactly `rgb`.
int CountPixels(const QImage& image, const QRect& rect, QRgb rgb);

// Every visible control of `window` that is not wholly inside its parent (and
// so cut off or hidden), as "Class name at x,y wxh in parent Class name wxh";
// every caption narrower than its text in its font (shell::TextRoom), as
// "... text needs N"; and every two visible siblings that overlap, as
// "... overlaps ...". Children of scrolled views are left out of the first
// (they scroll into sight); widgets meant to lie over another (the tools'
// mark and bar, the focus frame, a widget with kOverlayProperty) out of the last.
std::vector<std::string> ControlsCutOff(const QWidget& window);

// A control a user can act on, as the accessibility tree shows it.
struct Interactive {
    QString name;
    QAccessible::Role role;
};
// Every such control of `window`'s accessibility tree: buttons, radio items,
// check boxes, sliders, editable texts, lists and their items, spin boxes.
std::vector<Interactive> InteractiveControls(QWidget& window);

// The widgets a keyboard or screen reader user works with in `window` (not
// those of its dialogs): buttons, sliders, spin boxes, value boxes and
// focusable pictures.
std::vector<QWidget*> ControlWidgets(QWidget& window);

// Opens `window`'s F1 keys list, closes it, and returns its text.
QString KeysListOf(QWidget& window);

// A picture's description as its next refresh leaves it.
QString RefreshedDescription(QWidget* picture);

// Makes `folder` read-only for this process while it lives (as root, by
// acting as an ordinary user meanwhile, since root may write anywhere).
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const QString& folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  private:
    QString folder_;
    bool droppedRoot_ = false;
};

// A fresh start of `window` from `seed` with every control where it stands,
// delivered at once (for a program that seeds from the clock, so that its
// draws are the same on every run): Seed() is `seed` from now on, and a
// reset comes back here.
void StartFrom(shell::DemoWindow& window, std::uint32_t seed);

// Exports `window`'s data through its tools into a fresh folder and returns
// the file's text; empty when the export failed or left anything else behind.
std::string ExportedText(shell::DemoWindow& window);

// An export over an existing file in a read-only folder: it must fail, say
// so in a message box naming the file, and leave the old file byte for byte
// and nothing else in the folder.
::testing::AssertionResult FailedExportKeepsTheOldFile(shell::DemoWindow& window);

}  // namespace testsupport

namespace testsupport {

// A test language: every text asked of the translation functions, in any
// context, comes back wrapped in "⟦" and "⟧". Installed while it lives.
class PseudoTranslationScope {
  public:
    PseudoTranslationScope();
    ~PseudoTranslationScope();
    // Every text of ours asked for while it lived (not Qt's own), as
    // context, text and disambiguation.
    struct Asked {
        std::string Context, Source, Disambiguation;
        bool operator<(const Asked& other) const {
            return std::tie(Context, Source, Disambiguation) <
                   std::tie(other.Context, other.Source, other.Disambiguation);
        }
    };
    std::vector<Asked> AskedTexts() const;
    PseudoTranslationScope(const PseudoTranslationScope&) = delete;
    PseudoTranslationScope& operator=(const PseudoTranslationScope&) = delete;

  private:
    std::unique_ptr<QTranslator> translator_;
};

// Each of `asked` that the catalogue of `language` (":/i18n/corvale_<language>.qm")
// does not translate, as "language context: text".
std::vector<std::string> MissingTranslations(
    const std::vector<PseudoTranslationScope::Asked>& asked, const QString& language);

// Every text `widget` and the widgets in it show or give a screen reader
// (captions, buttons, group titles, window titles, tool tips, accessible
// names and descriptions, menu items) that does not carry the pseudo
// translation's markers, as "Class name: text". Numbers, punctuation and
// the suite's names (Corvale and its programs) need none.
std::vector<std::string> UntranslatedTexts(const QWidget& widget);
// The same for the texts of a menu and its submenus.
std::vector<std::string> UntranslatedTexts(const QMenu& menu);
// Whether `text` needs no translation (numbers, punctuation, the suite's names).
bool NeedsNoTranslation(const QString& text);

}  // namespace testsupport
