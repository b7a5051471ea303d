/*
 * Turns the problems of one worksheet into nodes: a slot on the board for each problem and a loose
 * piece for each motif. A slot and its piece meet through one id, which the same function makes
 * for both. Pieces first land at random points of the table, and a separate pass then spreads
 * them; it reads the board's box, so the board must already stand in its place.
 */
#include "games/woodenpuzzles/PuzzleStore.h"

#include <algorithm>

#include "base/Ascii.h"
#include "games/woodenpuzzles/WoodenPuzzleDepot.h"

namespace zavedorovu::woodenpuzzles {
namespace {

// A run moves one piece at a time against the others as they then lie, so a piece settled early is
// judged by neighbours that may still move. Further runs let it answer to that: at 20 trials a
// run, a piece tries 100 places.
constexpr int kRefinements = 5;

// The test for empty text is needed because `all_of` holds for an empty range. "12" passes; "-1"
// and "1a" do not.
bool isWhollyDecimal(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void WoodenPuzzleStore::refinePlayCondition(GameBoard* board, PlayField* field) const {
    if (!board || !field) return;
    std::vector<Node*> pieces;
    for (const auto& [id, piece] : field->pieces()) pieces.push_back(piece);
    const AARect boardBox = board->boundingBox();
    for (int run = 0; run < kRefinements; ++run) {
        WoodenPuzzleUtil::refineNodePositions(pieces, boardBox, field->contentSize());
    }
}

StoreForWorksheet::StoreForWorksheet(std::string gameName, Worksheet worksheet)
    : gameName_(std::move(gameName)), worksheet_(std::move(worksheet)) {}

// With the folder "Letters" and the motif "A" this gives "Letters/a". Only the motif is lowered,
// so motifs that differ in case alone share an id.
std::string StoreForWorksheet::idOf(const std::string& motif) const {
    return worksheet_.assetFolder + "/" + toLower(motif);
}

// The depot throws for a game that it does not know, so a wrong `gameName_` shows up here and not
// in the constructor.
std::string StoreForWorksheet::assetPath(const std::string& fileName) const {
    return WoodenPuzzleDepot(gameName_).assetPrefix() + "/" + worksheet_.assetFolder + "/" +
           fileName;
}

// The picture first: setting it drops the slots.
Ref<GameBoard> StoreForWorksheet::createGameBoard() const {
    Ref<GameBoard> board = create<GameBoard>();
    board->boardImage.update(assetPath(worksheet_.boardImage));
    appendSlotsToBoard(board.get());
    return board;
}

void StoreForWorksheet::appendSlotsToBoard(GameBoard* board) const {
    if (!board) return;
    for (int id = worksheet_.beginProblemID(); id < worksheet_.endProblemID(); ++id) {
        const Problem problem = worksheet_.problemByID(id);
        const Ref<WoodSlot> slot = create<WoodSlot>();
        // The slot takes its size again as each value below is set. Anchored by its middle, it
        // keeps the hole centred on the problem's position while that size changes.
        slot->apply({.at = problem.position, .anchor = Anchor::Middle});
        slot->gameName.update(gameName_);
        slot->slotID.update(idOf(problem.motif));
        slot->faceImage.update(assetPath(problem.faceImage));
        slot->depthImage.update(assetPath(problem.depthImage));
        slot->shadowImage.update(assetPath(problem.shadowImage));
        slot->slotImage.update(assetPath(problem.slotImage));
        board->appendWoodSlot(slot.get());
    }
}

Ref<PlayField> StoreForWorksheet::createEmptyPlayField() const {
    return create<PlayField>(WoodenPuzzleDepot(gameName_).assetPrefix());
}

Ref<PlayField> StoreForWorksheet::createFullPlayField() const {
    Ref<PlayField> field = createEmptyPlayField();
    appendPiecesToField(field.get());
    return field;
}

// Each piece on its own, anywhere inside the field; `refinePlayCondition` spreads them.
void StoreForWorksheet::appendPiecesToField(PlayField* field) const {
    if (!field) return;
    const Size fieldSize = field->contentSize();
    for (const std::string& motif : motifs()) {
        const Ref<WoodPiece> piece = createWoodPieceWithMotif(motif);
        if (!piece) continue;
        const AARect centres = WoodenPuzzleUtil::centresWithin(piece->contentSize(), fieldSize);
        piece->apply(
            {.at = WoodenPuzzleUtil::wallBiasedRandomPoint(centres), .anchor = Anchor::Middle});
        field->appendWoodPiece(piece.get());
    }
}

std::vector<std::string> StoreForWorksheet::motifs() const {
    std::vector<std::string> motifs;
    for (int id = worksheet_.beginProblemID(); id < worksheet_.endProblemID(); ++id) {
        motifs.push_back(worksheet_.problemByID(id).motif);
    }
    return motifs;
}

Ref<WoodPiece> StoreForWorksheet::createWoodPieceWithMotif(const std::string& motif) const {
    const Problem problem = worksheet_.problemByMotif(motif);
    Ref<WoodPiece> piece = create<WoodPiece>();
    piece->pieceID.update(idOf(motif));
    piece->faceImage.update(assetPath(problem.faceImage));
    piece->depthImage.update(assetPath(problem.depthImage));
    piece->shadowImage.update(assetPath(problem.shadowImage));
    piece->motifSound = voiceForMotif(motif);
    return piece;
}

void StoreForWorksheet::refinePlayCondition(GameBoard* board, PlayField* field) const {
    WoodenPuzzleStore::refinePlayCondition(board, field);
}

std::vector<std::string> StoreForWorksheet::slotIDs() const {
    std::vector<std::string> ids;
    for (const std::string& motif : motifs()) ids.push_back(idOf(motif));
    return ids;
}

std::vector<std::string> StoreForWorksheet::pieceIDs() const {
    return slotIDs();
}

// A letter without a voice of its own stays silent, rather than being read as the number 0.
SoundEffect voiceForMotif(const std::string& motif) {
    const SoundEffect letter = WoodenPuzzleDepot::soundForLetter(motif);
    // Only digits go on to the number: if "12" has no letter voice it is read as 12, while a motif
    // such as "sch" without a voice gives back the empty effect.
    if (letter || !isWhollyDecimal(motif)) return letter;
    return WoodenPuzzleDepot::soundForCardinalNumber(woodenpuzzles::stoi(motif));
}

}  // namespace zavedorovu::woodenpuzzles
