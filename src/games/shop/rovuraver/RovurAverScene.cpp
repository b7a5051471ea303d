/*
 * Builds the mango shop board and takes the child through its problems one after another. Entering
 * the scene reads the problems. When the entrance ends, onStart builds the board for index_, and
 * solving a problem raises index_ and calls onStart again. setProblem must run first, since the
 * boxes and the sentence are laid out from the operands_, sign_, horizontal_ and answer_ it sets.
 * Mangoes are children of gameNode_ and not of their boxes, so a slot only points at its mango,
 * and whatever moves or removes a box must see to its mangoes separately.
 */
#include "games/shop/rovuraver/RovurAverScene.h"

#include <algorithm>
#include <limits>

#include "base/AARect.h"
#include "base/MavoUtil.h"
#include "engine/Actions.h"
#include "engine/Input.h"
#include "locale/GameSoundManager.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/Fonts.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Levels.h"

namespace RovurAver {
namespace {

constexpr char kBackground[] = "RovurAver/mango-shop_image_background.png";
constexpr char kLeftElement[] = "RovurAver/mango-shop_image_background-element_left.png";
constexpr char kRightElement[] = "RovurAver/mango-shop_image_background-element_right.png";

constexpr char kStarParticle[] = "common/effects/particle/star_particle.plist";
constexpr char kSolvedSound[] = "Common/Sounds/Effect/UI_Star_Collected.m4a";

// Box places are counted from this point: the left side stands at x -550 and the right at 550. A
// side above ten uses y 250 for its closed ten and -250 for the rest.
constexpr Vec2 kBoxLayerPlace{1280, 1200};
constexpr float kSideX = 550;
constexpr float kUpperY = 250;
constexpr float kThreeBoxesX = 600;
constexpr Vec2 kTrayPlace{-50, -50};
constexpr int kTen = 10;

constexpr float kSentenceSize = 220;
constexpr Color kSentenceColor{255, 196, 0};
constexpr float kSentenceGap = 50;
constexpr float kSentenceLift = 20;
constexpr Vec2 kSentencePlace{1280, 500};
constexpr const char* kEqualsFont = kDisplayFont;
constexpr float kCardScale = 0.8f;
constexpr int kGhostOpacity = 127;
constexpr float kCardGap = 8;
constexpr Vec2 kCardRowPlace{1280, 50};

constexpr Seconds kSolvedDelay = 0.5f;
constexpr Seconds kPraiseTime = 1.3f;
constexpr Seconds kPopupDelay = 0.5f;
constexpr float kParticleScale = 4;

Ref<Label> sentenceLabel(const std::string& text, const char* font = kBoldFont) {
    return Label::create(text, {.font = font, .size = kSentenceSize, .color = kSentenceColor});
}

}  // namespace

Ref<Scene> RovurAverScene::createScene(int level) {
    const Ref<RovurAverScene> layer = create<RovurAverScene>();
    // The level may be set after creation because building the UI does not read it; it must be set
    // before onEnter, which chooses the problems by it.
    layer->setLevel(level);
    return sceneWith(layer);
}

void RovurAverScene::init() {
    initUI();
}

void RovurAverScene::initUI() {
    const Size size = contentSize();
    add(createBackgroundSprite(kBackground));
    addIfAny(Sprite::create(kLeftElement), {.at = {0, size.height}, .anchor = Anchor::TopLeft});
    addIfAny(Sprite::create(kRightElement),
             {.at = {size.width, size.height}, .anchor = Anchor::TopRight});
    addBackButton(*this);
    gameNode_ = add(createGameNode());
    // Boxes and tray live in this layer, so clearing it clears them all. Their homePosition is in
    // its coordinates.
    boxLayer_ = gameNode_->add(create<Node>(), {.at = kBoxLayerPlace});
    progress_ = addProgressIndicator(*this);
    // Skipping takes the same way as solving, without asking whether the blanks are filled; the
    // guard in onSolve makes repeated presses harmless.
    addSkipButton(*this, [this] { onSolve(); });
}

void RovurAverScene::onEnter() {
    initData(&worksheet_);
}

void RovurAverScene::initData(int* worksheet) {
    ChosenProblems chosen = chooseProblems(readProblems(readLevelFile(kDataFile)), level_);
    *worksheet = chosen.worksheet;
    problems_ = std::move(chosen.problems);
    index_ = 0;
}

void RovurAverScene::onStart() {
    // Lets onSolve through again for the new problem.
    isSolving_ = false;
    setProblem();
    setBoxes();
    setNumberExpression();
    setNumberCards();
    createShiningParticle();
    // Comes after setBoxes, since the hand is placed on a box found in boxes_.
    drawTutorialLayerStep1();
    // A piece that was still on its way when the old board was cleared may never reach the
    // callback that passes the turn, so the turn is freed here for the new pieces.
    turn_->pass();
    progress_->setMax(int(problems_.size()));
    // The count shown starts at one: the first of five problems reads as 1 of 5.
    progress_->setCurrent(index_ + 1);
}

void RovurAverScene::setProblem() {
    sign_ = std::string(1, problem().isSubtraction() ? '-' : '+');
    operands_ = problem().operands();
    // Only a sum of three or more operands uses the upright layout; subtractions and sums of two
    // are laid out as a left and a right side.
    horizontal_ = problem().isSubtraction() || operands_.size() < 3;
    // Kept as text because each character becomes one blank: 13 - 5 gives "8" and one blank, 8 + 5
    // gives "13" and two.
    answer_ = MavoUtil::itos(problem().answer());
}

// Makes either an ordinary box of ten slots holding count mangoes, or a tray box that starts empty
// and has just count slots to fill. The layer owns the box; boxes_ and the returned pointer only
// refer to it.
Box* RovurAverScene::addBox(Vec2 at, bool asTrayBox, int count, bool isGuide) {
    const Ref<Box> box = create<Box>();
    if (asTrayBox) {
        box->initMinusLayoutWithOrientation(horizontal_, isGuide);
        // With as many slots as there are mangoes to take away, a full box means that this part of
        // the subtraction is done. A guide box gets no slots here, as it waits for a whole closed
        // box.
        if (!isGuide) box->initMangoSlots(count, true);
        box->isOnTray = true;
        box->isGuideBox = isGuide;
    } else {
        box->initWithOrientation(horizontal_);
        box->initMangoSlots(kTen, false);
    }
    box->homePosition = at;
    Box* added = boxLayer_->add(box, {.at = at, .anchor = Anchor::Middle});
    boxes_.push_back(added);
    bindingBoxEvent(added);
    added->moveInTurnWith(turn_);
    // Must follow the adding of the box to its layer: addMango works out each mango's place from
    // the world position of its slot.
    if (!asTrayBox) addMangos(added, count, true);
    return added;
}

// A side up to ten is one box; above ten, a closed box of ten over the rest.
void RovurAverScene::setBoxes() {
    boxLayer_->removeAllChildren();
    // Mangoes hang on gameNode_, so clearing the box layer does not reach them. They are removed
    // while the list still names them, and the lists are emptied afterwards so that no pointer to
    // a removed piece stays.
    for (Mango* mango : mangoes_) mango->removeFromParent();
    boxes_.clear();
    mangoes_.clear();
    tray_ = nullptr;
    if (!horizontal_) {
        for (std::size_t i = 0; i < std::min<std::size_t>(3, operands_.size()); ++i) {
            // The middle box stands at 0 and its neighbours 600 to each side: i = 0, 1, 2 gives x
            // -600, 0, 600.
            addBox({(float(i) - 1) * kThreeBoxesX, 0}, false, operands_[i]);
        }
        return;
    }
    // From here on two operands are needed; both are read without a check.
    const int a = operands_[0];
    const int b = operands_[1];
    // Returns the box that is not the closed ten. For 14 it puts a closed ten at y 250 and returns
    // the box of 4 at y -250; for 10 or less it returns the single box in the middle.
    const auto addSide = [&](float x, int count) {
        if (count <= kTen) return addBox({x, 0}, false, count);
        addBox({x, kUpperY}, false, kTen);
        return addBox({x, -kUpperY}, false, count - kTen);
    };
    addSide(-kSideX, a);
    if (sign_ == "+") {
        Box* lower = addSide(kSideX, b);
        // The right lower box can be moved only when a closed ten stands above it: in 8 + 15 the
        // box of 5 is movable, in 8 + 5 it is not.
        lower->isMovable = b > kTen;
        return;
    }
    tray_ = boxLayer_->add(create<Tray>(), {.at = kTrayPlace, .anchor = Anchor::MiddleLeft});
    // Taking away more than ten asks for a whole closed box as well: 15 - 13 gives a guide box for
    // the ten and a tray box of 3 slots. Exactly ten still gives one box of 10 slots.
    if (b > kTen) {
        addBox({kSideX, kUpperY}, true, 0, /*isGuide=*/true);
        addBox({kSideX, -kUpperY}, true, b - kTen);
    } else {
        addBox({kSideX, 0}, true, b);
    }
}

void RovurAverScene::addMangos(Box* box, int count, bool closeWhenTen) {
    // A closed ten has no mango pieces at all, only its cover. They are made when the box is
    // opened, which calls this with closeWhenTen false so that it does not close again.
    if (count == kTen && closeWhenTen) {
        box->showCover(true, false);
        return;
    }
    // The loop's condition does the adding, and it ends early when the box has no free slot left.
    for (int i = 0; i < count && addMango(box); ++i) {
    }
}

// Fills the first free slot and returns false when there is none. The place is converted from the
// slot's world position because the mango belongs to gameNode_, and it is kept as homePosition for
// drops that fail.
bool RovurAverScene::addMango(Box* box) {
    for (MangoSlot* slot : box->getSlots()) {
        if (slot->mango) continue;
        const Ref<Mango> mango = create<Mango>();
        mango->initWithOrientation(horizontal_);
        const Vec2 place = gameNode_->toLocal(worldOf(*slot));
        Mango* added = gameNode_->add(mango, {.at = place, .anchor = Anchor::Middle});
        bindingMangoEvent(added);
        added->moveInTurnWith(turn_);
        slot->mango = added;
        added->homePosition = place;
        mangoes_.push_back(added);
        return true;
    }
    return false;
}

// The sentence, then one blank a digit of the answer.
void RovurAverScene::setNumberExpression() {
    // The blanks go with the old row's children, so the pointers to them are dropped first,
    // including the blank a card was last held over.
    blanks_.clear();
    targetBlank_ = nullptr;
    if (sentenceRow_) sentenceRow_->removeAllChildren();
    sentenceRow_ = gameNode_->add(create<Node>());

    std::vector<Ref<Label>> words;
    float width = 0;
    for (std::size_t i = 0; i < operands_.size(); ++i) {
        // Signs fall on the odd places: 8 + 5 gives "8", "+", "5". The width sum below relies on
        // this.
        if (i > 0) words.push_back(sentenceLabel(sign_));
        words.push_back(sentenceLabel(MavoUtil::itos(operands_[i])));
    }
    // Each sign brings a gap; the operands count by their width alone.
    for (std::size_t i = 0; i < words.size(); ++i) {
        width += words[i]->width() + (i % 2 == 1 ? kSentenceGap : 0);
    }
    const float equalsWidth = sentenceLabel("=")->width();
    // Never shown; it only gives the size of a blank before the real ones are made.
    const Ref<BlankSlot> measure = create<BlankSlot>();
    const float blankWidth = measure->width();
    const float height = measure->height();
    sentenceRow_->setContentSize(
        {width + kSentenceGap + equalsWidth + blankWidth * float(answer_.size()), height});

    float x = 0;
    // x is the left edge of the next piece. A piece is centred half its width further on and x
    // moves past it; gaps are left to the caller, so words stand apart while the blanks of one
    // answer touch.
    const auto place = [&](const Ref<Node>& node, float lift) {
        sentenceRow_->add(
            node, {.at = {x + node->width() / 2, height / 2 - lift}, .anchor = Anchor::Middle});
        x += node->width();
    };
    // Added only after the widths are summed. It would stand at an odd place there and bring a gap
    // that the row's size already counts for it.
    words.push_back(sentenceLabel("=", kEqualsFont));
    for (const Ref<Label>& word : words) {
        place(word, kSentenceLift);
        x += kSentenceGap;
    }
    for (const char digit : answer_) {
        const Ref<BlankSlot> blank = create<BlankSlot>();
        // A blank takes just one digit, compared as text with the card's in dropCard: 13 gives
        // blanks for "1" and "3".
        blank->answer = std::string(1, digit);
        place(blank, 0);
        blanks_.push_back(blank.get());
    }
    sentenceRow_->apply({.at = kSentencePlace, .anchor = Anchor::Middle});
}

void RovurAverScene::setNumberCards() {
    cards_.clear();
    if (cardRow_) cardRow_->removeAllChildren();
    cardRow_ = gameNode_->add(create<Node>());
    const Ref<NumberCard> ghost = create<NumberCard>();
    ghost->initWithNumberString("", kCardScale);
    ghost->isTouchable = false;
    // One ghost serves all cards, as only one is moved at a time. It stands in for the lifted card
    // and its position is the only record of where that card goes back to. The digit is set when a
    // card is picked up.
    ghostCard_ = cardRow_->add(
        ghost, {.anchor = Anchor::Middle, .opacity = kGhostOpacity, .visible = false});
    float x = 0;
    float height = 0;
    for (int digit = 0; digit <= 9; ++digit) {
        const Ref<NumberCard> card = create<NumberCard>();
        card->initWithNumberString(MavoUtil::itos(digit), kCardScale);
        if (digit > 0) x += kCardGap;
        cardRow_->add(
            card, {.at = {x + card->width() / 2, card->height() / 2}, .anchor = Anchor::Middle});
        x += card->width();
        height = card->height();
        // Cards are added in rising order, so cards_[d] is the card of digit d.
        cards_.push_back(card.get());
        bindingCardEvent(card.get());
        card->moveInTurnWith(turn_);
    }
    // The row can be sized and centred only now that the widths of ten cards and nine gaps of 8
    // are summed.
    cardRow_->apply({.at = kCardRowPlace, .anchor = Anchor::MiddleBottom, .size = {x, height}});
}

bool RovurAverScene::isSolved() const {
    // Without any blanks this is true, so it says something only once setNumberExpression has run.
    return std::ranges::all_of(blanks_, [](const BlankSlot* blank) { return blank->isFilled; });
}

// Once a problem, and never past the last: the hints of the first problem go with it.
void RovurAverScene::onSolve() {
    // The last card and the skip button can both lead here during the praise; only the first gets
    // through. After the last problem the flag stays set, so the game is completed once.
    if (isSolving_ || problems_.empty()) return;
    isSolving_ = true;
    if (index_ == 0) endHints();
    // Takes 1.8 seconds in all: 0.5 before the sound and 1.3 after it.
    const Action praise = sequence(
        wait(kSolvedDelay), [] { sounds().playEffectSound(kSolvedSound); }, wait(kPraiseTime));
    if (isLastProblem()) {
        progress_->setCurrent(index_ + 1, /*done=*/true);  // under the popup, all answered
        run(sequence(praise, [] { completeGameAfter(kPopupDelay); }));
        return;
    }
    // Run by the scene and not by a card or box, because onStart removes those while this action
    // is still under way.
    run(sequence(praise, [this] {
        ++index_;
        onStart();
    }));
}

// The scene lets input through again, so that it does even when a new problem takes the node away.
void RovurAverScene::animateMove(Node* node, Seconds duration, Vec2 position,
                                 std::function<void()> callback) {
    setPreventTouches(true);
    run(sequence(wait(duration), [this] { setPreventTouches(false); }));
    // The callback belongs to the node's own action, so it comes only if the node lives to the end
    // of the move. Callers may pass an empty function, which must not be called.
    node->run(sequence(ease(moveTo(duration, position), curve::exponentialOut), [callback] {
        if (callback) callback();
    }));
}

void RovurAverScene::setPreventTouches(bool prevent) {
    input().setEnabled(!prevent);
}

void RovurAverScene::createShiningParticle() {
    particleNode_ = add(create<Node>());
    if (ParticleSystem* stars = particleNode_->addIfAny(
            ParticleSystem::create(kStarParticle),
            {.anchor = Anchor::Middle, .scale = kParticleScale, .name = "rovuraverParticle"})) {
        // Kept still until startParticle asks for it.
        stars->stop();
    }
}

void RovurAverScene::startParticle(Vec2 worldPosition) {
    // The holder is moved, not the stars themselves; it is a child of the scene, hence the scene's
    // coordinates. If the particles could not be made, the lookup finds nothing and no stars
    // appear.
    particleNode_->setPosition(toLocal(worldPosition));
    if (auto* stars = particleNode_->child<ParticleSystem>("rovuraverParticle")) stars->reset();
}

void RovurAverScene::stopParticle() {
    if (auto* stars = particleNode_->child<ParticleSystem>("rovuraverParticle")) stars->stop();
}

void RovurAverScene::writeGameLog(const NumberCard* card, const BlankSlot* blank) const {
    std::string given;
    std::string correct;
    for (const BlankSlot* each : blanks_) {
        // Spells the answer as it would stand with this card in this blank. With 12 asked, the 1
        // filled and a 7 tried on the second blank, given is "17" and correct is "12"; if no blank
        // was near, given is "1_".
        given += each == blank && card ? card->getNumberString()
                 : each->isFilled      ? each->answer
                                       : "_";
        correct += each->answer;
    }
    AnswerLog{.game = "RovurAver", .level = level_, .sheet = worksheet_}.record(index_, given,
                                                                                correct);
}

}  // namespace RovurAver
