// What start-up leaves for later: pictures in memory of their own, windows
// made at first use, work done after a window's first frame.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "FirstFrame.h"
#include "Later.h"
#include "PictureMemory.h"
#include "Widgets.h"

using namespace shell;

namespace {

// The process's mapped address space, in kB.
long MappedKb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:")) return line.mid(7).trimmed().split(' ').first().toLong();
    return -1;
}

// Processes events until `done` or `ms` have passed.
template <class Done>
bool ProcessUntil(Done done, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

}  // namespace

TEST(PictureMemory, LargePicturesStartOnAHugePageAndBehaveAsAnyPicture) {
    struct Case {
        QSize pixels;
        bool ownMapping;
    };
    for (const Case& c :
         {Case{{1280, 781}, true}, Case{{300, 300}, true}, Case{{100, 100}, false}}) {
        QImage picture = AllocatePicture(c.pixels);
        ASSERT_EQ(picture.size(), c.pixels);
        ASSERT_EQ(picture.format(), QImage::Format_RGB32);
        const auto start = reinterpret_cast<std::uintptr_t>(picture.constBits());
        EXPECT_EQ(start % (std::uintptr_t(2) << 20) == 0, c.ownMapping) << c.pixels.width();
        picture.fill(Qt::red);
        // A copy shares the pixels until one of them is drawn on.
        QImage copy = picture;
        EXPECT_EQ(copy.constBits(), picture.constBits());
        QPainter(&copy).fillRect(0, 0, 10, 10, Qt::blue);
        EXPECT_NE(copy.constBits(), picture.constBits());
        EXPECT_EQ(picture.pixelColor(5, 5), QColor(Qt::red));
        EXPECT_EQ(copy.pixelColor(5, 5), QColor(Qt::blue));
        EXPECT_EQ(copy.pixelColor(c.pixels.width() - 1, c.pixels.height() - 1), QColor(Qt::red));
    }
    // The last picture sharing a mapping returns it.
    const long before = MappedKb();
    ASSERT_GT(before, 0);
    for (int i = 0; i < 20; ++i) {
        QImage a = AllocatePicture({1280, 800});
        a.fill(Qt::white);
        const QImage b = a;  // the mapping goes with the later of the two
    }
    EXPECT_LT(MappedKb() - before, 8 * 1024);  // 20 pictures kept would be 80 MB
}

TEST(PictureMemory, CopyPictureKeepsPixelsAndRatio) {
    QImage from = MakePicture(QSize(640, 480), 2.0);
    from.fill(Qt::white);
    QPainter(&from).fillRect(QRect(10, 20, 30, 40), Qt::darkGreen);
    const QImage to = CopyPicture(from);
    EXPECT_EQ(to, from);
    EXPECT_EQ(to.devicePixelRatio(), 2.0);
    EXPECT_NE(to.constBits(), from.constBits());
}

TEST(Later, MakesTheWindowOnceAtItsFirstUse) {
    QWidget parent;
    int made = 0;
    Later<QWidget> form;
    form.MakeWith([&] {
        ++made;
        return new QWidget(&parent);
    });
    EXPECT_FALSE(form.Made());
    EXPECT_EQ(made, 0);
    QWidget* first = form.get();
    form->setWindowTitle("x");
    (*form).setObjectName("y");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(form.get(), first);
    EXPECT_EQ(first->parent(), &parent);
}

TEST(FirstFrame, CallsAfterTheNextPaintOrAtTheLatestTime) {
    // Shown: after its paint, not before.
    {
        QWidget window;
        window.resize(200, 100);
        bool called = false;
        AfterNextFrame(
            window, [&] { called = true; }, 60000);
        ProcessUntil([] { return false; }, 50);
        EXPECT_FALSE(called);  // no frame yet: the window is hidden
        window.show();
        EXPECT_TRUE(ProcessUntil([&] { return called; }, 5000));
    }
    // Never painted: at the latest time, not before it. A timer of a
    // millisecond less, started first, expires first however late the two
    // are run.
    {
        QWidget hidden;
        bool almost = false, called = false, calledAfterAlmost = false;
        QTimer::singleShot(39, &hidden, [&] { almost = true; });
        AfterNextFrame(
            hidden,
            [&] {
                called = true;
                calledAfterAlmost = almost;
            },
            40);
        EXPECT_TRUE(ProcessUntil([&] { return called; }, 5000));
        EXPECT_TRUE(calledAfterAlmost);
    }
    // Gone before: never.
    {
        bool called = false;
        auto window = std::make_unique<QWidget>();
        AfterNextFrame(
            *window, [&] { called = true; }, 10);
        window.reset();
        ProcessUntil([] { return false; }, 50);
        EXPECT_FALSE(called);
    }
}
