// Every text of every program goes through the translation functions: in a
// test language that marks each translated text, the window, its tools
// menu, its F1 list and its About and Instructions windows show no text
// without the marks (apart from numbers and the suite's names), and every
// text so asked for is translated in each of the suite's catalogues.
#include <QMenu>

#include "LectureTools.h"
#include "ProgramTestSupport.h"

namespace programtest {

TEST_P(EveryProgram, EveryTextGoesThroughTheTranslationFunctions) {
    testsupport::PseudoTranslationScope pseudo;
    std::unique_ptr<shell::DemoWindow> window = Started();
    Calls(*window, 120);
    EXPECT_EQ(testsupport::UntranslatedTexts(*window), std::vector<std::string>{});
    EXPECT_EQ(testsupport::UntranslatedTexts(*window->Tools()->Menu()), std::vector<std::string>{});
    const QString keys = testsupport::KeysListOf(*window);
    for (const QString& line : keys.split('\n')) {
        EXPECT_TRUE(testsupport::NeedsNoTranslation(line) ||
                    line.contains(QStringLiteral("\u27e6")))
            << line.toStdString();
    }
    if (window->AboutBox.CanMake()) {
        EXPECT_EQ(testsupport::UntranslatedTexts(*window->AboutBox), std::vector<std::string>{});
    }
    // The Instructions window's title and buttons (its document is one per language).
    if (window->InstructForm.CanMake()) {
        EXPECT_EQ(testsupport::UntranslatedTexts(*window->InstructForm),
                  std::vector<std::string>{});
    }
    // Every text the window asked for is in every catalogue, translated: its
    // context is one the translation tools found, and no translator left it.
    for (const char* language : {"de", "es", "fr", "pt_BR", "zh_CN"})
        EXPECT_EQ(testsupport::MissingTranslations(pseudo.AskedTexts(), language),
                  std::vector<std::string>{});
}

}  // namespace programtest
