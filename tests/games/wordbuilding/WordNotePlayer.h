// The gestures of the word note, for its player and its tests.
#pragma once

#include "games/wordbuilding/wordnote/WordNoteScene.h"
#include "rig/Rig.h"

namespace wordnote_player {

using WordNote::NoteSlot;
using WordNote::Piece;
using WordNote::WordNoteScene;

// Until the pieces of the current problem lie on the plate.
WordNoteScene& waitForPlate(Rig& rig);
// A piece on the plate that has this text and may be moved.
Piece& pieceOnPlate(const WordNoteScene& game, const std::string& text);
// Where a piece whose first letter lies in `column` is centred.
NoteSlot& slotFor(const WordNoteScene& game, std::size_t letters, int column, int row);
void carry(Rig& rig, const Piece& piece, const NoteSlot& slot);

}  // namespace wordnote_player
