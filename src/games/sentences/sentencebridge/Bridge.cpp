/*
 * Builds a row of bridges, one for each problem, whose sentences are laid out as words and blank
 * slots, with a car that drives along the top. Touch calls go through the row to the current
 * bridge and on to its pieces; a right drop returns the index of a piece, which showAnswer takes
 * to fill the slot. Filling removes one blank from the bridge's own copy of the problem and builds
 * all its pieces anew, so indices and piece pointers hold only until then. The child nodes own
 * what is drawn; the plain pointers kept beside them must be dropped when the children are
 * removed.
 */
#include "games/sentences/sentencebridge/Bridge.h"

#include <fmt/format.h>

#include <cctype>

#include "base/Random.h"
#include "core/StrictLogManager.h"
#include "engine/Actions.h"
#include "locale/GameSoundManager.h"
#include "toolkit/Fonts.h"
#include "toolkit/Labels.h"

namespace SentenceBridge {
namespace {

constexpr char kBody[] = "SentenceBridge/bridge-image-body.png";
constexpr char kLeftPillar[] = "SentenceBridge/bridge-image-pillar-left.png";
constexpr char kRightPillar[] = "SentenceBridge/bridge-image-pillar-right.png";
constexpr char kRail[] = "SentenceBridge/bridge-image-rail.png";
constexpr char kUpperSlotBackground[] = "SentenceBridge/slot-2-row-above-common-bg.png";
constexpr char kLowerSlotBackground[] = "SentenceBridge/slot-2-row-bottom-common-bg.png";
constexpr char kOnlySlotBackground[] = "SentenceBridge/slot-1-row-general-bg.png";
constexpr char kMarkSlot[] = "SentenceBridge/slot-etc-normal.png";
constexpr char kMarkEffect[] = "SentenceBridge/slot-common-etc-selected-effect.png";
constexpr char kLetterSlot[] = "SentenceBridge/slot-common-general-normal.png";
constexpr char kLetterEffect[] = "SentenceBridge/slot-common-general-selected-effect.png";
constexpr char kCapitalMark[] = "SentenceBridge/capital-mark.png";
constexpr char kRightSound[] = "Common/Sounds/Effect/right.m4a";
constexpr char kWrongSound[] = "Common/Sounds/Effect/matrix_wrongmove.m4a";
constexpr char kDriveSound[] = "Common/Sounds/Effect/cardrive.m4a";
constexpr char kGoneSound[] = "Common/Sounds/Effect/cardrive_gone.m4a";

constexpr float kBodyY = 40;
constexpr float kRailDrop = 32;
constexpr float kFontSize = 140;
constexpr Color kTextColor{245, 246, 211};
constexpr float kLabelDrop = 20;
constexpr float kSlotDrop = 30;
constexpr Seconds kAnswerFlight = 0.1f;
constexpr Seconds kAnswerFade = 0.5f;
constexpr Seconds kScrollTime = 2;
constexpr int kCarKinds = 7;
// The car waits this far into its bridge rather than at the very end, where the window's edge cut
// it in half: half a car's width (300) and a little room.
constexpr float kCarInset = 190;

// Heights are relative to the middle of the bridge's body; a sentence on a single line sits at 0.
float baseHeight(int row) {
    return row == kUpperLine ? 108 : row == kLowerLine ? -100 : 0;
}

bool isLetter(const std::string& text) {
    // Only the first byte decides. The cast is needed because std::isalpha is undefined for a
    // negative char.
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0]));
}

}  // namespace

// One piece

void NodeSentence::createSentence(int blankIndex, std::string text, int row) {
    blankIndex_ = blankIndex;
    text_ = std::move(text);
    row_ = row;
    // True only for a blank whose answer is a mark, such as "?"; a fixed word is not one, whatever
    // it begins with.
    isEtc_ = blankIndex >= 0 && !isLetter(text_);
    selected_ = false;
    const float base = baseHeight(row);
    // A fixed word gets a label and no slot, which is why the touch and effect methods test their
    // sprites first.
    if (blankIndex < 0) {
        label_ = add(MavoUtil::createLabel(shownText(text_), kFontSize, {}, kBoldFont, kTextColor,
                                           Align::Center, VerticalAlign::Center),
                     {.at = {0, base - kLabelDrop}, .name = "word"});
        return;
    }
    const char* background = row == kUpperLine   ? kUpperSlotBackground
                             : row == kLowerLine ? kLowerSlotBackground
                                                 : kOnlySlotBackground;
    const float backgroundY = row == kUpperLine ? 165 : row == kLowerLine ? -148 : 40;
    backgroundSprite_ = add(Sprite::create(background), {.at = {0, backgroundY}});
    const Vec2 slotPlace{0, base - kSlotDrop};
    // text_[0] exists here: a blank that is not a mark has passed isLetter, which rejects an empty
    // text.
    if (!isEtc_ && std::isupper(static_cast<unsigned char>(text_[0]))) {
        add(Sprite::create(kCapitalMark), {.at = slotPlace})->setGlobalZOrder(1);
    }
    slotSprite_ =
        add(Sprite::create(isEtc_ ? kMarkSlot : kLetterSlot), {.at = slotPlace, .name = "slot"});
    slotSprite_->setGlobalZOrder(1);
    selectedEffectSprite_ =
        add(Sprite::create(isEtc_ ? kMarkEffect : kLetterEffect), {.at = slotPlace, .opacity = 0});
    // One above the slot, so the glow is drawn over it.
    selectedEffectSprite_->setGlobalZOrder(2);
}

float NodeSentence::getSentenceWidth() const {
    // A blank is as wide as its background, not its slot, so neighbouring pieces meet at the
    // background's edges.
    return label_ ? label_->width() : backgroundSprite_ ? backgroundSprite_->width() : 0;
}

bool NodeSentence::isTouchedProblemSentence(const std::string& letter, const Touch& touch) const {
    if (!slotSprite_) return false;
    // Letters fit only letter slots and marks only mark slots. "a" over a "?" slot compares true
    // with true and is refused, as is "," over a letter slot, false with false.
    if (isLetter(letter) == isEtc_) return false;
    // The slot's box is in this piece's coordinates, so the touch is converted from world
    // coordinates first.
    return slotSprite_->boundingBox().contains(toLocal(touch.location));
}

void NodeSentence::showSelectedEffect() {
    // Called again for every move over the slot; without the flag the pulse would start afresh
    // each time.
    if (!selectedEffectSprite_ || selected_) return;
    selected_ = true;
    selectedEffectSprite_->stopAllActions();
    selectedEffectSprite_->run(sequence(
        fadeIn(0.01f), forever(sequence(wait(0.1f), fadeTo(0.2f, 200), fadeTo(0.2f, 255)))));
}

void NodeSentence::hideSelectedEffect() {
    if (!selectedEffectSprite_ || !selected_) return;
    selected_ = false;
    // The pulse repeats for ever and would fight the fade-out, so it is stopped first.
    selectedEffectSprite_->stopAllActions();
    selectedEffectSprite_->run(fadeOut(0.2f));
}

Vec2 NodeSentence::getSlotWorldPos() const {
    return toWorld(slotSprite_ ? slotSprite_->position() : Vec2{});
}

void NodeSentence::hideSentenceSpriteBG(Seconds duration) {
    if (backgroundSprite_) backgroundSprite_->run(fadeOut(duration));
}

void NodeSentence::removeObjects() {
    // The children own these sprites, so the pointers are cleared before the children go.
    label_ = nullptr;
    backgroundSprite_ = slotSprite_ = selectedEffectSprite_ = nullptr;
    removeAllChildren();
}

// One bridge

void NodeBridge::createBridge(const SentenceBridgeProblemStruct& problem, float width,
                              bool isLast) {
    // The bridge's own copy, because solving erases blanks from it; the caller's list stays whole.
    problem_ = problem;
    const Ref<Sprite> body = Sprite::create(kBody);
    bridgeSize_ = {width, body->height()};
    // The picture is stretched to the bridge's width and keeps its own height.
    body->setContentSize(bridgeSize_);
    // The lower edge of the body, from which the pillars hang: a body 400 high gives 40 - 200 =
    // -160.
    const float pillarTop = kBodyY - bridgeSize_.height / 2;
    add(Sprite::create(kLeftPillar), {.at = {-width / 2, pillarTop}, .anchor = Anchor::MiddleTop});
    // Each bridge brings its left pillar, which also supports the right end of the bridge before
    // it; only the last has no neighbour to do so.
    if (isLast) {
        add(Sprite::create(kRightPillar),
            {.at = {width / 2, pillarTop}, .anchor = Anchor::MiddleTop});
    }
    // Must be in place before makeSentence, which hangs the pieces on it.
    bodySprite_ = add(body, {.at = {0, kBodyY}});
    makeSentence();
}

void NodeBridge::makeSentence() {
    // The old pieces are children of the body, so the list is emptied before they are removed.
    // This makes the method fit both for the first layout and for each rebuild after an answer.
    sentences_.clear();
    bodySprite_->removeAllChildren();
    for (const Piece& piece :
         cutSentence(problem_.text, problem_.blankPositions, problem_.lineBreakPosition)) {
        const Ref<NodeSentence> sentence = create<NodeSentence>();
        sentence->createSentence(piece.blankIndex, piece.text, piece.row);
        sentences_.push_back(sentence.get());
        bodySprite_->add(sentence);
    }
    // Pieces on a single line are counted as upper, which leaves the lower sum at 0.
    float upper = 0;
    float lower = 0;
    for (const NodeSentence* sentence : sentences_) {
        (sentence->row() == kLowerLine ? lower : upper) += sentence->getSentenceWidth();
    }
    // The wider line is centred and the other starts at the same left edge. In a body 1000 wide
    // with lines of 600 and 400, both start at 500 - 300 = 200.
    const float start = bridgeSize_.width / 2 - std::max(upper, lower) / 2;
    float upperCursor = start;
    float lowerCursor = start;
    for (NodeSentence* sentence : sentences_) {
        float& cursor = sentence->row() == kLowerLine ? lowerCursor : upperCursor;
        const float width = sentence->getSentenceWidth();
        // A piece is placed by its middle: one 100 wide at cursor 200 goes to 250, and the next
        // begins at 300. The position is in the body's coordinates, measured from its lower left
        // corner.
        sentence->setPosition({cursor + width / 2, bridgeSize_.height / 2});
        cursor += width;
    }
}

int NodeBridge::findTouchedProblemSentenceIdx(const std::string& letter, const Touch& touch) const {
    for (int index = 0; index < int(sentences_.size()); ++index) {
        if (sentences_[index]->isTouchedProblemSentence(letter, touch)) return index;
    }
    // No slot under the touch, or only one of the other kind.
    return -1;
}

void NodeBridge::blockTouchMoved(const std::string& letter, const Touch& touch) {
    const int touched = findTouchedProblemSentenceIdx(letter, touch);
    for (int index = 0; index < int(sentences_.size()); ++index) {
        // With no slot touched the index is -1, which matches no piece, so every glow is put out.
        if (index == touched) {
            sentences_[index]->showSelectedEffect();
        } else {
            sentences_[index]->hideSelectedEffect();
        }
    }
}

void NodeBridge::hideSelectedEffects() {
    for (NodeSentence* sentence : sentences_) sentence->hideSelectedEffect();
}

int NodeBridge::blockTouchEnded(const std::string& letter, const Touch& touch,
                                const std::string& workPath) {
    const int index = findTouchedProblemSentenceIdx(letter, touch);
    // Logged before the drop is judged, so wrong drops and drops beside every slot are recorded
    // too, the latter with "None".
    const std::string correct = index >= 0 ? sentences_[index]->text() : "None";
    StrictLogManager::shared().game_Peek_Answer("SentenceBridge", workPath, letter, correct);
    hideSelectedEffects();
    // The comparison is exact: "a" does not fill the slot of "A". A miss and a wrong letter both
    // end in the wrong sound and -1.
    if (index >= 0 && sentences_[index]->text() == letter) {
        sounds().playEffectSound(kRightSound);
        return index;
    }
    sounds().playEffectSound(kWrongSound);
    return -1;
}

void NodeBridge::showAnswer(NodeBlock& block, int index, std::function<void()> callback) {
    // The index must come from the pieces as they stand now; one out of range throws.
    NodeSentence& slot = *sentences_.at(index);
    block.blockMoveToWorldPosition(kAnswerFlight, slot.getSlotWorldPos());
    slot.hideSentenceSpriteBG(kAnswerFade);
    // Copied out because makeSentence below removes the slot. It is the place among the blanks,
    // not among the pieces, so it is not the same number as index.
    const int blankIndex = slot.blankIndex();
    // The block is captured by reference and must live until the fade is over. Its flight takes
    // 0.1 of these 0.5 seconds, so it rests on the slot for the remainder.
    run(sequence(wait(kAnswerFade), [this, &block, blankIndex, callback] {
        block.blockResetPosition();
        // With blanks {2, 5, 9} and blankIndex 1 this leaves {2, 9}. The rebuild then turns the
        // answered blank into plain text, and the callback finds the new pieces in place.
        problem_.blankPositions.erase(problem_.blankPositions.begin() + blankIndex);
        makeSentence();
        if (callback) callback();
    }));
}

void NodeBridge::debugSolveAll() {
    problem_.blankPositions.clear();
    makeSentence();
}

void NodeBridge::removeObjects() {
    // Each piece drops its own pointers before the bridge removes the nodes they belong to.
    for (NodeSentence* sentence : sentences_) sentence->removeObjects();
    sentences_.clear();
    removeAllChildren();
    bodySprite_ = nullptr;
}

// The car

void NodeCar::createCar(float x) {
    carSprite_ =
        add(Sprite::create(fmt::format("SentenceBridge/car-{:02}.png", randomInt(1, kCarKinds))),
            {.at = {x, -20}, .anchor = Anchor::MiddleBottom});
    carSize_ = carSprite_->contentSize();
    // The hop has no net shift, so it can go on while carMoveTo drives the same sprite.
    carSprite_->run(forever(sequence(jumpBy(0.1f, {0, 0}, 5), wait(0.3f))));
    makeSweat();
}

// The drops are children of this node rather than of the car's picture, so they do not travel with
// it. carMoveTo therefore removes them before a drive and makes them again at the new place.
void NodeCar::makeSweat() {
    const Vec2 car = carSprite_->position();
    const Vec2 first{car.x + carSize_.width / 2, car.y + carSize_.height - 90};
    Sprite* drop1 =
        add(Sprite::create("SentenceBridge/car-sweat-01.png"), {.at = first, .opacity = 0});
    // Movement and fading are separate loops that must last equally long to stay in step: 1 + 1
    // seconds here, 0.1 + 0.7 + 0.2 + 1 below. The drop is back at its start while it is still
    // invisible.
    drop1->run(forever(sequence(easeOut(moveBy(1, {28, 0}), 3), wait(1), place(first))));
    drop1->run(forever(sequence(fadeTo(0.1f, 255), wait(0.7f), fadeOut(0.2f), wait(1))));
    sweatSprites_.push_back(drop1);

    const Vec2 second{car.x + carSize_.width / 2 - 30, car.y + carSize_.height - 50};
    Sprite* drop2 =
        add(Sprite::create("SentenceBridge/car-sweat-02.png"), {.at = second, .opacity = 0});
    // Also two seconds in both loops, 0.3 + 1 + 0.7 and 0.3 + 0.1 + 0.7 + 0.2 + 0.7; the first 0.3
    // sets it behind the other drop.
    drop2->run(
        forever(sequence(wait(0.3f), easeOut(moveBy(1, {20, 20}), 3), wait(0.7f), place(second))));
    drop2->run(
        forever(sequence(wait(0.3f), fadeTo(0.1f, 255), wait(0.7f), fadeOut(0.2f), wait(0.7f))));
    sweatSprites_.push_back(drop2);
}

void NodeCar::makeHeart() {
    // Taken at the moment the heart is made, so hearts made during a drive form a trail behind the
    // car.
    const Vec2 car = carSprite_->position();
    const Vec2 place{car.x + randomFloat() * 40 - 20,
                     car.y + carSize_.height + randomFloat() * 40 - 20};
    Sprite* heart =
        add(Sprite::create(fmt::format("SentenceBridge/car-heart-{:02}.png", randomInt(1, 3))),
            {.at = place});
    // A random value of 0.5 gives a drift of 0.5 * 80 - 100 = -60 across and 0.5 * 50 + 30 = 55
    // up.
    const Vec2 drift{randomFloat() * 80 - 100, randomFloat() * 50 + 30};
    const float height = randomFloat() * 50 + 30;
    heart->run(forever(jumpBy(1, drift, height)));
    heart->run(forever(sequence(wait(0.5f), fadeOut(0.5f))));
    heartSprites_.push_back(heart);
}

void NodeCar::carMoveTo(Seconds duration, float targetX, bool gone) {
    clearSweat();
    // The drive is a relative move, worked out once from where the car stands: from -310 to 890 it
    // is 1200.
    const float distance = targetX - carSprite_->position().x;
    carSprite_->run(sequence(easeInOut(moveBy(duration, {distance, 0}), 2), [this] {
        clearHeart();
        makeSweat();
    }));
    // Hearts begin half a second into the drive, so a drive of 0.5 seconds or less has none. With
    // random values of 0.5 the gap is 0.14, which gives 11 hearts in two seconds.
    for (Seconds t = 0.5f; t < duration; t += 0.08f + randomFloat() * 0.12f) {
        run(sequence(wait(t), [this] { makeHeart(); }));
    }
    sounds().playEffectSound(gone ? kGoneSound : kDriveSound);
}

void NodeCar::clearSweat() {
    for (Sprite* drop : sweatSprites_) drop->removeFromParent();
    sweatSprites_.clear();
}

void NodeCar::clearHeart() {
    for (Sprite* heart : heartSprites_) heart->removeFromParent();
    heartSprites_.clear();
}

void NodeCar::removeObjects() {
    // The lists are only emptied here, because removeAllChildren takes the sprites themselves.
    sweatSprites_.clear();
    heartSprites_.clear();
    carSprite_ = nullptr;
    removeAllChildren();
}

// The row

void NodeBridgeMain::createBridgeList(const std::vector<SentenceBridgeProblemStruct>& problems,
                                      Size size) {
    // Needs at least one problem: the height of the row is taken from the first bridge.
    currentIndex_ = 0;
    problems_ = problems;
    const float width = size.width;
    car_ = add(create<NodeCar>());
    std::vector<Ref<NodeBridge>> bridges;
    for (int index = 0; index < int(problems_.size()); ++index) {
        const Ref<NodeBridge> bridge = create<NodeBridge>();
        // Bridge n is centred at n widths, so its left edge is at n * width - width / 2, the edge
        // that the car's places are measured from.
        bridge->setPosition({width * float(index), 0});
        bridge->createBridge(problems_[index], width, index + 1 == int(problems_.size()));
        bridges.push_back(bridge);
    }
    // The upper edge of the body, the same for all bridges as they share one picture.
    const float top = kBodyY + bridges.front()->bridgeSize().height / 2;
    car_->setPosition({0, top});
    car_->createCar(-width / 2 + kCarInset);
    // The right edge of the last bridge: three bridges 1000 wide run from -500 to 2000 + 500 =
    // 2500.
    const float end = width * float(problems_.size() - 1) + width / 2;
    for (float x = -width / 2; x < end;) {
        Sprite* rail =
            add(Sprite::create(kRail), {.at = {x, top - kRailDrop}, .anchor = Anchor::BottomLeft});
        // At least 1, so that a rail picture without width cannot keep the loop from ending.
        x += std::max(rail->width(), 1.0f);
    }
    // Only now are the bridges held by the row, which may be left at once if the car fails.
    for (const Ref<NodeBridge>& bridge : bridges) bridges_.push_back(add(bridge));
}

void NodeBridgeMain::hideSelectedEffects() {
    currentBridge().hideSelectedEffects();
}

void NodeBridgeMain::blockTouchMoved(const std::string& letter, const Touch& touch) {
    currentBridge().blockTouchMoved(letter, touch);
}

int NodeBridgeMain::blockTouchEnded(const std::string& letter, const Touch& touch,
                                    const std::string& workPath) {
    return currentBridge().blockTouchEnded(letter, touch, workPath);
}

void NodeBridgeMain::showAnswer(NodeBlock& block, int index, std::function<void()> callback) {
    currentBridge().showAnswer(block, index, std::move(callback));
}

bool NodeBridgeMain::areAllProblemsSolved() const {
    return currentBridge().areAllProblemsSolved();
}

void NodeBridgeMain::moveCarToNext(int index, Seconds duration, bool gone) {
    const float width = bridges_.front()->bridgeSize().width;
    // The same distance from the left edge as at the start: for bridges 1920 wide, index 1 gives
    // 1920 - 960 + 190 = 1150. The bridge at the index is not looked up, so the target may lie
    // beyond the last one.
    car_->carMoveTo(duration, width * float(index) - width / 2 + kCarInset, gone);
}

void NodeBridgeMain::moveToNextProblem(int index, std::function<void()> callback) {
    // Changed before the scroll begins, so touches during its two seconds already go to the new
    // bridge.
    currentIndex_ = index;
    // The whole row moves the opposite way: for the bridge at x = 2000 it goes to -2000, which
    // brings that bridge to where the first one began.
    run(sequence(easeInOut(moveTo(kScrollTime, -bridges_.at(index)->position()), 2), [callback] {
        if (callback) callback();
    }));
}

void NodeBridgeMain::debugSolveAll() {
    currentBridge().debugSolveAll();
}

void NodeBridgeMain::removeObjects() {
    // The car and bridges clear their own pointers while their nodes still exist; only then does
    // the row let go of them.
    if (car_) car_->removeObjects();
    for (NodeBridge* bridge : bridges_) bridge->removeObjects();
    bridges_.clear();
    car_ = nullptr;
    removeAllChildren();
}

}  // namespace SentenceBridge
