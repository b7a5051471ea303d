#include "games/wordquiz/whatisthis/ProblemData.h"

#include <fmt/format.h>

#include "base/ContentError.h"
#include "base/MMUtil.h"
#include "engine/Files.h"

namespace {

using Header = std::map<std::string, std::size_t>;

constexpr char kComment = '#';

bool isComment(const TableRow& row) {
    return !row.empty() && row.front().starts_with(kComment);
}

// The cell under a column name. A column that the header lacks reads as empty.
class DataRow {
public:
    DataRow(const Header& header, const TableRow& cells) : header_(header), cells_(cells) {}

    std::string operator[](const std::string& name) const {
        const auto found = header_.find(name);
        if (found == header_.end() || found->second >= cells_.size()) return {};
        return cells_[found->second];
    }

    WhatIsThisCardData card(const std::string& prefix, const std::string& textColumn) const {
        return {.text = MMUtil::ReplaceReturn((*this)[textColumn]),
                .image = (*this)[prefix + " pic"],
                .sound = (*this)[prefix + " sound"],
                .duration = float(MavoUtil::stod((*this)[prefix + " sound duration"]))};
    }

private:
    const Header& header_;
    const TableRow& cells_;
};

int levelOf(const std::string& cell) {
    const int level = MavoUtil::stoi(cell);
    return level == MavoUtil::kMissingNumber ? 0 : level;
}

WhatIsThisData problemOf(const DataRow& row) {
    WhatIsThisData problem{.language = row["language"],
                           .level = levelOf(row["level"]),
                           .mode = row["mode"],
                           .problem = row["problem"],
                           .answer = row.card("answer", "answer")};
    for (int n = 1; n <= WhatIsThisData::kMostWrongAnswers; ++n) {
        const std::string name = fmt::format("wrong answer {}", n);
        WhatIsThisCardData wrong = row.card(name, name);
        if (!wrong.isEmpty()) problem.wrongAnswers.push_back(std::move(wrong));
    }
    return problem;
}

std::string missingPicture(const WhatIsThisData& problem) {
    std::vector<const WhatIsThisCardData*> cards{&problem.answer};
    for (const WhatIsThisCardData& wrong : problem.wrongAnswers) cards.push_back(&wrong);
    for (const WhatIsThisCardData* card : cards) {
        const std::string path = kWhatIsThisImages + card->image;
        if (!files::exists(path)) return fmt::format("the picture {} is missing", path);
    }
    return {};
}

Header headerOf(const TableRow& cells) {
    Header header;
    for (std::size_t column = 0; column < cells.size(); ++column) header[cells[column]] = column;
    return header;
}

// A "#" line right before the first line of data is the header written as a comment.
bool isCommentedHeader(const Table& rows, std::size_t index) {
    return index + 1 < rows.size() && !rows[index + 1].empty() && !isComment(rows[index + 1]);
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
    Table rows = MMUtil::ParseTSV(text);
    Header header;
    bool expectsHeader = true;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        TableRow& cells = rows[index];
        const int line = int(index) + 1;
        if (cells.empty()) continue;
        if (isComment(cells)) {
            if (!expectsHeader || !isCommentedHeader(rows, index)) continue;
            cells.front().erase(0, 1);
        }
        if (expectsHeader) {
            header = headerOf(cells);
            expectsHeader = false;
            continue;
        }
        if (cells.size() < header.size()) {
            reportSkippedRow(file, line, "the row has fewer cells than the header");
            continue;
        }
        WhatIsThisData problem = problemOf(DataRow(header, cells));
        std::string fault = problem.fault();
        if (fault.empty()) fault = missingPicture(problem);
        if (!fault.empty()) {
            reportSkippedRow(file, line, fault);
            continue;
        }
        read.maxLevel = std::max(read.maxLevel, problem.level);
        read.levels[problem.level].push_back(std::move(problem));
    }
    return read;
}
