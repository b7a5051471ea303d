// The row of slots into which the cards are dealt.
#pragma once

#include "games/counting/movinginsects/Card.h"

namespace zavedorovu::movinginsects {

class PlayerBase : public Node {
public:
    void init();

    // None for a card without a parent, or a row without slots. The actions then do nothing.
    std::optional<Vec2> pointInCardParent(const Card& card, int slotIndex) const;
    Action actionForPullCardWithSlotIndex(const Card& card, int slotIndex) const;
    Action actionForShakeCardWithSlotIndex(const Card& card, int slotIndex) const;
    void pullCardWithSlotIndex(Card& card, int slotIndex) const;

    Chain<int> SlotCount;

private:
    float slotPitch() const;
};

}  // namespace zavedorovu::movinginsects
