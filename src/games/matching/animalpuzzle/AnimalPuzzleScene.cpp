#include "games/matching/animalpuzzle/AnimalPuzzleScene.h"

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

using namespace AnimalPuzzleSceneSpace;
using namespace AnimalPuzzle;

namespace {

constexpr char kBackground[] = "AnimalPuzzle/_ap_woodbackground.jpg";
constexpr char kFrame[] = "AnimalPuzzle/ap_boardframe.png";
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
    addBackButton(*this);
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
    board_->addIfAny(NineSlice::create(kFrame), {.at = middle, .size = kFrameSize});
    addDepthLayer(puzzle, prefix);
    snappedLayer_ = board_->add(create<Node>(), {.size = kGameSize});

    const Rect scatter = scatterRegion();
    const Seconds pause = getDuration(puzzle.text);
    for (int n = 0; n < int(puzzle.pieceNames.size()); ++n) {
        addPiece(puzzle, prefix, n, scatter, pause);
    }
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

// Across the window's width, below the picture.
Rect AnimalPuzzleScene::scatterRegion() const {
    const Vec2 low = board_->toLocal({0, 0});
    const float pictureBottom = board_->toWorld(kPuzzleArea.origin).y;
    const Vec2 high = board_->toLocal({contentSize().width, pictureBottom});
    return {low, Size(high.x - low.x, high.y - low.y)};
}

void AnimalPuzzleScene::addPiece(const AnimalPuzzleLevelStruct& puzzle, const std::string& prefix,
                                 int number, const Rect& scatter, Seconds pause) {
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

    const float across = randomFloat(0, 1);
    const float up = randomFloat(0, 1);
    const float late = randomFloat(0, 1);
    const float left = scatter.origin.x + size.width / 2;
    const float right = scatter.origin.x + scatter.size.width - size.width / 2;
    const float bottom = scatter.origin.y + size.height / 4;
    const float top = scatter.origin.y + scatter.size.height - size.height / 4;
    const Vec2 place{left + across * (right - left), bottom + up * (top - bottom)};

    piece->setPosition(target);
    for (Sprite* sprite : {piece->depthSprite(), piece->shadowSprite()}) {
        if (sprite) sprite->setVisible(false);
    }
    AnimalPiece* added = board_->add(piece);
    added->run(sequence(
        wait(pause + kScatterSpread * late),
        [added] {
            for (Sprite* sprite : {added->depthSprite(), added->shadowSprite()}) {
                if (sprite) sprite->setVisible(true);
            }
            pickEffect().play();
        },
        easeOut(moveTo(kScatterTime, place), kScatterRate), [added] { added->setMovable(true); }));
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
    Node* word = add(
        MavoUtil::createLabel(puzzle.word, kWordSize, {}, kWordFont, kWordColor, Align::Left,
                              VerticalAlign::Center),
        {.at = {contentSize().width / 2, board_->boundingBox().minY()}, .anchor = Anchor::Middle});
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

void AnimalPuzzleScene::skipOnePiece() {
    for (AnimalPiece* piece : pieces_) {
        if (!piece->isSnapped()) return piece->snapTarget();
    }
}
