// The places of the find-the-match cards: the deck they are dealt from, the board with the problem
// slot and the answer slot, and the row of choice slots.
#pragma once

#include "games/matching/findthematch/Card.h"

namespace zavedorovu::findthematch {

// Where a point of `from` lies in the space of the card's parent.
Vec2 inCardParent(const Node& from, Vec2 point, const Card& card);

class DeckBase : public Node {
public:
    void init() { setContentSize(Card::defaultSize()); }
    void catchCard(Card* card) const;
};

class GameBoard : public Node {
public:
    static constexpr Size kSize{1315, 904};
    static constexpr Vec2 kProblemSlot{355, 470};
    static constexpr Vec2 kAnswerSlot{948, 470};
    static constexpr Seconds kPullTime = 0.3f;

    void init();
    void catchCardToProblemSlot(Card* card) const;
    Action actionForPullCardToAnswerSlot(Card* card) const;
    void pullCardToAnswerSlot(Card* card) const;
};

class PlayerBase : public Node {
public:
    static constexpr float kSlotGap = 92;
    static constexpr Seconds kPullTime = 0.12f;

    void init();
    std::size_t slotCount() const { return slotCount_; }
    void setSlotCount(std::size_t count) { slotCount_ = count; }

    // The middle of slot `slotIndex`, in the card parent's space; false when there is none.
    bool pointInCardParent(Vec2& point, const Card* card, std::size_t slotIndex) const;
    Action actionForPullCardWithSlotIndex(Card* card, std::size_t slotIndex) const;
    void pullCardWithSlotIndex(Card* card, std::size_t slotIndex) const;
    Action actionForShakeCardWithSlotIndex(Card* card, std::size_t slotIndex) const;

private:
    std::size_t slotCount_ = 0;
};

}  // namespace zavedorovu::findthematch
