// The board with its slots, the table that holds the loose pieces, and the layer of their shadows.
// None of them owns more than its children: the maps only find them.
#pragma once

#include <map>
#include <unordered_map>

#include "games/woodenpuzzles/WoodSlot.h"

namespace zavedorovu::woodenpuzzles {

class GameBoard : public Node {
public:
    static constexpr int kSlotZ = 5;
    static constexpr int kPromotedSlotZ = 10;

    void init();

    // The first slot of an ID is the one recorded.
    void appendWoodSlot(WoodSlot* slot);
    // Above the other slots, for the piece that slides into it.
    void promoteWoodSlot(WoodSlot* slot);

    std::map<std::string, WoodSlot*> woodSlots;
    Chain<std::string> boardImage;  // an update drops the slots

private:
    void clearInternals();
    void refreshChildNodes();
};

class PlayField : public Node {
public:
    void init(const std::string& gameName);

    // The first piece of an ID is the one indexed.
    void appendWoodPiece(WoodPiece* piece);
    void removeWoodPiece(WoodPiece* piece);
    // Above every other piece; the order of the rest is kept.
    void renice(WoodPiece* piece);

    const std::map<std::string, WoodPiece*>& pieces() const { return pieces_; }

private:
    void clearInternals();
    void refreshChildNodes() {}  // the pieces come and go one by one

    std::map<std::string, WoodPiece*> pieces_;
    std::string gameName_;
};

class ShadowField : public Node {
public:
    void appendShadowForPiece(WoodPieceShadow* shadow, const WoodPiece* piece);
    void removeShadowForPiece(const WoodPiece* piece);

private:
    std::unordered_map<const WoodPiece*, WoodPieceShadow*> shadows_;
};

}  // namespace zavedorovu::woodenpuzzles
