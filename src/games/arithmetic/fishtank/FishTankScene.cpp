/*
 * Runs the part of a level in which fish are dragged between tanks until every lower tank holds
 * its number. The level's parameters are unpacked and the tanks built once; a problem then sets
 * the tanks' texts, puts fish into the upper tanks and, after a short wait, lets them be taken.
 * Each frame moves the fish, while a drop changes the counts of two tanks and tests whether the
 * phase is over. Fish point at their tanks and tanks know nothing of their fish, so the fish of a
 * tank are found by searching the whole list.
 */
#include "games/arithmetic/fishtank/FishTankScene.h"

#include <algorithm>

#include "base/ContentError.h"
#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/NodeFile.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "games/arithmetic/fishtank/FishTankProblemBank.h"
#include "locale/GameSoundManager.h"
#include "toolkit/GameFrame.h"

namespace {

constexpr char kWall[] = "FishTank/fishgame_background_wall.png";
constexpr char kFloor[] = "FishTank/fishgame_background_floor.png";
constexpr char kBoard[] = "FishTank/fishgame_greenboard.png";
constexpr float kBoardBelowFloorTop = 50;  // in the floor picture's units
constexpr float kBoardMargin = 40;
constexpr char kShelf[] = "FishTank/fishgame_shelf.png";
constexpr char kBubbles[] = "FishTank/nodeBubble.nodes";
constexpr char kBubbleName[] = "nodeBubble";

constexpr const char* kSounds[] = {
    "FishTank/Sounds/Matrix_ClickBlock.m4a", "FishTank/Sounds/Matrix_RightAnswer.m4a",
    "FishTank/Sounds/Matrix_WrongMove.m4a",  "FishTank/Sounds/HB_turn on.m4a",
    "FishTank/Sounds/HB_turn off.m4a",       "FishTank/Sounds/HB_turn off_1.m4a",
    "FishTank/Sounds/Bubble_up_2.m4a",       "FishTank/Sounds/Fish_placed_1.m4a",
    "FishTank/Sounds/Start_1.m4a",
};
// Each value is an index into the table of sounds above, so both must keep the same order:
// kFishPick is 3 and plays the fourth path.
enum Sound {
    kCardPick,
    kCardLand,
    kCardMiss,
    kFishPick,
    kFishMiss,
    kFishMissOther,
    kBubbleUp,
    kFishPlaced,
    kStart
};

// The floor picture is scaled to be at least this high, in the room's units.
constexpr float kFloorHeight = 698;
constexpr float kFloorTop = 148;
constexpr float kMinusTankY = 744;
// In a subtraction the receiving tank stands off from the other by this much to the right and by
// the next value upwards, which puts its middle at a height of 744 + 47 = 791.
constexpr float kMinusTankRight = 193;
constexpr float kMinusTankRise = 47;
// Between the facing sides of two tanks in a row, not between their middles.
constexpr float kTankGap = 206;
constexpr float kBottomRowMargin = 118;
constexpr float kTopRowMargin = 132;

constexpr Seconds kFirstProblemDelay = 1.0f;
constexpr Seconds kPreloadDelay = 0.3f;
constexpr Seconds kStartDelay = 0.3f;
constexpr Seconds kFadeTime = 0.3f;
constexpr Seconds kBubbleInterval = 3.0f;
constexpr Seconds kFishReturnTime = 0.1f;
constexpr Seconds kDiveTime = 0.4f;
constexpr float kDiveEase = 2;
// Lets a new glide stop an unfinished one. It differs from kReturnTag, so a fish on its way to a
// lane does not count as one still returning to where it was picked up.
constexpr int kDiveTag = 334;
// How far inside the swimming area a fish is put when it was let go beyond one of its sides.
constexpr int kEdgeMargin = 10;
constexpr char kBubbleTimer[] = "drawFishBubble";

void play(int sound) {
    sounds().playEffectSound(FishTankScene::getSoundName(sound));
}

}  // namespace

// An index outside the table gives an empty string instead of reading past its end.
std::string FishTankScene::getSoundName(int index) {
    return index >= 0 && index < int(std::size(kSounds)) ? kSounds[index] : "";
}

// The room has a fixed height and a width that follows the window: a window twice as wide as high
// gives a room of 2 * kHeight by kHeight. Only the root is scaled, so everything below it is
// placed in the room's units.
void FishTankScene::init() {
    const Size window = visibleArea(*this).size;
    const float scale = window.height / kHeight;
    gameSize_ = {window.width / scale, kHeight};
    root_ = add(create<Node>(), {.at = {0, 0}, .size = gameSize_, .scale = scale});
    initUI();
    addBackButton(*this);
    progress_ = addProgressIndicator(*this);
    everyFrame([this](Seconds) { update(); });
}

void FishTankScene::initUI() {
    const float w = gameSize_.width;
    gameNode_ = root_->add(create<Node>(), {.at = {0, 0}, .size = gameSize_});
    const Ref<Sprite> wall = Sprite::create(kWall);
    const Ref<Sprite> floor = Sprite::create(kFloor);
    if (!wall || !floor) throw ContentError("The fish tank's room {} is missing", kWall);
    // The larger of the two ratios covers the room without distortion: if the width needs 1.5 and
    // the height 1.0, the wall is drawn at 1.5 and runs over at top and bottom.
    gameNode_->add(wall, {.at = {w / 2, kHeight / 2},
                          .scale = std::max(w / wall->width(), kHeight / wall->height())});
    Sprite* floorSprite = gameNode_->add(
        floor, {.at = {w / 2, kFloorTop},
                .anchor = Anchor::MiddleTop,
                .scale = std::max(w / floor->width(), kFloorHeight / floor->height())});
    // The equation's board lies on the floor, shown only once the room has slid up to it, and
    // keeps clear of the edges of a narrow window.
    const Ref<Sprite> board = Sprite::create(kBoard);
    // The board is a child of the floor and is scaled along with it, so the floor's scale belongs
    // in the division. With a room 1280 wide, a board of 1000 and a floor scale of 1.5, it is
    // (1280 - 80) / 1500 = 0.8. It is never enlarged.
    const float boardScale =
        board ? std::min(1.0f, (w - 2 * kBoardMargin) / (board->width() * floorSprite->scale()))
              : 1;
    board_ = floorSprite->addIfAny(
        board, {.at = {floor->width() / 2, floor->height() - kBoardBelowFloorTop},
                .anchor = Anchor::MiddleTop,
                .scale = boardScale,
                .opacity = 0});
    // Holds tanks and fish alike. The tanks compute their areas in the space of their parent, and
    // fish positions are compared with those areas directly, so both must stay children of this
    // one node.
    tankLayer_ = gameNode_->add(create<Node>(), {.at = {0, 0}, .size = gameSize_});
}

void FishTankScene::onExit() {
    sounds().unloadAllEffect();
    cancelAllTimers();
    frameCache().removeUnused();
    textureCache().removeUnused();
}

void FishTankScene::prepareNewGameWithLevel(Json::Value parameters) {
    problems_ = parameters["answers"];
    answerLog_.level = parameters["level"].asInt();
    // A missing list counts as no problems, so the empty object of an unplayable level is caught
    // here, before a tank is built.
    requireProblems(problems_.isArray() ? int(problems_.size()) : 0, "FishTank", answerLog_.level,
                    "its level file");
    format_ = parameters["format"].asString();
    topTankCount_ = parameters["TopTankCount"].asInt();
    bottomTankCount_ = parameters["BottomTankCount"].asInt();
    topTankName_ = parameters["TopTankName"].asString();
    bottomTankName_ = parameters["BottomTankName"].asString();
    isAlreadyPhase2_ = parameters["IsAlreadyPhase2"].asBool();
    isHideTankText_ = parameters["IsHideTankText"].asBool();
    isReversePhase2_ = parameters["IsReversePhase2"].asBool();
    isMinus_ = parameters["IsMinus"].asBool();
    showAnswer_ = parameters["ShowAnswer"].asBool();
    onlyShowSubtrahend_ = parameters["OnlyShowSubtrahend"].asBool();
    problemIndex_ = 0;
    problemCount_ = int(problems_.size());
    for (const Json::Value& problem : problems_) {
        std::vector<std::string> tokens;
        for (const Json::Value& token : problem) tokens.push_back(token.asString());
        problemTokens_.push_back(tokens);
    }
    for (const Json::Value& text : parameters["wrong"]) wrongTexts_.push_back(text.asString());
    // The tanks depend on the level's format alone, not on a problem, so they can stand before the
    // first problem is read.
    drawTank();
    after(kFirstProblemDelay, [this] { setProblemInit(); });
}

void FishTankScene::handleStart() {
    progress_->setMax(problemCount_);
}

void FishTankScene::handleQuit() {
    stopAllActions();
    cancelAllTimers();
}

void FishTankScene::drawTank() {
    const float w = gameSize_.width;
    // The node has to be in the layer before setBoundary, which reads the position it is given
    // there. Tanks are held by pointer, so the address returned here and the ones kept by fish
    // stay valid while the list grows.
    const auto addTank = [this](const std::string& file, Vec2 at, bool isTop) {
        auto tank = std::make_unique<FishTankTankObject>(file);
        tankLayer_->add(tank->tankNode, {.at = at});
        tank->setBoundary();
        tank->isTop = isTop;
        tanks_.push_back(std::move(tank));
        return tanks_.back().get();
    };
    const auto addShelf = [this, w](float y) {
        shelf_ = tankLayer_->addIfAny(Sprite::create(kShelf),
                                      {.at = {w / 2, y}, .anchor = Anchor::MiddleTop});
    };
    if (isMinus_) {
        // The upper tank is added first, and drawPhase1Problem relies on finding it at the front
        // of the list. In the other layouts the lower tanks come first.
        FishTankTankObject* top = addTank(topTankName_, {w / 2, kMinusTankY}, true);
        addShelf(kMinusTankY - top->sprite()->height() / 2);
        FishTankTankObject* bottom = addTank(
            bottomTankName_, {w / 2 + kMinusTankRight, kMinusTankY + kMinusTankRise}, false);
        for (FishTankTankObject* tank : {top, bottom}) {
            // Without its circle the number moves to the middle of the tank; at opacity 0 it waits
            // for setTankTexts to fade it in.
            tank->showCircle(false);
            tank->targetLabel->setOpacity(0);
        }
        return;
    }
    // Centres a row of one or two tanks, the only counts that the layouts allow. Two tanks 400
    // wide stand at w / 2 - 303 and w / 2 + 303, since half the gap is 103 and half a tank 200.
    const auto xOf = [w](int count, int index, float tankWidth) {
        if (count == 1) return w / 2;
        return w / 2 - kTankGap / 2 - tankWidth / 2 + float(index) * (tankWidth + kTankGap);
    };
    for (int index = 0; index < bottomTankCount_; ++index) {
        // Loaded only to measure the picture, because the place of a tank depends on its size and
        // must be known when the tank is added. The name is still "sprite" here; the tank object
        // renames it in its own copy.
        const Ref<Node> probe = loadNodeFile(bottomTankName_);
        const Size size =
            probe && probe->child("sprite") ? probe->child("sprite")->contentSize() : Size{};
        FishTankTankObject* tank = addTank(
            bottomTankName_,
            {xOf(bottomTankCount_, index, size.width), size.height / 2 + kBottomRowMargin}, false);
        tank->targetLabel->setVisible(true);
        tank->targetLabel->setOpacity(0);
        if (tank->countLabel) tank->countLabel->setVisible(false);
    }
    for (int index = 0; index < topTankCount_; ++index) {
        const Ref<Node> probe = loadNodeFile(topTankName_);
        const Size size =
            probe && probe->child("sprite") ? probe->child("sprite")->contentSize() : Size{};
        // Measured from the top edge of the room down, while the lower row is measured from the
        // bottom edge up.
        const float y = kHeight - kTopRowMargin - size.height / 2;
        FishTankTankObject* tank =
            addTank(topTankName_, {xOf(topTankCount_, index, size.width), y}, true);
        // An upper tank has no number to reach, so its target stays hidden here.
        tank->targetLabel->setVisible(false);
        if (tank->countLabel) tank->countLabel->setOpacity(0);
        // The upper tanks share one height, so a single shelf under their lower edge, added with
        // the first, serves the whole row.
        if (index == 0) addShelf(y - size.height / 2);
    }
}

void FishTankScene::setProblemInit() {
    for (const char* sound : kSounds) sounds().preloadEffect(sound);
    after(kPreloadDelay, [this] { setProblem(); });
}

// Gives -1 for a sign that the equation lacks. Callers must therefore use a position only in a
// layout whose equations have that sign.
int FishTankScene::positionOf(const std::string& token) const {
    const auto found = std::find(tokens_.begin(), tokens_.end(), token);
    return found == tokens_.end() ? -1 : int(found - tokens_.begin());
}

// The tokens must be in place first, as both the texts and the fish are read from them. Play
// begins only after the wait, in setGameStart.
void FishTankScene::setProblem() {
    tokens_ = problemTokens_.at(problemIndex_);
    readIndex_ = 0;
    setTankTexts();
    drawPhase1Problem();
    run(sequence(wait(kStartDelay), [this] { setGameStart(); }));
}

// A target of 0 is reached from the start, in every layout.
void FishTankScene::setTankTexts() {
    // The numbers are found as neighbours of the signs: in 3 + 4 = 7 the plus is at 1 and the
    // equals sign at 3, so the operands are tokens 0 and 2 and the result is token 4.
    const int plus = positionOf("+"), eq = positionOf("="), minus = positionOf("-");
    // Picks which of the two tanks of a split shows a question mark; it is read only when the
    // level hides a number.
    const int hidden = isHideTankText_ ? randomInt(0, 1) : 0;
    int operand = 0;
    for (const auto& tank : tanks_) {
        if (tank->isTop) {
            if (topTankCount_ == 2) {
                tank->countLabel->setText(tokens_[operand == 0 ? plus - 1 : plus + 1]);
                tank->countLabel->setOpacity(0);
                operand = 1;
            } else if (isMinus_) {
                tank->targetLabel->setText(tokens_[0]);
                tank->targetLabel->run(fadeIn(kFadeTime));
            }
            continue;
        }
        std::string target;
        if (bottomTankCount_ == 1) {
            // A subtraction asks for what is taken away: for 7 - 3 = 4 the lower tank wants 3
            // fish, and 4 stay above.
            target = tokens_[isMinus_ ? minus + 1 : eq + 1];
        } else {
            target = tokens_[operand == 0 ? plus - 1 : plus + 1];
        }
        tank->targetCount = std::stoi(target);
        tank->targetLabel->setText(target);
        // Otherwise this flag changes only in setFishCount, which runs when a fish comes or goes,
        // so a tank that wants none would wait for ever.
        tank->isTargetReached = tank->targetCount == 0;
        if (tank->isTargetReached) {
            tank->drawZeroAnimation();
        } else {
            tank->targetLabel->setVisible(true);
            tank->targetLabel->run(fadeIn(kFadeTime));
        }
        if (bottomTankCount_ == 1) continue;
        if (isHideTankText_ && operand == hidden) {
            // Only the text changes; targetCount keeps the real number and still decides when the
            // tank is full. The blinking for 0 is stopped because it ends by hiding the label,
            // which would take the question mark with it.
            tank->targetLabel->setText("?");
            tank->stopZeroAnimation();
            tank->targetLabel->run(fadeIn(kFadeTime));
        }
        ++operand;  // only the two tanks of a split count operands: one tank holds the result
    }
}

void FishTankScene::drawPhase1Problem() {
    // Frees all kinds again for this problem, so that initFishes can give each upper tank a kind
    // of its own.
    std::fill(std::begin(usedFishKinds_), std::end(usedFishKinds_), false);
    isFishPhase_ = true;
    const int plus = positionOf("+"), eq = positionOf("="), minus = positionOf("-");
    int topIndex = 0;
    for (const auto& tank : tanks_) {
        if (!tank->isTop) continue;
        int count = 0;
        if (topTankCount_ == 1) {
            // A single upper tank starts with all the fish: the 7 of 7 - 3 = 4, or the result of 3
            // + 4 = 7 when it is to be split.
            count = std::stoi(tokens_[isMinus_ ? minus - 1 : eq + 1]);
        } else {
            count = std::stoi(tokens_[topIndex == 0 ? plus - 1 : plus + 1]);
        }
        ++topIndex;
        initFishes(*tank, count);
    }
    if (isMinus_) {
        FishTankTankObject& top = *tanks_.front();
        // Both counts are set together because the circle shows only while they differ: with 7
        // fish it stays hidden until the first one leaves and the count becomes 6.
        top.startCount = top.fishCount = std::stoi(tokens_[minus - 1]);
        if (top.countLabel) top.countLabel->setText(std::to_string(top.fishCount));
    }
}

void FishTankScene::initFishes(FishTankTankObject& tank, int count) {
    int kind = 0;
    // Draws again until it meets an unused kind. It ends because at most two tanks are filled
    // after the flags are cleared and there are five kinds.
    do {
        kind = randomInt(0, FishTankFishObject::kKinds - 1);
    } while (usedFishKinds_[kind]);
    usedFishKinds_[kind] = true;
    // Filled on the first pass, since the spread needs the size of a fish's picture, and then read
    // by index: spreadFish gives one place for each of the `count` fish.
    std::vector<FishPlace> places;
    for (int index = 0; index < count; ++index) {
        auto fish = std::make_unique<FishTankFishObject>();
        const Ref<Sprite> sprite = Sprite::create(FishTankFishObject::strFishFileNames[kind]);
        if (!sprite) throw ContentError("A fish of the fish tank is missing");
        // Spread over the water rather than anywhere in it, so that no fish hides another.
        if (places.empty()) places = spreadFish(count, tank, sprite->contentSize());
        fish->fishSprite =
            tankLayer_->add(sprite, {.at = places[index].at, .opacity = 0, .name = "fish"});
        fish->reach = places[index].reach;
        if (const Ref<Node> bubbles = loadNodeFile(kBubbles)) {
            // The picture faces left at scale 1, so x = 0 is its front edge. As children of the
            // sprite the bubbles turn and grow with the fish.
            fish->fishSprite->add(bubbles, {.at = {0, sprite->height() / 2}, .name = kBubbleName});
        }
        fish->isMovingLeft = randomChance();
        fish->setDirection();
        fish->tank = &tank;
        fish->fishSprite->run(fadeIn(kFadeTime));
        // Needs the sprite and must come after it is set. The callbacks keep a reference to the
        // fish, which stays valid when its pointer moves into the list on the next line.
        letTake(*fish);
        fishes_.push_back(std::move(fish));
    }
}

void FishTankScene::setGameStart() {
    play(kStart);
    placedCardCount_ = 0;
    isTouchLocked_ = false;
    // Fish are attached disabled and would ignore every touch without this.
    letFishBeTaken(true);
    progress_->setCurrent(problemIndex_ + 1);
    startBubbles();
    // Nothing to move: every tank below already holds its number.
    if (checkClearPhase1()) {
        // For 2 - 0 = 2 the lower tank wants 0 and counts as full from the start, so the phase
        // ends without a single drag.
        cancelTimer(kBubbleTimer);
        drawPhase2Move();
    }
}

// The timer has a name so that it can be cancelled while a fish is held and when the phase ends.
// Each drop or cancelled drag starts it anew, with a full interval before the next bubbles.
void FishTankScene::startBubbles() {
    every(
        kBubbleInterval, [this] { drawFishBubble(); }, kBubbleTimer);
}

void FishTankScene::drawFishBubble() {
    if (fishes_.empty()) return;
    // Half the fish, rounded down, but at least one: 7 fish give 3 and a single fish gives 1. This
    // never exceeds the number of fish, so the search for different indices below can end.
    const int count = std::max(1, int(fishes_.size()) / 2);
    std::vector<int> picked;
    while (int(picked.size()) < count) {
        const int index = randomInt(0, int(fishes_.size()) - 1);
        if (std::find(picked.begin(), picked.end(), index) == picked.end()) picked.push_back(index);
    }
    const Ref<Timeline> timeline = Timeline::load(kBubbles);
    for (const int index : picked) {
        if (Node* bubbles = fishes_[index]->fishSprite->child(kBubbleName); bubbles && timeline) {
            // Bubbles still rising from the last round are stopped, so that the timeline plays
            // alone from its beginning.
            bubbles->stopAllActions();
            bubbles->run(timeline->play(0));
        }
    }
    play(kBubbleUp);
}

void FishTankScene::update() {
    if (isFishFrozen_) return;
    for (const auto& fish : fishes_) {
        // A held fish does not swim, but its bubbles are still checked below, because dragging it
        // changes how close they are to the surface.
        if (fish->isSwimming) fish->swim();
        fish->burstBubblesAtSurface(kBubbleName);
    }
}

// A fish is taken in the fish phase, one at a time, once it is back where it was picked up.
void FishTankScene::letTake(FishTankFishObject& fish) {
    Sprite& sprite = *fish.fishSprite;
    Draggable::attach(sprite,
                      {.canPick =
                           [this, &sprite] {
                               // A fish still gliding back is refused, since picking it up would
                               // save a point on its way as the place to return to.
                               return isFishPhase_ && !isTouchLocked_ &&
                                      !sprite.hasAction(FishTankFishObject::kReturnTag);
                           },
                       .touchArea = [&fish] { return fish.touchArea(); },
                       .onLift = [&fish](bool lifted) { fish.setLifted(lifted); },
                       .onPick =
                           [this, &fish] {
                               cancelTimer(kBubbleTimer);
                               // Must be saved before the drag moves the sprite: a miss in
                               // dropFish sends the fish back here.
                               fish.savedPosition = fish.fishSprite->position();
                               play(kFishPick);
                           },
                       .onDrop = [this, &fish] { dropFish(fish); },
                       .onCancel = [this] { startBubbles(); },  // silently, where it was picked up
                       .comesToFront = false,
                       .turn = turn_})
        ->setEnabled(false);  // until the fish have come in
}

void FishTankScene::letFishBeTaken(bool taken) {
    for (const auto& fish : fishes_) {
        // Relies on letTake having attached the component to every fish in the list.
        fish->fishSprite->component<Draggable>(Draggable::kName)->setEnabled(taken);
    }
}

void FishTankScene::dropFish(FishTankFishObject& fish) {
    Sprite& sprite = *fish.fishSprite;
    // Picking the fish up cancelled the timer, so it starts again however the drop ends; a cleared
    // phase cancels it once more below.
    startBubbles();
    // The first tank in the list whose area holds the fish's position takes it; a point exactly on
    // the border is outside.
    const auto receiver = std::find_if(tanks_.begin(), tanks_.end(), [&](const auto& tank) {
        return tank->dropAreaHolds(sprite.position());
    });
    if (receiver == tanks_.end()) {
        play(randomChance() ? kFishMiss : kFishMissOther);
        // The tag keeps the fish from being picked up again until it has arrived.
        sprite.run(moveTo(kFishReturnTime, fish.savedPosition), FishTankFishObject::kReturnTag);
        return;
    }
    FishTankTankObject& tank = **receiver;
    fixFishPosition(fish, tank);
    play(kFishPlaced);
    // The old tank loses the fish before `tank` is overwritten. Dropped back into its own tank, a
    // fish changes nothing in the end: a full tank of 3 goes to 2, is no longer reached, and then
    // returns to 3 and is.
    fish.tank->setFishCount(-1);
    fish.tank = &tank;
    tank.setFishCount(1);
    // Tested only after both counts have changed, because a fish taken out of a full lower tank
    // makes that tank short again.
    if (checkClearPhase1()) {
        cancelTimer(kBubbleTimer);
        drawPhase2Move();
    }
}

// Brings a fish that was let go in the wider drop area back into the water, then finds it a lane.
// With swimLeft at 100, a fish at 80 lands at 110, while one at 100 or more keeps its place unless
// it is past the right side.
void FishTankScene::fixFishPosition(FishTankFishObject& fish, const FishTankTankObject& tank) {
    const Vec2 at = fish.fishSprite->position();
    const int x = at.x < float(tank.swimLeft)    ? tank.swimLeft + kEdgeMargin
                  : at.x > float(tank.swimRight) ? tank.swimRight - kEdgeMargin
                                                 : int(at.x);
    const int y = at.y > float(tank.swimTop)      ? tank.swimTop - kEdgeMargin
                  : at.y < float(tank.swimBottom) ? tank.swimBottom + kEdgeMargin
                                                  : int(at.y);
    fish.fishSprite->run(moveTo(kFishReturnTime, {float(x), float(y)}));
    fish.reach.reset();  // in its new tank it swims from side to side
    std::vector<FishTankFishObject*> shoal;
    for (const auto& other : fishes_) {
        // The fish itself is left out, as it may have been dropped back into the tank it came from
        // and would otherwise be counted twice.
        if (other.get() != &fish && other->tank == &tank) shoal.push_back(other.get());
    }
    const Size size = fish.fishSprite->contentSize();
    const std::vector<FishPlace> inRows = placesInRows(int(shoal.size()) + 1, tank, size);
    // The places are empty while the tank has a lane for each fish, this one included. With 4
    // lanes, the fifth fish is the first to make them share.
    if (!inRows.empty()) return shareLanes(shoal, fish, {float(x), float(y)}, inRows);
    // Fish let go above the water would rest at its surface, in one row: each glides on to the
    // lane that the fewest fish swim in, the nearest to where it was let go among equals.
    std::vector<Vec2> others;
    for (const FishTankFishObject* other : shoal) others.push_back(other->fishSprite->position());
    const float lane = freeLane(tank, others, size, float(y));
    // The glide is an offset from the landing depth, so it has to wait until the move above has
    // brought the fish there: from 300 to a lane at 240 it is -60.
    fish.fishSprite->run(sequence(wait(kFishReturnTime),
                                  easeOut(moveBy(kDiveTime, {0, lane - float(y)}), kDiveEase)),
                         kDiveTag);
}

// A tank that has come to hold more fish than lanes has them share the lanes, one in each part of
// the water: each fish takes the free place of its own part nearest to its depth, the one let go
// last.
void FishTankScene::shareLanes(const std::vector<FishTankFishObject*>& shoal,
                               FishTankFishObject& fish, Vec2 landing,
                               const std::vector<FishPlace>& places) {
    std::vector<bool> taken(places.size(), false);
    const float width = fish.fishSprite->contentSize().width;
    // Picks the free place with the least cost: the distance in depth, plus a million if the place
    // lies in another part. A place 200 away in its own part costs 200 and beats one 5 away
    // elsewhere at 1000005. There must be a place for each fish, which the count in
    // fixFishPosition ensures, or `best` would point past the end.
    const auto take = [&](Vec2 from) -> const FishPlace& {
        std::size_t best = places.size();
        float bestCost = 0;
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (taken[i]) continue;
            const Span part = *places[i].reach;
            // A fish up to one width beyond the part still counts as being in it, so one near a
            // border may belong to two parts.
            const bool inPart = part.from - width <= from.x && from.x <= part.to + width;
            const float cost = std::abs(places[i].at.y - from.y) + (inPart ? 0 : 1e6f);
            if (best == places.size() || cost < bestCost) {
                best = i;
                bestCost = cost;
            }
        }
        taken[best] = true;
        return places[best];
    };
    // A fish whose own part is full crosses into another one, rather than swimming over a fish
    // of its new lane until it gets there.
    const auto glide = [](FishTankFishObject& each, const FishPlace& place, Vec2 from,
                          Seconds after) {
        // From now on the fish turns at the ends of its part instead of at the sides of the tank.
        each.reach = place.reach;
        // A fish already within the part keeps its x and only changes depth. For a part from 100
        // to 300, a fish at 340 gets an offset of -40.
        const float x = std::clamp(from.x, place.reach->from, place.reach->to);
        // The offset below is measured from where the fish is now, so the rest of an earlier glide
        // would carry it past its place.
        each.fishSprite->stopActions(kDiveTag);
        each.fishSprite->run(
            sequence(wait(after),
                     easeOut(moveBy(kDiveTime, {x - from.x, place.at.y - from.y}), kDiveEase)),
            kDiveTag);
    };
    for (FishTankFishObject* other : shoal) {
        const Vec2 at = other->fishSprite->position();
        glide(*other, take(at), at, 0);
    }
    // Uses the landing point and waits, because the sprite is still moving there and its present
    // position would give the wrong offset.
    glide(fish, take(landing), landing, kFishReturnTime);
}

// Only the lower tanks count, and all of them must be full at once: with 3 and 4 wanted, 3 and 3
// is not enough. The flag is kept by setTankTexts and setFishCount, so the counts need not be
// compared again.
bool FishTankScene::checkClearPhase1() const {
    return std::none_of(tanks_.begin(), tanks_.end(),
                        [](const auto& tank) { return !tank->isTop && !tank->isTargetReached; });
}
