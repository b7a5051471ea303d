// The play of a game on the matching board: one worksheet of the level, each problem's cards dealt
// in turn, every answer logged, a problem solved when all its pairs are made, and the closing popup
// after the last. Letter matching and number matching differ only in what their `MatchingGame`
// says:
//
//     LetterMatchingScene() : MatchingScene({.name = "LetterMatching", .table = readTable, ...}) {}
#pragma once

#include <functional>

#include "toolkit/AnswerLog.h"
#include "toolkit/GameFrame.h"
#include "toolkit/matching/MatchingBoard.h"
#include "toolkit/matching/PairTable.h"

namespace matching {

// Where the cards of a board lie whole, in the game node's space: on the board and on the screen,
// below the band of the back button and the dots, a little inside the edges.
Rect playAreaOf(const GameFrame& frame);

struct MatchingGame {
    const char* name;  // in the answer log
    const char* background;
    const char* solveSound;
    MatchingBoardStyle style;
    std::function<PairTable()> table;  // read anew for each play
};

// The cards' scales for the number of pairs on the board: larger where few lie on it, smaller
// where many fill its halves.
CardScales cardScalesFor(std::size_t pairs);

class MatchingScene : public Layer {
public:
    explicit MatchingScene(MatchingGame game);

    void init();
    void setLevel(int level) { answerLog_.level = level; }

    const Problem& problem() const { return problem_; }
    int currentProblemID() const { return currentProblemID_; }
    bool isLastProblem() const { return currentProblemID_ + 1 == worksheet_.endProblemID(); }
    const MatchingBoard& board() const { return *board_; }

protected:
    void onEnter() override;
    void onEntranceFinished() override { onStart(); }

private:
    void onStart();
    void onSolve();
    void advanceToNextProblem();

    MatchingGame game_;
    AnswerLog answerLog_;
    PairTable::Worksheet worksheet_;
    int currentProblemID_ = 0;
    Problem problem_;
    bool advancing_ = false;

    GameFrame frame_;
    MatchingBoard* board_ = nullptr;
    ui::Button* nextButton_ = nullptr;
};

}  // namespace matching
