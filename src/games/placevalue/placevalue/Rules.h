// Place value's rules, apart from its pictures: digits, where a drop sits in its tank, which drops
// a full tank refuses, and what is said when the answer is read.
#pragma once

#include <vector>

#include "base/Geometry.h"

namespace zavedorovu::placevalue {

// A drop stands for 100, 10 or 1.
enum class Kind { Hundreds = 100, Tens = 10, Ones = 1 };
inline constexpr Kind kKinds[] = {Kind::Hundreds, Kind::Tens, Kind::Ones};

struct Counts {
    int hundreds = 0;
    int tens = 0;
    int ones = 0;

    static Counts of(int number) { return {number / 100, number % 100 / 10, number % 10}; }
    int value() const { return 100 * hundreds + 10 * tens + ones; }
    int& of(Kind kind);
    int of(Kind kind) const;
};

// Whether a land drop of this kind is refused, since taking it could carry the tanks past 999.
bool isRefused(Kind kind, const Counts& counts);

// Where drop `index` (0 the newest) of a tank sits: the tank's left edge and top, the drop's size.
Vec2 slotOf(Kind kind, int index, float tankLeft, float tankTop, Size drop);
// Where the drops behind a taken one come from: one slot further on.
Vec2 removalStep(Kind kind);

// What is said, one voice after the other, as the answer is read whole: the hundreds, then the
// rest. Nothing is said for a part that is 0, so an answer of 0 is only said digit by digit.
struct ReadAnswer {
    int hundreds = 0;  // 0: not said
    int rest = -1;     // -1: not said
};
ReadAnswer readAnswer(const Counts& counts);

}  // namespace zavedorovu::placevalue
