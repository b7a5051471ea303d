// The hundred puzzle: the numbers 1 to 100 in ten rows of ten, from which the level has cut
// coloured pieces (shapes, rectangles, crosses, rows, columns, squares, single numbers). They lie
// beside the chart, and the child drags each one onto its place.
#pragma once

#include "games/matching/hundredpuzzle/HundredPiece.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Tray.h"

class HundredPuzzleScene : public Layer {
public:
    static constexpr char kBackground[] = "HundredPuzzle/hundredpuzzle_bg.jpg";
    static constexpr char kBoard[] = "HundredPuzzle/hundredpuzzle_board.png";
    static constexpr Vec2 kBoardCorner{34, 36};
    static constexpr Seconds kPopupDelay = 1.5f;

    static Ref<Scene> createScene(int level);

    void init();
    void setLevel(int level) { answerLog_.level = level; }

    // Of the current puzzle, in the order made; the fixed cells of the chart are not among them.
    const std::vector<HundredPiece*>& pieces() const { return pieces_; }
    const Node& gameNode() const { return *gameNode_; }
    // Where the lower-left corner of the cell lies on the chart, in the game node's space.
    Vec2 cellCorner(int cell) const;
    // Below 1 where the pieces would wait beside a chart of full size too small for a finger or
    // for their numbers to be read.
    float chartScale() const { return chartScale_; }

protected:
    void onEnter() override;
    void onEntranceFinished() override { onStart(); }

private:
    void onStart();
    void createPieces();
    Ref<HundredPiece> createPiece(const hundredpuzzle::Cells& cells);
    void layOutPieces(const std::vector<Ref<HundredPiece>>& made);
    Rect trayArea(float windowMargin) const;
    TrayLayout layOutTrayBeside(const std::vector<Size>& sizes, float gap) const;
    // The smallest scale of a piece that waits at which it is large enough for a finger and its
    // numbers for the least size of text.
    float leastWaitingScale() const;
    void setChartScale(float scale);
    void onPieceSnapped();
    void moveChartToTheMiddle();
    void fillBoard();
    void setTargetForPiece(HundredPiece* piece) const;
    Color nextColor();

    AnswerLog answerLog_{.game = "HundredPuzzle"};
    Node* gameNode_ = nullptr;
    Sprite* board_ = nullptr;
    std::vector<HundredPiece*> pieces_;
    hundredpuzzle::Taken taken_{};
    std::vector<Color> colors_;
    std::size_t colorIndex_ = 0;
    bool isSolved_ = false;
    float chartScale_ = 1;
};
