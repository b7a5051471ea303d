// Makes all that a puzzle shows from one worksheet: the board with its slots, the pieces with their
// pictures and voices, and the table that holds the loose pieces. The scene and the deck share it.
#pragma once

#include <string>
#include <vector>

#include "games/woodenpuzzles/Fields.h"
#include "games/woodenpuzzles/LevelData.h"

namespace zavedorovu::woodenpuzzles {

class WoodenPuzzleStore {
public:
    virtual ~WoodenPuzzleStore() = default;

    virtual Ref<GameBoard> createGameBoard() const = 0;
    virtual Ref<PlayField> createEmptyPlayField() const = 0;
    virtual Ref<PlayField> createFullPlayField() const = 0;
    // In problem order; a motif that comes twice is listed twice.
    virtual std::vector<std::string> motifs() const = 0;
    virtual Ref<WoodPiece> createWoodPieceWithMotif(const std::string& motif) const = 0;
    // Moves the field's pieces off the board. The field's space must be the board's parent's.
    virtual void refinePlayCondition(GameBoard* board, PlayField* field) const;
};

class StoreForWorksheet : public WoodenPuzzleStore {
public:
    StoreForWorksheet(std::string gameName, Worksheet worksheet);

    Ref<GameBoard> createGameBoard() const override;
    Ref<PlayField> createEmptyPlayField() const override;
    Ref<PlayField> createFullPlayField() const override;
    std::vector<std::string> motifs() const override;
    Ref<WoodPiece> createWoodPieceWithMotif(const std::string& motif) const override;
    void refinePlayCondition(GameBoard* board, PlayField* field) const override;

    void appendSlotsToBoard(GameBoard* board) const;
    void appendPiecesToField(PlayField* field) const;
    std::vector<std::string> slotIDs() const;
    std::vector<std::string> pieceIDs() const;

    // The folder, "/" and the motif in lower case: a slot's and its piece's.
    std::string idOf(const std::string& motif) const;
    std::string assetPath(const std::string& fileName) const;

private:
    std::string gameName_;
    Worksheet worksheet_;
};

// The piece's voice: its letter's name, else the number for a motif that is wholly a number,
// else none.
SoundEffect voiceForMotif(const std::string& motif);

}  // namespace zavedorovu::woodenpuzzles
