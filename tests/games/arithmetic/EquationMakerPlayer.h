// The gestures of the equation maker, for its player and its tests.
#pragma once

#include "games/arithmetic/equationmaker/EquationMakerScene.h"
#include "rig/Rig.h"

namespace equationmaker_player {

// Until the cards lie still on the panel and a drag is taken.
EquationMakerScene& waitForCards(Rig& rig);
Vec2 worldOf(const EquationMakerScene& game, Vec2 onBoard);
// Drags the card from its home on the panel to the middle of the slot.
void dragTo(Rig& rig, const EquationMakerObject& card, const EquationMakerScene::sSlot& slot);
// The first card on the panel that fits the slot, or that does not.
EquationMakerObject* cardFor(const EquationMakerScene& game, const EquationMakerScene::sSlot& slot,
                             bool fits = true);

}  // namespace equationmaker_player
