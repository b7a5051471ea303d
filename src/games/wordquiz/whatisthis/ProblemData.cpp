/*
 * Turns the quiz's table into problems grouped by level and leaves out the rows that could not be
 * shown as cards. A row goes through problemOf, which reads its cells, then fault(), which checks
 * the texts and picture names, then missingPicture, which asks the file system. A row that passes
 * is added to the WhatIsThisLevels being built.
 */
#include "games/wordquiz/whatisthis/ProblemData.h"

#include <fmt/format.h>

#include <type_traits>

#include "base/ContentError.h"
#include "base/MMUtil.h"
#include "engine/Files.h"
#include "toolkit/HeadedTable.h"

namespace {

// A name that the header lacks reads the row's first cell, and from this row on it is one of the
// header's names, so that every later row needs a cell more.
std::string cellOf(const HeadedRow& row, const std::string& name) {
    if (!row.hasColumn(name)) row.addName(name, 0);
    return row.cell(name);
}

// An empty cell counts as 0; any other must be a number.
template <class Number>
Number numberOf(const HeadedRow& row, const std::string& name) {
    if (MavoUtil::trim(cellOf(row, name)).empty()) return 0;
    if constexpr (std::is_integral_v<Number>) {
        return row.number(name);
    } else {
        return row.decimal(name);
    }
}

// With "wrong answer 1" as prefix, the cells read are "wrong answer 1 pic", "wrong answer 1 sound"
// and "wrong answer 1 sound duration"; the text's column is named apart.
WhatIsThisCardData cardOf(const HeadedRow& row, const std::string& prefix,
                          const std::string& textColumn) {
    return {.text = MMUtil::ReplaceReturn(cellOf(row, textColumn)),
            .image = cellOf(row, prefix + " pic"),
            .sound = cellOf(row, prefix + " sound"),
            .duration = numberOf<float>(row, prefix + " sound duration")};
}

WhatIsThisData problemOf(const HeadedRow& row) {
    WhatIsThisData problem{.language = cellOf(row, "language"),
                           .level = numberOf<int>(row, "level"),
                           .mode = cellOf(row, "mode"),
                           .problem = cellOf(row, "problem"),
                           .answer = cardOf(row, "answer", "answer")};
    for (int n = 1; n <= WhatIsThisData::kMostWrongAnswers; ++n) {
        const std::string name = fmt::format("wrong answer {}", n);
        WhatIsThisCardData wrong = cardOf(row, name, name);
        // A wrong answer with neither text nor picture is left out, so the list has no gaps: when
        // only "wrong answer 2" is filled in, it stands at index 0. One with just a text or just a
        // picture is kept, and fault() then rejects the row.
        if (!wrong.isEmpty()) problem.wrongAnswers.push_back(std::move(wrong));
    }
    return problem;
}

// Relies on fault() having passed: with an empty image name the path would be the bare folder.
std::string missingPicture(const WhatIsThisData& problem) {
    std::vector<const WhatIsThisCardData*> cards{&problem.answer};
    for (const WhatIsThisCardData& wrong : problem.wrongAnswers) cards.push_back(&wrong);
    for (const WhatIsThisCardData* card : cards) {
        const std::string path = kWhatIsThisImages + card->image;
        if (!files::exists(path)) return fmt::format("the picture {} is missing", path);
    }
    return {};
}

}  // namespace

std::string WhatIsThisData::fault() const {
    const auto faultOf = [this](const WhatIsThisCardData& card, std::string_view what) {
        if (card.text.empty()) return fmt::format("{} has no text", what);
        if (card.image.empty()) return fmt::format("{} has no picture", what);
        return std::string();
    };
    if (std::string fault = faultOf(answer, "the answer"); !fault.empty()) return fault;
    for (const WhatIsThisCardData& wrong : wrongAnswers) {
        if (std::string fault = faultOf(wrong, "a wrong answer"); !fault.empty()) return fault;
        if (wrong.text == answer.text) return "a wrong answer is the answer";
        if (wrong.image == answer.image) return "a wrong answer has the answer's picture";
    }
    return {};
}

std::vector<int> WhatIsThisLevels::levelNumbers() const {
    std::vector<int> numbers;
    for (int level = 1; level <= maxLevel; ++level) numbers.push_back(level);
    return numbers;
}

WhatIsThisLevels readWhatIsThisTable(std::string_view text, std::string_view file) {
    WhatIsThisLevels read;
    const auto use = [&](const HeadedRow& row) {
        WhatIsThisData problem = problemOf(row);
        std::string fault = problem.fault();
        if (fault.empty()) fault = missingPicture(problem);
        Row::require(fault.empty(), fault);
        // Reached only by a row that passed, so a rejected one cannot raise maxLevel. An empty
        // level cell counts as 0: its row is stored under 0, which levelNumbers, counting from 1,
        // does not list.
        read.maxLevel = std::max(read.maxLevel, problem.level);
        read.levels[problem.level].push_back(std::move(problem));
    };
    forEachHeadedRow(file, text, {}, use);
    return read;
}
