#include "plays/Damage.h"

#include <fmt/format.h>
#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <set>
#include <vector>

#include "base/MavoUtil.h"

namespace {

using Bytes = std::optional<std::string>;
using Random = std::mt19937;

constexpr const char* kWildNumbers[] = {"2147483647", "-2147483648", "99999999999999999999",
                                        "1000000",    "5000",        "1e38",
                                        "nan",        "-1",          "0"};
// A lone tail, a head without one, bytes that never occur, a surrogate, and a zero.
constexpr std::string_view kBadBytes[] = {
    "\x80", "\xE0\xA4", "\xFF\xFE", "\xED\xA0\x80", {"\0", 1}};
constexpr int kScrambledBytes = 200;
// Each in place of a value of another type, for readers that take a member for what it should be.
const Json::Value kValuesOfEveryType[] = {"7", 7, 0.5, true, Json::arrayValue, Json::objectValue};

const auto& anyOf(const auto& choices, Random& random) {
    return choices[random() % std::size(choices)];
}

struct Span {
    std::size_t start;
    std::size_t length;
};
using Spans = std::vector<Span>;
using SpanFinder = Spans (*)(const std::string& line);

Spans runsOf(const std::string& line, const std::function<bool(unsigned char)>& belongs) {
    Spans runs;
    for (auto at = line.begin(); (at = std::find_if(at, line.end(), belongs)) != line.end();) {
        const auto end = std::find_if_not(at, line.end(), belongs);
        runs.push_back({std::size_t(at - line.begin()), std::size_t(end - at)});
        at = end;
    }
    return runs;
}

Spans numbersIn(const std::string& line) {
    return runsOf(line, [](unsigned char c) { return std::isdigit(c) || c == '.'; });
}

Spans wordsIn(const std::string& line) {
    return runsOf(line, [](unsigned char c) { return std::isalpha(c); });
}

Spans cellsIn(const std::string& line) {
    return runsOf(line, [](char c) { return c != '\t' && c != ','; });
}

// Changes the same column of every line, or of half of them, so that the damage reaches the rows
// that are played, whichever they are.
using Change = std::function<std::string(const std::string& old, const std::string& line)>;
std::string changeAColumn(const std::string& text, Random& random, SpanFinder find,
                          const Change& change) {
    std::vector<std::string> lines = MavoUtil::split(text, '\n');
    std::vector<std::size_t> columns;
    for (const std::string& line : lines) {
        for (std::size_t i = find(line).size(); i > 0; --i) columns.push_back(i - 1);
    }
    if (columns.empty()) return text;

    const std::size_t column = anyOf(columns, random);
    const unsigned oneLineIn = 1 + random() % 2;
    for (std::string& line : lines) {
        const Spans spans = find(line);
        if (column >= spans.size() || random() % oneLineIn != 0) continue;
        const auto [start, length] = spans[column];
        line.replace(start, length, change(line.substr(start, length), line));
    }
    return fmt::format("{}\n", fmt::join(lines, "\n"));
}

Bytes lose(std::string, Random&) {
    return std::nullopt;
}

Bytes cutShort(std::string bytes, Random& random) {
    return bytes.substr(0, random() % (bytes.size() + 1));
}

Bytes empty(std::string, Random&) {
    return "";
}

Bytes shuffleLines(std::string text, Random& random) {
    std::vector<std::string> lines = MavoUtil::split(text, '\n');
    std::ranges::shuffle(lines, random);
    return fmt::format("{}\n", fmt::join(lines, "\n"));
}

Bytes shuffleCells(std::string text, Random& random) {
    return changeAColumn(text, random, cellsIn, [&](auto&, const std::string& line) {
        const auto [start, length] = Span(anyOf(cellsIn(line), random));
        return line.substr(start, length);
    });
}

Bytes inflateNumbers(std::string text, Random& random) {
    const std::string number = anyOf(kWildNumbers, random);
    return changeAColumn(text, random, numbersIn, [&](auto&, auto&) { return number; });
}

Bytes breakEncoding(std::string text, Random& random) {
    return changeAColumn(text, random, wordsIn, [&](std::string word, auto&) {
        const std::size_t place = random() % (word.size() + 1);
        return word.insert(place, anyOf(kBadBytes, random));
    });
}

// Tables separate their cells by tabs; a sheet without a tab, each line of which holds a comma, by
// commas.
char separatorOf(const std::vector<std::string>& lines) {
    const auto holds = [](char sign) {
        return [sign](const std::string& line) { return line.find(sign) != std::string::npos; };
    };
    const auto isFilled = [](const std::string& line) { return !line.empty(); };
    const bool isCommaSheet = std::ranges::none_of(lines, holds('\t')) &&
                              std::ranges::any_of(lines, isFilled) &&
                              std::ranges::all_of(lines | std::views::filter(isFilled), holds(','));
    return isCommaSheet ? ',' : '\t';
}

// The rows of data of a table: lines with a separator that are no comments and begin with a cell,
// but the first, which may be the header.
std::vector<std::size_t> dataRowsOf(const std::vector<std::string>& lines) {
    const char separator = separatorOf(lines);
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t end = line.find(separator);
        const bool beginsWithACell =
            end != std::string::npos && !MavoUtil::trim(line.substr(0, end)).empty();
        if (beginsWithACell && !line.starts_with('#')) rows.push_back(i);
    }
    if (!rows.empty()) rows.erase(rows.begin());
    return rows;
}

// One row keeps only its first cell, which no reader can use as it stands.
Bytes cutARow(std::string text, Random& random) {
    std::vector<std::string> lines = MavoUtil::split(text, '\n');
    const std::vector<std::size_t> rows = dataRowsOf(lines);
    if (rows.empty()) return text;
    const char separator = separatorOf(lines);
    std::string& line = lines[anyOf(rows, random)];
    line.erase(line.find(separator));
    return fmt::format("{}\n", fmt::join(lines, "\n"));
}

bool isDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Whole fields parted by colons, the last with exactly two decimals: 00:00:01.50 or 1.50.
bool isLength(const std::string& text) {
    const std::size_t point = text.rfind('.');
    if (point == std::string::npos || !isDigits(text.substr(point + 1)) ||
        text.size() - point - 1 != 2) {
        return false;
    }
    return std::ranges::all_of(MavoUtil::split(text.substr(0, point), ':'), isDigits);
}

// The rows of a durations sheet: a name, then a length such as 00:00:01.50 or 1.50.
std::vector<std::size_t> lengthRowsOf(const std::vector<std::string>& lines) {
    std::vector<std::size_t> rows = dataRowsOf(lines);
    const auto holdsALength = [&](std::size_t row) {
        const std::vector<std::string> cells = MavoUtil::split(lines[row], '\t');
        return cells.size() >= 2 && isLength(cells[1]);
    };
    if (!std::ranges::all_of(rows, holdsALength)) rows.clear();
    return rows;
}

// One length loses the last digit of its hundredths, so that 00:00:01.50 reads 00:00:01.5.
Bytes malformALength(std::string text, Random& random) {
    std::vector<std::string> lines = MavoUtil::split(text, '\n');
    const std::vector<std::size_t> rows = lengthRowsOf(lines);
    if (rows.empty()) return text;
    std::string& line = lines[anyOf(rows, random)];
    std::vector<std::string> cells = MavoUtil::splitKeepingLast(line, '\t');
    cells[1].pop_back();
    line = fmt::format("{}", fmt::join(cells, "\t"));
    return fmt::format("{}\n", fmt::join(lines, "\n"));
}

Bytes scramble(std::string bytes, Random& random) {
    for (int i = 0; i < kScrambledBytes && !bytes.empty(); ++i) {
        const std::size_t place = random() % bytes.size();
        bytes[place] = char(random());
    }
    return bytes;
}

// A JSON value is known by the member that holds it: "Problems", or "Problems[]" for the items of
// that member's arrays.
using Visitor = std::function<void(Json::Value& value, const std::string& label)>;
void visit(Json::Value& value, const std::string& label, const Visitor& visitor) {
    if (value.isObject()) {
        for (const std::string& name : value.getMemberNames()) {
            visitor(value[name], name);
            visit(value[name], name, visitor);
        }
    } else if (value.isArray()) {
        for (Json::Value& item : value) {
            visitor(item, label + "[]");
            visit(item, label + "[]", visitor);
        }
    }
}

// Picks a label that the file holds, and lets `change` loose on each value of that label, so that
// the damage reaches the values that are read, whichever they are. A text that is not JSON stays.
using JsonChange = std::function<void(Json::Value& value, const std::string& chosen)>;
Bytes changeJson(std::string text, Random& random, bool (*isTarget)(const std::string& label),
                 const JsonChange& change) {
    Json::Value root;
    if (!Json::Reader().parse(text, root)) return text;
    std::set<std::string> labels;
    visit(root, "", [&](Json::Value&, const std::string& label) {
        if (isTarget(label)) labels.insert(label);
    });
    if (labels.empty()) return text;
    const std::string chosen = *std::next(labels.begin(), random() % labels.size());
    change(root, chosen);
    return Json::StyledWriter().write(root);
}

bool isAnyLabel(const std::string&) {
    return true;
}

bool isMember(const std::string& label) {
    return !label.ends_with("[]");
}

Bytes retype(std::string text, Random& random) {
    return changeJson(text, random, isAnyLabel, [&](Json::Value& root, const std::string& chosen) {
        visit(root, "", [&](Json::Value& value, const std::string& label) {
            if (label != chosen) return;
            std::vector<Json::Value> others;
            std::ranges::copy_if(
                kValuesOfEveryType, std::back_inserter(others),
                [&](const Json::Value& other) { return other.type() != value.type(); });
            value = anyOf(others, random);
        });
    });
}

Bytes loseAMember(std::string text, Random& random) {
    return changeJson(text, random, isMember, [&](Json::Value& root, const std::string& chosen) {
        visit(root, "", [&](Json::Value& value, const std::string&) {
            if (value.isObject()) value.removeMember(chosen);
        });
        if (root.isObject()) root.removeMember(chosen);
    });
}

Bytes replaceByText(std::string, Random&) {
    return "<html>Not Found</html>\n";
}

constexpr Damage kOfText[] = {
    {"huge-numbered", inflateNumbers},
    {"not UTF-8", breakEncoding},
    {"shuffled by cell", shuffleCells},
    {"truncated", cutShort},
    {"shuffled by line", shuffleLines},
    {"scrambled", scramble},
    {"empty", empty},
    {"missing", lose},
};

// Every damage of text, and those that only a reader of JSON would meet.
const std::vector<Damage> kOfJson = [] {
    std::vector<Damage> damages(std::begin(kOfText), std::end(kOfText));
    damages.push_back({"of the wrong type by member", retype});
    damages.push_back({"without a member", loseAMember});
    return damages;
}();

// Every damage of text, and one that every reader of a table must tell.
const std::vector<Damage> kOfTables = [] {
    std::vector<Damage> damages(std::begin(kOfText), std::end(kOfText));
    damages.push_back({"with a row cut short", cutARow, /*isUnmistakable=*/true,
                       /*spoilsOneLine=*/true});
    return damages;
}();

// Every damage of tables, and one that only a reader of lengths would meet.
const std::vector<Damage> kOfLengthSheets = [] {
    std::vector<Damage> damages = kOfTables;
    damages.push_back({"with a length malformed", malformALength, /*isUnmistakable=*/true,
                       /*spoilsOneLine=*/true});
    return damages;
}();

constexpr Damage kOfMedia[] = {
    {"missing", lose},
    {"truncated", cutShort},
    {"scrambled", scramble},
    {"of another kind", replaceByText, /*isUnmistakable=*/true},
};

}  // namespace

bool isText(const std::string& bytes) {
    return bytes.find('\0') == std::string::npos;
}

std::span<const Damage> damagesOf(const std::string& bytes) {
    if (!isText(bytes)) return kOfMedia;
    Json::Value value;
    if (Json::Reader().parse(bytes, value) && (value.isObject() || value.isArray())) return kOfJson;
    const bool isMarkup = bytes.starts_with('<');
    const std::vector<std::string> lines = MavoUtil::split(bytes, '\n');
    if (!isMarkup && !lengthRowsOf(lines).empty()) return kOfLengthSheets;
    if (!isMarkup && !dataRowsOf(lines).empty()) return kOfTables;
    return kOfText;
}
