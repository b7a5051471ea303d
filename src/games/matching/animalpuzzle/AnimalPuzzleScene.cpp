#include "games/matching/animalpuzzle/AnimalPuzzleScene.h"

#include <algorithm>
#include <stdexcept>

#include "base/MavoUtil.h"
#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/ColorLayer.h"
#include "engine/NineSlice.h"
#include "engine/TextureCache.h"
#include "locale/VoiceMoldManager.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Labels.h"
#include "toolkit/Tray.h"

using namespace AnimalPuzzleSceneSpace;
using namespace AnimalPuzzle;

namespace {

constexpr char kBackground[] = "AnimalPuzzle/_ap_woodbackground.jpg";
constexpr char kFrame[] = "AnimalPuzzle/ap_boardframe.png";
constexpr char kWordPlate[] = "AnimalPuzzle/ap_wordplate.png";
constexpr Size kWordPlateMargin{120, 30};  // around the word, on both sides together
constexpr float kWordGap = 16;             // between the word and the closing popup's button
constexpr float kBoardHeightShare = 0.55f;
constexpr float kBoardScale = 0.9f;
constexpr Color kStencilColor{255, 0, 0, 255};
constexpr float kPictureStencilThreshold = 0.5f;
constexpr Seconds kScatterSpread = 0.5f;
constexpr Seconds kScatterTime = 0.5f;
constexpr float kScatterRate = 2;
constexpr float kWordSize = 160;
constexpr Color kWordColor{70, 70, 70, 255};
constexpr Seconds kWordPause = 1;
constexpr Seconds kPopupExtra = 1.5f;
constexpr char kNoPlace[] = "None";
constexpr float kTrayGap = 30;
// The board shrinks by steps from its full share of the window, down to the smallest, until the
// pieces can wait beside it at no less than the least share of their size.
constexpr float kBoardScaleStep = 0.05f;
constexpr float kSmallestBoardScale = 0.6f;
constexpr float kLeastWaitingScale = 0.6f;
constexpr float kFrameMargin = 30;  // between the frame and the pieces, in the board's units
constexpr float kEdgeMargin = 60;   // between the window's edges and the pieces, in window units

}  // namespace

Ref<Scene> AnimalPuzzleScene::createScene(const std::string& levelID) {
    const Ref<AnimalPuzzleScene> game = create<AnimalPuzzleScene>();
    game->setLevel(MavoUtil::stoi(levelID));
    return sceneWith(game);
}

void AnimalPuzzleScene::init() {
    for (const SoundEffect& effect : {pickEffect(), snapEffect(), solveEffect()}) effect.preload();
    const Size window = winSize();
    add(createBackgroundSprite(kBackground));
    board_ = add(create<Node>(), {.at = {window.width / 2, window.height * kBoardHeightShare},
                                  .anchor = Anchor::Middle,
                                  .size = kGameSize,
                                  .scale = kBoardScale * kGameSize.scaleToFit(window)});
    backButton_ = addBackButton(*this);
    progress_ = addProgressIndicator(*this);
    addSkipButton(*this, [this] { skipOnePiece(); });
    durations_.loadDurationsheet();
}

void AnimalPuzzleScene::loadData(int level) {
    puzzles_ = puzzlesOf(level);
}

// A level without a puzzle shows the error screen.
void AnimalPuzzleScene::onEnter() {
    loadData(answerLog_.level);
    if (puzzles_.empty()) {
        throw std::out_of_range(fmt::format("{} has no level {}", kTablePath, answerLog_.level));
    }
    preloadPuzzle(0);
}

void AnimalPuzzleScene::onStart() {
    current_ = 0;
    progress_->setMax(puzzleCount());
    showPuzzle(0);
}

void AnimalPuzzleScene::playSound(const std::string& text) {
    VoiceMoldManager::shared().speak(text);
}

void AnimalPuzzleScene::preloadPuzzle(int index) const {
    if (index >= puzzleCount()) return;
    const AnimalPuzzleLevelStruct& puzzle = puzzles_.at(std::size_t(index));
    const std::string prefix = kPrefix + puzzle.folder;
    std::vector<std::string> pictures{prefix + puzzle.boardPicture};
    if (puzzle.stencil != kNoFile) pictures.push_back(prefix + puzzle.stencil);
    for (const auto* names : {&puzzle.pieceNames, &puzzle.depthNames, &puzzle.shadowNames}) {
        for (const std::string& name : *names) pictures.push_back(prefix + name + ".png");
    }
    for (const std::string& picture : pictures) textureCache().loadInBackground(picture);
}

void AnimalPuzzleScene::showPuzzle(int index) {
    progress_->setCurrent(index + 1);
    createPuzzle(index);
}

// The picture shows whole while its text is said; then the pieces slide out below it.
void AnimalPuzzleScene::createPuzzle(int index) {
    board_->removeAllChildren();
    snappedCount_ = 0;
    pieces_.clear();
    answerLog_.sheet = 0;
    const AnimalPuzzleLevelStruct& puzzle = puzzles_.at(std::size_t(index));
    const std::string prefix = kPrefix + puzzle.folder;
    const Vec2 middle = kGameSize.middle();
    board_->addIfAny(Sprite::create(prefix + puzzle.boardPicture), {.at = middle});
    addDepthLayer(puzzle, prefix);
    snappedLayer_ = board_->add(create<Node>(), {.size = kGameSize});
    // Above the pieces in place, so that its rounded edge covers their square corners as it
    // covers the picture's; below the loose pieces, added after it.
    board_->addIfAny(NineSlice::create(kFrame), {.at = middle, .size = kFrameSize});

    const Seconds pause = getDuration(puzzle.text);
    for (int n = 0; n < int(puzzle.pieceNames.size()); ++n) addPiece(puzzle, prefix, n);
    scatterPieces(pause);
    playSound(puzzle.text);
}

void AnimalPuzzleScene::addDepthLayer(const AnimalPuzzleLevelStruct& puzzle,
                                      const std::string& prefix) {
    Ref<Node> stencil;
    StencilOptions options;
    const bool isPlain = puzzle.stencil == kNoFile;
    if (isPlain) {
        stencil = ColorLayer::create(kStencilColor, kPuzzleArea.size);
    } else {
        stencil = Sprite::create(prefix + puzzle.stencil);
        options.alphaThreshold = kPictureStencilThreshold;
    }
    if (stencil) stencil->apply({.at = kPuzzleArea.origin, .anchor = Anchor::BottomLeft});
    Ref<ClippingNode> layer =
        stencil ? ClippingNode::create(stencil, options) : ClippingNode::create(kPuzzleArea);
    layer->setContentSize(kGameSize);
    if (isPlain && answerLog_.level < kFirstLevelWithDepth) layer->setVisible(false);
    depthLayer_ = board_->add(layer);
}

// The pieces of a large puzzle, in the room that the board leaves at its full share of the
// window, would wait too small to see or grip: the board is then shown smaller, its frame's top
// edge kept, until they wait at a size a finger can take.
TrayLayout AnimalPuzzleScene::fitBoard(const std::vector<Size>& sizes) {
    for (float share = kBoardScale;; share -= kBoardScaleStep) {
        placeBoard(share);
        TrayLayout tray = layOutTray(sizes, trayAreas(), {.gap = kTrayGap});
        const bool isLargeEnough = tray.fits && tray.scale >= kLeastWaitingScale;
        if (isLargeEnough || share - kBoardScaleStep < kSmallestBoardScale) return tray;
    }
}

void AnimalPuzzleScene::placeBoard(float share) {
    const Size window = winSize();
    const float fit = kGameSize.scaleToFit(window);
    const float frameTop = kFrameSize.height / 2;  // above the board's middle
    const float top = window.height * kBoardHeightShare + frameTop * kBoardScale * fit;
    board_->setScale(share * fit);
    board_->setPosition({window.width / 2, top - frameTop * share * fit});
}

// The lower edge of the board as the init places it, at its full share of the window.
float AnimalPuzzleScene::fullBoardBottom() const {
    const Size window = winSize();
    const float fit = kGameSize.scaleToFit(window);
    return window.height * kBoardHeightShare - kGameSize.height / 2 * kBoardScale * fit;
}

// Beside the frame on both sides, and below it across the window, clear of the window's edges and
// of the back button.
std::vector<Rect> AnimalPuzzleScene::trayAreas() const {
    const Rect shown = visibleArea(*board_);
    const Rect frame = Rect::around(kGameSize.middle(), kFrameSize);
    const float edge = kEdgeMargin / board_->scale();
    const float top = freeArea(*board_).maxY() - edge;
    const float left = shown.minX() + edge;
    const float right = shown.maxX() - edge;
    const float bottom = shown.minY() + edge;
    const float besideBottom = frame.minY();
    const Rect below{Vec2(left, bottom), Size(right - left, besideBottom - kFrameMargin - bottom)};
    const auto beside = [&](float from, float to) {
        return Rect{Vec2(from, besideBottom), Size(to - from, top - besideBottom)};
    };
    // The sides first, each filled in turn, so that both hold pieces when they hold any.
    return {beside(left, frame.minX() - kFrameMargin), beside(frame.maxX() + kFrameMargin, right),
            below};
}

// The pieces slide out of the picture to wait below and beside it, side by side in a random
// order, smaller when they would not all fit there at their own size, so that none hides another
// or the picture, and all stay on the screen.
void AnimalPuzzleScene::scatterPieces(Seconds pause) {
    const std::vector<size_t> byTurn = shuffledTurns(pieces_.size());
    std::vector<Size> sizes;
    for (const size_t piece : byTurn) sizes.push_back(pieces_[piece]->contentSize());
    const TrayLayout tray = fitBoard(sizes);

    for (size_t turn = 0; turn < byTurn.size(); ++turn) {
        AnimalPiece* piece = pieces_[byTurn[turn]];
        const float late = randomFloat(0, 1);
        piece->setWaitingScale(tray.scale);
        piece->run(sequence(
            wait(pause + kScatterSpread * late),
            [piece] {
                for (Sprite* sprite : {piece->depthSprite(), piece->shadowSprite()}) {
                    if (sprite) sprite->setVisible(true);
                }
                pickEffect().play();
            },
            easeOut(together(moveTo(kScatterTime, tray.middles[turn]),
                             scaleTo(kScatterTime, tray.scale)),
                    kScatterRate),
            [piece] { piece->setMovable(true); }));
    }
}

void AnimalPuzzleScene::addPiece(const AnimalPuzzleLevelStruct& puzzle, const std::string& prefix,
                                 int number) {
    const std::size_t n = std::size_t(number);
    auto piece = create<AnimalPiece>();
    piece->setNumber(number);
    piece->setTexture(prefix + puzzle.pieceNames[n] + ".png",
                      prefix + puzzle.depthNames[n] + ".png",
                      prefix + puzzle.shadowNames[n] + ".png");
    const Size size = piece->contentSize();
    const auto [x, y] = puzzle.positions[n];
    const Vec2 target = kPuzzleArea.origin + Vec2(x, y) + size.middle();
    piece->setTarget(target);
    piece->setPosition(target);
    for (Sprite* sprite : {piece->depthSprite(), piece->shadowSprite()}) {
        if (sprite) sprite->setVisible(false);
    }
    AnimalPiece* added = board_->add(piece);
    added->onSnap = [this, added] { onPieceSnapped(*added); };
    added->onDrop = [this, added] { answerLog_.record(current_, added->number(), kNoPlace); };
    pieces_.push_back(added);
}

// The piece, and its depth cut to the picture, go below every loose piece.
void AnimalPuzzleScene::onPieceSnapped(AnimalPiece& piece) {
    answerLog_.record(current_, piece.number(), piece.number());
    ++snappedCount_;
    const Ref<AnimalPiece> keep(&piece);
    if (Sprite* depth = piece.depthSprite()) {
        const Ref<Sprite> keepDepth(depth);
        depth->setVisible(true);
        depth->removeFromParent(Cleanup::No);
        depthLayer_->add(keepDepth, {.at = piece.position()});
    }
    piece.removeFromParent(Cleanup::No);
    snappedLayer_->add(keep);
    if (snappedCount_ < int(pieces_.size())) return snapEffect().play();
    onPuzzleComplete();
}

void AnimalPuzzleScene::onPuzzleComplete() {
    pickEffect().play();
    solveEffect().play();
    progress_->setCurrent(current_ + 1, /*done=*/true);
    ++current_;
    const AnimalPuzzleLevelStruct puzzle = puzzles_.at(std::size_t(current_ - 1));
    Node* word = addWord(puzzle.word);
    const Seconds pause = getDuration(puzzle.text);
    if (current_ < puzzleCount()) {
        preloadPuzzle(current_);
        run(sequence(
            wait(kWordPause), [this, text = puzzle.text] { playSound(text); },
            wait(pause + kWordPause),
            [this, word] {
                word->removeFromParent();
                showPuzzle(current_);
            }));
        return;
    }
    run(sequence(wait(kWordPause), [this, text = puzzle.text] { playSound(text); }));
    completeGameAfter(pause + kPopupExtra);
}

// On a cream plate: the grey of the word stands too faintly on the wood. It stands at the board's
// lower edge, as the board stands at its full share, but within the window's margin and below
// the closing popup's button, so that the last word is still seen under the popup. A board shown
// smaller to leave the pieces room keeps its top, and its own lower edge would bring the word up
// under that button.
Node* AnimalPuzzleScene::addWord(const std::string& text) {
    Ref<Label> label = MavoUtil::createLabel(text, kWordSize, {}, kWordFont, kWordColor,
                                             Align::Left, VerticalAlign::Center);
    Ref<NineSlice> plate = NineSlice::create(kWordPlate);
    const Size size = plate ? label->contentSize() + kWordPlateMargin : label->contentSize();
    const float lowest = kEdgeMargin + size.height / 2;
    const float highest = CompletePopup::doneButtonArea().minY() - kWordGap - size.height / 2;
    const float height = std::min(std::max(fullBoardBottom(), lowest), highest);
    const Placement place{.at = {contentSize().width / 2, height}, .anchor = Anchor::Middle};
    if (!plate) return add(label, place);
    plate->add(label, {.at = size.middle(), .anchor = Anchor::Middle});
    return add(plate, {.at = place.at, .anchor = Anchor::Middle, .size = size});
}

void AnimalPuzzleScene::skipOnePiece() {
    for (AnimalPiece* piece : pieces_) {
        if (!piece->isSnapped()) return piece->snapTarget();
    }
}
