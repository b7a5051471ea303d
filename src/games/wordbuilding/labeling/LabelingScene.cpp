#include "games/wordbuilding/labeling/LabelingScene.h"

#include "base/ContentError.h"
#include "base/MavoUtil.h"
#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/TextureCache.h"
#include "locale/GameSoundManager.h"
#include "locale/VoiceMoldManager.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Reach.h"
#include "toolkit/Sounds.h"

using namespace LabelingSceneSpace;

namespace {

constexpr char kGame[] = "Labeling";
// The notepad stands lower and further right than it once did, at (5, 1710) with its spiral at
// (-96, 1557): there the back button lay on its corner and the window's edge cut the spiral.
constexpr Vec2 kSheetCorner{110, 1560};
constexpr Vec2 kPictureCorner{250, 1450};
constexpr Vec2 kSpiralCorner{10, 1460};
// The cards' column stands in the middle of the room between the sheet's right edge and the
// window's, and no nearer to the window's edge than a finger reaches well: at 1956 it stood 12
// from the edge of a window no wider than the game, and at 1940 11 pixels from the edge of a 4:3
// window. A card carried left of its place shrinks there.
constexpr float kSheetRight = 1900;
// A card's box is 214 high, its drawing 182: 195 apart the boxes overlapped and the drawings
// stood 13 apart, which reads as one strip of seven. 226 apart, seven cards still stand between
// the window's upper and lower margins, the first some 60 higher than at 1306.
constexpr float kFirstCardY = 1400;
constexpr float kCardStep = 226;
constexpr float kFlyInDistance = 2000;

constexpr Seconds kTearOffDelay = 1.05f;
constexpr Seconds kSlotGap = 0.4f;
constexpr Seconds kLargeSlotGap = 0.6f;
constexpr Seconds kLargeSlotGrowTime = 0.8f;
constexpr Seconds kSlotGrowTime = 0.5f;
constexpr Seconds kSlotSoundDelay = 0.01f;
constexpr float kSlotElasticPeriod = 0.3f;
constexpr Seconds kCardsDelay = 0.6f;
constexpr Seconds kCardGap = 0.2f;
constexpr Seconds kCardFlyTime = 0.2f;
constexpr float kCardFlyRate = 2;
constexpr Seconds kCardSoundDelay = 0.004f;

constexpr Seconds kRevealDelay = 0.1f;
constexpr Seconds kSpeechDelay = 1.1f;
constexpr Seconds kAfterLastSpeech = 1.1f;
constexpr Seconds kNextPuzzleDelay = 1;
constexpr Seconds kPopupDelay = 1.5f;

constexpr float kTearRate = 2;
constexpr int kTearFrames = 13;
constexpr float kTearElastic = 2;

std::string picture(std::string_view name) {
    return kImagePrefix + std::string(name);
}

Sprite* addCornered(Node& parent, const std::string& path, Vec2 corner, int z = 0) {
    return parent.add(Sprite::create(path), {.at = corner, .anchor = Anchor::TopLeft, .z = z});
}

}  // namespace

Ref<Scene> LabelingScene::createScene(const std::string& levelID) {
    const auto game = create<LabelingScene>();
    game->setLevel(MavoUtil::stoi(levelID));
    return sceneWith(game);
}

void LabelingScene::init() {
    preloadAll({pickEffect(), snapEffect(), solveEffect(), tearEffect(), slotApperEffect(),
                cardApperEffect(), highlightEffect()});
    for (int frame = 0; frame <= kTearFrames; ++frame) {  // shown first while a label tears
        textureCache().loadInBackground(picture(fmt::format("card_body_pick{}.png", frame)));
    }
    add(createBackgroundSprite(picture("ui_bg.jpg")));
    // Scaled to fit, like every game's area, so that the cards stay on a narrower window.
    puzzleNode_ = add(createGameNode());
    frame_ = addGameFrame(*this, {.onSkip = [this] { skip(); }});
    loadDurationsheet();
}

void LabelingScene::onEntranceFinished() {
    loadData(level_);
    if (puzzles_.empty()) throw ContentError("{} has no puzzles for level {}", kTable, level_);
    currentPuzzle_ = 0;
    frame_.progress->setMax(int(puzzles_.size()));
    showPuzzle(0);
}

void LabelingScene::onExit() {
    sounds().setEffectSoundVolume(1);  // a highlight may have lowered it
}

void LabelingScene::loadData(int level) {
    puzzles_ = loadLabelingPuzzles(level);
}

SlotPiece& LabelingScene::slotOf(int word) const {
    return *slots_.at(slots_.size() - 1 - std::size_t(word));
}

void LabelingScene::showPuzzle(int index) {
    frame_.progress->setCurrent(index + 1);
    createPuzzle(index);
    if (index + 1 < int(puzzles_.size())) {  // a large picture, due when this sheet tears off
        textureCache().loadInBackground(
            picture("levels/" + puzzles_[std::size_t(index) + 1].image));
    }
}

void LabelingScene::createPuzzle(int index) {
    puzzleNode_->removeAllChildren();
    pieces_.clear();
    slots_.clear();
    placedCount_ = 0;
    const LabelingLevelStruct puzzle = puzzles_.at(std::size_t(index));

    addCornered(*puzzleNode_, picture("image_empty.png"), kSheetCorner, -1);
    puzzleNode_->addIfAny(Sprite::create(picture("levels/" + puzzle.image)),
                          {.at = kPictureCorner, .anchor = Anchor::TopLeft, .name = "picture"});
    Seconds delay = 0;
    if (index > 0) {
        tearOffSheet(puzzles_.at(std::size_t(index) - 1).image);
        delay = kTearOffDelay;
    }
    addCornered(*puzzleNode_, picture("ui_note_spring.png"), kSpiralCorner);
    boardNode_ = puzzleNode_->add(create<Node>(), {.size = kGameSize});
    addCards(puzzle, addSlots(puzzle, delay));
}

void LabelingScene::tearOffSheet(const std::string& previousImage) {
    Node* sheet = addCornered(*puzzleNode_, picture("image_empty.png"), kSheetCorner);
    Node* previous = puzzleNode_->addIfAny(Sprite::create(picture("levels/" + previousImage)),
                                           {.at = kPictureCorner, .anchor = Anchor::TopLeft});
    paperTurnEffect().play();
    const Action tear =
        sequence(wait(0.05f), easeOut(moveBy(0.3f, {150, -30}), kTearRate), wait(0.45f),
                 easeIn(moveBy(0.04f, {40, 0}), kTearRate), wait(0.04f),
                 ease(moveBy(0.2f, {-4000, 0}), curve::elasticIn(kTearElastic)));
    sheet->run(tear);
    if (previous) previous->run(tear);
}

// Answers when the last label has begun to grow.
Seconds LabelingScene::addSlots(const LabelingLevelStruct& puzzle, Seconds delay) {
    for (int k = int(puzzle.words.size()) - 1; k >= 0; --k) {
        const bool isLarge = k == 0;
        const Size usual = isLarge ? kLargeSlotSize : kSlotSize;
        const Vec2 corner = puzzle.slotCorners[std::size_t(k)];
        const Vec2 centre{corner.x + usual.width / 2, corner.y - usual.height / 2};
        const Size size = SlotPiece::sizeFor(puzzle.words[std::size_t(k)], isLarge);
        auto slot = create<SlotPiece>();
        slot->slotSize = size;
        slot->isLarge = isLarge;
        slot->apply({.at = centre, .anchor = Anchor::Middle, .size = size});
        slot->setText(puzzle.words[std::size_t(k)]);
        slots_.push_back(boardNode_->add(slot, {.scale = 0}));
        slot->run(sequence(wait(delay),
                           ease(::scaleTo(isLarge ? kLargeSlotGrowTime : kSlotGrowTime, 1),
                                curve::elasticInOut(kSlotElasticPeriod)),
                           wait(kSlotSoundDelay), [] { slotApperEffect().play(); }));
        delay += k == 1 ? kLargeSlotGap : kSlotGap;
    }
    return delay;
}

void LabelingScene::addCards(const LabelingLevelStruct& puzzle, Seconds delay) {
    for (int k = 0; k < int(puzzle.words.size()); ++k) {
        auto card = create<LabelingPiece>();
        card->index = k;
        card->speech = puzzle.speeches[std::size_t(k)];
        card->setText(puzzle.words[std::size_t(k)]);
        SlotPiece& slot = slotOf(k);
        slot.setTagColor(card->color());
        card->targetSize = slot.slotSize;
        card->targetPosition = slot.position();
        card->targetWordSize = slot.wordSize();
        card->touchEnabled = true;
        wire(*card);
        pieces_.push_back(card.get());
        boardNode_->add(card);
    }
    for (std::size_t p = 1; p < pieces_.size(); ++p) {
        std::swap(pieces_[p], pieces_[randomIndex(p + 1)]);
    }
    delay += kCardsDelay;
    const float roomRight = visibleArea(*boardNode_).maxX();
    const float cardsX = std::min((kSheetRight + roomRight - kCardSize.width) / 2,
                                  reachableArea(*boardNode_).maxX() - kCardSize.width);
    for (std::size_t j = 0; j < pieces_.size(); ++j) {
        LabelingPiece& card = *pieces_[j];
        const Vec2 place{cardsX, kFirstCardY - kCardStep * float(j)};
        card.homePosition = place;
        // Unseen while it waits beyond the right edge for its turn to fly in.
        card.apply({.at = place + Vec2(kFlyInDistance, 0),
                    .anchor = Anchor::BottomLeft,
                    .visible = false});
        card.run(sequence(wait(delay), show(), easeIn(moveTo(kCardFlyTime, place), kCardFlyRate),
                          wait(kCardSoundDelay), [] { cardApperEffect().play(); }));
        delay += kCardGap;
    }
}

void LabelingScene::wire(LabelingPiece& card) {
    card.onPicked = [this, &card] { blockTouches(card.index); };
    card.onMoved = [this] { onCardMoved(); };
    card.onReturned = [this, &card] {
        isWrongAnswer(card);
        unblockTouches();
        highlightNone();
    };
    card.onCancelled = [this] {
        unblockTouches();
        highlightNone();
    };
    card.onSnapped = [this, &card] { onCardSnapped(card); };
}

void LabelingScene::onCardMoved() {
    const int over = isWithinBoundary();
    if (over < 0) return highlightNone();
    const LabelingPiece& under = *pieces_[std::size_t(over)];
    for (int k = 0; k < int(slots_.size()); ++k) {
        slotOf(k).showHighlight(k == under.index && !under.isPlaced());
    }
}

void LabelingScene::onCardSnapped(LabelingPiece& card) {
    sendLog(card.index, card.index);
    ++placedCount_;
    highlightNone();
    SlotPiece& slot = slotOf(card.index);
    const std::string speech = card.speech;
    run(sequence(
        wait(kRevealDelay),
        [this, &slot] {
            unblockTouches();
            slot.revealText();
        },
        wait(kSpeechDelay), [this, speech] { playSound(speech); }));
    if (placedCount_ == int(pieces_.size())) {
        run(sequence(wait(getDuration(speech) + kAfterLastSpeech), [this] { onPuzzleComplete(); }));
    }
}

void LabelingScene::blockTouches(int index) {
    for (LabelingPiece* card : pieces_) {
        if (card->index != index) card->touchEnabled = false;
    }
}

void LabelingScene::unblockTouches() {
    for (LabelingPiece* card : pieces_) {
        if (!card->isPlaced()) card->touchEnabled = true;
    }
}

void LabelingScene::highlightNone() {
    for (SlotPiece* slot : slots_) slot->showHighlight(false);
}

int LabelingScene::isWithinBoundary() const {
    for (std::size_t p = 0; p < pieces_.size(); ++p) {
        if (catchArea(pieces_[p]->targetPosition).contains(tempLabelPostion)) return int(p);
    }
    return -1;
}

bool LabelingScene::isWrongAnswer(const LabelingPiece& card) {
    for (const LabelingPiece* other : pieces_) {
        if (other->index == card.index) continue;
        if (catchArea(other->targetPosition).contains(tempLabelPostion)) {
            sendLog(card.index, other->index);
            return true;
        }
    }
    return false;
}

void LabelingScene::sendLog(int userAnswer, int correctAnswer) {
    AnswerLog{.game = kGame, .level = level_}.record(currentPuzzle_, userAnswer, correctAnswer);
}

void LabelingScene::playSound(const std::string& text) {
    VoiceMoldManager::shared().speak(text);
}

void LabelingScene::onPuzzleComplete() {
    solveEffect().play();
    frame_.progress->setCurrent(currentPuzzle_ + 1, /*done=*/true);
    ++currentPuzzle_;
    if (currentPuzzle_ < int(puzzles_.size())) {
        run(sequence(wait(kNextPuzzleDelay), [this] { showPuzzle(currentPuzzle_); }));
        return;
    }
    completeGameAfter(kPopupDelay);
}

// Puts the first card that is not in into its label, as if the child had.
void LabelingScene::skip() {
    for (LabelingPiece* card : pieces_) {
        if (!card->isPlaced()) return card->snapTarget();
    }
}
