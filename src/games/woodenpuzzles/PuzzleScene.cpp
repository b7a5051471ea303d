/*
 * Plays a wooden puzzle from the moment a store is handed over to the last placed piece. Taking
 * the store rebuilds the scene, and the subclass lays out board and pieces in buildPuzzle: the
 * free scene takes a filled play field from the store, the ordered one deals pieces from a deck. A
 * piece is placed while it is still being dragged, as soon as it covers enough of its slot. Each
 * placement is counted, and the count reaching the number of motifs starts the success.
 */
#include "games/woodenpuzzles/PuzzleScene.h"

#include <algorithm>

#include "engine/Actions.h"
#include "games/woodenpuzzles/WoodenPuzzleDepot.h"
#include "toolkit/NodeScopeGuard.h"

namespace zavedorovu::woodenpuzzles {

namespace {

constexpr int kBoardZ = -10;
constexpr int kShadowFieldZ = -20;
constexpr int kWorkNumber = 0;  // the pieces are taken in any order
constexpr char kNoSlot[] = "None";
constexpr float kClearance = 20;  // between the back arrow and a piece moved out from under it

bool covers(const AARect& overlap, const AARect& box) {
    return overlap.area() >= PuzzleScene::kCoverToPlace * box.area();
}

}  // namespace

// A piece clear of the area keeps its place. Otherwise it moves right at the same height: with the
// area ending at x 150 and a piece 100 wide, its centre goes to 150 + 20 + 50 = 220, which leaves
// 20 between them.
Vec2 placeClearOf(const Rect& piece, const Rect& area) {
    if (!piece.intersects(area)) return piece.middle();
    return {area.maxX() + kClearance + piece.size.width / 2, piece.midY()};
}

// Answers how far to lower the board. With the board from 100 to 900, an area from 860 up and a
// lowest edge of 20, it is 900 - 840 = 60, within the 80 that remain below.
float lowerClearOf(const Rect& board, const Rect& area, float lowest) {
    if (!board.grown(kClearance).intersects(area)) return 0;
    return std::clamp(board.maxY() - (area.minY() - kClearance), 0.0f, board.minY() - lowest);
}

void PuzzleScene::init(const std::string& gameName) {
    gameName_ = gameName;
    clearInternals();
    refreshChildNodes();
}

void PuzzleScene::clearInternals() {
    WoodenPuzzleDepot(gameName_).preloadSoundEffects();
}

void PuzzleScene::grabPuzzleStore(WoodenPuzzleStore* store) {
    puzzleStore.reset(store);
    refreshChildNodes();
}

GameFrameOptions PuzzleScene::frameOptions() {
    const WoodenPuzzleDepot depot(gameName_);
    return {.background = depot.asset("/Background/wp_background.jpg"),
            .gameAnchor = Anchor::MiddleBottom,
            .hasDots = false};
}

void PuzzleScene::refreshChildNodes() {
    removeAllChildren();
    // The nodes are gone, so the pointers to them are cleared before anything is built again.
    forgetPuzzleNodes();
    if (gameName_.empty()) return;
    const GameFrame frame = addGameFrame(*this, frameOptions());
    gameNode = frame.gameNode;
    underBackButton = frame.areaUnderBackButton();
    if (puzzleStore) buildPuzzle();
}

void PuzzleScene::forgetPuzzleNodes() {
    gameBoard = nullptr;
    playField = nullptr;
    shadowField = nullptr;
}

void PuzzleScene::addShadowsForPieces() {
    const Ref<ShadowField> shadows = create<ShadowField>();
    shadows->apply({.at = kGameSize.middle(), .anchor = Anchor::Middle, .size = kGameSize});
    for (const auto& [id, piece] : playField->pieces()) {
        const Ref<WoodPieceShadow> shadow = create<WoodPieceShadow>(gameName_);
        shadow->apply({.at = piece->position(), .anchor = Anchor::Middle});
        // From here the shadow follows the piece by itself, as setPosition publishes each new
        // place.
        shadow->pieceID.follow(piece->pieceID);
        shadow->worldPosition.follow(piece->worldPosition);
        shadows->appendShadowForPiece(shadow.get(), piece);
    }
    shadowField = gameNode->add(shadows, {.z = kShadowFieldZ});
}

void PuzzleScene::onPickUp(WoodPiece& piece) {
    if (!playField) return;
    if (piece.motifSound) piece.motifSound.play();
    playField->renice(&piece);
}

bool PuzzleScene::placeIfOverSlot(WoodPiece& piece) {
    if (!playField || !gameBoard || !shadowField) return false;
    // Only the slot with the piece's own ID is looked at, so a piece over a wrong slot just goes
    // on being dragged.
    const auto found = gameBoard->woodSlots.find(piece.pieceID.value);
    if (found == gameBoard->woodSlots.end()) return false;
    WoodSlot* slot = found->second;
    const AARect pieceBox = piece.worldBox();
    const AARect slotBox = slot->worldBox();
    const AARect overlap = pieceBox.intersection(slotBox);
    // Covering enough of either box will do, so a piece larger or smaller than its slot can still
    // fit.
    if (!covers(overlap, pieceBox) && !covers(overlap, slotBox)) return false;

    const NodeScopeGuard guard(this);
    // The removal below takes the piece off its parent, which may hold the last reference, while
    // later lines still read it.
    const Ref<WoodPiece> placed(&piece);
    if (Node* holder = piece.parent()) {
        gameBoard->promoteWoodSlot(slot);
        slot->pullPieceIllusion(holder->toWorld(piece.position()));
    } else {
        slot->fillSlot();
    }
    playField->removeWoodPiece(&piece);
    shadowField->removeShadowForPiece(&piece);
    onPiecePlaced(&piece);
    handleCorrectAnswer();
    answerLog().record(kWorkNumber, piece.pieceID.value, slot->slotID.value);
    return true;
}

void PuzzleScene::recordLetGo(const WoodPiece& piece) const {
    answerLog().record(kWorkNumber, piece.pieceID.value, kNoSlot);
}

// Made anew for each record, because the entry sets LevelID and SheetID only after the scene is
// built.
AnswerLog PuzzleScene::answerLog() const {
    return {.game = gameName_, .level = LevelID, .sheet = SheetID};
}

void PuzzleScene::handleCorrectAnswer() {
    ++correctCount_;
    // With three motifs the third placement finishes the puzzle; a scene without a store never
    // gets there.
    if (puzzleStore && correctCount_ >= puzzleStore->motifs().size()) handleSuccess();
}

void PuzzleScene::handleSuccess() {
    // OnSuccess is read here, so it has to be set before the last piece is placed.
    completeGameAfter(kPopupDelay, OnSuccess);
}

void PuzzleScene::handleFail() {
    // OnFail is outside code that may let go of this scene while it runs.
    const NodeScopeGuard guard(this);
    if (OnFail) OnFail();
}

void FreePuzzleScene::buildPuzzle() {
    const Vec2 centre = kGameSize.middle();
    gameBoard = gameNode->add(puzzleStore->createGameBoard(),
                              {.at = centre, .anchor = Anchor::Middle, .z = kBoardZ});
    const Ref<PlayField> field = puzzleStore->createFullPlayField();
    field->apply({.at = centre, .anchor = Anchor::Middle});
    for (const auto& [id, piece] : field->pieces()) attachGameLogicToWoodPiece(piece);
    playField = gameNode->add(field);
    puzzleStore->refinePlayCondition(gameBoard, playField);
    for (const auto& [id, piece] : playField->pieces()) {
        // Done before the shadows are made, so that each starts under its piece's final place.
        piece->setPosition(placeClearOf(piece->boundingBox(), underBackButton));
    }
    addShadowsForPieces();
}

// A piece let go off its slot stays where it fell, and so does one whose touch is cancelled.
void FreePuzzleScene::attachGameLogicToWoodPiece(WoodPiece* piece) {
    if (!piece) return;
    piece->onDragDidBegin = [this, piece](const Touch&) { onPickUp(*piece); };
    piece->onDragDidMove = [this, piece](const Touch&) { placeIfOverSlot(*piece); };
    piece->onDragDidEnd = [this, piece](const Touch&) { recordLetGo(*piece); };
    piece->onDragDidCancel = {};
}

GameFrameOptions OrderedPuzzleScene::frameOptions() {
    GameFrameOptions options = PuzzleScene::frameOptions();
    // Leaving by the back arrow counts as failing here, while the free scene keeps the frame's
    // default.
    options.onBackClick = [this] { handleFail(); };
    return options;
}

void OrderedPuzzleScene::forgetPuzzleNodes() {
    PuzzleScene::forgetPuzzleNodes();
    deck = nullptr;
}

void OrderedPuzzleScene::buildPuzzle() {
    const WoodenPuzzleDepot depot(gameName());
    const Size game = depot.gameSize();
    gameBoard = gameNode->add(
        puzzleStore->createGameBoard(),
        {.at = {kEdgeInset, game.height / 2}, .anchor = Anchor::MiddleLeft, .z = kBoardZ});
    // Where the window's shape brings the back arrow onto the board's corner, the board stands
    // lower, clear of it, as far as the window's lower edge lets it.
    const float lowering = lowerClearOf(gameBoard->boundingBox(), underBackButton,
                                        visibleArea(*gameNode).minY() + kClearance);
    gameBoard->setPosition(gameBoard->position() - Vec2(0, lowering));
    const Ref<DeckBase> newDeck = create<DeckBase>();
    newDeck->gameName.update(gameName());
    newDeck->apply(
        {.at = {game.width - kEdgeInset, game.height / 2}, .anchor = Anchor::MiddleRight});
    newDeck->feedPuzzleStore(puzzleStore);
    deck = gameNode->add(newDeck);

    // The field joins the tree before it is filled, because filling converts deck places from
    // world space into the field's own.
    PlayField* field = gameNode->add(puzzleStore->createEmptyPlayField(),
                                     {.at = game.middle(), .anchor = Anchor::Middle});
    fillWoodPiecesToMaxCount(field);
    playField = field;
    addShadowsForPieces();
}

void OrderedPuzzleScene::fillWoodPiecesToMaxCount(PlayField* field) {
    if (!field || !deck) return;
    deck->pullPiecesToHomePosition();
    const WoodenPuzzleDepot depot(gameName());
    while (true) {
        // The size before the new piece joins is the index of the next open place: a deck of two
        // puts it at index 2. Joining at the end of the round moves the index on.
        const std::size_t index = deck->size();
        const Ref<WoodPiece> piece = deck->createNextWoodPiece();
        if (!piece) return;
        piece->apply({.at = field->toLocal(deck->positionInWorldSpaceForIndex(index)),
                      .anchor = Anchor::Middle,
                      .visible = false});
        const int tag = WoodenPuzzleDepot::actionTagForPieceCreation();
        piece->stopActions(tag);
        piece->run(sequence(wait(kBirthDelay), show(),
                            [this] { WoodenPuzzleDepot(gameName()).soundForCardBirth().play(); }),
                   tag);
        attachGameLogicToWoodPiece(piece.get());
        field->appendWoodPiece(piece.get());
        deck->appendWoodPiece(piece.get());
    }
}

// A refill asked for while one waits leaves that one as it is: the deck ends up the same.
void OrderedPuzzleScene::refillWoodPiecesToMaxCount() {
    if (!playField || hasTimer(kRefillTimer)) return;
    // playField is read when the timer fires, so after a rebuild the current field is filled, and
    // a null one is passed over.
    after(
        kRefillDelay, [this] { fillWoodPiecesToMaxCount(playField); }, kRefillTimer);
}

void OrderedPuzzleScene::attachGameLogicToWoodPiece(WoodPiece* piece) {
    if (!piece) return;
    piece->onDragDidBegin = [this, piece](const Touch&) { onPickUp(*piece); };
    piece->onDragDidMove = [this, piece](const Touch&) {
        // onPiecePlaced relies on the deck, so no piece may be placed without one.
        if (deck) placeIfOverSlot(*piece);
    };
    piece->onDragDidEnd = [this, piece](const Touch&) { onLetGo(*piece); };
    // Home again, as after a miss, but without its sound and record.
    piece->onDragDidCancel = [this](const Touch&) {
        if (deck) deck->pullPiecesToHomePosition();
    };
}

void OrderedPuzzleScene::onPiecePlaced(WoodPiece* piece) {
    // Taking the piece out of the deck comes first, so that the refill counts without it.
    deck->removeWoodPiece(piece);
    refillWoodPiecesToMaxCount();
}

void OrderedPuzzleScene::onLetGo(WoodPiece& piece) {
    if (!deck) return;
    // Placement belongs to the move handler, so a piece let go here is treated as a miss and goes
    // back to the deck.
    deck->pullPiecesToHomePosition();
    WoodenPuzzleDepot(gameName()).soundForCardMiss().play();
    recordLetGo(piece);
}

}  // namespace zavedorovu::woodenpuzzles
