/*
 * Turns a bracketed sentence into a row of plain words and gaps, and lists the cards that go with
 * it. `parse` cuts at blanks, but keeps a gap of several words in one piece, then decides for each
 * piece whether it is a gap; `cardWords` and `fault` work from that result.
 */
#include "toolkit/quiz/GapSentence.h"

#include <fmt/format.h>

#include "base/MavoUtil.h"

namespace quiz {
namespace {

constexpr char kBlankInGap = '^';

// Cuts at the blanks outside brackets.
std::vector<std::string> splitIntoPieces(std::string sentence) {
    bool isInGap = false;
    for (char& letter : sentence) {
        if (letter == '[') isInGap = true;
        if (letter == ']') isInGap = false;
        // Hidden from the split below, so that "[big cat]" stays one piece; the blank is put back
        // afterwards.
        if (letter == ' ' && isInGap) letter = kBlankInGap;
    }
    std::vector<std::string> pieces = MavoUtil::split(sentence, ' ');
    for (std::string& piece : pieces) std::ranges::replace(piece, kBlankInGap, ' ');
    // Blanks in a row must not leave empty words in the sentence.
    std::erase_if(pieces, [](const std::string& piece) { return MavoUtil::trim(piece).empty(); });
    return pieces;
}

Word gap(std::string answer) {
    MavoUtil::replace(answer, "[", "");
    MavoUtil::replace(answer, "]", "");
    return {answer, true};
}

}  // namespace

GapSentence GapSentence::parse(std::string sentence, const std::string& extraWords) {
    MavoUtil::replaceAll(sentence, "\\\"", "\"");
    std::vector<Word> words;
    for (const std::string& piece : splitIntoPieces(sentence)) {
        if (MavoUtil::contains(piece, "].")) {
            // "[mat]." becomes "[mat" and ".": a gap for "mat", then a plain word ".", so that the
            // full stop is not part of the answer.
            const std::vector<std::string> parts = MavoUtil::split(piece, ']');
            words.push_back(gap(parts[0]));
            words.push_back({parts[1]});
        } else {
            words.push_back(MavoUtil::contains(piece, "]") ? gap(piece) : Word{piece});
        }
    }
    return {words, splitList(extraWords)};
}

std::vector<std::string> GapSentence::cardWords() const {
    std::vector<std::string> cards;
    for (const Word& word : words) {
        // Two gaps with the same answer get a card each.
        if (word.isBlank) cards.push_back(word.text);
    }
    cards.insert(cards.end(), extraWords.begin(), extraWords.end());
    return cards;
}

std::string GapSentence::fault() const {
    // Extra words count too: 10 gaps and 3 extra words make 13 cards, one too many.
    const int count = int(cardWords().size());
    if (count >= 1 && count <= kMaxCards) return {};
    return fmt::format("a sentence needs 1 to {} cards, not {}", kMaxCards, count);
}

std::vector<std::string> splitList(const std::string& line) {
    std::vector<std::string> fields = MavoUtil::splitCSV(line);
    for (std::string& field : fields) field = MavoUtil::trim(field);
    return fields;
}

}  // namespace quiz
