#include "games/counting/movinginsects/PlayerBase.h"

#include <algorithm>

#include "engine/Actions.h"
#include "toolkit/Reach.h"

namespace zavedorovu::movinginsects {
namespace {

constexpr float kSlotPitch = Card::defaultSize().width + 34;
constexpr Seconds kPullTime = 0.12f;
constexpr float kSlack = 1;  // so that the outer cards' edges do not lie on the margin's

}  // namespace

void PlayerBase::init() {
    setContentSize({MainDepot::gameSize().width, Card::defaultSize().height});
}

std::optional<Vec2> PlayerBase::pointInCardParent(const Card& card, int slotIndex) const {
    if (SlotCount.value == 0) return std::nullopt;
    const float slotsFromMiddle = float(slotIndex) - float(SlotCount.value - 1) / 2;
    return card.positionOver(*this, middle() + Vec2{slotPitch() * slotsFromMiddle, 0});
}

// The rules' pitch, or as much closer as keeps the row clear of the margins along the window's
// sides, which a 4:3 window, where the game is drawn smaller, brings over its outer cards.
float PlayerBase::slotPitch() const {
    if (SlotCount.value < 2) return kSlotPitch;
    const float room = reachableArea(*this).size.width - 2 * kSlack - Card::defaultSize().width;
    return std::min(kSlotPitch, room / float(SlotCount.value - 1));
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
