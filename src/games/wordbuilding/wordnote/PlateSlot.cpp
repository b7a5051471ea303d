/*
 * Keeps the list of pieces that belong to one place on the plate, moves them with it, and thins
 * out or locks them; the pointers do not own the pieces.
 */
#include "games/wordbuilding/wordnote/PlateSlot.h"

#include "engine/Actions.h"
#include "games/wordbuilding/wordnote/Piece.h"

namespace WordNote {
namespace {

constexpr Seconds kFadeTime = 0.5f;

// Each letter adds 160, the width of a letter on a piece, to a margin of 60: three give 540.
Size sizeFor(int letters) {
    switch (letters) {
        case 1:
            return {220, 240};
        case 2:
            return {380, 240};
        case 3:
            return {540, 240};
        case 4:
            return {700, 240};
        default:
            return {};
    }
}

}  // namespace

void PlateSlot::setSlotSize(int letters) {
    setContentSize(sizeFor(letters));
    setAnchor(Anchor::Middle);
    letterLength_ = letters;
}

void PlateSlot::registerPiece(Piece* piece) {
    piece->setPlate(this);
    piece->setOnPlate(true);
    pieces_.push_back(piece);
}

void PlateSlot::move(Vec2 point) {
    setPosition(point);
    for (Piece* piece : pieces_) piece->setPosition(point);
}

void PlateSlot::cleanPiecesOnPlateSlot() {
    bool isOneResting = false;
    // A piece that a finger holds is on its way somewhere, and stays.
    std::erase_if(pieces_, [&](Piece* piece) {
        if (!piece->isOnPlate() || piece->isHeld()) return false;
        // The flag is false only for the first resting piece, which stays; later ones go on to
        // fade.
        if (!std::exchange(isOneResting, true)) return false;
        // Locked first, so that it cannot be picked up during the half second of fading.
        piece->lock();
        piece->run(sequence(fadeOut(kFadeTime), removeSelf()));
        return true;
    });
}

void PlateSlot::setDisable() {
    for (Piece* piece : pieces_) piece->lock();
}

}  // namespace WordNote
