// The About box asked for again in the moment it closes: Escape has ended its
// modal loop, but a click on About that came with it is handled before the
// loop has returned. The box must open again, and never start a second loop
// inside the first (Qt refuses that with a warning and shows nothing).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "AboutBox.h"
#include "TestSupport.h"

namespace {

QStringList* warnings = nullptr;

void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && warnings) warnings->append(text);
}

// Counts the box's showings and acts in each once it is up.
class EachShowing : public QObject {
  public:
    std::function<void(int)> Act;
    int Showings = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            const int showing = ++Showings;
            QTimer::singleShot(0, this, [this, showing] { Act(showing); });
        }
        return false;
    }
};

}  // namespace

TEST(AboutBox, AskedAgainWhileItsLoopUnwindsItOpensOnceMore) {
    QWidget main;
    main.resize(600, 400);
    auto* aboutButton = new QPushButton("About", &main);
    main.show();
    shell::TAboutBox about({"Trial Demonstration", "Trial", "1.0", "1/1/2026"}, &main);
    QObject::connect(aboutButton, &QPushButton::clicked, &about, &shell::TAboutBox::ShowCentred);

    EachShowing showings;
    showings.Act = [&](int showing) {
        if (showing == 1) {
            // Escape ends the loop; the click comes before exec() returns.
            QTest::keyClick(&about, Qt::Key_Escape);
            EXPECT_FALSE(about.isVisible());
            aboutButton->click();
        } else {
            about.close();
        }
    };
    about.installEventFilter(&showings);
    // Should the box stay up, the test still ends.
    QTimer::singleShot(testsupport::kGiveUpMs, &about, [&] { about.close(); });

    QStringList logged;
    warnings = &logged;
    const QtMessageHandler previous = qInstallMessageHandler(CollectWarnings);
    aboutButton->click();
    qInstallMessageHandler(previous);
    warnings = nullptr;

    EXPECT_EQ(showings.Showings, 2);
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(logged.filter("Recursive").isEmpty()) << logged.join('\n').toStdString();
    // Asked again later, it opens as at first.
    showings.Act = [&](int) { about.close(); };
    aboutButton->click();
    EXPECT_EQ(showings.Showings, 3);
}
