/*
 * Keeps nodes and the maps that find them in step: what joins the board, the table or the shadow
 * layer is also recorded under an ID or a piece. The maps hold raw pointers, so a record must not
 * outlive its node. Drawing order among pieces and slots is settled here too, through their z
 * orders.
 */
#include "games/woodenpuzzles/Fields.h"

#include <climits>

#include "games/woodenpuzzles/WoodenPuzzleDepot.h"

namespace zavedorovu::woodenpuzzles {

void GameBoard::init() {
    clearInternals();
    refreshChildNodes();
}

void GameBoard::clearInternals() {
    boardImage.callback = [this](const std::string&) { refreshChildNodes(); };
}

// The board's space is the picture's, from its lower-left corner: the space of the slot places.
void GameBoard::refreshChildNodes() {
    removeAllChildren();
    // The slots were children and went with the rest, so their pointers must go too.
    woodSlots.clear();
    const Ref<Sprite> board = spriteOrNull(boardImage.value);
    if (!board) {
        setContentSize({});
        return;
    }
    add(board, {.at = board->middle(), .anchor = Anchor::Middle});
    setContentSize(board->contentSize());
}

void GameBoard::appendWoodSlot(WoodSlot* slot) {
    if (!slot) return;
    add(slot, {.z = kSlotZ});
    woodSlots.try_emplace(slot->slotID.value, slot);
}

void GameBoard::promoteWoodSlot(WoodSlot* slot) {
    if (!slot) return;
    // Slots promoted earlier drop back first, so that none of them competes with this one.
    for (const auto& [id, recorded] : woodSlots) recorded->setZOrder(kSlotZ);
    slot->setZOrder(kPromotedSlotZ);
}

void PlayField::init(const std::string& gameName) {
    gameName_ = gameName;
    clearInternals();
    refreshChildNodes();
}

void PlayField::clearInternals() {
    setContentSize(WoodenPuzzleDepot(gameName_).gameSize());
}

void PlayField::appendWoodPiece(WoodPiece* piece) {
    add(piece);
    pieces_.try_emplace(piece->pieceID.value, piece);
}

void PlayField::removeWoodPiece(WoodPiece* piece) {
    // Copied first, because leaving the parent may destroy the piece.
    const std::string id = piece->pieceID.value;
    piece->removeFromParent();
    pieces_.erase(id);
}

// Distinct orders stay packed; where the piece shares its order, it goes one above the top.
void PlayField::renice(WoodPiece* piece) {
    // With orders 0, 1, 2 and the piece at 0, the others close up to 0 and 1 and the piece takes
    // 2. With three pieces all at 0 it goes to 1 and the others stay.
    const int z = piece->zOrder();
    int top = INT_MIN;
    int same = 0;
    for (const auto& [id, indexed] : pieces_) {
        top = std::max(top, indexed->zOrder());
        same += indexed->zOrder() == z;
    }
    if (same > 1) {
        piece->setZOrder(top + 1);
        return;
    }
    for (const auto& [id, indexed] : pieces_) {
        if (indexed->zOrder() > z) indexed->setZOrder(indexed->zOrder() - 1);
    }
    piece->setZOrder(top);
}

void ShadowField::appendShadowForPiece(WoodPieceShadow* shadow, const WoodPiece* piece) {
    add(shadow);
    shadows_.try_emplace(piece, shadow);
}

void ShadowField::removeShadowForPiece(const WoodPiece* piece) {
    // The piece serves only as a key here and is not dereferenced.
    const auto found = shadows_.find(piece);
    if (found == shadows_.end()) return;
    if (found->second) found->second->removeFromParent();
    shadows_.erase(found);
}

}  // namespace zavedorovu::woodenpuzzles
