// The two ways to play a wooden puzzle. In free play every piece lies on the table around the
// board, and one that is let go stays where it fell. In ordered play three pieces wait in a deck
// on the right, and one that is let go glides home. Either way a piece drops into its slot the
// moment that it covers most of it, and the puzzle ends when every piece is in.
#pragma once

#include <functional>
#include <memory>

#include "games/woodenpuzzles/Deck.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/GameFrame.h"

namespace zavedorovu::woodenpuzzles {

// What the two plays share: the frame, the board, the table, the shadows, the placing of a piece,
// the records and the ending.
// Where a piece of this box lies clear of the area: where it is, or just to the right of the area
// when the two overlap. A piece dealt under the back arrow could not be taken without leaving.
Vec2 placeClearOf(const Rect& piece, const Rect& area);
// How much lower a board of this box must stand to keep clear of the area above it, its lower
// edge no lower than `lowest`: 0 where the two lie apart.
float lowerClearOf(const Rect& board, const Rect& area, float lowest);

class PuzzleScene : public Layer {
public:
    // Of the piece's own rectangle, or of its slot's.
    static constexpr float kCoverToPlace = 0.6f;
    static constexpr Seconds kPopupDelay = 0.8f;

    void init(const std::string& gameName);
    // Readies the game's sounds.
    void clearInternals();
    // Takes the store over and builds the puzzle.
    void grabPuzzleStore(WoodenPuzzleStore* store);
    // Builds the frame again, and the puzzle once there is a store.
    void refreshChildNodes();
    // Gives the piece the play's three drag handlers, in place of any before.
    virtual void attachGameLogicToWoodPiece(WoodPiece* piece) = 0;

    // Counts one placement, and ends the puzzle after the last.
    void handleCorrectAnswer();
    void handleSuccess();
    void handleFail();

    const std::string& gameName() const { return gameName_; }
    std::size_t correctCount() const { return correctCount_; }
    GameBoard* board() const { return gameBoard; }
    PlayField* field() const { return playField; }

    int LevelID = 0;
    int SheetID = 0;
    std::function<void()> OnSuccess;
    std::function<void()> OnFail;

protected:
    virtual GameFrameOptions frameOptions();
    virtual void buildPuzzle() = 0;
    // The nodes of the puzzle are gone: forget them.
    virtual void forgetPuzzleNodes();
    // The deck, in ordered play, lets go of the placed piece and refills.
    virtual void onPiecePlaced(WoodPiece*) {}

    void addShadowsForPieces();
    void onPickUp(WoodPiece& piece);
    // Answers whether the piece was placed, and with that removed.
    bool placeIfOverSlot(WoodPiece& piece);
    void recordLetGo(const WoodPiece& piece) const;

    Node* gameNode = nullptr;
    Rect underBackButton;  // in the game area's space
    GameBoard* gameBoard = nullptr;
    PlayField* playField = nullptr;
    ShadowField* shadowField = nullptr;
    std::shared_ptr<WoodenPuzzleStore> puzzleStore;

private:
    AnswerLog answerLog() const;

    std::string gameName_;
    std::size_t correctCount_ = 0;
};

class FreePuzzleScene : public PuzzleScene {
public:
    void attachGameLogicToWoodPiece(WoodPiece* piece) override;

private:
    void buildPuzzle() override;
};

class OrderedPuzzleScene : public PuzzleScene {
public:
    static constexpr float kEdgeInset = 100;
    static constexpr Seconds kRefillDelay = 0.4f;
    static constexpr Seconds kBirthDelay = 0.4f;
    static constexpr char kRefillTimer[] =
        "OrderedPuzzleScene::refillWoodPiecesToMaxCount::delayRefillPiece";

    void attachGameLogicToWoodPiece(WoodPiece* piece) override;
    // Leads the waiting pieces home and deals into the free places.
    void fillWoodPiecesToMaxCount(PlayField* field);
    void refillWoodPiecesToMaxCount();

    DeckBase* deckNode() const { return deck; }

private:
    // A tap on the back arrow, not the back key, also runs `OnFail`.
    GameFrameOptions frameOptions() override;
    void buildPuzzle() override;
    void forgetPuzzleNodes() override;
    void onPiecePlaced(WoodPiece* piece) override;
    void onLetGo(WoodPiece& piece);

    DeckBase* deck = nullptr;
};

}  // namespace zavedorovu::woodenpuzzles
