#include "core/view/output_text.h"

#include <algorithm>
#include <array>

#include "core/view/cell_text.h"

namespace arbex {

namespace {

constexpr int kHeadingLines = 3;

std::string padded(const std::string& text) {
    constexpr std::size_t kWidth = 15;
    return text.size() >= kWidth ? text : std::string(kWidth - text.size(), ' ') + text;
}

// The columns of a table that hold text, kept inside the grid whatever a
// session file said.
int lastColumnOf(const OutputTable& table) { return std::min(table.lastColumn, kMaxColumns - 1); }
int lastRowOf(const OutputTable& table) { return std::min(table.lastRow, kMaxRows - 1); }

// The non-empty pieces of a heading between its "\n" breaks, the first
// three of them; missing ones are empty.
std::array<std::string, kHeadingLines> headingPieces(const std::string& heading) {
    std::array<std::string, kHeadingLines> pieces;
    std::size_t found = 0;
    std::size_t start = 0;
    while (start <= heading.size() && found < pieces.size()) {
        const std::size_t end = std::min(heading.find('\n', start), heading.size());
        if (end > start) pieces[found++] = heading.substr(start, end - start);
        start = end + 1;
    }
    return pieces;
}

void appendHeadings(std::string& text, const OutputTable& table) {
    std::array<std::string, kHeadingLines> lines;
    for (int c = 0; c <= lastColumnOf(table); ++c) {
        const auto pieces = headingPieces(table.headings[static_cast<std::size_t>(c)]);
        for (int line = 0; line < kHeadingLines; ++line) lines[line] += padded(pieces[line]);
    }
    for (const std::string& line : lines) text += line + "\r\n";
}

void appendRows(std::string& text, const OutputTable& table) {
    for (int r = 0; r <= lastRowOf(table); ++r) {
        for (int c = 0; c <= lastColumnOf(table); ++c) text += fixedWidthCellText(table, r, c);
        text += "\r\n";
    }
}

void appendTable(std::string& text, const OutputTable& table) {
    text += "\r\n" + table.title + "\r\n\r\n";
    appendHeadings(text, table);
    appendRows(text, table);
    text += "\r\n" + table.footnote + "\r\n";
}

}  // namespace

std::string wholeOutputText(const TableHistory& history, int firstTable) {
    std::string text;
    const int last = std::min(history.lastTable, kMaxTables - 1);
    for (int t = std::max(firstTable, 0); t <= last; ++t) {
        appendTable(text, history.tables[static_cast<std::size_t>(t)]);
    }
    return text;
}

}  // namespace arbex
