// A place on the wooden plate where pieces of one text rest. It draws nothing.
#pragma once

#include <vector>

#include "engine/Node.h"

namespace WordNote {

class Piece;

class PlateSlot : public Node {
public:
    void setSlotSize(int letters);
    int getLetterLength() const { return letterLength_; }
    const std::vector<Piece*>& pieces() const { return pieces_; }

    void registerPiece(Piece* piece);
    // Puts the slot and all its pieces there.
    void move(Vec2 point);
    // Leaves at most one piece resting here: the others fade away. Pieces on the note stay.
    void cleanPiecesOnPlateSlot();
    // None of its pieces takes a touch any more.
    void setDisable();

private:
    int letterLength_ = 0;
    std::vector<Piece*> pieces_;
};

}  // namespace WordNote
