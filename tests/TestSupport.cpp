#include "TestSupport.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QFocusFrame>
#include <QPixmap>
#include <cmath>

namespace testsupport {

FakeLoopScope::FakeLoopScope(bool installIdle) {
    services_.clock = &clock;
    services_.pump = &pump;
    services_.InstallIdle = installIdle;
    shell::DemoWindow::UseServices(&services_);
}

FakeLoopScope::~FakeLoopScope() {
    shell::DemoWindow::UseServices(nullptr);
}

void RunIdleCalls(shell::PacedLoop& loop, FakeClock& clock, int count) {
    const auto period = static_cast<shell::Ticks>(
                            std::ceil(double(loop.CounterFrequency) / loop.StepsPerSecond())) +
                        1;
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
    const QRect r = rect.intersected(image.rect());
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

std::vector<std::string> ControlsCutOff(const QWidget& window) {
    std::vector<std::string> found;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        const QWidget* parent = w->parentWidget();
        if (!parent || w->isWindow() || !w->isVisibleTo(&window)) continue;
        if (qobject_cast<const QFocusFrame*>(w)) continue;  // drawn around the focus, by design
        bool scrolled = false;
        for (const QWidget* p = parent; p && p != &window; p = p->parentWidget())
            if (qobject_cast<const QAbstractScrollArea*>(p)) scrolled = true;
        if (scrolled) continue;
        const QRect g = w->geometry();
        if (parent->rect().contains(g)) continue;
        found.push_back(Describe(*w) + " at " + std::to_string(g.x()) + "," +
                        std::to_string(g.y()) + " " + std::to_string(g.width()) + "x" +
                        std::to_string(g.height()) + " in " + Describe(*parent) + " " +
                        std::to_string(parent->width()) + "x" + std::to_string(parent->height()));
    }
    return found;
}

}  // namespace testsupport
