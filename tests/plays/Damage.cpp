#include "plays/Damage.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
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

Bytes scramble(std::string bytes, Random& random) {
    for (int i = 0; i < kScrambledBytes && !bytes.empty(); ++i) {
        const std::size_t place = random() % bytes.size();
        bytes[place] = char(random());
    }
    return bytes;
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

std::span<const Damage> damagesOfText() {
    return kOfText;
}

std::span<const Damage> damagesOfMedia() {
    return kOfMedia;
}
