/*
 * Turns the level table into problems and answers what a scene asks about them. ProblemTable
 * parses and checks each row that has a language, using trayFault to make sure that its cards fit
 * the tray, and keeps the problems sorted by language, level and number. Both the table's format
 * and the older one with brackets go through readBracketed to tell blanks from plain words.
 */
#include "games/sentences/sentencemaker/LevelData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "base/MavoUtil.h"
#include "toolkit/Row.h"

namespace zavedorovu::sentencemaker {
namespace {

constexpr int kCellCount = 7;
constexpr int kWordsCell = 3;
constexpr int kExtrasCell = 4;
constexpr int kImageCell = 5;
constexpr int kSentenceCell = 6;
constexpr float kTrayWidth = 1600;
constexpr float kWideTrayWidth = 1800;
// Has to equal the gap that trayPlaces leaves between cards, or trayFault would no longer agree
// with the way the rows break.
constexpr float kCardGap = 20;
constexpr int kTrayRows = 2;

std::vector<std::string> extrasOf(const std::string& cell) {
    std::vector<std::string> extras;
    for (const std::string& extra : MavoUtil::splitCSV(cell)) {
        extras.push_back(MavoUtil::trim(extra));
    }
    return extras;
}

bool isLong(const std::string& text) {
    // Counts bytes, not letters, so a letter of several bytes weighs more. A text of exactly 25
    // bytes is not long.
    return int(text.size()) > kLongWordBytes;
}

}  // namespace

std::vector<Word> readBracketed(const std::string& text) {
    if (text.find(']') == std::string::npos) return {{text, false}};
    // Without a full stop right after the bracket the whole text is one blank, so "[dog]s" gives
    // the blank "dogs".
    if (text.find("].") == std::string::npos) {
        std::string blank = text;
        MavoUtil::replace(blank, "[", "");
        MavoUtil::replace(blank, "]", "");
        return {{blank, true}};
    }
    // "[mat]." splits into "[mat" and ".", the blank and the plain word.
    const std::vector<std::string> parts = MavoUtil::split(text, ']');
    std::string blank = parts.empty() ? std::string() : parts[0];
    MavoUtil::replace(blank, "[", "");
    std::vector<Word> words{{blank, true}};
    if (parts.size() > 1) words.push_back({parts[1], false});
    return words;
}

ProblemData ProblemData::parse(const std::vector<std::string>& row) {
    ProblemData problem;
    for (const std::string& piece : MavoUtil::split(row.at(kWordsCell), '/')) {
        if (MavoUtil::trim(piece).empty()) continue;
        // The brackets are added here, so "The/cat" gives two blanks. The trimmed piece serves
        // only to skip empty ones; the word keeps its spaces.
        for (Word& word : readBracketed("[" + piece + "]")) problem.words.push_back(word);
    }
    problem.extraWords = extrasOf(row.at(kExtrasCell));
    problem.imageName = MavoUtil::trim(row.at(kImageCell));
    problem.sentence = MavoUtil::trim(row.at(kSentenceCell));
    return problem;
}

bool ProblemData::hasBlanks() const {
    return std::any_of(words.begin(), words.end(), [](const Word& word) { return word.isBlank; });
}

// A blank gives one card, either here or, when long, in longCardTexts. Extra words stay here
// whatever their length, so they do not widen the tray.
std::vector<std::string> ProblemData::shuffledCardTexts() const {
    std::vector<std::string> texts;
    for (const Word& word : words) {
        if (word.isBlank && !isLong(word.text)) texts.push_back(word.text);
    }
    texts.insert(texts.end(), extraWords.begin(), extraWords.end());
    return texts;
}

std::vector<std::string> ProblemData::longCardTexts() const {
    std::vector<std::string> texts;
    for (const Word& word : words) {
        if (isLong(word.text)) texts.push_back(word.text);
    }
    return texts;
}

float trayWidthFor(const ProblemData& problem) {
    return problem.longCardTexts().empty() ? kTrayWidth : kWideTrayWidth;
}

// A row of trayPlaces ends only once its cards and gaps pass the tray's width, so what is left of
// a total of two widths fits in the second row. In a tray of 1600, six cards of 500 take 3120 of
// 3200 and pass, while seven take 3640 and do not.
std::string trayFault(const ProblemData& problem, const ProblemTable::CardWidth& cardWidth) {
    std::vector<std::string> texts = problem.shuffledCardTexts();
    for (const std::string& text : problem.longCardTexts()) texts.push_back(text);
    float length = 0;
    for (const std::string& text : texts) length += cardWidth(text) + kCardGap;
    const float room = kTrayRows * trayWidthFor(problem);
    if (length <= room) return {};
    return fmt::format("its cards need {} of the tray's {}", length, room);
}

ProblemTable::ProblemTable(std::string_view text, const CardWidth& cardWidth) {
    forEachRow(kDataFile, text, [&](const Row& row) {
        if (MavoUtil::trim(row.cells().at(0)).empty()) return;
        // Checked before parsing, which reads cells up to the seventh.
        Row::require(row.size() >= kCellCount, fmt::format("a row needs {} cells", kCellCount));
        ProblemData problem = ProblemData::parse(row.cells());
        Row::require(problem.hasBlanks(), "the sentence has no blanks");
        const std::string fault = trayFault(problem, cardWidth);
        Row::require(fault.empty(), fault);
        const Key key{row.cells()[0], MavoUtil::stoi(row.cells()[1]),
                      MavoUtil::stoi(row.cells()[2])};
        // emplace leaves an existing entry alone, so a later row with the same key is checked but
        // not kept.
        problems_.emplace(key, std::move(problem));
    });
}

std::vector<ProblemData> ProblemTable::problemsOf(const std::string& languageTag, int level) const {
    std::vector<ProblemData> found;
    // The map is sorted by language, level and then number, which gives the promised order without
    // a sort.
    for (const auto& [key, problem] : problems_) {
        if (std::get<0>(key) == languageTag && std::get<1>(key) == level) {
            found.push_back(problem);
        }
    }
    return found;
}

int ProblemTable::maxLevel(const std::string& languageTag) const {
    // Stays 0 for a language that has no rows.
    int highest = 0;
    for (const auto& [key, problem] : problems_) {
        if (std::get<0>(key) == languageTag) highest = std::max(highest, std::get<1>(key));
    }
    return highest;
}

std::vector<std::string> getRefinedWordSoundName(std::string text) {
    // Only full stops are taken out: "Yes, sir." gives "yes,.wav" and "sir.wav".
    MavoUtil::replaceAll(text, ".", "");
    std::vector<std::string> names;
    for (const std::string& piece : MavoUtil::split(text, ' ')) {
        if (!MavoUtil::trim(piece).empty()) names.push_back(getLowerString(piece) + ".wav");
    }
    return names;
}

std::string getLowerString(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace zavedorovu::sentencemaker

namespace SentenceMaker {

// Words are split at spaces before their brackets are read, so a blank cannot hold a space. "The
// [cat] sat on the [mat]." gives seven words: "cat" and "mat" are blanks, and the full stop is a
// plain word at the end.
ProblemData ProblemData::parse(const std::vector<std::string>& row) {
    ProblemData problem;
    for (const std::string& piece : MavoUtil::split(row.at(1), ' ')) {
        if (MavoUtil::trim(piece).empty()) continue;
        for (Word& word : zavedorovu::sentencemaker::readBracketed(piece)) {
            problem.words.push_back(word);
        }
    }
    // A row without a third cell simply has no extra words.
    for (const std::string& extra : MavoUtil::splitCSV(row.size() > 2 ? row[2] : "")) {
        problem.extraWords.push_back(MavoUtil::trim(extra));
    }
    return problem;
}

}  // namespace SentenceMaker
