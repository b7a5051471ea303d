/*
 * Plays the word note by working out which pieces on the plates spell the word and dragging each
 * to the slot over its columns. For each word, play waits for the plates, sends back pieces left
 * on the note, and only then plans, because planFor counts just the pieces that lie on a plate and
 * can be touched. The moves are made from left to right. Whatever cannot be found, a spelling, a
 * piece or a slot, throws Stuck with its name or place.
 */
#include "games/wordbuilding/WordNotePlayer.h"

#include "games/wordbuilding/wordnote/Rules.h"

namespace wordnote_player {
namespace {

using namespace WordNote;

struct Move {
    std::string piece;
    int column = 0;  // of its first letter
};

std::vector<Move> planFor(const WordNoteScene& game) {
    const WordNoteLevelStruct& problem = game.currentProblem();
    std::vector<std::string> movable;
    for (const PlateSlot* slot : game.plateSlots()) {
        for (const Piece* piece : slot->pieces()) {
            if (piece->isOnPlate() && piece->isTouchEnabled())
                movable.push_back(piece->getLetter());
        }
    }
    // There may be more pieces than the word needs; spell chooses those that make it up, in the
    // order of the word, or gives nothing.
    const auto pieces = spell(problem.word, movable, problem.refill);
    if (!pieces) throw Stuck("the plate cannot spell " + problem.word);
    std::vector<Move> moves;
    // Columns are counted from the first open cell, and a space in the word takes up a column
    // without a piece. With "a cat", the pieces a, c and at, and a first open column of 2, the
    // moves go to columns 2, 4 and 5.
    int column = game.openCells().first;
    std::size_t at = 0;
    for (const std::string& piece : *pieces) {
        while (problem.word[at] == ' ') {
            ++at;
            ++column;
        }
        moves.push_back({piece, column});
        at += piece.size();
        column += int(piece.size());
    }
    return moves;
}

// Guided cells name the row to write in; without a guide the word goes in row 0.
int rowFor(const WordNoteScene& game) {
    const OpenCells& open = game.openCells();
    return open.guided ? open.row : 0;
}

// The first piece goes where the last belongs, and then to its own place.
void errFirst(Rig& rig, const WordNoteScene& game, const std::vector<Move>& moves) {
    const Move& first = moves.front();
    const Move& last = moves.back();
    const OpenCells& open = game.openCells();
    // The mistake is left out when there is only one piece, or when the first piece would run past
    // the open cells: two letters put at column 5 reach 5 + 2 - 1 = 6, too far if the last open
    // column is 5.
    if (moves.size() < 2 || last.column + int(first.piece.size()) - 1 > open.last) return;
    carry(rig, pieceOnPlate(game, first.piece),
          slotFor(game, first.piece.size(), last.column, rowFor(game)));
    rig.wait(0.2f);
}

// Pieces that lie on the note when the player takes over go back to their plate first, so that
// none of them stands where another belongs.
void clearNote(Rig& rig, const WordNoteScene& game) {
    for (const NoteSlot* slot : game.noteSlots()) {
        if (const Piece* piece = slot->piece()) {
            rig.drag(piece->worldBox().middle(), piece->plate()->worldBox().middle());
            rig.wait(0.2f);
        }
    }
}

void play(Rig& rig, Manner manner) {
    for (bool wasLast = false; !wasLast;) {
        WordNoteScene& game = waitForPlate(rig);
        clearNote(rig, game);
        // Read before the moves, since the last piece of a word can bring on the next problem.
        const int index = game.problemIndex();
        wasLast = game.isLastProblem();
        const std::vector<Move> moves = planFor(game);
        const int row = rowFor(game);
        if (manner == Manner::ErrFirst) errFirst(rig, game, moves);
        for (const Move& move : moves) {
            const NoteSlot& target = slotFor(game, move.piece.size(), move.column, row);
            const Piece* wrong = nullptr;
            for (const NoteSlot* slot : game.noteSlots()) {
                if (slot->piece() && slot->piece()->getLetter() == move.piece && slot != &target) {
                    wrong = slot->piece();
                }
            }
            carry(rig, wrong ? *wrong : pieceOnPlate(game, move.piece), target);
            rig.wait(0.2f);
        }
        if (!wasLast) {
            rig.waitUntil([&] { return game.problemIndex() != index; }, "the next word");
        }
    }
}

// The framed picture of the word to write.
const Player player({.name = "WordNote", .play = play, .piecesToSee = {"Sprite photo"}});

}  // namespace

WordNoteScene& waitForPlate(Rig& rig) {
    auto& game = rig.waitFor<WordNoteScene>();
    // Between two words the old one still counts as solved or the plates are empty, and a plan
    // made then would find no pieces for the new word.
    rig.waitUntil([&] { return !game.isSolved() && !game.plateSlots().empty(); }, "the pieces");
    return game;
}

Piece& pieceOnPlate(const WordNoteScene& game, const std::string& text) {
    // A piece that lies on the note or takes no touch is passed over even if its text fits. Among
    // several that fit, the first in plate order is taken.
    for (const PlateSlot* slot : game.plateSlots()) {
        for (Piece* piece : slot->pieces()) {
            if (piece->isOnPlate() && piece->isTouchEnabled() && piece->getLetter() == text) {
                return *piece;
            }
        }
    }
    throw Stuck("no piece " + text + " on the plate");
}

NoteSlot& slotFor(const WordNoteScene& game, std::size_t letters, int column, int row) {
    // The slot is found by the middle of the piece. Three letters from column 4 have their middle
    // on column 5, while two letters from column 4 have it between 4 and 5, so pieces with an even
    // number of letters use the slots between the columns.
    const int centre = centreColumn(letters, column);
    NoteSlot* slot =
        letters % 2 == 1 ? game.getNoteSlot(centre, row) : game.getNoteSlotMiddle(centre, row);
    if (!slot) throw Stuck(fmt::format("no slot at column {} of row {}", column, row));
    return *slot;
}

void carry(Rig& rig, const Piece& piece, const NoteSlot& slot) {
    rig.drag(piece.worldBox().middle(), slot.worldBox().middle());
}

}  // namespace wordnote_player
