// The compile-time check of Format's printf conversion against its value's
// type: every static_assert here fails the build if the check goes wrong.
#include <gtest/gtest.h>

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

}  // namespace
