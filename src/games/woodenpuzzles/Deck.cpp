/*
 * Walks the motif queue by an index that moves on as pieces are made, and holds the waiting pieces
 * in a list whose order gives their home places. The limit counts only appended pieces, so a
 * caller must append each new piece before asking for the next.
 */
#include "games/woodenpuzzles/Deck.h"

#include "engine/Actions.h"
#include "games/woodenpuzzles/WoodenPuzzleDepot.h"

namespace zavedorovu::woodenpuzzles {

void DeckBase::clearInternals() {
    setContentSize(kSize);
    woodPieces.clear();
    maxCount.update(kDefaultMaxCount);
    nextMotifIndex.update(0);
}

void DeckBase::feedPuzzleStore(std::shared_ptr<WoodenPuzzleStore> store) {
    puzzleStore = std::move(store);
    // Without a store the old queue stays, but nothing is dealt from it.
    if (puzzleStore) motifQueue = puzzleStore->motifs();
}

Ref<WoodPiece> DeckBase::createNextWoodPiece() {
    const std::size_t next = nextMotifIndex.value;
    if (!puzzleStore || next >= motifQueue.size() || size() >= maxCount.value) return nullptr;
    Ref<WoodPiece> piece = puzzleStore->createWoodPieceWithMotif(motifQueue[next]);
    // A motif that gave no piece is tried again next time.
    if (piece) nextMotifIndex.update(next + 1);
    return piece;
}

void DeckBase::appendWoodPiece(WoodPiece* piece) {
    woodPieces.emplace_back(piece);
}

void DeckBase::removeWoodPiece(WoodPiece* piece) {
    const auto found = std::ranges::find(woodPieces, piece, &Ref<WoodPiece>::get);
    if (found != woodPieces.end()) woodPieces.erase(found);
}

// Evenly spaced, with a gap above the top place and below the bottom one.
Vec2 DeckBase::positionInWorldSpaceForIndex(std::size_t index) const {
    const auto count = std::int64_t(maxCount.value);
    // With three places and a height of 1735, they lie at 1301.25, 867.5 and 433.75. Signed counts
    // let an index past the limit fall below zero instead of wrapping round.
    const float y = float(count - std::int64_t(index)) * height() / float(count + 1);
    return toWorld({width() * 0.5f, y});
}

void DeckBase::pullPieceToHomePosition(WoodPiece* piece, std::size_t index) {
    if (!piece || !piece->parent()) return;
    const Vec2 home = piece->parent()->toLocal(positionInWorldSpaceForIndex(index));
    const int tag = WoodenPuzzleDepot::actionTagForPullPiece();
    // Ends an earlier pull, so that two moves do not compete for the piece.
    piece->stopActions(tag);
    piece->run(moveTo(kPullTime, home), tag);
}

void DeckBase::pullPiecesToHomePosition() {
    for (std::size_t i = 0; i < size(); ++i) pullPieceToHomePosition(woodPieces[i].get(), i);
}

}  // namespace zavedorovu::woodenpuzzles
