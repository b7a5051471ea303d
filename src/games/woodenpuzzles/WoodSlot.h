// A hole of the board, with a copy of its piece that stays hidden until the piece is placed; and
// the shadow that a loose piece casts on the table, which follows the piece about.
#pragma once

#include "games/woodenpuzzles/Pieces.h"

namespace zavedorovu::woodenpuzzles {

class WoodSlot : public Node {
public:
    static constexpr int kHoleZ = 0;
    static constexpr int kPieceZ = 10;
    static constexpr Seconds kPullTime = 0.2f;

    void init();

    // Shows the piece lying in the hole at once, with a knock.
    void fillSlot();
    // Shows the piece lifted at a world point, and slides it into the hole.
    void pullPieceIllusion(Vec2 worldPoint);
    void clearSlot();

    Sprite* slotSprite = nullptr;
    DummyPiece* dummyPiece = nullptr;

    Chain<std::string> gameName;  // whose knock it plays
    Chain<std::string> slotID;    // the `pieceID` of the piece that belongs here
    Chain<std::string> faceImage;
    Chain<std::string> depthImage;
    Chain<std::string> shadowImage;
    Chain<std::string> slotImage;

private:
    void clearInternals();
    void refreshChildNodes();
    void playHit() const;
};

class WoodPieceShadow : public Node {
public:
    void init(const std::string& gameName);

    Chain<std::string> pieceID;
    Chain<Vec2> worldPosition;

private:
    void clearInternals();
    void refreshChildNodes();

    std::string gameName_;
};

}  // namespace zavedorovu::woodenpuzzles
