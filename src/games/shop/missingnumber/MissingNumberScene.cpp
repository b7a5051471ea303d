/*
 * Runs the game from problem to problem. `onEnter` draws the worksheet, and `setProblem` builds
 * the eggs and cards of one problem. The cards' drag events then go to `pickUp`, `drag` and
 * `drop`, which ask the question egg about its slots; a right card fills one, and another glides
 * home. When no slot is left open, `onSolved` shuts off touches and leads through `celebrate` to
 * `changeProblem` or the end of the game. `ghostCard_` marks the held card's home, and `turn_`
 * keeps a second card from being picked up meanwhile.
 */
#include "games/shop/missingnumber/MissingNumberScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "base/ContentError.h"
#include "base/MavoUtil.h"
#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/Input.h"
#include "locale/GameSoundManager.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/GameFrame.h"

namespace MissingNumber {
namespace {

constexpr char kPickSound[] = "Main/Common/Sounds/Effect/Matrix_ClickBlock.m4a";
constexpr char kRightSound[] = "Main/Common/Sounds/Effect/Matrix_RightAnswer.m4a";
constexpr char kWrongSound[] = "Main/Common/Sounds/Effect/Matrix_WrongMove.m4a";
constexpr char kCloseSound[] = "Common/Sounds/Effect/Mango_Close.m4a";

constexpr int kEggDesigns = 5;
constexpr int kGhostOpacity = 178;
constexpr float kHeldScale = 0.85f;
constexpr float kLandingScale = 0.5f;
constexpr Seconds kLandingMove = 0.01f;
constexpr Seconds kLandingGrow = 0.2f;
constexpr Seconds kReturnTime = 0.18f;
constexpr Seconds kCountBeat = 0.7f;
constexpr Seconds kPauseAfterClose = 0.15f;
constexpr Seconds kFirstJump = 1.0f;
constexpr Seconds kJumpGap = 0.2f;
constexpr Seconds kPopupDelay = 1.0f;
constexpr Seconds kBeforeChange = 1.0f;
constexpr Seconds kSlideTime = 0.3f;
constexpr float kCardRowDrop = 900;
constexpr Seconds kFirstCountDelay = 1.0f;
constexpr Seconds kLaterCountDelay = 0.5f;

// Drawn in this order from the first problem on.
enum DrawOrder { kBackgroundZ, kEggRowZ, kLampZ, kCardRowZ, kLampLightZ, kDotsZ };

constexpr int kLampLightCount = 10;
constexpr Seconds kLampLightLife = 20;
constexpr float kLampLightScale = 4;
constexpr float kLampLightRate = 1;
constexpr float kLampLightSpeed = 8;

}  // namespace

Ref<Scene> MissingNumberScene::createScene(int level) {
    const Ref<MissingNumberScene> layer = create<MissingNumberScene>();
    layer->setLevel(level);
    return sceneWith(layer);
}

// In the order in which the table first names them.
std::vector<int> MissingNumberScene::levelIDsFor() {
    std::vector<int> levels;
    forEachRow(kTable.path, [&](const Row& row) {
        const Data data = Data::fromRow(row);
        Row::require(data.fault().empty(), data.fault());
        if (std::ranges::find(levels, data.level) == levels.end()) levels.push_back(data.level);
    });
    return levels;
}

void MissingNumberScene::init() {
    const Size size = kGameSize;
    setContentSize(size);
    // The henhouse covers the whole window; the eggs and cards keep to the game's own area.
    add(createBackgroundSprite(picture("/back_image.png")));
    Node* screen = add(createGameNode());

    const Ref<Sprite> light = Sprite::create(picture("/lamp_light_01.png"));
    const Size lampSize = light ? light->contentSize() : Size();
    lamp_ = screen->add(create<Node>(), {.at = {size.width / 2, size.height},
                                         .anchor = Anchor::MiddleTop,
                                         .size = lampSize,
                                         .visible = false,
                                         .z = kLampZ,
                                         .name = "lamp"});
    const Placement hanging{.at = {lampSize.width / 2, lampSize.height},
                            .anchor = Anchor::MiddleTop};
    lamp_->add(Sprite::create(picture("/lamp_light_02.png")), hanging);
    lamp_->add(light, hanging);
    const Ref<Sprite> eggLamp = Sprite::create(picture("/egg-lamp.png"));
    const float eggLampWidth = eggLamp ? eggLamp->width() : 0;
    shadeDepth_ = eggLamp ? eggLamp->height() : 0;
    lamp_->add(eggLamp, hanging);

    const Ref<ParticleSystem> snow = ParticleSystem::createSnow();
    snow->setTotalParticles(kLampLightCount);
    snow->setLife(kLampLightLife);
    snow->setEmissionRate(kLampLightRate);
    snow->setPicture(picture("/lamp_light_03.png"));
    snow->setPositionVariance({eggLampWidth / 2, 0});
    snow->setSpeed(kLampLightSpeed);
    snow->stop();
    lampLight_ = screen->add(snow, {.scale = kLampLightScale, .z = kLampLightZ});

    addBackButton(*this);
    progress_ = addProgressIndicator(*this);
    progress_->setZOrder(kDotsZ);
    eggRow_ = screen->add(
        create<Node>(),
        {.at = {size.width / 2, kEggRowHeight}, .anchor = Anchor::MiddleBottom, .z = kEggRowZ});
    cardRow_ = screen->add(
        create<Node>(),
        {.at = {size.width / 2, kCardRowHeight}, .anchor = Anchor::MiddleBottom, .z = kCardRowZ});
}

void MissingNumberScene::onEnter() {
    readLevelData();
    setProblem(0);
    setLightPosition();
    startJumpAnimationProblem(kFirstCountDelay);
}

// One worksheet of the level at random, or in debug mode with "worksheet all" every one of them.
void MissingNumberScene::readLevelData() {
    const LevelData table = LevelData::defaultData();
    const auto [sheetID, worksheet] = table.drawOneOrAll(level_);
    // 0 stands for all worksheets together, where no single number would fit.
    worksheet_ = currentUser().playsAllWorksheets() ? 0 : sheetID;
    problems_.assign(worksheet.begin(), worksheet.end());
    if (problems_.empty())
        throw ContentError("{} has no problems for level {}", kTable.path, level_);
}

void MissingNumberScene::setProblem(int index) {
    index_ = index;
    wrongDrops_ = 0;
    isCelebrating_ = false;
    progress_->setMax(int(problems_.size()));
    progress_->setCurrent(index + 1);
    setEggs();
    setNumberCard();
}

void MissingNumberScene::setEggs() {
    // `eggs_` holds bare pointers to the row's children, so both are emptied together; the same
    // goes for `cards_` and its row.
    eggRow_->removeAllChildren();
    eggs_.clear();
    std::vector<int> designs(kEggDesigns);
    for (int i = 0; i < kEggDesigns; ++i) designs[i] = i;
    // Swapping each place with one at or below it gives a random order without repeats. With five
    // designs and at most five eggs, no two eggs of a row share a design.
    for (int i = 1; i < kEggDesigns; ++i) std::swap(designs[i], designs[std::rand() % (i + 1)]);

    const std::vector<std::string> entries = problem().entries();
    float x = 0;
    float height = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Ref<Egg> egg = create<Egg>();
        egg->initWithNumberString(designs[i % kEggDesigns], entries[i], problem().answer,
                                  i + 1 == entries.size());
        eggRow_->add(egg,
                     {.at = {x + egg->width() / 2, egg->height() / 2}, .anchor = Anchor::Middle});
        x += egg->width();
        height = egg->height();
        eggs_.push_back(egg.get());
    }
    // The row hangs by its middle, so it needs its new width to be centred: four eggs 300 wide
    // give 1200.
    eggRow_->setContentSize({x, height});
}

void MissingNumberScene::setNumberCard() {
    cardRow_->removeAllChildren();
    cards_.clear();
    const bool hasDigitCards = problem().hasDigitCards();
    // The ghost goes in first, so it is drawn under the cards. It starts blank and takes its
    // number at each pick-up.
    const Ref<NumberCard> ghost = create<NumberCard>();
    ghost->initWithNumberString("", hasDigitCards, false, 1);
    ghostCard_ = cardRow_->add(
        ghost, {.anchor = Anchor::Middle, .opacity = kGhostOpacity, .visible = false});

    float x = 0;
    float height = 0;
    const float gap = hasDigitCards ? kDigitCardGap : kCardGap;
    for (const std::string& number : problem().cards()) {
        const Ref<NumberCard> card = create<NumberCard>();
        card->initWithNumberString(number, hasDigitCards, true, 1);
        if (!cards_.empty()) x += gap;
        cardRow_->add(
            card, {.at = {x + card->width() / 2, card->height() / 2}, .anchor = Anchor::Middle});
        x += card->width();
        height = card->height();
        cards_.push_back(card.get());
        bindingCardEvent(card.get());
        card->moveInTurnWith(turn_);
    }
    cardRow_->setContentSize({x, height});
    // The new cards begin with the turn free, whatever became of it with the old ones.
    turn_->pass();
}

Egg* MissingNumberScene::questionEgg() const {
    const auto found = std::ranges::find_if(eggs_, [](const Egg* egg) { return egg->isQuestion; });
    return found == eggs_.end() ? nullptr : *found;
}

void MissingNumberScene::setLightPosition() {
    if (const Egg* egg = questionEgg()) {
        // The place is taken from where the egg is at this moment. Called during the slide, this
        // would put the lamp where the egg was just passing, so it has to wait until the row is at
        // rest.
        const float x = lamp_->parent()->toLocal(egg->toWorld(egg->middle())).x;
        lamp_->apply({.at = {x, kGameSize.height}, .visible = true});
        // The motes fall from the mouth of the shade through its light; from the top edge they
        // were a row of stray dots along it.
        lampLight_->apply({.at = {x, kGameSize.height - shadeDepth_}, .visible = true});
    }
    lampLight_->reset();
}

void MissingNumberScene::startJumpAnimationProblem(float delay) {
    // The count is all or nothing: one number above the limit, the hidden answer included, and no
    // egg jumps. Both checks are therefore done before the first jump is started.
    if (MavoUtil::stoi(MavoUtil::trim(problem().answer)) > kLargestCounted) return;
    for (const Egg* egg : eggs_) {
        if (!egg->isQuestion && MavoUtil::stoi(egg->numberText()) > kLargestCounted) return;
    }
    for (int i = 0; i < int(eggs_.size()); ++i) {
        eggs_[i]->startJumpAnimation(2, i, delay + kCountBeat * i, {});
    }
}

void MissingNumberScene::setPreventTouches(bool enabled) {
    // The value goes straight to the input: true lets touches through and false shuts them off.
    if (cardRow_) input().setEnabled(enabled);
}

void MissingNumberScene::bindingCardEvent(NumberCard* card) {
    card->onBegan = [this, card] { pickUp(*card); };
    card->onMoved = [this, card] { drag(*card); };
    card->onEnded = [this, card] { drop(*card); };
    // Home again, as after a drop that nothing takes, without its sound or record.
    card->onCancelled = [this, card] {
        if (Egg* egg = questionEgg()) {
            egg->selectedQuestion(0, false);
            egg->selectedQuestion(1, false);
        }
        sendHome(*card);
    };
}

void MissingNumberScene::pickUp(NumberCard& card) {
    sounds().playEffectSound(kPickSound);
    ghostCard_->setNumberString(card.getNumberString());
    // At the pick the card is still at home, and the ghost records that place. Both lie in the
    // same row, so landing and return use the ghost's position as their target without converting
    // it.
    ghostCard_->apply({.at = card.position(), .visible = true});
    card.setScale(kHeldScale);
    card.bringToFront();
}

void MissingNumberScene::drag(NumberCard& card) {
    Egg* egg = questionEgg();
    if (!egg) return;
    const int slot = egg->checkCollisionWithQuestion(card);
    // Both slots are set on every move, so the one the card has left loses its highlight.
    egg->selectedQuestion(0, slot == 0);
    egg->selectedQuestion(1, slot == 1);
}

void MissingNumberScene::drop(NumberCard& card) {
    Egg* egg = questionEgg();
    const Egg* logged = nullptr;
    if (egg) {
        const int slot = egg->checkCollisionWithQuestion(card);
        egg->selectedQuestion(0, false);
        egg->selectedQuestion(1, false);
        // Off the slots `slot` is -1 and the egg gives an empty text, so no number matches. With
        // the answer 12, a card 1 is right over slot 0 and wrong over slot 1.
        if (card.getNumberString() == egg->getNumberString(slot)) {
            egg->showNumber(slot);
            sounds().playEffectSound(kRightSound);
            // This comes after `showNumber`, so the record already shows the accepted digit; with
            // no egg passed, the card is not entered a second time.
            writePlayLog(&card, nullptr);
            // The egg shows a card of its own, so the dragged one slips home at half size and
            // grows back. It can then be used again: the answer 55 needs the card 5 twice.
            card.setScale(kLandingScale);
            card.run(sequence(moveTo(kLandingMove, ghostCard_->position()),
                              ease(scaleTo(kLandingGrow, 1), curve::backOut), [this] {
                                  turn_->pass();
                                  ghostCard_->setVisible(false);
                                  if (isSolved()) onSolved();
                              }));
            return;
        }
        // A drop counts toward the hint only while both slots of a two-digit answer are empty and
        // the card lies over one of them.
        if (slot != -1 && egg->hasQuestion2() && !egg->hasCorrectQuestion()) ++wrongDrops_;
        if (slot == 0 || slot == 1) logged = egg;
    }
    // A card let go near its home was hardly moved, so it goes back without sound or record. The
    // record must come before `sendHome` and the hint, while the card lies where it fell and the
    // slot is still open.
    if (card.position().distance(ghostCard_->position()) > kFarFromHome) {
        sounds().playEffectSound(kWrongSound);
        writePlayLog(&card, logged);
    }
    sendHome(card);
    if (wrongDrops_ == kWrongDropsForHint && egg) {
        // The hint fills the second slot, for 12 the 2. The first is still empty then, so the hint
        // cannot finish the problem, and `isSolved` need not be asked.
        egg->showNumber(1);
        wrongDrops_ = 0;
    }
}

void MissingNumberScene::sendHome(NumberCard& card) {
    card.stopAllActions();
    card.run(sequence(ease(moveTo(kReturnTime, ghostCard_->position()), curve::exponentialOut),
                      [this, &card] {
                          card.setScale(1);
                          // The turn is passed on arrival and not before: another pick in between
                          // would show the ghost at its own card's home, and the next step would
                          // then hide it.
                          turn_->pass();
                          ghostCard_->setVisible(false);
                      }));
}

bool MissingNumberScene::isSolved() const {
    return std::ranges::any_of(eggs_, [](const Egg* egg) { return egg->isSolved(); });
}

// Once a problem: the eggs shine and show their numbers, jump and count, and the last one hatches.
void MissingNumberScene::onSolved() {
    if (isCelebrating_) return;
    isCelebrating_ = true;
    // Touches stay off from here until the next problem has slid in, or until the last one has
    // hatched its bird.
    setPreventTouches(false);
    for (Egg* egg : eggs_) {
        egg->startParticle();
        egg->showNumberString();
    }
    progress_->setCurrent(index_ + 1, /*done=*/true);
    run(sequence([] { sounds().playEffectSound(kCloseSound); }, wait(kPauseAfterClose),
                 [this] { celebrate(); }));
}

void MissingNumberScene::celebrate() {
    for (Egg* egg : eggs_) egg->stopParticle();
    const int kind = randomInt(0, 1);
    Egg* last = eggs_.back();
    for (int i = 0; i < int(eggs_.size()); ++i) {
        const bool isLast = eggs_[i] == last;
        // Four eggs start at 1.0, 1.2, 1.4 and 1.6 s. The last alone is given a callback: its
        // landing starts the hatching, and the hatching's end decides whether the game goes on. It
        // is the egg that was built with the hatch group, without which the chain would stop here.
        eggs_[i]->startJumpAnimation(
            kind, i, kFirstJump + kJumpGap * i, !isLast ? std::function<void()>() : [this, last] {
                last->startExplosionAnimation([this] {
                    if (isLastProblem()) {
                        setPreventTouches(true);
                        completeGameAfter(kPopupDelay);
                    } else {
                        run(sequence(wait(kBeforeChange), [this] { changeProblem(); }));
                    }
                });
            });
    }
}

// The eggs go off to the right and come back from the left; the cards sink and rise.
void MissingNumberScene::changeProblem() {
    lamp_->setVisible(false);
    lampLight_->setVisible(false);
    lampLight_->stop();
    const float width = kGameSize.width;
    // From the centre, at half the width, the row goes to one and a half, is put at minus a half,
    // and so comes to rest in the centre again.
    eggRow_->run(sequence(moveBy(kSlideTime, {width, 0}),
                          withNode([width](Node& row) { row.setX(-width / 2); }),
                          moveBy(kSlideTime, {width, 0})));
    // The problem is changed when both rows have moved away, as the two slides share `kSlideTime`,
    // so the exchange is not seen. Touches, lamp and count wait for the end, when the eggs have
    // come to rest.
    cardRow_->run(sequence(
        moveBy(kSlideTime, {0, -kCardRowDrop}), [this] { setProblem(index_ + 1); },
        moveBy(kSlideTime, {0, kCardRowDrop}),
        [this] {
            setPreventTouches(true);
            setLightPosition();
            startJumpAnimationProblem(kLaterCountDelay);
        }));
}

std::string MissingNumberScene::makeWorkPath() const {
    return workPath("MissingNumber", level_, worksheet_, index_);
}

// Each egg's number; the question egg shows what has been accepted, "_" for a digit still
// missing, and the dropped card where it fell.
void MissingNumberScene::writePlayLog(const NumberCard* card, const Egg* egg) const {
    std::string given = "[";
    std::string correct = "[";
    for (std::size_t i = 0; i < eggs_.size(); ++i) {
        const Egg& each = *eggs_[i];
        if (i > 0) {
            given += ", ";
            correct += ", ";
        }
        if (!each.isQuestion) {
            given += each.numberText();
            correct += each.numberText();
            continue;
        }
        // For 3, 4, ?, 6 a card 7 dropped on the slot gives [3, 4, 7, 6] against [3, 4, 5, 6]. For
        // the answer 12, a card 3 on the second of two empty slots gives _3. An egg with one slot
        // adds nothing for slot 1.
        const int slot = &each == egg && card ? each.checkCollisionWithQuestion(*card) : -1;
        given += slot == 0 ? card->getNumberString() : each.getNumberShowing(0);
        given += slot == 1 ? card->getNumberString() : each.getNumberShowing(1);
        correct += each.getNumberString(0) + each.getNumberString(1);
    }
    AnswerLog{.game = "MissingNumber", .level = level_, .sheet = worksheet_}.record(
        index_, given + "]", correct + "]");
}

}  // namespace MissingNumber
