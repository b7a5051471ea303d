/*
 * Reads the level table into records, then picks the cards that one level can show. The
 * constructor keeps every whole row without judging its content; problemsFor does the judging, so
 * levelIDs can name a level whose cards are all turned down. Apart from these, getLevelByLetter
 * finds a letter's place in an alphabet.
 */
#include "games/tracing/lettertracingcard/LevelData.h"

#include <algorithm>

#include "base/CommentStream.h"
#include "base/ContentError.h"
#include "base/Log.h"
#include "base/MavoUtil.h"
#include "toolkit/Levels.h"
#include "tracing/TraceIndex.h"
#include "tracing/TraceModelFactory.h"

namespace zavedorovu::lettertracingcard {
namespace {

constexpr std::size_t kLongestTrace = 4;  // in bytes; a longer text runs off its card

bool hasStrokes(const std::string& text) {
    const auto model = tracefield::TraceModelFactory::stringWithString(text);
    return !tracefield::TraceIndex::begin().sanitize(model).isEnd();
}

}  // namespace

LevelData LevelData::defaultData() {
    return LevelData(readLevelFile(kTablePath));
}

LevelData::LevelData(std::string_view text) {
    CommentStream in(text);
    // A clean end of the text ends the loop here without a report. A row that breaks off fails the
    // stream, which ends the loop too.
    for (std::string unused; in >> unused;) {
        Record record{.line = in.line()};
        Problem& card = record.problem;
        card.line = record.line;
        if (in >> record.level >> unused >> card.traceText >> card.wordText >> card.imageName >>
            card.speechText) {
            records_.push_back(std::move(record));
        } else {
            reportSkippedRow(kTablePath, record.line, "the row is not whole; reading ends here");
        }
    }
}

std::vector<int> LevelData::levelIDs() const {
    std::vector<int> levels;
    for (const Record& record : records_) {
        if (std::ranges::count(levels, record.level) == 0) levels.push_back(record.level);
    }
    return levels;
}

std::vector<Problem> LevelData::problemsFor(int level) const {
    std::vector<Problem> problems;
    for (const Record& record : records_) {
        if (record.level != level) continue;
        const Problem& card = record.problem;
        // The size is compared with the first accepted card, not the first row. If "abcde", "a"
        // and "sh" all have strokes, the first is too long, "a" sets the small size and "sh" is
        // turned down.
        if (!hasStrokes(card.traceText)) {
            reportSkippedRow(kTablePath, record.line, "there is nothing to trace");
        } else if (card.traceText.size() > kLongestTrace) {
            reportSkippedRow(
                kTablePath, record.line,
                fmt::format("a card holds {} letters to trace at most", kLongestTrace));
        } else if (!problems.empty() && card.needsLargeCard() != problems[0].needsLargeCard()) {
            reportSkippedRow(kTablePath, record.line, "the card is not of the size of the first");
        } else {
            problems.push_back(card);
        }
    }
    if (problems.empty()) logWarning("{} has no level {}", kTablePath, level);
    return problems;
}

}  // namespace zavedorovu::lettertracingcard

// Digraphs are entries of their own: "ch" gives 3 in Swahili and -1 in English, while "q" gives 17
// in English and -1 in Swahili. Moving an entry renumbers its neighbours.
int LetterTracingCardUtility::getLevelByLetter(std::string_view letter, bool english) {
    constexpr auto kEnglish = "a b c d e f g h i j k l m n o p q r s t u v w x y z";
    constexpr auto kSwahili = "a b ch d e f g h i j k l m n o p r s t u v w y z sh ng' ng th gh dh";
    const auto alphabet = MavoUtil::split(english ? kEnglish : kSwahili, ' ');
    const auto found = std::ranges::find(alphabet, letter);
    return found == alphabet.end() ? -1 : 1 + int(found - alphabet.begin());
}
