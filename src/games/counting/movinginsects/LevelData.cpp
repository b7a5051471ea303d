/*
 * Makes works from table text or from random draws, and files them by level and sheet, so that a
 * game can ask a level for a random sheet with works in it. The table is first read as a whole and
 * then sorted into levels, which replace the ones held before.
 */
#include "games/counting/movinginsects/LevelData.h"

#include <istream>

#include "base/ContentError.h"
#include "base/Log.h"

namespace zavedorovu::movinginsects {
namespace {

constexpr int kHighestCard = kCardCount - 1;
constexpr int kMostInsects = 100;  // any more would walk in heaps

// The smaller and the greater of two draws.
std::pair<int, int> twoNumbersUpTo(int highest) {
    // The braces matter: with a list std::minmax returns values, while with two arguments it would
    // return references to temporaries that are already gone.
    return std::minmax({randomInt(1, highest), randomInt(1, highest)});
}

}  // namespace

// Reckoned as wide numbers, since a table may hold anything.
MainWork MainWork::plus(int lhs, int rhs) {
    return {"+", lhs, rhs, int(std::int64_t(lhs) + rhs)};
}

MainWork MainWork::minus(int lhs, int rhs) {
    return {"-", lhs, rhs, int(std::int64_t(lhs) - rhs)};
}

MainWork MainWork::randomPlusWork() {
    // The greater draw is taken from 9 and the smaller added, so the answer never passes 9: draws
    // of 3 and 5 give 4 + 3 = 7.
    const auto [smaller, greater] = twoNumbersUpTo(kHighestCard - 1);
    return plus(kHighestCard - greater, smaller);
}

MainWork MainWork::randomMinusWork() {
    // Equal draws give the answer 0, which has a card too.
    const auto [smaller, greater] = twoNumbersUpTo(kHighestCard);
    return minus(greater, smaller);
}

MainWork MainWork::randomWork() {
    return randomChance() ? randomMinusWork() : randomPlusWork();
}

MainWork MainWork::fromInputStream(std::istream& in) {
    std::string keyword;
    // A missing keyword is no error: this drops the fail bit, and the empty keyword falls through
    // to a random work.
    if (!(in >> keyword)) in.clear(std::ios::eofbit);

    if (keyword == "PLUS" || keyword == "MINUS") {
        int lhs = 0;
        int rhs = 0;
        in >> lhs >> rhs;
        return keyword == "PLUS" ? plus(lhs, rhs) : minus(lhs, rhs);
    }
    if (keyword == "RANDOM_PLUS") return randomPlusWork();
    if (keyword == "RANDOM_MINUS") return randomMinusWork();
    return randomWork();
}

// The operands are checked first, so an answer that wrapped around in the cast to int is never
// judged on its own.
std::string MainWork::fault() const {
    if (std::min(LHS, RHS) < 0) return "an operand is negative";
    if (std::max(LHS, RHS) > kMostInsects) return "too many insects for the field";
    if (Answer < 0 || Answer > kHighestCard) return "no card shows the answer";
    return {};
}

const MainSheet& MainLevel::randomSheet(int* sheetID) const {
    std::vector<int> playable;
    // Only sheets with works go into the draw, as the table may leave gaps between sheet IDs.
    for (int id = sheets_.beginIndex(); id < sheets_.endIndex(); ++id) {
        if (!sheetByID(id).empty()) playable.push_back(id);
    }
    *sheetID = randomElement(playable);
    return sheetByID(*sheetID);
}

std::istream& operator>>(std::istream& in, MainLevel& level) {
    if (int id = 0; in >> id) in >> level.sheets_.growTo(id);
    return in;
}

LevelData::LevelData(const Table& table) {
    for (const auto& [key, sheets] : table) {
        // The try stands inside the loop, so a level that is out of range does not cost the levels
        // after it.
        try {
            MainLevel& level = levels_.growTo(key.second);
            for (const auto& [id, works] : sheets) level.setSheet(id, {works});
        } catch (const std::range_error&) {
            logWarning("{}: level {} is out of range and left out", kTable.path, key.second);
        }
    }
}

const MainSheet& LevelData::randomSheetFor(int level, int* sheetID) const {
    try {
        // Two cases end in the same error: a level ID outside the table, and a level whose sheets
        // are all empty.
        return levelByID(level).randomSheet(sheetID);
    } catch (const std::out_of_range&) {
        throw ContentError("{} has no level {}", kTable.path, level);
    }
}

std::istream& operator>>(std::istream& in, LevelData& data) {
    LevelData::Table table;
    in >> table;
    data = LevelData(table);
    return in;
}

}  // namespace zavedorovu::movinginsects
