// The depot of a game of cards: their size, and the sounds that it keeps for them in its folder.
#pragma once

#include <fmt/format.h>

#include "base/Random.h"
#include "toolkit/Depot.h"

class CardDepot : public Depot {
public:
    static constexpr int kHitSoundCount = 6;
    static constexpr int kAnyHitSound = -1;

    using Depot::Depot;

    static constexpr Size cardSize() { return {218, 338}; }

    SoundEffect soundForCardBirth() const { return sound("/Sounds/card_birth.m4a"); }
    SoundEffect soundForCardDeath() const { return sound("/Sounds/card_death.m4a"); }
    SoundEffect soundForCardMiss() const { return sound("/Sounds/card_miss.m4a"); }
    // Hit sounds count from 0. A negative number draws one.
    SoundEffect soundForCardHit(int number) const {
        if (number < 0) number = randomInt(0, kHitSoundCount - 1);
        return sound(fmt::format("/Sounds/card_hit.{}.m4a", number));
    }
};
