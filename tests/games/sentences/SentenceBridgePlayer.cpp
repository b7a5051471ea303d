/*
 * Plays the sentence bridge by dragging keys from the on-screen keyboard onto the gaps of the
 * current sentence. A gesture starts from the character wanted: the key is looked up, with the
 * capitals switched if needed, and its block is dragged to the slot. The player walks the bridges
 * in order and fills the first open slot until none is left. Positions are read from the live
 * scene, so a gesture has to wait until the bridge and the blocks lie still.
 */
#include "games/sentences/SentenceBridgePlayer.h"

#include <algorithm>
#include <cctype>

#include "base/MavoUtil.h"
#include "toolkit/CompletePopup.h"

namespace sentencebridge_player {

namespace {

const SentenceBridgeScene& scene() {
    return *find<SentenceBridgeScene>();
}

}  // namespace

void waitForBridge(Rig& rig, int index) {
    const auto& game = rig.waitFor<SentenceBridgeScene>();
    rig.waitUntil(
        [&] {
            // A block's sprite sits at the origin of its key when at rest; any other position
            // means that it is still held or on its way back.
            const auto isHome = [](const NodeBlock* block) {
                return block->blockSprite()->position() == Vec2{};
            };
            return game.currentBridge() == index && game.isInputEnabled() &&
                   game.bridgeMain().actionCount() == 0 &&
                   game.speakerButton()->actionCount() == 0 &&
                   std::ranges::all_of(game.blockMain().blocks(), isHome);
        },
        "the bridge");
}

NodeBlock& keyFor(Rig& rig, char character) {
    const bool capital = std::isupper(static_cast<unsigned char>(character)) != 0;
    auto& keyboard = scene().blockMain();
    // Marks and the space have no capital form and leave the capitals as they are. The switch must
    // come before the search, which compares the exact character.
    if (std::isalpha(static_cast<unsigned char>(character)) && keyboard.isCapslockOn() != capital) {
        rig.tap(*keyboard.capslockButton());
    }
    for (NodeBlock* block : keyboard.blocks()) {
        if (block->letter() == std::string(1, character)) return *block;
    }
    throw Stuck(fmt::format("no key for \"{}\"", character));
}

Vec2 slotPlace(const NodeSentence& slot) {
    return slot.getSlotWorldPos();
}

void drop(Rig& rig, char character, Vec2 target) {
    NodeBlock& block = keyFor(rig, character);
    rig.drag(block.getBlockWorldPosition(), target);
}

std::vector<NodeSentence*> openSlots() {
    std::vector<NodeSentence*> slots;
    for (NodeSentence* piece : scene().bridgeMain().currentBridge().sentences()) {
        // A piece of plain text has blank index -1. The player's loop relies on a filled slot
        // leaving this list as well.
        if (piece->blankIndex() >= 0) slots.push_back(piece);
    }
    return slots;
}

namespace {

void play(Rig& rig, Manner manner) {
    const auto& game = rig.waitFor<SentenceBridgeScene>();
    // A hand may have brought it further already.
    for (int index = game.currentBridge(); index < game.problemCount(); ++index) {
        // The popup may come in place of the next bridge when a hand has finished the game.
        rig.waitUntil([&] { return game.currentBridge() == index || CompletePopup::isUp(); },
                      "the bridge or the end");
        if (CompletePopup::isUp()) return;
        if (openSlots().empty()) continue;  // a hand has filled it already
        waitForBridge(rig, index);
        if (manner == Manner::ErrFirst) {
            const NodeSentence& slot = *openSlots().front();
            // The wrong key is of the slot's own kind, a mark for a mark and a letter for a
            // letter, since a letter over a mark's slot is recorded as meeting no slot.
            const char wrong =
                slot.isEtc() ? (slot.text() == "." ? ',' : '.') : (slot.text() == "a" ? 'b' : 'a');
            drop(rig, wrong, slotPlace(slot));
            waitForBridge(rig, index);
        }
        while (!openSlots().empty()) {
            const NodeSentence& slot = *openSlots().front();
            drop(rig, slot.text()[0], slotPlace(slot));
            // After the last slot the input need not come back on this bridge, so an empty list
            // ends the wait too. Waiting for the bridge again would then hang, hence the break
            // below.
            rig.waitUntil([&] { return game.isInputEnabled() || openSlots().empty(); },
                          "the answer");
            if (openSlots().empty()) break;
            waitForBridge(rig, index);
        }
    }
}

const Player player({.name = "SentenceBridge",
                     .play = play,
                     .levels = numberedLevels("SentenceBridge")});

}  // namespace
}  // namespace sentencebridge_player
