/*
 * Reads a table row into a problem, its two factors through a range of 1 to 9, and derives the
 * level ids from the table's highest level alone, so a level without rows still gets an id.
 */
#include "games/placevalue/multiplicationboard/LevelData.h"

namespace zavedorovu::multiplicationboard {

Problem Problem::fromRow(const Row& row) {
    return {
        .level = row.number(1),
        .column2 = row.number(2),
        .worksheet = row.number(3),
        .multiplicand = row.numberWithin(4, kSmallestFactor, kLargestFactor),
        .multiplier = row.numberWithin(5, kSmallestFactor, kLargestFactor),
        .column6 = row.number(6),
    };
}

std::vector<std::string> levelIDs() {
    std::vector<std::string> ids;
    for (int level = 1; level <= LevelData::defaultData().maxLevel(); ++level) {
        ids.push_back(std::to_string(level));
    }
    return ids;
}

}  // namespace zavedorovu::multiplicationboard
