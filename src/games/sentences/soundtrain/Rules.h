// Where the sound train's parts stand and go, and how a train's load is judged, as plain values.
#pragma once

#include <string>
#include <vector>

#include "base/Geometry.h"

namespace zavedorovu::soundtrain {

inline constexpr float kLocomotiveWidth = 677;
inline constexpr float kShortCarWidth = 372;
inline constexpr float kLongCarWidth = 450;
inline constexpr float kCarGap = 50;
inline constexpr float kTrainSpeed = 2500;  // design units a second, before easing
inline constexpr float kShortCardWidth = 210;
inline constexpr float kLongCardWidth = 320;
inline constexpr float kCardGap = 120;  // between the pictures of two cards of the row

// The train of a word's pieces on a game area `width` wide. Cars count from 0, front to back.
struct TrainLayout {
    float width = 0;
    std::vector<std::string> pieces;

    float carWidth(int car) const;
    float length() const;
    float getLocomotiveStartX() const;
    float getLocomotiveArriveX() const;
    float getTrainSeq(int car) const;
    float getTrainStartX(int car) const;
    float getTrainArriveX(int car) const;
};

// The x of card `index` of the row that shows `cards`, centred on a game area `width` wide. The
// cards stand side by side by their widths, so that a row of one-letter cards is 330 apart and a
// long card keeps the same gap from its neighbours.
float cardX(const std::vector<std::string>& cards, int index, float width);

float getMoveTime(float distance);

// What the cars hold, front to back: a piece, or empty.
struct Judgement {
    std::string userAnswer;  // "_" for an empty car
    std::string correctAnswer;
    std::vector<int> wrongCars;
    bool allFilled = true;

    bool isSolved() const { return allFilled && wrongCars.empty(); }
};
Judgement judge(const std::vector<std::string>& wanted, const std::vector<std::string>& loaded);

// The word on the locomotive, smaller for a longer word.
float wordFontSize(const std::string& word);

}  // namespace zavedorovu::soundtrain
