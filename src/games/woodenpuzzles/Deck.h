// The ordered puzzle's column of waiting pieces. It deals the store's pieces in the order of their
// motifs, keeps at most `maxCount` of them and leads each to its home place. It draws nothing: the
// pieces are children of the play field, and the deck's node only marks their places.
#pragma once

#include <memory>
#include <vector>

#include "games/woodenpuzzles/PuzzleStore.h"

namespace zavedorovu::woodenpuzzles {

class DeckBase : public Node {
public:
    static constexpr Size kSize{350, 1735};
    static constexpr std::size_t kDefaultMaxCount = 3;
    static constexpr Seconds kPullTime = 0.2f;

    void init() { clearInternals(); }
    void clearInternals();

    std::size_t size() const { return woodPieces.size(); }

    // Keeps `nextMotifIndex`: dealing goes on from there in the new queue.
    void feedPuzzleStore(std::shared_ptr<WoodenPuzzleStore> store);
    // The next motif's piece, or null when the deck is full or the motifs are dealt. It is not
    // put into the deck.
    Ref<WoodPiece> createNextWoodPiece();
    void appendWoodPiece(WoodPiece* piece);
    void removeWoodPiece(WoodPiece* piece);

    // Home place 0 is the top one.
    Vec2 positionInWorldSpaceForIndex(std::size_t index) const;
    void pullPieceToHomePosition(WoodPiece* piece, std::size_t index);
    void pullPiecesToHomePosition();

    std::shared_ptr<WoodenPuzzleStore> puzzleStore;
    std::vector<std::string> motifQueue;
    std::vector<Ref<WoodPiece>> woodPieces;
    Chain<std::string> gameName;
    Chain<std::size_t> maxCount;
    Chain<std::size_t> nextMotifIndex;
};

}  // namespace zavedorovu::woodenpuzzles
