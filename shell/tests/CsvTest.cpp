// CSV as the exports write it: numbers read back exactly, texts quoted where
// they must be, several tables in one file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "Csv.h"

using shell::CsvTable;

// The values cover both ends of the double range and fractions with no exact binary form, where a
// fixed number of decimals would lose bits.
TEST(Csv, NumbersReadBackToTheSameDoubleInTheCLocale) {
    const double values[] = {0.1,
                             -1.0 / 3.0,
                             1e-300,
                             6.02214076e23,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max(),
                             1.0 / 60.0 * 3599,
                             -0.0,
                             42};
    for (double value : values) {
        const std::string text = shell::CsvNumber(value);
        // A decimal comma would split one number into two fields.
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    }
    EXPECT_EQ(shell::CsvNumber(std::nan("")), "");
    EXPECT_EQ(shell::CsvNumber(std::numeric_limits<double>::infinity()), "");
}

TEST(Csv, TablesWithHeadersAndQuotedTextsRoundTrip) {
    CsvTable run{{"time (s)", "name, with comma", "say \"hi\""}, {}};
    // Each braced item becomes a CsvCell by its own type: 0.0 is stored as "0", the text as it
    // stands and 3 as "3".
    run.AddRow({0.0, "plain", 3});
    run.AddRow({1.0 / 60.0, "a, b", -7});
    CsvTable second{{"cycle", "error"}, {}};
    second.AddRow({1, 0.25});
    const std::string text = shell::WriteCsv({run, second});
    // The first field stays bare, the second is quoted for its comma, and the third is quoted with
    // its inner quotes doubled.
    EXPECT_EQ(text.substr(0, text.find('\n')), "time (s),\"name, with comma\",\"say \"\"hi\"\"\"");
    const auto tables = shell::ReadCsv(text);
    // Checked with ASSERT because the lines below index both tables.
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].Header, run.Header);
    EXPECT_EQ(tables[0].Rows, run.Rows);
    EXPECT_EQ(tables[1].Header, second.Header);
    EXPECT_EQ(tables[1].Rows, second.Rows);
    EXPECT_EQ(std::stod(tables[0].Rows[1][0]), 1.0 / 60.0);
}
