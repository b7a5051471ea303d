// How the level chooser breaks its levels into rows.
#pragma once

#include <string>
#include <vector>

// For each level, whether a row ends before it. Plain levels go ten to a row, as do the special
// and fish tests, which begin a row of their own; any other "kind_number" has a row to each number.
std::vector<bool> rowBreaksOf(const std::vector<std::string>& levels);
