/*
 * Turns a table row into a problem and lists the levels as strings, so both depend on the table's
 * layout and numbering.
 */
#include "games/placevalue/placevalue/LevelData.h"

namespace zavedorovu::placevalue {

Problem Problem::fromRow(const Row& row) {
    return {
        .level = row.number(1),
        .worksheet = row.number(2),
        .problem = row.number(3),
        .answerNumber = row.numberWithin(4, 0, kLargestNumber),
        .startNumber = row.numberWithin(5, 0, kLargestNumber),
    };
}

// Counted up rather than gathered from the rows: a highest level of 3 gives "1", "2" and "3", even
// if level 2 had no rows.
std::vector<std::string> levelIDs() {
    std::vector<std::string> ids;
    for (int level = 1; level <= LevelData::defaultData().maxLevel(); ++level) {
        ids.push_back(std::to_string(level));
    }
    return ids;
}

}  // namespace zavedorovu::placevalue
