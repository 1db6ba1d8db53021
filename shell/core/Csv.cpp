/*
 * Turns tables of text cells into CSV and parses that text back. Numbers become text as soon as
 * they enter a CsvCell, so rows hold strings alone and a caller converts them again after reading.
 * WriteCsv leaves an empty line between tables and quotes the fields that would otherwise break a
 * row; ReadCsv makes one pass over the characters and relies on both conventions to find where
 * fields, rows and tables end.
 */
#include "Csv.h"

#include <charconv>
#include <cmath>

namespace shell {

std::string CsvNumber(double value) {
    if (!std::isfinite(value)) return {};
    char buffer[32];
    // to_chars writes no terminating zero, so the string is cut at result.ptr. The longest
    // shortest-form double, such as -1.7976931348623157e+308, takes 24 of the 32 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

CsvCell::CsvCell(double value) : text_(CsvNumber(value)) {}
CsvCell::CsvCell(std::string_view text) : text_(text) {}

void CsvTable::AddRow(std::initializer_list<CsvCell> cells) {
    std::vector<std::string>& row = Rows.emplace_back();
    row.reserve(cells.size());
    for (const CsvCell& cell : cells) row.push_back(cell.Text());
}

void CsvTable::AddRow(const std::vector<CsvCell>& cells) {
    std::vector<std::string>& row = Rows.emplace_back();
    row.reserve(cells.size());
    for (const CsvCell& cell : cells) row.push_back(cell.Text());
}

namespace {

void AppendField(std::string& out, const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void AppendRow(std::string& out, const std::vector<std::string>& row) {
    for (size_t i = 0; i < row.size(); ++i) {
        if (i > 0) out += ',';
        AppendField(out, row[i]);
    }
    out += '\n';
}

}  // namespace

std::string WriteCsv(const std::vector<CsvTable>& tables) {
    std::string out;
    for (size_t t = 0; t < tables.size(); ++t) {
        if (t > 0) out += '\n';
        AppendRow(out, tables[t].Header);
        for (const auto& row : tables[t].Rows) AppendRow(out, row);
    }
    return out;
}

std::vector<CsvTable> ReadCsv(std::string_view text) {
    std::vector<CsvTable> tables;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false, rowStarted = false;
    auto endRow = [&] {
        row.push_back(field);
        field.clear();
        if (tables.empty()) tables.emplace_back();
        if (tables.back().Header.empty())
            tables.back().Header = row;
        else
            tables.back().Rows.push_back(row);
        row.clear();
        rowStarted = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Looking one character ahead tells a doubled quote from the closing one: between
            // quotes, a""b is read as a"b.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            // An opening quote starts the row by itself, so a line holding only "" is a row with
            // one empty field, not a break between tables.
            quoted = rowStarted = true;
        } else if (c == ',') {
            row.push_back(field);
            field.clear();
            rowStarted = true;
        } else if (c == '\n') {
            if (rowStarted || !field.empty()) {
                endRow();
            } else if (!tables.empty() && !tables.back().Header.empty()) {
                tables.emplace_back();  // an empty line starts the next table
            }
        } else if (c != '\r') {
            field += c;
            rowStarted = true;
        }
    }
    // Keeps a last row that has no newline after it.
    if (rowStarted || !field.empty()) endRow();
    return tables;
}

}  // namespace shell
