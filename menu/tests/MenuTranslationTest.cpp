// Every text of the launcher goes through the translation functions: in a
// test language that marks each translated text, its window, its menu, its
// F1 list and every message it gives (from the window and for a set-up it
// cannot open) show no text without the marks, and every text so asked for
// is translated in each of the suite's catalogues.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include "Main.h"
#include "SetupLauncher.h"
#include "TestSupport.h"

namespace {

const QString kOpen = QStringLiteral("\u27e6");

bool Marked(const QString& text) {
    return text.contains(kOpen);
}

// The message box `show` opens: its untranslated texts and its text (the box is closed).
struct ShownBox {
    std::vector<std::string> Untranslated;
    QString Text;
    bool Shown = false;
};
ShownBox BoxOf(const std::function<void()>& show) {
    ShownBox found;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        found.Untranslated = testsupport::UntranslatedTexts(*box);
        found.Text = box->text();
        found.Shown = true;
        closer.stop();
        box->button(QMessageBox::Ok)->click();
    });
    closer.start();
    show();
    closer.stop();
    return found;
}

// Each test runs from a fresh suite folder, as the installed launcher does.
class MenuTranslation : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(suite_.isValid());
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(suite_.path()));
    }
    void TearDown() override {
        QDir::setCurrent(previous_);
        // Every text the test asked for is in every catalogue, translated.
        for (const char* language : {"de", "es", "fr", "pt_BR", "zh_CN"})
            EXPECT_EQ(testsupport::MissingTranslations(pseudo_.AskedTexts(), language),
                      std::vector<std::string>{});
    }

    QString WriteFile(const QString& relativePath, const QByteArray& contents) {
        const QString path = suite_.filePath(relativePath);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return path;
    }

    testsupport::PseudoTranslationScope pseudo_;
    QTemporaryDir suite_;
    QString previous_;
};

TEST_F(MenuTranslation, WindowMenuAndKeysListAreTranslated) {
    menu::TMainForm w;
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_EQ(testsupport::UntranslatedTexts(w), std::vector<std::string>{});
    EXPECT_EQ(testsupport::UntranslatedTexts(*w.ContextMenu()), std::vector<std::string>{});
    // The list's items name the programs, which stay, inside a translated text.
    EXPECT_TRUE(Marked(w.Item(0)->text())) << w.Item(0)->text().toStdString();
    EXPECT_TRUE(w.Item(0)->text().contains("Ardenwick")) << w.Item(0)->text().toStdString();

    const QString keys = testsupport::KeysListOf(w);
    ASSERT_FALSE(keys.isEmpty());
    for (const QString& line : keys.split('\n'))
        EXPECT_TRUE(testsupport::NeedsNoTranslation(line) || Marked(line)) << line.toStdString();
}

// A program that is missing or cannot be started: the message box's title,
// text and button.
TEST_F(MenuTranslation, MessagesOfTheWindowAreTranslated) {
    // A file in Ardenwick's place that is no program and may not be run.
    const QString notAProgram = WriteFile("Demo2-1-Ardenwick/Ardenwick", "not a program\n");
    ASSERT_TRUE(QFile::setPermissions(notAProgram, QFile::ReadOwner | QFile::WriteOwner));
    const struct {
        const char* what;
        int item;
    } cases[] = {{"cannot be started", 0}, {"missing", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        menu::TMainForm w;
        w.Item(c.item)->click();
        const ShownBox box = BoxOf([&] { w.ExecuteBtn->click(); });
        ASSERT_TRUE(box.Shown);
        EXPECT_TRUE(Marked(box.Text)) << box.Text.toStdString();
        EXPECT_EQ(box.Untranslated, std::vector<std::string>{});
    }
}

TEST_F(MenuTranslation, MessagesForASetUpItCannotOpenAreTranslated) {
    WriteFile("Demo9-3-Dravik/Dravik", "not a program\n");
    const struct {
        const char* what;
        QString path;
    } cases[] = {
        {"a folder", suite_.path()},
        {"missing", suite_.filePath("missing.corvale")},
        {"no program line", WriteFile("a.corvale", "seed = 1\n")},
        {"a name no demonstration has", WriteFile("b.corvale", "program = Dravick\n")},
        {"a listed program not installed", WriteFile("c.corvale", "program = Zolkin\n")},
        {"a program that does not start", WriteFile("d.corvale", "program = Dravik\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList messages;
        EXPECT_FALSE(menu::StartSetupProgram(
            c.path,
            [](const QString&, const QString&, const QStringList&) {
                return menu::StartResult{false, QStringLiteral("refused")};
            },
            [&](const QString& text) { messages += text; }));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(Marked(messages.front())) << messages.front().toStdString();
    }
    // As `corvale FILE` shows it: the box's title too.
    const ShownBox box = BoxOf([&] { EXPECT_EQ(menu::OpenWithItsProgram(cases[2].path), 1); });
    ASSERT_TRUE(box.Shown);
    EXPECT_TRUE(Marked(box.Text)) << box.Text.toStdString();
    EXPECT_EQ(box.Untranslated, std::vector<std::string>{});
}

}  // namespace
