/*
 * Works out, from the counts and tank measures it is given, which land drops are refused, where a
 * drop sits and what is said for an answer. Nothing here keeps state or moves a drop. slotOf and
 * removalStep share the pitch constants, so a change of spacing reaches both the resting places
 * and the step between them.
 */
#include "games/placevalue/placevalue/Rules.h"

namespace zavedorovu::placevalue {
namespace {

constexpr int kFullTank = 9;

constexpr float kHundredsInset = 59;
constexpr float kHundredsDepth = 506;
constexpr int kHundredsInARow = 5;
constexpr Vec2 kHundredsPitch{222, 242};

constexpr float kTensInset = 48;
constexpr float kTensDepth = 505;
constexpr float kTensPitch = 68;

constexpr float kOnesInset = 90;
constexpr float kOnesDepth = 964;
constexpr float kOnesPitch = 58;

}  // namespace

int& Counts::of(Kind kind) {
    return kind == Kind::Hundreds ? hundreds : kind == Kind::Tens ? tens : ones;
}

int Counts::of(Kind kind) const {
    return kind == Kind::Hundreds ? hundreds : kind == Kind::Tens ? tens : ones;
}

// A full tens or ones tank still takes drops while a larger tank has room. With 9 hundreds, 9 tens
// and 4 ones, a hundred and a ten are refused but a one is taken.
bool isRefused(Kind kind, const Counts& counts) {
    const bool hundredsFull = counts.hundreds > kFullTank - 1;
    const bool tensFull = counts.tens > kFullTank - 1;
    const bool onesFull = counts.ones > kFullTank - 1;
    switch (kind) {
        case Kind::Hundreds:
            return hundredsFull;
        case Kind::Tens:
            return hundredsFull && tensFull;
        case Kind::Ones:
            return hundredsFull && tensFull && onesFull;
    }
    return true;
}

Vec2 slotOf(Kind kind, int index, float tankLeft, float tankTop, Size drop) {
    const float i = float(index);
    switch (kind) {
        case Kind::Hundreds:
            // Hundreds run to the right in rows of five, each row below the last: index 7 is
            // column 2 of row 1, so 444 right of and 242 below index 0.
            return {tankLeft + kHundredsInset + drop.width / 2 +
                        float(index % kHundredsInARow) * kHundredsPitch.x,
                    tankTop - kHundredsDepth - drop.height / 2 -
                        float(index / kHundredsInARow) * kHundredsPitch.y};
        case Kind::Tens:
            return {tankLeft + kTensInset + drop.width / 2 + i * kTensPitch,
                    tankTop - kTensDepth - drop.height / 2};
        case Kind::Ones:
            return {tankLeft + kOnesInset + drop.width / 2,
                    tankTop - kOnesDepth - drop.height / 2 + i * kOnesPitch};
    }
    return {};
}

Vec2 removalStep(Kind kind) {
    switch (kind) {
        case Kind::Hundreds:
            return {kHundredsPitch.x, 0};
        case Kind::Tens:
            return {kTensPitch, 0};
        case Kind::Ones:
            return {0, kOnesPitch};
    }
    return {};
}

ReadAnswer readAnswer(const Counts& counts) {
    ReadAnswer read{.hundreds = 100 * counts.hundreds};
    // 340 gives a rest of 40 and 305 a rest of 5, while 300 leaves the rest at -1.
    if (counts.tens > 0) {
        read.rest = 10 * counts.tens + counts.ones;
    } else if (counts.ones > 0) {
        read.rest = counts.ones;
    }
    return read;
}

}  // namespace zavedorovu::placevalue
