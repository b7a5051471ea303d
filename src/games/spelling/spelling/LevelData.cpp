/*
 * Reads a problem from a row of the table, works out which letters of its word drop out, and
 * checks that it can be played. The mask and the word are matched by position.
 */
#include "games/spelling/spelling/LevelData.h"

namespace zavedorovu::spelling {
namespace {

constexpr char kChoiceMark = '*';
constexpr int kMostBallsOfAKind = 100;  // far more than fit: a typing error, not a lesson
constexpr Seconds kLongestWord = 10;    // to speak; the letters fall out after it

bool isBallCount(int count) {
    return 0 <= count && count <= kMostBallsOfAKind;
}

}  // namespace

Problem Problem::fromInputStream(std::istream& in) {
    Problem read;
    in >> read.Word >> read.ChoiceMask >> read.ConsonantCount >> read.VowelCount;
    in >> read.ImageFile >> read.SoundDuration;
    // Fields are split at white space, so none can be blank or hold a space. The default problem
    // has no word, and fault() reports it.
    return in ? read : Problem();
}

bool Problem::letterBecomesChoice(size_t position) const {
    // Letters past the end of the mask are choices too: "cat" with the mask "-*" gives "at".
    return position >= ChoiceMask.size() || ChoiceMask[position] == kChoiceMark;
}

std::string Problem::choiceLetters() const {
    std::string letters;
    for (size_t position = 0; position < Word.size(); ++position) {
        if (letterBecomesChoice(position)) letters += Word[position];
    }
    return letters;
}

std::string Problem::fault() const {
    if (choiceLetters().empty()) return "no letter of the word is missing";
    if (!isBallCount(ConsonantCount) || !isBallCount(VowelCount)) {
        return fmt::format("the counts of balls must be from 0 to {}", kMostBallsOfAKind);
    }
    // Stated as a negated range so that a NaN is refused as well.
    if (!(0 <= SoundDuration && SoundDuration <= kLongestWord)) {
        return fmt::format("the word must take from 0 to {} s to speak", kLongestWord);
    }
    return {};
}

}  // namespace zavedorovu::spelling
