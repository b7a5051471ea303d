/*
 * Turns a problem count of zero or less into a thrown error.
 */
#include "toolkit/ProblemBank.h"

#include "base/ContentError.h"

void requireProblems(int count, const std::string& game, int level, const std::string& source) {
    if (count <= 0) throw ContentError("{} has no problems at level {} in {}", game, level, source);
}
