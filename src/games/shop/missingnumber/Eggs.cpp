/*
 * Builds the nests, eggs and cards of a row as trees of sprites and keeps the state of the answer
 * in them: a slot is filled once its hidden answer card has been made visible. An egg is set up by
 * `initWithNumberString`, which adds its parts from back to front. During a drag the scene asks
 * `checkCollisionWithQuestion` which open slot lies under the card, lights it with
 * `selectedQuestion` and fills it with `showNumber`. After the answer is complete,
 * `showNumberString` swaps the slots for the whole number, and the last egg hatches through
 * `startExplosionAnimation`.
 */
#include "games/shop/missingnumber/Eggs.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/AARect.h"
#include "base/MavoUtil.h"
#include "base/Notify.h"
#include "engine/Actions.h"
#include "games/shop/missingnumber/LevelData.h"
#include "locale/GameSoundManager.h"
#include "toolkit/Fonts.h"

namespace MissingNumber {
namespace {

constexpr char kSingleCard[] = "/card_forSingleDigit.png";
constexpr char kTripleCard[] = "/card_forThreeDigit.png";
constexpr char kSlot[] = "/card-slot_empty.png";
constexpr char kSlotSelected[] = "/card-slot_selected.png";
constexpr char kTripleSlot[] = "/card-slot_empty_forThreeDigit.png";
constexpr char kTripleSlotSelected[] = "/card-slot_selected_forThreeDigit.png";
constexpr char kMark[] = "/card-slot-question-mark_normal.png";
constexpr char kMarkSelected[] = "/card-slot-question-mark_selected.png";
constexpr char kDigitSheet[] = "/egg_number_image.png";
constexpr char kStarParticle[] = "common/effects/particle/star_particle.plist";
constexpr char kHatchSound[] = "Common/Sounds/Effect/Mango_Drop.m4a";
constexpr char kQuestionSound[] = "Common/Sounds/Effect/tokenappear.m4a";

const TextStyle kCardStyle{.font = kBoldFont, .size = 167, .color = Color(85, 55, 52)};
constexpr float kAnswerCardScale = 0.85f;
constexpr float kShineScale = 4;
constexpr float kDigitHeight = 112;
constexpr float kDigitRoom = 0.6f;  // of the egg picture's width
// Where each digit lies in the sheet: its left edge and its width.
constexpr std::pair<float, float> kDigitCuts[] = {{0, 99},   {99, 48},  {147, 95}, {242, 82},
                                                  {324, 91}, {415, 80}, {495, 85}, {580, 79},
                                                  {659, 90}, {749, 79}};

constexpr float kJumpHeight = 50;
constexpr Seconds kJumpTime = 0.1f;
constexpr Seconds kHatchDelay = 0.3f;
constexpr Seconds kShellFlyTime = 0.3f;
constexpr Seconds kShellFadeTime = 0.5f;
constexpr Seconds kAfterHatch = 0.2f;
constexpr float kBirdGrowth = 1.15f;
constexpr Seconds kBirdGrowTime = 0.5f;
constexpr Seconds kCloudTime = 0.3f;
// One flight for each of the three clouds, in the order of their tags. Both loops over the clouds
// run to 3, so a fourth cloud needs an entry here and a tag of its own: the next one, 106, is
// already the egg picture's.
constexpr Vec2 kCloudFlights[] = {{260, 80}, {280, -140}, {-260, -80}};

// Only the corner is turned into world coordinates; the size is taken as given. The caller must
// therefore have put the node's own scale into it, and a scale on a parent would not be counted.
AARect worldRect(const Node& node, Size size) {
    return AARect(node.toWorld({0, 0}), size);
}

}  // namespace

std::string picture(std::string_view name) {
    return kGameFolder + std::string(name);
}

void NumberCard::init() {
    setCascadeOpacity(true);
}

void NumberCard::initWithNumberString(const std::string& text, bool singleDigit, bool touchable,
                                      float scale) {
    number_ = MavoUtil::trim(text);
    Sprite* image = add(Sprite::create(picture(singleDigit ? kSingleCard : kTripleCard)));
    image->setCascadeOpacity(true);
    image->setScale(scale);
    setContentSize(image->contentSize() * scale);
    image->apply({.at = middle(), .anchor = Anchor::Middle});
    label_ = image->add(Label::create(number_, kCardStyle),
                        {.at = image->middle(), .anchor = Anchor::Middle, .scale = scale});
    label_->setCascadeOpacity(true);
    // The ghost and the answer cards stop here with no `drag_`, which is why `moveInTurnWith`
    // checks for it.
    if (!touchable) return;
    // The card does not come to the front by itself, because the scene does that in its own
    // pick-up. With `keepsTurn` the drop does not free the turn: the scene passes it when the
    // card's landing or return has ended, and until then the other cards stay put.
    drag_ = Draggable::attach(*this, {.onPick = [this] { notify(onBegan); },
                                      .onMove = [this] { notify(onMoved); },
                                      .onDrop = [this] { notify(onEnded); },
                                      .onCancel = [this] { notify(onCancelled); },
                                      .comesToFront = false,
                                      .keepsTurn = true});
}

void NumberCard::moveInTurnWith(std::shared_ptr<DragTurn> turn) {
    if (drag_) drag_->rules.turn = std::move(turn);
}

void Egg::initWithNumberString(int design, const std::string& number, const std::string& answer,
                               bool isLast) {
    number_ = MavoUtil::trim(number);
    answer_ = MavoUtil::trim(answer);
    const Ref<Sprite> shadow = Sprite::create(picture("/nest_shadow.png"));
    const float width = shadow ? shadow->width() : 0;
    setContentSize({width, kHeight});
    addIfAny(shadow, {.at = {width / 2, -50}, .anchor = Anchor::MiddleBottom});
    addIfAny(Sprite::create(picture("/nest_back.png")),
             {.at = {width / 2, 0}, .anchor = Anchor::MiddleBottom});

    const std::string stem = fmt::format("/egg_{:02}", design + 1);
    const Ref<Sprite> image = Sprite::create(picture(stem + ".png"));
    // The body hangs from the top at 480, so eggs of different heights line up at their tops. It
    // is a node of its own, so that a jump moves the egg with its number and slots and leaves the
    // nest where it is.
    body_ = add(create<Node>(), {.at = {width / 2, kHeight},
                                 .anchor = Anchor::MiddleTop,
                                 .size = image ? image->contentSize() : Size()});
    body_->addIfAny(image, {.at = body_->middle(), .anchor = Anchor::Middle, .tag = kImageTag});
    // The hatch parts go in before the digits and slots, so that these are drawn over them.
    if (isLast) addHatchGroup(stem);
    isQuestion = number_ == kQuestion;
    // The question egg gets its answer as digits from the start, hidden until `showNumberString`.
    // `number_` remains "?".
    setNumberString(isQuestion ? answer_ : number_);
    if (isQuestion) {
        digits_->setVisible(false);
        addSlots();
        createShiningParticle();
    }
    addIfAny(Sprite::create(picture("/nest.png")),
             {.at = {width / 2, 0}, .anchor = Anchor::MiddleBottom});
}

void Egg::addHatchGroup(const std::string& imageStem) {
    const Size size = body_->contentSize();
    Node* group = body_->add(create<Node>(), {.at = body_->middle(),
                                              .anchor = Anchor::Middle,
                                              .size = size,
                                              .visible = false,
                                              .tag = kHatchTag});
    group->addIfAny(Sprite::create(picture("/animal_bird.png")), {.at = {size.width / 2, 230},
                                                                  .anchor = Anchor::MiddleBottom,
                                                                  .scale = 0.85f,
                                                                  .visible = false,
                                                                  .tag = kBirdTag});
    group->addIfAny(Sprite::create(picture(imageStem + "_bottom.png")),
                    {.at = {size.width / 2, 0}, .anchor = Anchor::MiddleBottom});
    group->addIfAny(
        Sprite::create(picture(imageStem + "_top.png")),
        {.at = {size.width / 2, size.height}, .anchor = Anchor::MiddleTop, .tag = kTopShellTag});
    for (int cloud = 0; cloud < 3; ++cloud) {
        group->addIfAny(Sprite::create(picture("/cloud.png")),
                        {.at = {size.width / 2, size.height / 2 + 100},
                         .anchor = Anchor::Middle,
                         .visible = false,
                         .tag = kFirstCloudTag + cloud});
    }
}

void Egg::setNumberString(const std::string& text) {
    // New digits take over the old ones' visibility, so a change of text does not uncover an
    // answer that is still hidden.
    const bool wasHidden = digits_ && !digits_->isVisible();
    if (digits_) digits_->removeFromParent();
    const Ref<Node> digits = create<Node>();
    float x = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') continue;
        const auto [left, width] = kDigitCuts[c - '0'];
        digits->addIfAny(Sprite::create(picture(kDigitSheet), Rect{left, 0, width, kDigitHeight}),
                         {.at = {x, 0}, .anchor = Anchor::BottomLeft});
        // x ends as the width of the whole number: "100" comes to 48 + 99 + 99 = 246. On a body
        // 300 wide the digits may take 180, so they are scaled by about 0.73, while "4", 91 wide,
        // keeps its full size.
        x += width;
    }
    // Three digits would reach the egg's sides: they are set a little smaller instead.
    const float fit = x > 0 ? std::min(1.0f, kDigitRoom * body_->width() / x) : 1.0f;
    digits_ = body_->add(digits, {.at = body_->middle(),
                                  .anchor = Anchor::Middle,
                                  .size = {x, kDigitHeight},
                                  .scale = fit,
                                  .visible = !wasHidden});
}

// Two digits have a slot each, overlapping a little; anything else has one slot of its size.
void Egg::addSlots() {
    const std::size_t length = answer_.size();
    slotGroup_ = body_->add(create<Node>());
    // A negative x asks for the frame's own middle, which puts its lower left corner on the
    // group's origin.
    const auto addSlot = [&](int slot, const char* frame, Vec2 at, const std::string& number,
                             bool single) {
        Sprite* holder = slotGroup_->add(Sprite::create(picture(frame)));
        holder->apply({.at = at.x < 0 ? holder->middle() : at, .anchor = Anchor::Middle});
        slotFrames_[slot] = holder;
        questionMarks_[slot] = holder->add(Sprite::create(picture(kMark)),
                                           {.at = holder->middle(), .anchor = Anchor::Middle});
        const Ref<NumberCard> card = create<NumberCard>();
        card->initWithNumberString(number, single, false, kAnswerCardScale);
        answerCards_[slot] =
            holder->add(card, {.at = holder->middle(), .anchor = Anchor::Middle, .visible = false});
    };
    if (length == 2) {
        addSlot(0, kSlot, {-1, 0}, answer_.substr(0, 1), true);
        const Size first = slotFrames_[0]->contentSize();
        // The second place depends on the first frame's width, so the slot is added at a passing
        // position and then moved. With frames 100 wide the centres lie at 50 and 133, the frames
        // overlap by 17, and the group is 183 wide.
        addSlot(1, kSlot, {0, 0}, answer_.substr(1, 1), true);
        slotFrames_[1]->setPosition(
            {1.5f * first.width - kSlotOverlap, slotFrames_[1]->height() / 2});
        slotGroup_->setContentSize({2 * first.width - kSlotOverlap, first.height});
    } else {
        // Slot 1 stays null here, and `hasQuestion2`, `isOpen` and `isSolved` read that as an egg
        // with one slot.
        addSlot(0, length == 1 ? kSlot : kTripleSlot, {-1, 0}, answer_, length == 1);
        slotGroup_->setContentSize(slotFrames_[0]->contentSize());
    }
    slotGroup_->apply({.at = body_->middle(), .anchor = Anchor::Middle});
}

// A slot of -1, which the collision test gives for none, yields null here, and through
// `getNumberString` an empty text that matches no card with a number on it.
NumberCard* Egg::answerCard(int slot) const {
    return slot == 0 || slot == 1 ? answerCards_[slot] : nullptr;
}

bool Egg::isOpen(int slot) const {
    return slotFrames_[slot] && answerCards_[slot] && !answerCards_[slot]->isVisible();
}

void Egg::selectedQuestion(int slot, bool selected) {
    if ((slot != 0 && slot != 1) || !slotFrames_[slot]) return;
    const bool isTriple = slot == 0 && answer_.size() > 2;
    const char* frame = isTriple ? (selected ? kTripleSlotSelected : kTripleSlot)
                                 : (selected ? kSlotSelected : kSlot);
    slotFrames_[slot]->setPicture(picture(frame));
    if (questionMarks_[slot])
        questionMarks_[slot]->setPicture(picture(selected ? kMarkSelected : kMark));
}

// The card set into a slot is drawn smaller than the slot, so the slot's frame gives way to it:
// its dashed rim round a filled slot would read as a place still to fill. The frame's children,
// the card among them, keep their own opacity.
void Egg::showNumber(int slot) {
    NumberCard* card = answerCard(slot);
    if (!card) return;
    // This visibility is the record of a filled slot: `isOpen`, `isSolved`, `hasCorrectQuestion`
    // and `getNumberShowing` go by it.
    card->setVisible(true);
    slotFrames_[slot]->setOpacity(0);
}

std::string Egg::getNumberString(int slot) const {
    const NumberCard* card = answerCard(slot);
    return card ? card->getNumberString() : std::string();
}

std::string Egg::getNumberShowing(int slot) const {
    const NumberCard* card = answerCard(slot);
    if (!card) return {};
    if (card->isVisible()) return card->getNumberString();
    return std::string(card->getNumberString().size(), '_');
}

// Within a margin of each slot's edge; over both, the nearer one, slot 0 on a tie.
int Egg::checkCollisionWithQuestion(const Node& card) const {
    const AARect cardBox = worldRect(card, card.contentSize() * card.scale());
    const auto slotBox = [this](int slot) {
        const Sprite& frame = *slotFrames_[slot];
        // A slot 100 wide is tested as the 60 between 20 and 80, so a card that merely brushes the
        // rim does not count.
        const Size inner = frame.contentSize() - Size(2 * kSlotMargin, 2 * kSlotMargin);
        return AARect(frame.toWorld({0, 0}) + Vec2(kSlotMargin, kSlotMargin), inner);
    };
    const auto hits = [&](const AARect& box) { return bool(cardBox.intersection(box)); };
    int result = -1;
    // `isOpen` comes first because `slotBox` needs a frame, which slot 1 lacks on an egg with one
    // slot. A filled slot is passed over too, so a card over both goes to the one still open.
    if (isOpen(0) && hits(slotBox(0))) result = 0;
    if (!isOpen(1) || !hits(slotBox(1))) return result;
    if (result != 0) return 1;
    const Vec2 centre{cardBox.midX(), cardBox.midY()};
    const AARect first = slotBox(0);
    const AARect second = slotBox(1);
    const float toFirst = centre.distance({first.midX(), first.midY()});
    const float toSecond = centre.distance({second.midX(), second.midY()});
    return toFirst > toSecond ? 1 : 0;
}

bool Egg::isSolved() const {
    return isQuestion && answerCards_[0] && answerCards_[0]->isVisible() &&
           (!answerCards_[1] || answerCards_[1]->isVisible());
}

bool Egg::hasCorrectQuestion() const {
    return (answerCards_[0] && answerCards_[0]->isVisible()) ||
           (answerCards_[1] && answerCards_[1]->isVisible());
}

void Egg::showNumberString() {
    if (slotGroup_) slotGroup_->setVisible(false);
    if (digits_) digits_->setVisible(true);
}

// The stars are made at rest, and `startParticle` finds them by the name given here. Eggs without
// a question have no `shine_`, so the scene can call start and stop on the whole row.
void Egg::createShiningParticle() {
    shine_ = body_->add(create<Node>(), {.at = body_->middle()});
    if (ParticleSystem* stars = shine_->addIfAny(
            ParticleSystem::create(kStarParticle),
            {.anchor = Anchor::Middle, .scale = kShineScale, .name = "particle1"})) {
        stars->stop();
    }
}

void Egg::startParticle() {
    if (auto* stars = shine_ ? shine_->child<ParticleSystem>("particle1") : nullptr) stars->reset();
}

void Egg::stopParticle() {
    if (auto* stars = shine_ ? shine_->child<ParticleSystem>("particle1") : nullptr) stars->stop();
}

// Waits, sounds, jumps, then calls `done`. Kinds 0 and 1 number their sounds from 1, so index 0
// plays `Pattern_Doll_1`. For kind 2 an egg with the number 4 says `D_4`, while the question egg
// plays an effect instead, which leaves the answer unsaid. Another kind jumps silently.
void Egg::startJumpAnimation(int kind, int index, float delay, std::function<void()> done) {
    std::string sound;
    if (kind == 0) sound = fmt::format("Common/Sounds/Effect/Pattern_Doll_{}.m4a", index + 1);
    if (kind == 1) sound = fmt::format("Common/Sounds/Effect/Pattern_Flag_{}.m4a", index + 1);
    if (kind == 2)
        sound = isQuestion ? kQuestionSound : fmt::format("NumberVoice/D_{}.m4a", number_);
    body_->run(sequence(
        wait(delay),
        [sound] {
            if (!sound.empty()) sounds().playEffectSound(sound);
        },
        jumpBy(kJumpTime, {0, 0}, kJumpHeight),
        [done] {
            if (done) done();
        }));
}

void Egg::startExplosionAnimation(std::function<void()> done) {
    // Only an egg built as the last has this group. For the others the method returns and `done`
    // is not called, so a chain of steps hung on it would end there.
    Node* group = body_->child<Node>(kHatchTag);
    if (!group) return;
    if (Node* image = body_->child<Node>(kImageTag)) image->setVisible(false);
    group->setVisible(true);
    Node* top = group->child<Node>(kTopShellTag);
    const auto burst = [group] {
        sounds().playEffectSound(kHatchSound);
        if (Node* bird = group->child<Node>(kBirdTag)) {
            bird->setVisible(true);
            bird->run(scaleBy(kBirdGrowTime, kBirdGrowth));
        }
        for (int cloud = 0; cloud < 3; ++cloud) {
            if (Node* puff = group->child<Node>(kFirstCloudTag + cloud)) {
                puff->setVisible(true);
                puff->run(together(moveBy(kCloudTime, kCloudFlights[cloud]), fadeOut(kCloudTime)));
            }
        }
    };
    // Counted from the start, the shell goes at 0.3 s, its fade ends at 0.8 s, and `done` follows
    // at 1.0 s.
    const Action finish = sequence(wait(kAfterHatch), [done] {
        if (done) done();
    });
    // Without the top shell's picture the group runs the same steps itself, less the flight, and
    // `done` comes after 0.5 s.
    if (!top) {
        group->run(sequence(wait(kHatchDelay), burst, finish));
        return;
    }
    top->run(sequence(wait(kHatchDelay), burst,
                      together(moveBy(kShellFlyTime, {0, 400}), fadeOut(kShellFadeTime)), finish));
}

}  // namespace MissingNumber
