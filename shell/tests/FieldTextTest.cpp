// A struct of inputs written as text lines and read back: every value exact,
// nested structs, fixed arrays and vectors included, and text that is not a
// value of its field refused without changing anything.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Array1to3.h"
#include "FieldText.h"
#include "FirstDifference.h"

namespace {

// Sends a struct through text and back. WriteFieldTexts flattens a Sample into path and value
// pairs, ReadFieldText puts one value back by its path, and FirstDifference gives an empty string
// when two structs agree. The defaults of Sample and View are the data of the round trip, so a
// changed default needs the same change in the expected lines.
enum class Press { Control, Force, Impulse };
// Must match the number of enumerators: with 3, the texts 0 to 2 are values of a Press and "3" is
// refused.
constexpr int EnumCount(Press) {
    return 3;
}
struct View {
    double Yaw = 0.1, Pitch = -0.2;
    friend bool operator==(const View&, const View&) = default;
};
// Field order matters: the expected lines follow it, and so does the positional initialiser of
// read.
struct Sample {
    double Gain = 2.5;
    int Steps = -3;
    bool Fast = true;
    Press Last = Press::Force;
    View Look;
    // A third has no finite decimal form, so this shows that the digits written are enough to give
    // back the same double.
    shell::Array1to3<double> Levels{{1.0 / 3, 2, 1e-300}};
    std::vector<Press> Presses{Press::Impulse, Press::Control};
    friend bool operator==(const Sample&, const Sample&) = default;
};

TEST(FieldText, WritesEveryValueAndReadsItBackExactly) {
    const Sample written;
    const std::vector<shell::FieldLine> lines = shell::WriteFieldTexts(written);
    EXPECT_EQ(lines, (std::vector<shell::FieldLine>{{"Gain", "2.5"},
                                                    {"Steps", "-3"},
                                                    {"Fast", "true"},
                                                    {"Last", "1"},
                                                    {"Look.Yaw", "0.1"},
                                                    {"Look.Pitch", "-0.2"},
                                                    {"Levels.items[0]", "0.3333333333333333"},
                                                    {"Levels.items[1]", "2"},
                                                    {"Levels.items[2]", "1e-300"},
                                                    {"Presses", "[2 0]"}}));
    // Starts with values unlike those in written, so a field that was never read back shows up as
    // a difference.
    Sample read{0, 0, false, Press::Control, {0, 0}, {}, {}};
    for (const shell::FieldLine& line : lines)
        EXPECT_TRUE(shell::ReadFieldText(read, line.Path, line.Value)) << line.Path;
    EXPECT_EQ(shell::FirstDifference(read, written), "");
    // Reading replaces the vector's contents: the two presses read above are gone afterwards.
    EXPECT_TRUE(shell::ReadFieldText(read, "Presses", "[]"));
    EXPECT_TRUE(read.Presses.empty());
}

TEST(FieldText, RefusesWhatIsNotAValueOfItsField) {
    // Malformed or out-of-range values come first, then bad paths, then bad lists. "1e999"
    // overflows a double, and "Look" names a struct, which has no single value.
    const struct {
        const char* path;
        const char* text;
    } refused[] = {
        {"Gain", "2,5"},
        {"Gain", "nan"},
        {"Gain", "inf"},
        {"Gain", ""},
        {"Gain", "1e999"},
        {"Steps", "1.5"},
        {"Steps", "99999999999"},
        {"Fast", "yes"},
        {"Last", "3"},
        {"Last", "-1"},
        {"NoSuchField", "1"},
        {"Look", "1"},
        {"Look.Roll", "1"},
        {"Gai", "1"},
        {"GainX", "1"},
        {"Levels.items[3]", "1"},
        {"Levels.items[", "1"},
        {"Levels.items[1]x", "1"},
        {"Presses", "[1 5]"},
        {"Presses", "1 2"},
        {"Presses", "[1  2]"},
    };
    for (const auto& [path, text] : refused) {
        Sample value;
        EXPECT_FALSE(shell::ReadFieldText(value, path, text)) << path << " = " << text;
        // Catches partial writes: "[1 5]" starts with a valid 1, yet Presses must keep its default
        // contents.
        EXPECT_EQ(shell::FirstDifference(value, Sample{}), "") << path << " = " << text;
    }
}

}  // namespace
