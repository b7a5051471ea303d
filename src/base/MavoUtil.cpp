/*
 * Turns text into numbers, trimmed strings, lines and table cells, and keeps no state between
 * calls. Tab-separated tables go through `readRows`, which takes lines from `linesOf` or
 * `splitLoosely`, cuts them into cells and applies the rule; `readTSV` then reduces the rows to
 * plain cells with `cellsOf`. CSV text takes its own path, from `linesOf` to `splitCSV`.
 */
#include "base/MavoUtil.h"

#include <fmt/format.h>

#include <optional>
#include <sstream>

namespace MavoUtil {
namespace {

template <class Number>
Number leadingNumber(std::string_view text) {
    std::istringstream in{std::string(text)};
    // The global locale could change the decimal sign or allow digit grouping; with the classic
    // one "1.5" reads alike everywhere.
    in.imbue(std::locale::classic());
    // White space alone fails before any conversion and leaves this 0 in place. A number too large
    // for the type comes out as the type's limit.
    Number value = 0;
    in >> value;
    return value;
}

}  // namespace

int stoi(std::string_view text) {
    // The stream would give 0 for an empty text, so that case is told apart here: "" gives
    // `kMissingNumber`, but " " gives 0.
    return text.empty() ? kMissingNumber : leadingNumber<int>(text);
}

double stod(std::string_view text) {
    return leadingNumber<double>(text);
}

std::string itos(int value) {
    return std::to_string(value);
}

std::string dtos(double value) {
    return fmt::format("{:g}", value);
}

std::string trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string removeSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

std::string returnStringOrNullString(std::string_view text) {
    return std::string(text.empty() ? "NULL" : text);
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty `from` is found at every position, so the loop below would not end.
    if (from.empty()) return;
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

bool replace(std::string& text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    if (at == text.npos) return false;
    text.replace(at, from.size(), to);
    return true;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces = splitKeepingLast(text, separator);
    // `splitKeepingLast` gives at least one piece, so `back` is valid. Just one empty piece goes:
    // "a,," split at commas gives "a" and "".
    if (pieces.back().empty()) pieces.pop_back();
    return pieces;
}

std::vector<std::string> splitKeepingLast(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::istream& safegetline(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf& bytes = *in.rdbuf();
    for (int c = bytes.sbumpc(); c != std::streambuf::traits_type::eof(); c = bytes.sbumpc()) {
        if (c == '\r' && bytes.sgetc() == '\n') bytes.sbumpc();
        if (c == '\r' || c == '\n') return in;
        line += static_cast<char>(c);
    }
    // An empty line that had an end has returned above, so here it means that no bytes were left.
    // A last line without an end leaves the state good, and so `linesOf` still takes it.
    if (line.empty()) in.setstate(std::ios::eofbit);
    return in;
}

std::vector<std::string> linesOf(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> lines;
    for (std::string line; safegetline(in, line).good();) lines.push_back(line);
    return lines;
}

Table readTSV(std::string_view text) {
    return cellsOf(readRows(text));
}

std::vector<std::string> splitLoosely(std::string_view text, char separator) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::string copy(text);
    if (separator == '\n') std::erase(copy, '\r');
    if (copy.empty()) return {};
    std::vector<std::string> pieces = splitKeepingLast(copy, separator);
    for (std::string& piece : pieces) piece.erase(0, piece.find_first_not_of(' '));
    return pieces;
}

std::vector<NumberedRow> readRows(std::string_view text, const RowRule& rule) {
    const std::vector<std::string> lines = rule.isLoose ? splitLoosely(text, '\n') : linesOf(text);
    std::vector<NumberedRow> rows;
    for (int index = 0; index < int(lines.size()); ++index) {
        const std::string& line = lines[std::size_t(index)];
        // The number counts skipped lines too, so it matches the line in the text.
        NumberedRow row{
            .line = index + 1,
            .cells = rule.isLoose ? splitLoosely(line, '\t') : splitKeepingLast(line, '\t')};
        const std::string_view first =
            row.cells.empty() ? std::string_view() : std::string_view(row.cells.front());
        const std::string trimmed = trim(first);
        row.isComment =
            first.starts_with('#') || (rule.commentAfterBlanks && trimmed.starts_with('#'));
        // A line that holds one tab is not empty: it becomes a row of two empty cells, unless
        // `skipsBlankFirstCell` drops it.
        if (rule.skipsEmptyAndComments && (line.empty() || row.isComment)) continue;
        if (rule.skipsBlankFirstCell && trimmed.empty()) continue;
        rows.push_back(std::move(row));
    }
    return rows;
}

Table cellsOf(std::vector<NumberedRow> rows) {
    Table cells;
    for (NumberedRow& row : rows) cells.push_back(std::move(row.cells));
    return cells;
}

Table readCSV(std::string_view text) {
    Table rows;
    for (const std::string& line : linesOf(text)) rows.push_back(splitCSV(line));
    return rows;
}

TableRow splitCSV(std::string_view line) {
    TableRow fields(1);
    bool quoted = false;
    std::optional<size_t> afterClosingQuote;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\') {
            if (++i < line.size()) fields.back() += line[i];
        } else if (line[i] == '"') {
            // A quote right after a closing one is a literal quote and reopens the field: in
            // "a""b" the quote at 2 closes, the one at 3 is added, and the field reads a"b.
            if (afterClosingQuote == i) fields.back() += '"';
            if (quoted) afterClosingQuote = i + 1;
            quoted = !quoted;
        } else if (line[i] == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += line[i];
        }
    }
    // A comma at the end has opened a field that stays empty: "a,b," gives two fields, and an
    // empty line gives none.
    if (fields.back().empty()) fields.pop_back();
    return fields;
}

std::string combineCSV(const TableRow& fields) {
    std::string line;
    for (std::string field : fields) {
        replaceAll(field, "\"", "\"\"");
        line += contains(field, ",") ? '"' + field + '"' : field;
        line += ',';
    }
    return line;
}

}  // namespace MavoUtil
