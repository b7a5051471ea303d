#include "games/counting/movinginsects/PlayerBase.h"

#include "engine/Actions.h"

namespace zavedorovu::movinginsects {
namespace {

constexpr float kSlotPitch = Card::defaultSize().width + 34;
constexpr Seconds kPullTime = 0.12f;

}  // namespace

void PlayerBase::init() {
    setContentSize({MainDepot::gameSize().width, Card::defaultSize().height});
}

std::optional<Vec2> PlayerBase::pointInCardParent(const Card& card, int slotIndex) const {
    if (SlotCount.value == 0) return std::nullopt;
    const float slotsFromMiddle = float(slotIndex) - float(SlotCount.value - 1) / 2;
    return card.positionOver(*this, middle() + Vec2{kSlotPitch * slotsFromMiddle, 0});
}

Action PlayerBase::actionForPullCardWithSlotIndex(const Card& card, int slotIndex) const {
    const auto slot = pointInCardParent(card, slotIndex);
    return slot ? moveTo(kPullTime, *slot) : Action();
}

Action PlayerBase::actionForShakeCardWithSlotIndex(const Card& card, int slotIndex) const {
    return pointInCardParent(card, slotIndex) ? card.actionForShake() : Action();
}

void PlayerBase::pullCardWithSlotIndex(Card& card, int slotIndex) const {
    if (const Action pull = actionForPullCardWithSlotIndex(card, slotIndex)) card.runMovement(pull);
}

}  // namespace zavedorovu::movinginsects
