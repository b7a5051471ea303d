/*
 * Reads one problem, a kind name and a count, from a stream and tells whether that count can be
 * played.
 */
#include "games/counting/numbertrace/LevelData.h"

#include <istream>

#include "games/counting/countfield/PosePlanner.h"

namespace zavedorovu::numbertrace {

Problem Problem::fromInputStream(std::istream& in) {
    std::string kind;
    int count = 0;
    // A failed read gives the default problem, whose count of 0 fault() rejects.
    if (!(in >> kind >> count)) return {};
    return {countfield::insectTypeNamed(kind), count, itos(count)};
}

std::string Problem::fault() const {
    if (assetCount < 1) return "there is nothing to count";
    if (assetCount > countfield::PosePlanner::kMostObjects) return "too many insects for the field";
    return {};
}

}  // namespace zavedorovu::numbertrace
