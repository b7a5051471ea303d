// The table reader that keeps every line: it knows no comments and no quoting, and drops a
// byte-order mark, carriage returns and leading blanks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/MavoUtil.h"

namespace MMUtil {

// The pieces between separators; an empty text has none. With an opening bracket as the separator,
// the texts inside such brackets.
std::vector<std::string> GetStringVector(std::string_view text, char separator);

// The rule of `ParseTSV`: every line, comments included, is a row.
inline constexpr MavoUtil::RowRule kEveryLine{.skipsEmptyAndComments = false, .isLoose = true};

// One row for every line, so row i is line i + 1; an empty line is an empty row.
Table ParseTSV(std::string_view text);
Table ParseCSV(std::string_view text);

std::string ReplaceString(std::string text, std::string_view from, std::string_view to);
// Turns each backslash followed by "n" into a line feed.
std::string ReplaceReturn(std::string text);

}  // namespace MMUtil
