// The thirty puzzle: a wooden board of ten, twenty or thirty numbered buttons in rows of ten, from
// which some are missing. They lie in a band below it with coloured tops, and the child drags each
// one into its hole. When all are in, the next board follows.
#pragma once

#include "engine/Scene.h"
#include "games/matching/thirtypuzzle/Piece.h"
#include "games/matching/thirtypuzzle/ProblemBank.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/ProgressIndicator.h"

namespace ThirtyPuzzle {

// Where board number `index` has its hole, below a board whose top edge is at `top`.
Vec2 slotOf(int index, float top);

struct BoardLook {
    const char* picture;
    float top;  // of its upper edge in the game area
};
// The board that holds `count` numbers.
BoardLook boardFor(int count);

class ThirtyPuzzleScene : public Layer {
public:
    static constexpr Size kGameSize{2560, 1800};
    static constexpr char kBackground[] = "ThirtyPuzzle/boards_image_background.jpg";
    static constexpr char kHole[] = "ThirtyPuzzle/boards_image_hole.png";
    static constexpr char kSolveSound[] = "Common/Sounds/Effect/SFX_Counting_Win.m4a";

    static Ref<Scene> createScene(int level);

    void init();
    void setLevel(int level) { answerLog_.level = level; }

    int problemIndex() const { return problemIndex_; }
    int problemCount() const { return problemCount_; }
    // Of the current board, in its order.
    const std::vector<Piece*>& pieces() const { return pieces_; }
    const Node& gameNode() const { return *gameNode_; }
    // While the next board or the ending is on its way.
    bool isMovingOn() const { return movingOn_; }

    void checkAnswer(bool force);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void setProblem();
    Vec2 startPoint(float across, float y, float margin) const;
    void placeWhereMostRoom(Piece& piece);
    void releaseColoredPiece(Piece& piece);
    // How far `point` lies from the nearest other loose button, by `squareDistance`.
    float roomAround(const Piece& piece, Vec2 point) const;
    std::vector<Piece*> getOverlappedPieces(const Piece& piece, float radius) const;
    void cleanUpOverlappedPieces(const Piece& piece);
    void goNextProblem();
    void writeActionLog(const Piece& piece, int problemIndex);
    void removeObjects();

    AnswerLog answerLog_{.game = "ThirtyPuzzle"};
    int problemIndex_ = 0;
    int problemCount_ = 0;
    Node* gameNode_ = nullptr;
    Size winSize_;
    float gameScale_ = 1;
    std::vector<ThirtyPuzzleLevelStruct> problems_;
    std::vector<Piece*> pieces_;
    ProgressIndicator* progressIndicator_ = nullptr;
    Node* backButton_ = nullptr;
    bool movingOn_ = false;
};

}  // namespace ThirtyPuzzle
