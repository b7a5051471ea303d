// The gestures of the sentence bridge, for its player and its tests.
#pragma once

#include "games/sentences/sentencebridge/SentenceBridgeScene.h"
#include "rig/Rig.h"

namespace sentencebridge_player {

using SentenceBridge::NodeBlock;
using SentenceBridge::NodeSentence;
using SentenceBridge::SentenceBridgeScene;

// Until bridge `index`, from 0, takes answers.
void waitForBridge(Rig& rig, int index);
// The key of this character, switching the capitals on or off as it needs.
NodeBlock& keyFor(Rig& rig, char character);
// Drags the block of `character` onto the slot, or to `target` in the world.
void drop(Rig& rig, char character, Vec2 target);
Vec2 slotPlace(const NodeSentence& slot);
// The open slots of the current bridge, in reading order.
std::vector<NodeSentence*> openSlots();

}  // namespace sentencebridge_player
