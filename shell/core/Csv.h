#pragma once
// Tables of recorded data written as CSV text: one header row (names with
// their units), then one row per record. Numbers are written in the C locale
// at full precision (the shortest text that reads back to the same double),
// so a file parses back to exactly the values the model had.

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// One field of a row: a number or a text.
class CsvCell {
  public:
    CsvCell(double value);  // NOLINT(google-explicit-constructor): rows are written as lists
    template <std::integral T>
    CsvCell(T value) : text_(std::to_string(value)) {}  // NOLINT(google-explicit-constructor)
    CsvCell(std::string_view text);                     // NOLINT(google-explicit-constructor)
    CsvCell(const char* text) : CsvCell(std::string_view(text)) {}  // NOLINT
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

// A double as CSV writes it: shortest round-trip text in the C locale; a value
// that is not finite (never expected) is written as an empty field.
std::string CsvNumber(double value);

struct CsvTable {
    std::vector<std::string> Header;
    std::vector<std::vector<std::string>> Rows;
    void AddRow(std::initializer_list<CsvCell> cells);
    void AddRow(const std::vector<CsvCell>& cells);
};

// The tables one after another, each with its header row, separated by an
// empty line. Fields holding a comma, a quote or a line break are quoted.
std::string WriteCsv(const std::vector<CsvTable>& tables);

// Reads CSV text written by WriteCsv back into tables (for tests and tools).
std::vector<CsvTable> ReadCsv(std::string_view text);

}  // namespace shell
