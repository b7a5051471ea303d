#include "games/wordbuilding/wordmatrix/WordMatrixScene.h"

#include <algorithm>

#include "base/ContentError.h"
#include "base/MavoUtil.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "toolkit/ShiningParticles.h"
#include "toolkit/TextButton.h"

namespace {

constexpr char kGame[] = "WordMatrix";
constexpr char kClearSound[] = "games/wordmatrix/sound/problem_clear.m4a";
constexpr char kUpdateKey[] = "gameUpdate";
constexpr char kClearKey[] = "problem_clear";
constexpr Color kRowColor{255, 209, 25};
constexpr Color kColumnColor{255, 234, 191};
constexpr int kStyles = 5;
constexpr int kMixedStyle = 5;
constexpr int kPlainStyles = 4;

constexpr float kBoardDrop = 550;
constexpr float kBoardRowRise = 100;
constexpr float kWallMargin = 10;
// The board's picture leaves a clear strip at its foot, as the pack draws it: the rules set the
// lowest cells this much higher than the wood would otherwise end below them.
constexpr float kBoardClearFoot = 86;
// A board of few cells stood small in the middle of a wide wall: one that the wall holds larger is
// drawn so, up to this, in the middle of the wall between the band of the back button and the dots
// and the wall's foot, above the floor where the answers wait, and no wider than this share of it.
constexpr float kMostBoardScale = 1.6f;
constexpr float kWallFoot = 620;
constexpr float kMostBoardWidthShare = 0.45f;
// The window and the shelf hang on the wall in the middle of the room beside the board, level with
// its middle, where they leave this much at least between them and the board: painted at the
// wall's sides, they stood far from a small board, and behind a large one.
constexpr char kWindowPicture[] = "wordmatrix/window.png";
constexpr char kShelfPicture[] = "wordmatrix/shelf.png";
constexpr float kLeastFurnitureGap = 80;
constexpr float kFurnitureMargin = 60;  // from the window's sides
constexpr float kLastRowLift = 10;
constexpr float kRowLift = 20;
constexpr int kFilledZ = 99;
// The shine of a filled cell lies on the board under every filled cell, so that it shows about the
// cell without lying over the words of the cells beside it; a filled cell of row r lies at r + 1.
constexpr int kShineZ = 0;
constexpr Seconds kBurstTime = 0.1f;
// The shine is gone before the board stands still: left to end their lives, its particles drifted
// over the board for more than a second.
constexpr Seconds kShineFadeTime = 0.3f;
constexpr Seconds kUsualClearPause = 0.5f;
constexpr Seconds kPopupDelay = 0.5f;

}  // namespace

std::vector<std::string> WordMatrixInfo::enumerateLevelIDs() const {
    std::vector<std::string> ids;
    for (int level = 1; level <= getMaxLevel(); ++level) ids.push_back(MavoUtil::itos(level));
    return ids;
}

Ref<Scene> WordMatrixScene::createScene(const std::string& levelID) {
    const auto game = create<WordMatrixScene>();
    game->setLevel(MavoUtil::stoi(levelID));
    return sceneWith(game);
}

void WordMatrixScene::init() {
    dropUnusedCaches();
    stageIndex_ = 0;
    clearSound_ = SoundEffect(kClearSound).preloaded();
    setScreenSize();
}

void WordMatrixScene::setScreenSize() {
    const Size visible = contentSize();
    visibleWidth_ = visible.width;
    visibleHeight_ = visible.height;
    layoutScale_ = _resourcesInfo.designSize.scaleToFit(visible);
    // On a window narrower than the design, the game node, as large as the window and scaled
    // down, is centred in it, and the back button and the dots keep their size and corners, as in
    // every game: from the window's corner, all three stood off to the left and the dots off the
    // middle.
    const Vec2 centring = (Vec2(visible.width, visible.height) * (1 - layoutScale_)) / 2;
    gameNode_ =
        add(create<Node>(), {.at = centring, .size = visible, .scale = layoutScale_, .z = 1});
    uiNode_ = add(create<Node>(), {.size = visible, .z = 2});
    add(createBackgroundSprite(_resourcesInfo.backgroundImage), {.z = 0});
    backButton_ = addBackButton(*uiNode_);
    progress_ = addProgressIndicator(*uiNode_);
    addSkipButton(*uiNode_, [this] { skipStage(); });
    particleNode_ = createShiningParticles();
}

void WordMatrixScene::onEnter() {
    WordMatrixDurations::shared().clear();
    loadStageData(&worksheet_);
    makeStage();
}

void WordMatrixScene::onExit() {
    WordMatrixDurations::shared().clear();
    stages_.clear();
}

void WordMatrixScene::loadStageData(int* worksheet) {
    const auto sheets = wordMatrixSheets(level_);
    if (sheets.empty()) throw ContentError("{} has no level {}", _resourcesInfo.levelFile, level_);
    *worksheet = RandomInt(1, int(sheets.size()));
    const auto found = sheets.find(*worksheet);
    if (found == sheets.end()) {
        throw ContentError("{} has no worksheet {} of level {}", _resourcesInfo.levelFile,
                           *worksheet, level_);
    }
    stages_ = found->second;
    progress_->setMax(int(stages_.size()));
    progress_->setCurrent(stageIndex_ + 1);
    WordMatrixDurations::shared().load();
}

void WordMatrixScene::makeStage() {
    WORD_MATRIX_DATA_ data = stage();
    const int rows = int(data.verticalWords.size());
    const int columns = int(data.horizontalWords.size());
    std::vector<std::string> verticals;
    for (const int at : randomOrder(rows)) verticals.push_back(data.verticalWords[std::size_t(at)]);
    std::vector<std::string> horizontals;
    for (const int at : randomOrder(columns)) {
        horizontals.push_back(data.horizontalWords[std::size_t(at)]);
    }

    const float ceiling = visibleHeight_ - backButton_->height();
    const float top =
        std::min(ceiling, visibleHeight_ - kBoardDrop + float(rows - 1) * kBoardRowRise);
    board_ = gameNode_->add(WordMatrixBlockBoard::create(rows, columns),
                            {.at = {visibleWidth_ / 2, top}, .anchor = Anchor::MiddleTop});
    const Size wood = board_->contentSize() - Size(0, kBoardClearFoot);
    const float roomyScale = std::min({kMostBoardScale, (ceiling - kWallFoot) / wood.height,
                                       kMostBoardWidthShare * visibleWidth_ / wood.width});
    if (roomyScale > 1) {
        board_->setScale(roomyScale);
        board_->setPosition(
            {visibleWidth_ / 2, (ceiling + kWallFoot + roomyScale * wood.height) / 2});
    }
    hangFurniture();
    for (const std::string& word : verticals) {
        board_->addVerWord(WordMatrixBlock::create(_resourcesInfo.verticalButtonImage,
                                                   {{word, kRowColor}}, true, this));
    }
    for (const std::string& word : horizontals) {
        board_->addHorWord(WordMatrixBlock::create(_resourcesInfo.horizontalButtonImage,
                                                   {{word, kColumnColor}}, true, this));
    }
    board_->makeBlocks();

    std::vector<bool> styleTaken(kStyles, false);
    for (int row = 0; row < rows; ++row) {
        auto* line = gameNode_->add(WordMatrixMoveBlockLine::create(columns));
        moveLines_.push_back(line);
        int style = RandomInt(0, kStyles - 1);
        while (styleTaken[std::size_t(style)]) style = (style + 1) % kStyles;
        styleTaken[std::size_t(style)] = true;
        const int number = style + 1;
        line->init(number == kMixedStyle ? RandomInt(0, kPlainStyles - 1) : number - 1);
    }
    for (const std::string& vertical : verticals) {
        for (const std::string& horizontal : horizontals) {
            const int count = int(moveLines_.size());
            int at = RandomInt(0, count - 1);
            while (!moveLines_[std::size_t(at)]->canAddBlock()) at = (at + 1) % count;
            WordMatrixMoveBlockLine& line = *moveLines_[std::size_t(at)];
            line.addWordBlock(WordMatrixAnswerBlock::create(
                line.getBlockType(), {{vertical, kRowColor}, {horizontal, kColumnColor}}, true,
                this));
        }
    }
    for (WordMatrixMoveBlockLine* line : moveLines_) line->setAutoPosition();
    board_->add(particleNode_);
}

// Each piece in the middle of the wall on its own side of the board's wood, where it lies wholly
// on the wall below the band of the back button and the dots and inside the window's sides.
void WordMatrixScene::hangFurniture() {
    const Size wood = (board_->contentSize() - Size(0, kBoardClearFoot)) * board_->scale();
    const Rect board = Rect::around(board_->position() - Vec2(0, wood.height / 2), wood);
    const Rect shown = freeArea(*gameNode_);
    const float margin = kFurnitureMargin / gameNode_->scale();
    struct Room {
        const char* picture;
        float left;
        float right;
    };
    for (const auto& [picture, left, right] :
         {Room{kWindowPicture, shown.minX() + margin, board.minX()},
          Room{kShelfPicture, board.maxX(), shown.maxX() - margin}}) {
        Ref<Sprite> piece = Sprite::create(picture);
        if (!piece) continue;
        const Size size = piece->contentSize();
        const Vec2 middle{(left + right) / 2, board.midY()};
        if (right - left < size.width + 2 * kLeastFurnitureGap ||
            middle.y - size.height / 2 < kWallFoot || middle.y + size.height / 2 > shown.maxY()) {
            continue;
        }
        gameNode_->add(piece, {.at = middle, .anchor = Anchor::Middle, .z = -1});
    }
}

void WordMatrixScene::startGame() {
    stageEnding_ = false;
    showMoveBlockPan();
    selectedBlock_ = nullptr;
    everyFrame([this](Seconds) { gameUpdate(); }, kUpdateKey);
}

void WordMatrixScene::showMoveBlockPan() {
    activeLine_ = nullptr;
    for (WordMatrixMoveBlockLine* line : moveLines_) {
        if (!activeLine_ || line->getBlockCnt() >= activeLine_->getBlockCnt()) activeLine_ = line;
    }
    if (activeLine_) activeLine_->showLine();
}

void WordMatrixScene::gameUpdate() {
    if (selectedBlock_ && checkCollideWall(*selectedBlock_)) selectedBlock_->autoMove();
}

bool WordMatrixScene::checkCollideWall(const WordMatrixAnswerBlock& block) const {
    if (block.isLocked() || !block.parent()) return false;
    const Vec2 centre = block.parent()->toWorld(block.position());
    const Rect box = Rect::around(centre, block.contentSize());
    return box.maxX() >= visibleWidth_ + kWallMargin || box.minX() <= -kWallMargin ||
           box.maxY() >= visibleHeight_ - progress_->height() || box.minY() <= -kWallMargin;
}

void WordMatrixScene::checkEnterAnswerBlock(Vec2 worldPosition) {
    if (!selectedBlock_) return;
    pointedBlock_ = nullptr;
    for (WordMatrixSlotBlock* cell : board_->cells()) {
        cell->onOffConnectedBlockEffectImg(false);
        if (cell->boundingBox().contains(cell->parent()->toLocal(worldPosition)))
            pointedBlock_ = cell;
    }
    if (pointedBlock_) pointedBlock_->onOffConnectedBlockEffectImg(true);
}

void WordMatrixScene::checkAnswerWord(Vec2 worldPosition) {
    auto& cells = board_->cells();
    const auto found = std::ranges::find_if(cells, [&](const WordMatrixSlotBlock* cell) {
        return cell->boundingBox().contains(cell->parent()->toLocal(worldPosition));
    });
    if (found == cells.end() || !selectedBlock_) return;
    WordMatrixSlotBlock& cell = **found;
    WordMatrixAnswerBlock& dragged = *selectedBlock_;
    AnswerLog{.game = kGame, .level = level_, .sheet = worksheet_}.record(
        stageIndex_, dragged.word(), cell.word());
    if (dragged.word() != cell.word()) return dragged.autoMove();

    const bool isLastRow = cell.row == board_->rowCount() - 1;
    const Vec2 place = board_->toLocal(cell.parent()->toWorld(cell.position())) +
                       Vec2(0, isLastRow ? kLastRowLift : kRowLift);
    const Weak<WordMatrixAnswerBlock> filled =
        board_->add(WordMatrixAnswerBlock::create(kSlotBlockType, {{cell.word(), cell.wordColor()}},
                                                  true, this),
                    {.at = place, .z = kFilledZ});
    showParticle(true, kShineZ, place);
    const int row = cell.row;
    run(sequence(wait(kBurstTime), [this, filled, row] {
        // A clear pause shorter than the burst has already laid out the next stage.
        if (!filled) return;
        fadeShining(*particleNode_, kShineFadeTime);
        filled->setZOrder(row + 1);
    }));
    if (activeLine_ && activeLine_->removeWordBlock(&dragged)) {
        std::erase(moveLines_, activeLine_);
        if (moveLines_.empty()) {
            activeLine_ = nullptr;
        } else {
            showMoveBlockPan();
        }
    }
    dragged.playWordSound();
    dragged.removeFromParent();
    selectedBlock_ = nullptr;
    cells.erase(found);
    if (cells.empty()) endStage();
}

void WordMatrixScene::showParticle(bool on, int zOrder, Vec2 position) {
    particleNode_->setZOrder(std::max(zOrder, 0));
    if (!on) return stopShining(*particleNode_);
    particleNode_->setPosition(position);
    startShining(*particleNode_);
}

void WordMatrixScene::skipStage() {
    endStage();
}

// Once a stage: the last cell may be filled during the pause that a skip began.
void WordMatrixScene::endStage() {
    if (stageEnding_) return;
    stageEnding_ = true;
    cancelTimer(kUpdateKey);
    ++stageIndex_;
    if (stageIndex_ == int(stages_.size())) return completeGameAfter(kPopupDelay);
    const auto& durations = WordMatrixDurations::shared();
    const Seconds pause =
        durations.contains(kClearKey) ? durations.at(kClearKey) / 2 : kUsualClearPause;
    clearSound_.play();
    run(sequence(wait(pause), [this] {
        showParticle(false, 0, {0, 0});
        setNextStage();
    }));
}

void WordMatrixScene::setNextStage() {
    moveLines_.clear();
    board_->cells().clear();
    activeLine_ = nullptr;
    selectedBlock_ = nullptr;
    pointedBlock_ = nullptr;
    soundBlock_ = nullptr;
    particleNode_->removeFromParent();
    gameNode_->removeAllChildren();
    progress_->setCurrent(stageIndex_, /*done=*/true);
    progress_->setCurrent(stageIndex_ + 1);
    makeStage();
    startGame();
}
