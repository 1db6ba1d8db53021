/*
 * Gives widgets accessible names, roles and live descriptions, speaks announcements, and draws a
 * scaled focus ring. One accessibility factory serves both pictures and alerts: it recognises a
 * picture by a property and an alert by its class name, and leaves the rest to Qt. Descriptions
 * are polled by a timer, while announcements are pushed by showing a hidden label. The focus ring
 * is split between a proxy style, which sizes and paints it, and a handler that moves a single
 * frame after the focus.
 */
#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDBusConnection>
#include <QFocusFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOption>
#include <QTimer>
#include <thread>

#include "DesignScale.h"
#include "Widgets.h"

namespace shell {

void NameControl(QWidget* control, const QString& name, QLabel* caption) {
    control->setAccessibleName(name);
    if (caption) caption->setBuddy(control);
}

namespace {

// Set by DescribePicture and read by SharedInterfaces; it gives a widget of any class the graphic
// role without subclassing it.
constexpr char kPictureProperty[] = "corvalePicture";

// Pictures are graphics to a screen reader, and alerts are alerts.
QAccessibleInterface* SharedInterfaces(const QString& className, QObject* object) {
    // A null result tells Qt to go on looking, so objects that are not ours keep their usual
    // interfaces.
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("shell::AlertLabel"))
        return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    if (object->property(kPictureProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

void InstallSharedInterfaces() {
    // The static initialiser runs once, so the factory is registered a single time however many
    // pictures and announcers ask for it.
    static const bool installed = [] {
        QAccessible::installFactory(SharedInterfaces);
        return true;
    }();
    (void)installed;
}

}  // namespace

void DescribePicture(QWidget* picture, const QString& name, std::function<QString()> describe,
                     int intervalMs) {
    // Factory and marker come before the name: setting a name raises an accessibility event, which
    // can make Qt build and cache the widget's interface. Built too early, it would lack the
    // graphic role.
    InstallSharedInterfaces();
    picture->setProperty(kPictureProperty, true);
    picture->setAccessibleName(name);
    // The picture owns the timer and is also the context of both connections below, so no refresh
    // runs after the picture is destroyed.
    auto* timer = new QTimer(picture);
    timer->setObjectName(kDescriptionTimerName);
    auto refresh = [picture, describe = std::move(describe)] {
        // The timer keeps ticking while the picture is hidden, but the possibly costly description
        // is not computed.
        if (!picture->isVisible()) return;
        const QString text = describe();
        if (text != picture->accessibleDescription()) picture->setAccessibleDescription(text);
    };
    QObject::connect(timer, &QTimer::timeout, picture, refresh);
    timer->start(intervalMs);
    // The first description is made on the next pass of the event loop instead of a whole interval
    // later, and after the caller has finished its set-up. If the picture is still hidden then, a
    // later tick supplies it.
    QTimer::singleShot(0, picture, refresh);
}

namespace {

// An invisible label that a screen reader sees as an alert.
class AlertLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
};

}  // namespace

// The window owns the label and this object keeps a plain pointer to it, so an Announcer must not
// be used once its window is gone.
Announcer::Announcer(QWidget* window) {
    InstallSharedInterfaces();
    alert_ = new AlertLabel(window);
    alert_->setObjectName("Announcement");
    alert_->setProperty(kOwnScaleProperty, true);
    // One pixel and no label text: the words go only into the accessible name and description, so
    // nothing readable appears on screen.
    alert_->setGeometry(0, 0, 1, 1);
    alert_->setAttribute(Qt::WA_TransparentForMouseEvents);
    alert_->hide();
}

void Announcer::Announce(const QString& text) {
    // An alert that appears is what a screen reader speaks at once.
    alert_->hide();
    // The text is set while the label is hidden, so it is in place when the alert appears. Hiding
    // first also lets the same text be announced twice running, since the label appears anew each
    // time.
    alert_->setAccessibleName(text);
    alert_->setAccessibleDescription(text);
    alert_->show();
    // Showing could leave the pixel above the window's controls; this puts it beneath its
    // siblings.
    alert_->lower();
    QAccessibleEvent alert(alert_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// Reads the text back from the label itself, so it stays available until the next announcement and
// is empty before the first.
QString Announcer::LastText() const {
    return alert_->accessibleName();
}

QStringList KeysHelpLines(const QStringList& keys) {
    QStringList lines{
        QApplication::translate("shell", "Tab, Shift+Tab: next, previous control"),
        QApplication::translate("shell", "Arrow keys: move a slider or choose in a group"),
        QApplication::translate("shell", "Page Up, Page Down: move a slider in larger steps"),
        QApplication::translate("shell", "Space, Enter: press the focused button"),
        QApplication::translate("shell", "Alt+underlined letter: go to that control"),
        QApplication::translate("shell", "F1: this list"),
    };
    lines += keys;
    return lines;
}

// The window owns the shortcut, and `keys` is copied into the handler, so the caller's list need
// not outlive this call.
void InstallKeysHelp(QWidget* window, const QStringList& keys) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1), window);
    // F1 works wherever the focus is within this window, but not while another window is active.
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [window, keys] {
        // A window with the lecture tools lists their keys after its own.
        const QStringList all = keys + window->property("corvaleToolKeys").toStringList();
        QMessageBox box(QMessageBox::NoIcon, QApplication::translate("shell", "Keys"),
                        KeysHelpLines(all).join('\n'), QMessageBox::Ok, window);
        box.setFont(ScaledFont(QApplication::font(), DesignScaleOf(window)));
        box.exec();
    });
}

namespace {

// Dark, light (two pixels) and dark again: plain on every background.
constexpr int kFocusFrameWidth = 4;

// The top and bottom bars span the full width and the side bars fit between them, so no corner is
// painted twice. QRect's right and bottom are the last pixels inside, hence the + 1. For a 20 x 10
// rectangle at the origin and width 2, the bars cover rows 0-1 and 8-9, and the sides rows 2-7.
void FillRing(QPainter* painter, const QRect& r, int width, const QColor& colour) {
    painter->fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    painter->fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    painter->fillRect(QRect(r.left(), r.top() + width, width, r.height() - 2 * width), colour);
    painter->fillRect(QRect(r.right() - width + 1, r.top() + width, width, r.height() - 2 * width),
                      colour);
}

class FocusFrameStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    // Marks, circles, handles and bars grow with the design scale of the
    // window they are in, as its lettering does.
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // Some metrics are asked for with the option's widget only.
        const QWidget* of =
            widget ? widget : qobject_cast<const QWidget*>(option ? option->styleObject : nullptr);
        const double scale = DesignScaleOf(of);
        // The margin must equal the thickness that drawControl paints: at scale 1 that is 1 + 2 +
        // 1 = 4 pixels, so the ring lies around the control and not over it.
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return Scaled(kFocusFrameWidth, scale);
        const int designed = QProxyStyle::pixelMetric(metric, option, widget);
        // Only the listed metrics grow; any other keeps the base style's value. A metric added
        // here is scaled on top of what the base style returns.
        switch (metric) {
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_RadioButtonLabelSpacing:
            case PM_CheckBoxLabelSpacing:
            case PM_SliderThickness:
            case PM_SliderLength:
            case PM_SliderControlThickness:
            case PM_SliderTickmarkOffset:
            case PM_ScrollBarExtent:
            case PM_ScrollBarSliderMin:
            case PM_SmallIconSize:
                return Scaled(designed, scale);
            default:
                return designed;
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element != CE_FocusFrame) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QRect r = option->rect;
        const QColor dark(0, 0, 0), light(255, 210, 0);
        const double scale = DesignScaleOf(widget);
        const int edge = Scaled(1, scale), inner = Scaled(2, scale);
        FillRing(painter, r, edge, dark);
        // Each ring starts where the one outside it ends. At scale 1 the light ring is inset by 1
        // and the inner dark one by 3.
        FillRing(painter, r.adjusted(edge, edge, -edge, -edge), inner, light);
        const int in = edge + inner;
        FillRing(painter, r.adjusted(in, in, -in, -in), edge, dark);
    }
};

}  // namespace

void InstallFocusFrame(const QString& baseStyle) {
    // The proxy makes its base style itself: the application gets one style.
    QApplication::setStyle(new FocusFrameStyle(baseStyle));
    // One frame, moved to whichever control has the focus.
    static QPointer<QFocusFrame> frame;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        // Nothing focused, or a top-level window itself focused: the frame is detached, not
        // deleted, and waits for the next control.
        if (!now || now->isWindow()) {
            if (frame) frame->setWidget(nullptr);
            return;
        }
        // QFocusFrame moves itself under the parent of the widget it follows, so it can be
        // destroyed together with a window. The QPointer then reads null and a new frame is made
        // here.
        if (!frame) frame = new QFocusFrame(now);
        frame->setWidget(now);
    });
}

namespace {

// The early connection's thread, joined when the application ends.
class SessionBusConnector : public QObject {
  public:
    // The returned connection can be dropped because Qt keeps the session bus connection itself
    // and hands out the same one later.
    explicit SessionBusConnector(QObject* application)
        : QObject(application), thread_([] { QDBusConnection::sessionBus(); }) {}
    // A std::thread destroyed while still joinable terminates the program. Joining means that exit
    // waits for a connection attempt still under way.
    ~SessionBusConnector() override { thread_.join(); }

  private:
    std::thread thread_;
};

}  // namespace

void ConnectSessionBusEarly() {
    const QString platform = QGuiApplication::platformName();
    // The prefix test also accepts variants such as "wayland-egl". The platform name is known only
    // once the application object exists.
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland"))) return;
    // Owned by the application object, which deletes it and so joins the thread.
    new SessionBusConnector(qApp);
}

}  // namespace shell

#include "Accessibility.moc"
