#include "games/matching/thirtypuzzle/ThirtyPuzzleScene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/Random.h"
#include "engine/Actions.h"
#include "locale/GameSoundManager.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/GameFrame.h"

namespace ThirtyPuzzle {
namespace {

constexpr float kFirstSlotX = 227;  // 1053 left of the middle
constexpr float kSlotStep = 234;
constexpr float kFirstRowBelowTop = 188;
constexpr int kRow = 10;
constexpr float kFontSize = 140;
constexpr float kSmallFontSize = 90;  // for numbers of three digits
constexpr int kLargestTwoDigits = 99;
constexpr char kNotPlaced[] = "None";

// Between the middles of two loose buttons at the start, across or up, whichever is more: a
// button takes touches over the square of its top, and nearer than its width and a gap, two
// squares would touch or lie over each other, though the round tops stood apart.
constexpr float kWidestStartRadius = 260;
constexpr float kNarrowestStartRadius = 240;
constexpr float kStartMargin = 400;
// Where the band is full: a button's half and 50 more, clear of the window's margin at every size.
constexpr float kCrowdedStartMargin = 160;
constexpr float kStartBottom = 200;
constexpr float kStartBand = 250;
constexpr float kStartRoomAbove = 80;  // above that band, where it is full
constexpr float kRoomSearchStep = 20;
constexpr float kRoomSearchShare = 0.01f;

constexpr float kCrowdRadius = 200;
constexpr Vec2 kCrowdPush{0, -320};
constexpr Seconds kCrowdPushTime = 0.1f;
constexpr float kCrowdPushRate = 3;

constexpr Seconds kNextProblemDelay = 1;
constexpr Seconds kCompleteDelay = 0.3f;
constexpr Seconds kPopupDelay = 0.3f;

// How far apart the squares about two middles stand: across or up, whichever is more.
float squareDistance(Vec2 one, Vec2 other) {
    return std::max(std::abs(one.x - other.x), std::abs(one.y - other.y));
}

}  // namespace

Vec2 slotOf(int index, float top) {
    return {kFirstSlotX + kSlotStep * float(index % kRow),
            top - kFirstRowBelowTop - kSlotStep * float(index / kRow)};
}

BoardLook boardFor(int count) {
    if (count <= 10) return {"ThirtyPuzzle/boards_image_10board.png", 1800 - 310};
    if (count <= 20) return {"ThirtyPuzzle/boards_image_20board.png", 1800 - 289};
    return {"ThirtyPuzzle/boards_image_30board.png", 1800 - 267};
}

Ref<Scene> ThirtyPuzzleScene::createScene(int level) {
    const Ref<ThirtyPuzzleScene> game = create<ThirtyPuzzleScene>();
    game->setLevel(level);
    return sceneWith(game);
}

void ThirtyPuzzleScene::init() {
    winSize_ = winSize();
    add(createBackgroundSprite(kBackground));
    // Fitted to the width as well as the height: scaled by the height alone, the board all but
    // touched the sides of a 4:3 window.
    gameNode_ = add(createGameNode());
    gameScale_ = gameNode_->scale();
    backButton_ = addBackButton(*this);
    progressIndicator_ = addProgressIndicator(*this);
    addSkipButton(*this, [this] { checkAnswer(true); });
    for (const char* sound : {kSolveSound, "Common/Sounds/Effect/SFX_ChildrenCheerNew.m4a",
                              "Common/Sounds/Effect/SFX_Wood_Correct.m4a",
                              "Common/Sounds/Effect/SFX_Wood_SlideOut.m4a"}) {
        sounds().preloadEffect(sound);
    }
}

// A level without a problem to play shows the error screen.
void ThirtyPuzzleScene::onEnter() {
    problems_ = ProblemBank::getInstance().loadData(answerLog_.level);
    if (problems_.empty()) {
        throw std::out_of_range(fmt::format("{} has no level {}", kTablePath, answerLog_.level));
    }
    problemIndex_ = 0;
    problemCount_ = int(problems_.size());
    progressIndicator_->setMax(problemCount_);
    setProblem();
}

void ThirtyPuzzleScene::onExit() {
    removeObjects();
    sounds().stopAllEffects();
}

void ThirtyPuzzleScene::setProblem() {
    movingOn_ = false;
    progressIndicator_->setCurrent(problemIndex_ + 1);
    removeObjects();
    const ThirtyPuzzleLevelStruct& problem = problems_.at(std::size_t(problemIndex_));
    const std::vector<int> answers = problem.answerNumbers();
    const std::vector<int> board = problem.boardNumbers();
    const int count = int(board.size());
    const BoardLook look = boardFor(count);
    gameNode_->add(Sprite::create(look.picture),
                   {.at = {kGameSize.width / 2, look.top}, .anchor = Anchor::MiddleTop});
    // Each number's hole, under the buttons, which are added after them.
    for (int i = 0; i < count; ++i) {
        gameNode_->add(Sprite::create(kHole), {.at = slotOf(i, look.top), .name = "hole"});
    }
    const bool large = std::ranges::any_of(board, [](int n) { return n > kLargestTwoDigits; });
    const float fontSize = large ? kSmallFontSize : kFontSize;

    for (int i = 0; const int number : board) {
        const bool fixed = std::ranges::find(answers, number) == answers.end();
        const bool last = i >= count - kRow;
        auto piece = create<Piece>();
        piece->setAttribute(number, fontSize, fixed, last,
                            fixed ? 0 : randomInt(1, Piece::kColourCount));
        const Vec2 slot = slotOf(i++, look.top);
        piece->setPosition(slot);
        piece->setAnswerPos(slot);
        Piece* added = gameNode_->add(piece, {.z = piece->zOrder()});
        const int index = problemIndex_;
        added->onPlaced = [this, added] {
            checkAnswer(false);
            cleanUpOverlappedPieces(*added);
        };
        added->onRelease = [this, added, index] { writeActionLog(*added, index); };
        pieces_.push_back(added);
        releaseColoredPiece(*added);
    }
}

void ThirtyPuzzleScene::releaseColoredPiece(Piece& piece) {
    if (piece.isPlaced()) return;
    for (float radius = kWidestStartRadius; radius >= kNarrowestStartRadius; --radius) {
        const float across = randomFloat(0, 1);
        const float up = randomFloat(0, 1);
        piece.setPosition(startPoint(across, kStartBottom + up * kStartBand, kStartMargin));
        if (roomAround(piece, piece.position()) >= radius) return;
    }
    placeWhereMostRoom(piece);
}

// The margin is kept from the sides of what the window shows, which may be more or less than the
// game node's width.
Vec2 ThirtyPuzzleScene::startPoint(float across, float y, float margin) const {
    const Rect shown = visibleArea(*gameNode_);
    return {shown.minX() + margin + across * (shown.size.width - 2 * margin), y};
}

// Eight pieces in the band where they start can leave no free place at all, and the last draw
// then lay on another piece. Such a piece goes where, in that band or a little above it and out to
// its sides, it lies farthest from the others: not below it, where a button came to lie on the
// window's foot.
void ThirtyPuzzleScene::placeWhereMostRoom(Piece& piece) {
    Vec2 best = piece.position();
    float bestRoom = 0;
    const float high = kStartBottom + kStartBand + kStartRoomAbove;
    for (float y = kStartBottom; y <= high; y += kRoomSearchStep) {
        for (float across = 0; across <= 1; across += kRoomSearchShare) {
            const Vec2 point = startPoint(across, y, kCrowdedStartMargin);
            const float room = roomAround(piece, point);
            if (room > bestRoom) {
                bestRoom = room;
                best = point;
            }
        }
    }
    piece.setPosition(best);
}

float ThirtyPuzzleScene::roomAround(const Piece& piece, Vec2 point) const {
    float room = std::numeric_limits<float>::max();
    for (const Piece* other : pieces_) {
        if (other == &piece || other->isPlaced()) continue;
        room = std::min(room, squareDistance(other->position(), point));
    }
    return room;
}

std::vector<Piece*> ThirtyPuzzleScene::getOverlappedPieces(const Piece& piece, float radius) const {
    std::vector<Piece*> near;
    for (Piece* other : pieces_) {
        if (!other->isPlaced() && other->number() != piece.number() &&
            other->position().distance(piece.position()) < radius) {
            near.push_back(other);
        }
    }
    return near;
}

void ThirtyPuzzleScene::cleanUpOverlappedPieces(const Piece& piece) {
    for (Piece* other : getOverlappedPieces(piece, kCrowdRadius)) {
        other->run(easeIn(moveBy(kCrowdPushTime, kCrowdPush), kCrowdPushRate));
    }
}

// Skip waits while a board is already on its way out.
void ThirtyPuzzleScene::checkAnswer(bool force) {
    if (movingOn_) return;
    const bool allPlaced =
        std::ranges::all_of(pieces_, [](const Piece* piece) { return piece->isPlaced(); });
    if (!allPlaced && !force) return;
    movingOn_ = true;
    ++problemIndex_;
    sounds().playEffectSound(kSolveSound);
    if (problemIndex_ == problemCount_) {
        progressIndicator_->setCurrent(problemIndex_ + 1);
        after(
            kCompleteDelay, [] { completeGameAfter(kPopupDelay); }, "onGameComplete");
        return;
    }
    goNextProblem();
}

void ThirtyPuzzleScene::goNextProblem() {
    run(sequence(wait(kNextProblemDelay), [this] { setProblem(); }));
}

void ThirtyPuzzleScene::writeActionLog(const Piece& piece, int problemIndex) {
    if (piece.isPlaced()) {
        answerLog_.record(problemIndex, piece.number(), piece.number());
    } else {
        answerLog_.record(problemIndex, piece.number(), kNotPlaced);
    }
}

void ThirtyPuzzleScene::removeObjects() {
    pieces_.clear();
    if (gameNode_) gameNode_->removeAllChildren();
}

}  // namespace ThirtyPuzzle
