// The compile-time check of Format's printf conversion against its value's
// type: every static_assert here fails the build if the check goes wrong.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QLocale>
#include <QSpinBox>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "NumberFormat.h"

namespace {

using shell::format_check::Matches;

// Formats the windows use.
static_assert(Matches<double>("%7.2f") && Matches<double>("%5.0f") && Matches<double>("%.1f"));
static_assert(Matches<int>("%8d") && Matches<int>("%i"));
static_assert(Matches<double>("%.1f%%"));  // "%%" is text, not a conversion
// Mismatches that printf would read as garbage (undefined behaviour).
static_assert(!Matches<double>("%8d"));
static_assert(!Matches<int>("%7.2f"));
static_assert(!Matches<long>("%d") && Matches<long>("%ld"));
static_assert(!Matches<unsigned>("%d") && Matches<unsigned>("%x"));
static_assert(!Matches<double>("%s") && Matches<const char*>("%s"));
// Exactly one conversion, and no width or precision taken from the arguments.
static_assert(!Matches<double>("%f %f") && !Matches<double>("value") && !Matches<double>("%*f"));
static_assert(!Matches<double>("%"));
static_assert(Matches<bool>("%d") && Matches<char>("%c") && !Matches<bool>("%f"));

TEST(Format, WritesTheCheckedFormat) {
    EXPECT_EQ(shell::Format("%8d", 42), "      42");
    EXPECT_EQ(shell::Format("%5.1f%%", 12.25), " 12.2%");
}

// A user's locale with a comma (German) or a two-byte separator and other
// digits (Pashto) changes neither printf's numbers nor the spin boxes'.
TEST(Format, WritesAPointWhateverTheUsersLocale) {
    const bool ci = std::getenv("CI") && std::strcmp(std::getenv("CI"), "true") == 0;
    for (const char* name : {"de_DE.UTF-8", "ps_AF.UTF-8"}) {
        SCOPED_TRACE(name);
        if (!std::setlocale(LC_NUMERIC, name)) {
            if (ci) ADD_FAILURE() << name << " is not generated (scripts/install-deps does)";
            continue;
        }
        QLocale::setDefault(QLocale(QString::fromLatin1(name).section('.', 0, 0)));
        shell::WriteNumbersWithAPoint();
        EXPECT_EQ(shell::Format("%7.2f", -1.5), "  -1.50");
        EXPECT_EQ(shell::FormatText("%.1f", 0.45), "0.5");
        QDoubleSpinBox decimal;
        decimal.setRange(-10, 10);
        decimal.setValue(-1.5);
        EXPECT_EQ(decimal.text(), "-1.50");
        QSpinBox whole;
        whole.setRange(0, 50000);
        whole.setValue(12345);
        EXPECT_EQ(whole.text(), "12345");
    }
}

}  // namespace
