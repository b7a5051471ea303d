// Finds what would leave a child stuck on a problem, so that its row can be left out.
#pragma once

#include <optional>
#include <string>

#include "games/eggquiz/bank/Problem.h"

namespace EggQuiz {

// The cause, worded for the table's author.
using Fault = std::optional<std::string>;

// Why no problem can be drawn from the template, or none that its view could show.
Fault faultOfTemplate(const EggQuizTemplateStruct& pattern);

// Why the right answer of a drawn problem could not be given with the cards or keys on show.
Fault faultOfProblem(const Problem& problem);

}  // namespace EggQuiz
