// The equation phase of the fish tank: the tanks slide up, the child builds the equation from
// number cards, it is read aloud, and the next problem or the closing popup follows.
#include "base/MavoUtil.h"
#include "base/Random.h"
#include "engine/Actions.h"
#include "games/arithmetic/fishtank/FishTankScene.h"
#include "locale/GameSoundManager.h"
#include "toolkit/GameFrame.h"

using Voice = GameSoundManager::Voice;

namespace {

constexpr float kBoardRise = 402;
constexpr float kMinusTankDrop = 222;
constexpr float kSmallestTankScale = 0.5f;
constexpr Seconds kSlideTime = 0.3f;
constexpr Seconds kFadeTime = 0.3f;
constexpr int kSlotCount = 5;
// Five cards go to the equation's tokens, which leaves one wrong number among six cards and two
// among the seven of a reversed equation.
constexpr int kCardCount = 6;
constexpr int kReversedCardCount = 7;
constexpr float kSlotGap = 82;
// Twice kSlotGap, which is what puts the third of the five slots on the window's centre line;
// change the two together.
constexpr float kSlotMiddleGap = 164;
constexpr float kSlotTop = 958;
constexpr float kCardGap = 38;
constexpr float kTrayBottom = 46;
constexpr Seconds kFadeStep = 0.1f;
constexpr Seconds kLandTime = 0.1f;
constexpr Seconds kFirstReading = 0.5f;
constexpr Seconds kReadingBeat = 1.0f;
constexpr Seconds kAfterReading = 1.0f;
constexpr Seconds kAfterDot = 1.3f;
constexpr Seconds kNextProblemDelay = 0.5f;
constexpr Seconds kPopupDelay = 1.0f;
constexpr char kReadingTimer[] = "readPhase2";

enum Sound { kCardPick = 0, kCardLand = 1, kCardMiss = 2 };

void play(int sound) {
    sounds().playEffectSound(FishTankScene::getSoundName(sound));
}

bool isOperator(const std::string& token) {
    return token == "=" || token == "+" || token == "-";
}

std::string quoted(const std::string& value) {
    return "'" + value + "'";
}

}  // namespace

// Starts the slides side by side, all of the same length, and lets the end of the room's rise
// build the equation. checkLevelClear takes the same distances back, so a change here needs its
// counterpart there.
void FishTankScene::drawPhase2Move() {
    isFishPhase_ = false;
    // The fish, drawn smaller with their tanks, are only counted from now on.
    letFishBeTaken(false);
    gameNode_->run(sequence(moveBy(kSlideTime, {0, kBoardRise}), [this] { drawPhase2Problem(); }));
    if (board_) board_->run(fadeIn(kSlideTime));
    // Shrunk about the middle of the tanks' lowest edge, which stays where it is.
    const float scale = equationTankScale();
    // A layer that scales about its origin keeps point p in place when it moves to p * (1 -
    // scale). With p = (1024, 300) and scale 0.8 it moves to (204.8, 60), and 204.8 + 0.8 * 1024
    // is 1024 again. This holds only if the layer starts at (0, 0), where checkLevelClear returns
    // it.
    const Vec2 pivot{gameSize_.width / 2, lowestTankEdge() - (isMinus_ ? kMinusTankDrop : 0)};
    tankLayer_->run(together(scaleTo(kSlideTime, scale), moveTo(kSlideTime, pivot * (1 - scale))));
    if (isMinus_) {
        isFishFrozen_ = true;
        for (const auto& tank : tanks_)
            tank->tankNode->run(moveBy(kSlideTime, {0, -kMinusTankDrop}));
        for (const auto& fish : fishes_)
            fish->fishSprite->run(moveBy(kSlideTime, {0, -kMinusTankDrop}));
        // The shelf's slide doubles as the clock that lifts the freeze; with no shelf it is lifted
        // at once.
        if (shelf_) {
            shelf_->run(sequence(moveBy(kSlideTime, {0, -kMinusTankDrop}),
                                 [this] { isFishFrozen_ = false; }));
        } else {
            isFishFrozen_ = false;
        }
    }
    for (const auto& tank : tanks_) {
        if (!tank->isTop && tank->targetCount == 0 && tank->targetLabel->text() == "?") {
            tank->targetLabel->run(fadeOut(kFadeTime));
        }
        if (tank->isTop && topTankCount_ == 2 && tank->countLabel) {
            tank->countLabel->run(fadeIn(kFadeTime));
        }
    }
}

// The tanks, their shelf and their numbers, in the space of `tankLayer_`.
float FishTankScene::lowestTankEdge() const {
    // Starts at the window's height, so the result is never above it even when there are no tanks.
    // A sprite's box is relative to its tank node, hence the added y.
    float lowest = gameSize_.height;
    for (const auto& tank : tanks_) {
        lowest =
            std::min(lowest, tank->tankNode->position().y + tank->sprite()->boundingBox().minY());
    }
    return lowest;
}

float FishTankScene::highestTankEdge() const {
    float highest = 0;
    // Null or hidden parts do not count, so a hidden count circle does not make the tanks shrink.
    const auto reach = [&highest](const Node& tank, const Node* part) {
        if (part && part->isVisible()) {
            highest = std::max(highest, tank.position().y + part->boundingBox().maxY());
        }
    };
    for (const auto& tank : tanks_) {
        reach(*tank->tankNode, tank->sprite());
        if (!tank->targetLabel->text().empty()) reach(*tank->tankNode, tank->targetLabel);
        reach(*tank->tankNode, tank->countCircle);
    }
    if (shelf_) highest = std::max(highest, shelf_->boundingBox().maxY());
    return highest;
}

// Once the room has risen to the equation, the tanks above would reach past the top of the
// window: they shrink as far as keeps them below the dots.
float FishTankScene::equationTankScale() const {
    // The edges are read before the slides start, so a subtraction's coming drop is taken off here
    // by hand.
    const float drop = isMinus_ ? kMinusTankDrop : 0;
    const float bottom = lowestTankEdge() - drop, top = highestTankEdge() - drop;
    // With a free area up to 1536, a bottom at 300 and a top at 1500, the room is 1536 - 402 - 300
    // = 834 for a height of 1200, which gives a scale of about 0.7. The clamp never enlarges the
    // tanks and stops at half size, even if they then still reach too high.
    const float room = freeArea(*root_).maxY() - kBoardRise - bottom;
    return std::clamp(room / (top - bottom), kSmallestTankScale, 1.0f);
}

// The centre of a slot, counted from the left. In a window 2048 wide with slots 200 wide the
// centres are 460, 742, 1024, 1306 and 1588. Needs at least one slot, whose width stands for the
// others.
float FishTankScene::slotX(int index) const {
    const float width = slots_.front()->slotSprite->width();
    return gameSize_.width / 2 - kSlotMiddleGap - 2 * width + float(index) * (width + kSlotGap);
}

void FishTankScene::placeSlots() {
    for (int index = 0; index < int(slots_.size()); ++index) {
        Sprite& sprite = *slots_[index]->slotSprite;
        // A reversed equation is placed a second time after its slots have changed order; the
        // first fades must go, or they would run beside the new ones.
        sprite.stopAllActions();
        sprite.setPosition({slotX(index), kHeight - kSlotTop - sprite.height() / 2});
        sprite.setOpacity(0);
        sprite.run(sequence(wait(kFadeStep * float(index)), fadeIn(kFadeStep)));
    }
}

// Picks at random among the wrong texts that are not tokens of the equation, or returns an empty
// string when there are none. Cards already dealt are not looked at, so two calls may give the
// same text.
std::string FishTankScene::findWrongString() const {
    std::vector<std::string> lacking;
    for (const std::string& text : wrongTexts_) {
        if (std::find(tokens_.begin(), tokens_.end(), text) == tokens_.end())
            lacking.push_back(text);
    }
    return lacking.empty() ? std::string() : randomElement(lacking);
}

// Builds slots and cards in reading order, then reorders them, fills in what is given and lays out
// the rest. The order matters: preplace and the tray work on the final order of slots and cards.
void FishTankScene::drawPhase2Problem() {
    removeCards();
    for (int index = 0; index < kSlotCount; ++index) {
        slots_.push_back(std::make_unique<FishTankSlotObject>(*root_));
    }
    placeSlots();
    const int cardCount = isReversePhase2_ ? kReversedCardCount : kCardCount;
    for (int index = 0; index < cardCount; ++index) {
        std::string value;
        // Tokens and slots share an index, so there must be no more tokens than kSlotCount.
        // Indexes past the tokens become wrong cards.
        if (index < int(tokens_.size())) {
            value = tokens_[index];
            slots_[index]->firstAccepted = slots_[index]->secondAccepted = value;
        } else {
            value = findWrongString();
            if (value.empty()) break;  // no number that the equation lacks
        }
        cards_.push_back(std::make_unique<FishTankCardObject>(*root_, value));
        // Invisible until layOutTray, or the ready-made equation below, fades it in.
        cards_.back()->setOpacity(0);
        letTake(*cards_.back());
    }
    // The operands of a sum may be swapped. For 3 + 5 = 8 the first and third slots both end up
    // accepting 5 and 3; in a subtraction each slot keeps its own value.
    if (!isMinus_) {
        const std::string first = slots_[0]->secondAccepted;
        slots_[0]->firstAccepted = slots_[2]->firstAccepted;
        slots_[2]->secondAccepted = first;
    }
    // Only the pointers change places, so the card references held by the drag callbacks stay
    // valid. Tokens and slots are not shuffled and stay in step.
    zavedorovu::Random::shuffle(cards_);
    slotsToFill_ = int(slots_.size());
    if (isReversePhase2_) {
        // Turns the equation round: 3 + 5 = 8 becomes 8 3 + 5 = by the first rotation and 8 = 3 +
        // 5 by the second. The slots turn along with their accepted values. From here on the
        // result is at index 0 and the operands are at 2 and 4.
        std::rotate(tokens_.rbegin(), tokens_.rbegin() + 1, tokens_.rend());
        std::rotate(slots_.rbegin(), slots_.rbegin() + 1, slots_.rend());
        std::rotate(tokens_.begin() + 1, tokens_.end() - 1, tokens_.end());
        std::rotate(slots_.begin() + 1, slots_.end() - 1, slots_.end());
        placeSlots();
    }

    // The whole equation is given: wrong cards and shadows are hidden, touch is locked and the
    // reading starts without a tray.
    if (isAlreadyPhase2_) {
        for (int index = 0; index < int(slots_.size()); ++index) preplace(index);
        for (const auto& card : cards_) {
            card->shadowCard->setVisible(false);
            if (!card->isPlaced) card->smallCard->setVisible(false);
            card->fadeIn(0, kFadeStep);
        }
        isTouchLocked_ = true;
        startReading();
        return;
    }
    if (isReversePhase2_ && showAnswer_) preplace(0);
    if (isReversePhase2_ && isHideTankText_) {
        const auto hidden = std::find_if(tanks_.begin(), tanks_.end(), [](const auto& tank) {
            return tank->targetLabel->text() == "?";
        });
        // One operand stays open, the one whose tank shows the question mark: slot 4 for the
        // second tank, otherwise slot 2.
        const int left = hidden != tanks_.end() && hidden - tanks_.begin() == 1 ? 4 : 2;
        for (int index = 0; index < int(slots_.size()); ++index) {
            if (index != left) preplace(index);
        }
    }
    if (isReversePhase2_ || onlyShowSubtrahend_) {
        if (onlyShowSubtrahend_) preplace(2);
        for (int index = 0; index < int(tokens_.size()); ++index) {
            if (isOperator(tokens_[index])) preplace(index);
        }
    }
    layOutTray();
    // With everything given no card will land, and it is otherwise the last landing that starts
    // the reading.
    if (placedCardCount_ == slotsToFill_) {
        isTouchLocked_ = true;
        startReading();
    }
}

// Only into an empty slot; an operand counts as one that the child put there.
void FishTankScene::preplace(int slotIndex) {
    FishTankSlotObject& slot = *slots_[slotIndex];
    if (slot.isFilled) return;
    const std::string& value = tokens_[slotIndex];
    for (const auto& card : cards_) {
        // Placed cards are passed over, so 3 + 3 = 6 uses its two cards of 3 one after the other.
        if (card->isPlaced || card->value != value) continue;
        card->shadowCard->setVisible(false);
        ++placedCardCount_;
        slot.isFilled = true;
        card->setCardTouched();
        card->isPlaced = true;
        card->slot = &slot;
        card->depthCard->setVisible(false);
        // Has to follow setCardTouched, which puts the large card where the small one is.
        card->largeCard->setPosition(slot.slotSprite->position());
        const int result = isReversePhase2_ ? 0 : int(slots_.size()) - 1;
        if (slotIndex != result) checkSlotChar(value);
        return;
    }
}

// Strikes a laid operand from what both operand slots accept. In 3 + 5 = 8, once 3 lies in either
// slot, the other takes only 5. Just one entry goes per slot, so in 3 + 3 = 6 the open slot still
// accepts the second 3. Operators match neither slot and change nothing.
void FishTankScene::checkSlotChar(const std::string& value) {
    const int first = isReversePhase2_ ? 2 : 0;
    for (const int index : {first, first + 2}) {
        FishTankSlotObject& slot = *slots_[index];
        if (slot.firstAccepted == value) {
            slot.firstAccepted = FishTankSlotObject::kUsed;
        } else if (slot.secondAccepted == value) {
            slot.secondAccepted = FishTankSlotObject::kUsed;
        }
    }
}

void FishTankScene::layOutTray() {
    std::vector<FishTankCardObject*> tray;
    for (const auto& card : cards_) {
        if (!card->isPlaced) tray.push_back(card.get());
    }
    // The width below is read from the first card, so there must be one, though it may already be
    // placed.
    if (cards_.empty()) return;
    const float width = cards_.front()->shadowCard->width();
    const int count = int(tray.size());
    // Half the length of the row. Six cards 200 wide with five gaps of 38 make 1390, so half is
    // 695; in a window 2048 wide the first centre is 1024 - 695 + 100 = 429 and the last 1619,
    // equally far from the other side.
    const int half = int(width * float(count) + kCardGap * float(count - 1)) / 2;
    const float first = float(int(gameSize_.width / 2 - float(half) + width / 2));
    for (int index = 0; index < count; ++index) {
        FishTankCardObject& card = *tray[index];
        card.placeInTray({first + float(index) * (width + kCardGap),
                          card.shadowCard->height() / 2 + kTrayBottom});
        card.fadeIn(kFadeStep * float(index), kFadeStep);
    }
    for (const auto& card : cards_) {
        // Placed cards were created invisible too, and the loop above fades in only those of the
        // tray.
        if (card->isPlaced) card->largeCard->run(fadeIn(kFadeStep));
    }
}

// The finger takes the small card from the tray and carries it hidden, while the large card shows
// it on its way; it lands as soon as it is over a slot that takes it. Taken only while the child
// builds the equation, one card at a time, once it is back in the tray.
void FishTankScene::letTake(FishTankCardObject& card) {
    Draggable::attach(
        *card.smallCard,
        {.canPick =
             [this, &card] {
                 // A card that is still gliding home is refused, because its small sprite has not
                 // come back yet.
                 return !isTouchLocked_ && !isAlreadyPhase2_ && !card.isPlaced &&
                        !card.largeCard->hasAction(FishTankCardObject::kReturnTag);
             },
         .onPick =
             [&card] {
                 card.setCardTouched();
                 play(kCardPick);
             },
         .onMove = [&card] { card.largeCard->setPosition(card.smallCard->position()); },
         .fits =
             [this, &card](DragMoment moment) {
                 // Fits only while moving, so letting go is not a landing: a card dropped where no
                 // slot took it is recorded as a miss and goes back.
                 return moment == DragMoment::Moving && slotTaking(card) >= 0;
             },
         .onSnap = [this, &card] { land(card, slotTaking(card)); },
         .onDrop =
             [this, &card] {
                 record(quoted(card.value), "None");
                 play(kCardMiss);
                 card.setCardTouchCancel();
             },
         .onCancel = [&card] { card.setCardTouchCancel(); },  // silently and unrecorded
         .comesToFront = false,
         .turn = turn_});
}

// The first open slot under the large card that takes its value, or -1: a slot that does not
// take it lets the card pass over it.
int FishTankScene::slotTaking(const FishTankCardObject& card) const {
    for (int index = 0; index < int(slots_.size()); ++index) {
        const FishTankSlotObject& slot = *slots_[index];
        // Slot and large card are both children of root_, so the card's centre can be tested
        // against the slot's box directly.
        if (slot.isFilled || !slot.slotSprite->boundingBox().contains(card.largeCard->position()))
            continue;
        if (slot.accepts(card.value)) return index;
    }
    return -1;
}

void FishTankScene::land(FishTankCardObject& card, int slotIndex) {
    const int result = isReversePhase2_ ? 0 : int(slots_.size()) - 1;
    // The result must not strike an operand. In 0 + 5 = 5, laying the result first would otherwise
    // cross off the 5 that an operand slot still needs, and the equation could not be finished.
    if (slotIndex != result) checkSlotChar(card.value);
    record(quoted(card.value), quoted(card.value));
    play(kCardLand);
    FishTankSlotObject& slot = *slots_[slotIndex];
    slot.isFilled = true;
    card.isPlaced = true;
    card.slot = &slot;
    card.depthCard->setVisible(false);
    // Ends the growth begun by the pick, which a quick landing can interrupt; the full scale is
    // then set outright.
    card.largeCard->stopAllActions();
    card.largeCard->setScale(1);
    card.largeCard->run(moveTo(kLandTime, slot.slotSprite->position()));
    if (++placedCardCount_ == slotsToFill_) {
        // Locked before the reading, so that leftover wrong cards cannot be picked meanwhile.
        isTouchLocked_ = true;
        startReading();
    }
}

void FishTankScene::record(const std::string& given, const std::string& correct) const {
    answerLog_.record(problemIndex_, given, correct);
}

void FishTankScene::startReading() {
    // One reading per slot: the first after half a second and four repeats a second apart for five
    // slots.
    every(kReadingBeat, [this] { readPhase2(); }, kReadingTimer,
          {.repeats = int(slots_.size()) - 1, .delay = kFirstReading});
}

void FishTankScene::readPhase2() {
    if (readIndex_ >= int(slots_.size())) return;
    const FishTankSlotObject* slot = slots_[readIndex_].get();
    // The cards are shuffled, so the one to read is found by the slot it lies in.
    for (const auto& card : cards_) {
        if (card->slot != slot) continue;
        if (!card->smallLabel) {
            sounds().playAdultVoice(0, Voice::Minus);
        } else if (card->smallLabel->text() == "+") {
            sounds().playAdultVoice(0, Voice::Plus);
        } else if (card->smallLabel->text() == "=") {
            sounds().playAdultVoice(0, Voice::Equals);
        } else {
            sounds().playAdultVoice(MavoUtil::stoi(card->smallLabel->text()));
        }
        break;
    }
    // After the last token the timer is stopped, so that checkLevelClearDelay is scheduled once.
    if (++readIndex_ == int(slots_.size())) {
        cancelTimer(kReadingTimer);
        after(kAfterReading, [this] { checkLevelClearDelay(); });
    }
}

void FishTankScene::checkLevelClearDelay() {
    progress_->setCurrent(problemIndex_ + 1, /*done=*/true);
    // Raised after the dot is set; from here problemIndex_ counts the finished problems, which
    // checkLevelClear compares with the total.
    ++problemIndex_;
    after(kAfterDot, [this] { checkLevelClear(); });
}

// Either ends the game or clears the problem and slides the room, board and tanks back to where
// drawPhase2Move found them. The fish need no slide back, as they are removed first.
void FishTankScene::checkLevelClear() {
    if (problemIndex_ >= problemCount_) {
        isTouchLocked_ = false;
        completeGameAfter(kPopupDelay);
        return;
    }
    removeFishes();
    removeCards();
    removeTexts();
    gameNode_->run(moveBy(kSlideTime, {0, -kBoardRise}));
    if (board_) board_->run(fadeOut(kSlideTime));
    tankLayer_->run(together(scaleTo(kSlideTime, 1), moveTo(kSlideTime, {0, 0})));
    if (isMinus_) {
        for (const auto& tank : tanks_)
            tank->tankNode->run(moveBy(kSlideTime, {0, kMinusTankDrop}));
        if (shelf_) {
            shelf_->run(sequence(moveBy(kSlideTime, {0, kMinusTankDrop}),
                                 [this] { isFishFrozen_ = false; }));
        }
    }
    // Longer than the slides of 0.3 seconds, so the next problem is set up on nodes that have come
    // to rest.
    after(kNextProblemDelay, [this] { setProblem(); });
}

void FishTankScene::removeFishes() {
    for (const auto& fish : fishes_) fish->fishSprite->removeFromParent();
    fishes_.clear();
}

// The lists go with the sprites, so that no touch finds a card of the last problem.
void FishTankScene::removeCards() {
    // Points into cards_ without owning, so it is dropped before the cards are destroyed; hideHint
    // would otherwise touch a deleted card.
    hintCard_ = nullptr;
    cards_.clear();
    slots_.clear();
}

void FishTankScene::removeTexts() {
    for (const auto& tank : tanks_) {
        tank->initData();
        tank->targetLabel->stopAllActions();
        tank->targetLabel->setOpacity(0);
        if (tank->countLabel) tank->countLabel->setOpacity(0);
        // A subtraction keeps its count labels opaque, while those of a sum stay at zero until
        // drawPhase2Move fades them in.
        if (isMinus_) {
            tank->showCircle(false);
            if (tank->countLabel) tank->countLabel->setOpacity(kOpaque);
        }
    }
}

// Shows the large form of a fitting card in the first open slot. The card is not marked as placed
// and its small form stays in the tray, so the child still has to drag it.
void FishTankScene::showHint() {
    if (slots_.empty()) return;
    hideHint();
    auto slot =
        std::find_if(slots_.begin(), slots_.end(), [](const auto& s) { return !s->isFilled; });
    // With all slots filled this steps back to the last one, which the check for an empty list
    // makes valid.
    if (slot == slots_.end()) --slot;
    // The first accepted value wins: 3 + 5 = 8 hints 5 for its first slot, since either order is
    // right. A value already struck off matches no token's card, and the second one is tried.
    for (const std::string* wanted : {&(*slot)->firstAccepted, &(*slot)->secondAccepted}) {
        for (const auto& card : cards_) {
            if (card->isPlaced || card->value != *wanted) continue;
            hintCard_ = card.get();
            card->largeCard->setScale(1);
            card->largeCard->setPosition((*slot)->slotSprite->position());
            card->largeCard->setVisible(true);
            card->depthCard->setVisible(false);
            return;
        }
    }
}

// Gives the large card back its tray scale and depth picture. Its position may stay, because a
// pick sets it anew. Does nothing when no hint is shown, so showHint can call it first each time.
void FishTankScene::hideHint() {
    if (!hintCard_) return;
    hintCard_->largeCard->setScale(hintCard_->trayScale());
    hintCard_->largeCard->setVisible(false);
    hintCard_->depthCard->setVisible(true);
    hintCard_ = nullptr;
}
