/*
 * Holds the sound train's arithmetic: where the locomotive, cars and cards stand, how long a move
 * takes, how a loaded train is judged and how large a word is written. Places are the middles of
 * things along x, and the train's start and arrival places are built on the same getTrainSeq
 * offsets.
 */
#include "games/sentences/soundtrain/Rules.h"

#include <algorithm>

#include "games/sentences/soundtrain/SoundTrain.h"
#include "toolkit/Fonts.h"

namespace zavedorovu::soundtrain {
namespace {

constexpr float kFirstCarOffset = 186;  // from the locomotive's middle to its back, nearly
constexpr float kCarCoupling = 152;
constexpr float kStartSqueeze = 20;  // the cars stand closer before they set off
constexpr float kLargestWordFont = 120;
constexpr float kFontStepPerLetter = 5;

}  // namespace

float TrainLayout::carWidth(int car) const {
    return isShortPiece(pieces.at(car)) ? kShortCarWidth : kLongCarWidth;
}

float TrainLayout::length() const {
    float length = kLocomotiveWidth + kCarGap * float(pieces.size());
    for (int car = 0; car < int(pieces.size()); ++car) length += carWidth(car);
    return length;
}

float TrainLayout::getLocomotiveStartX() const {
    // Half a locomotive past the right edge, so its left side just touches that edge.
    return width + kLocomotiveWidth / 2;
}

float TrainLayout::getLocomotiveArriveX() const {
    // Centres a row of length() in the width and puts the locomotive at its left end.
    return width / 2 - length() / 2 + kLocomotiveWidth / 2;
}

float TrainLayout::getTrainSeq(int car) const {
    if (car < 0) return kFirstCarOffset;
    // Half of its own width leads to the car's middle; car 2 also adds the full widths of cars 0
    // and 1.
    float seq = kFirstCarOffset + carWidth(car) / 2;
    for (int before = 0; before < car; ++before) seq += carWidth(before);
    return seq;
}

float TrainLayout::getTrainStartX(int car) const {
    return getLocomotiveStartX() + kCarCoupling + getTrainSeq(car) - kStartSqueeze;
}

float TrainLayout::getTrainArriveX(int car) const {
    // The start places have no gaps; here car 0 gets one and car 2 three, so the cars spread out
    // on the way.
    return getLocomotiveArriveX() + kCarCoupling + getTrainSeq(car) + kCarGap * float(car + 1);
}

float cardX(const std::vector<std::string>& cards, int index, float width) {
    const auto cardWidth = [](const std::string& piece) {
        return isShortPiece(piece) ? kShortCardWidth : kLongCardWidth;
    };
    // One gap fewer than cards; the list must not be empty.
    float row = kCardGap * float(cards.size() - 1);
    for (const std::string& card : cards) row += cardWidth(card);
    float x = width / 2 - row / 2;
    for (int before = 0; before < index; ++before) x += cardWidth(cards.at(before)) + kCardGap;
    return x + cardWidth(cards.at(index)) / 2;
}

float getMoveTime(float distance) {
    return distance / kTrainSpeed;
}

Judgement judge(const std::vector<std::string>& wanted, const std::vector<std::string>& loaded) {
    Judgement judgement;
    for (std::size_t car = 0; car < wanted.size(); ++car) {
        // loaded needs an entry for each wanted piece, empty for an empty car, or at() throws.
        // Wanted "sh", "op" with loaded "sh", "" gives "sh_" against "shop", not all filled and no
        // wrong car.
        const std::string& piece = loaded.at(car);
        judgement.userAnswer += piece.empty() ? "_" : piece;
        judgement.correctAnswer += wanted[car];
        if (piece.empty()) {
            judgement.allFilled = false;
        } else if (piece != wanted[car]) {
            judgement.wrongCars.push_back(int(car));
        }
    }
    return judgement;
}

float wordFontSize(const std::string& word) {
    // Loses 5 for each byte, so 4 plain letters give 100, but never goes below kSmallestTextSize.
    return std::max(kSmallestTextSize, kLargestWordFont - kFontStepPerLetter * float(word.size()));
}

}  // namespace zavedorovu::soundtrain
