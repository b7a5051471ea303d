/*
 * Reads one record of the table and tells which letters of its word are to be chosen.
 */
#include "games/tracing/tutorialtrace/LevelData.h"

namespace zavedorovu::tutorialtrace {

Problem Problem::fromInputStream(std::istream& in) {
    Problem read;
    in >> read.word >> read.choiceMarks >> read.firstCount >> read.secondCount;
    in >> read.imageName >> read.number;
    return in ? read : Problem();
}

bool Problem::letterBecomesChoice(std::size_t position) const {
    // Marks "-*" leave position 0 fixed.
    return position >= choiceMarks.size() || choiceMarks[position] == '*';
}

}  // namespace zavedorovu::tutorialtrace
