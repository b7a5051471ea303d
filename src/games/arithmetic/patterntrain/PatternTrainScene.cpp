/*
 * Runs the pattern train game: setProblem brings in a train and a row of answer boxes, and a
 * solved train sings, leaves and makes room for the next. A drop in a blank goes through onDrop to
 * the check of the answer, which sends wrong boxes home, brings up a spare or calls onCorrect. The
 * lists of cars, boxes and spares hold plain pointers to nodes owned by the node tree, and
 * removeObjects has to empty them before another train is built. Box homes are in the space of
 * gameNode_.
 */
#include "games/arithmetic/patterntrain/PatternTrainScene.h"

#include <algorithm>

#include "base/ContentError.h"
#include "base/MavoUtil.h"
#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/TextureCache.h"
#include "locale/GameSoundManager.h"
#include "toolkit/FireworksEffect.h"
#include "toolkit/GameFrame.h"
#include "toolkit/ProblemBank.h"

namespace zavedorovu::patterntrain {

namespace {

constexpr char kBackground[] = "PatternTrain/_train_pattern_bg.png";
constexpr char kGrabSound[] = "Common/Sounds/Effect/BlockTouch.m4a";
constexpr char kSlotInSound[] = "Common/Sounds/Effect/BlockSlotIn.m4a";
constexpr char kMissSound[] = "Common/Sounds/Effect/BlockMiss.m4a";
constexpr char kComeSound[] = "NumberTrain/Sounds/Train2.m4a";
constexpr char kGoSound[] = "SoundTrain/Sound/TrainMoves.m4a";
constexpr char kJumpSound[] = "Common/Sounds/Effect/SFX_Jump.m4a";
constexpr char kNotePrefix[] = "SoundTrain/Sound/Pattern_Train_";

constexpr float kHeight = 1800;
constexpr float kLocomotiveOverlap = 5;
constexpr int kShortPattern = 2;
constexpr int kFewCars = 2;
constexpr int kManyCars = 3;
constexpr int kLevelWithSpares = 4;  // and above
constexpr int kSpares = 2;
constexpr float kBoxWidth = 264;
constexpr float kBoxGap = 50;
constexpr float kAnswerRowY = 300;
constexpr float kBelowView = -500;
constexpr float kSpareY = -200;
// Compared with distances in world space, so it does not scale with gameNode_.
constexpr float kReach = 150;
constexpr float kGrabbedZ = 100;
constexpr float kDroppedZ = 1;

// Longer than the 0.1 seconds a box takes to load, so the demonstration's box is already a child
// of its slot when the car starts to move, and rides along.
constexpr Seconds kArrivalDelay = 0.5f;
constexpr float kArrivalEase = 2;
constexpr Seconds kTutorialShown = 0.9f;
constexpr Seconds kTutorialJumpDelay = 1.9f;
constexpr Vec2 kTutorialJump{-600, -500};
constexpr float kTutorialJumpHeight = 350;
constexpr Seconds kJumpTime = 0.5f;
constexpr Seconds kRowDelay = 1.3f;
constexpr Seconds kRowStagger = 0.1f;
constexpr Seconds kRowTime = 0.3f;
constexpr float kRowEase = 1.2f;
constexpr Seconds kHomeTime = 0.2f;
constexpr Seconds kSpareTime = 0.3f;
constexpr Seconds kSinkTime = 0.5f;
constexpr float kSinkEase = 1.5f;
constexpr Seconds kNoteBeat = 0.25f;
constexpr Seconds kSingingEnd = 0.6f;
constexpr float kNoteJumpHeight = 50;
constexpr Seconds kCoupleTime = 0.1f;
constexpr Seconds kLeaveTime = 1.5f;
constexpr float kLeaveEase = 1.5f;
// Longer than kLeaveTime, so the train has finished its way out before removeObjects takes it
// away.
constexpr Seconds kNextTrainDelay = 2;
constexpr Seconds kDragScaleTime = 0.05f;

// A box of the row comes out of the grass beneath its home and leaves into it, rather than through
// the bottom edge of the screen, where it was seen cut in half at each change of train. It starts
// shallow enough that one caught as it starts to rise lies 16 pixels clear of that edge.
constexpr float kRiseDepth = 100;
constexpr Seconds kLeaveFadeTime = 0.25f;

// Sets the start position itself, so it does not matter where the hidden box was waiting: with a
// home at y 300 it appears at 200 and rises from there.
Action riseTo(Box& box, Vec2 home, Seconds time) {
    return sequence(
        [&box, home] {
            box.setPosition(home - Vec2{0, kRiseDepth});
            box.setOpacity(0);
            box.setVisible(true);
        },
        together(easeOut(moveTo(time, home), kRowEase), fadeIn(time)));
}

// Any letter other than A and B gets the third note.
std::string noteOf(const std::string& letter) {
    return kNotePrefix + MavoUtil::itos(letter == "A" ? 1 : letter == "B" ? 2 : 3) + ".m4a";
}

}  // namespace

// The level is set after creation because setLevel needs the progress indicator that init has
// made, and before the scene is entered because onEnter starts the first problem.
Ref<Scene> PatternTrainScene::createScene(int level) {
    const Ref<PatternTrainScene> layer = create<PatternTrainScene>();
    layer->setLevel(level);
    return sceneWith(layer);
}

void PatternTrainScene::init() {
    tutorialBox_ = nullptr;
    initUI();
}

void PatternTrainScene::initUI() {
    visibleSize_ = visibleArea(*this).size;
    // The game is laid out 1800 units high, with a width that follows the view's proportions. A
    // view of 1024 by 768 gives 2400 by 1800, drawn at a scale of about 0.43.
    gameSize_ = {visibleSize_.width / visibleSize_.height * kHeight, kHeight};
    gameNode_ = add(create<Node>(), {.at = visibleSize_.middle(),
                                     .anchor = Anchor::Middle,
                                     .size = gameSize_,
                                     .scale = visibleSize_.height / kHeight});
    const Ref<Sprite> background = Sprite::create(kBackground);
    if (!background)
        throw ContentError("The pattern train's background {} is missing", kBackground);
    gameNode_->add(background, {.at = gameSize_.middle()});
    // Past the window's sides by the swing of a miss, so that the swing bares no edge.
    const float swing = FireworksEffect::kMissSwing / gameNode_->scale();
    background->setScale((gameSize_.width + 2 * swing) / background->width(),
                         gameSize_.height / background->height());
    ZaveDorovuBackButton* back = addBackButton(*gameNode_);
    back->onBack = [this] { onBack(); };
    progressIndicator_ = addProgressIndicator(*gameNode_);
    for (const char* effect :
         {kGrabSound, kSlotInSound, kMissSound, kComeSound, kGoSound, kJumpSound}) {
        sounds().preloadEffect(effect);
    }
}

void PatternTrainScene::setLevel(int level) {
    answerLog_.level = level;
    problemSet_ = problemBank_.generateProblems(level);
    problemCount_ = int(problemSet_["pattern"].size());
    requireProblems(problemCount_, "PatternTrain", level, "the rules of its levels");
    progressIndicator_->setMax(problemCount_);
}

void PatternTrainScene::onEnter() {
    currentProblem_ = 0;
    setProblem();
}

void PatternTrainScene::onExit() {
    removeAllChildren();
    cancelAllTimers();
    // Comes after the children are gone, since the textures they use would otherwise still count
    // as in use.
    textureCache().removeUnused();
}

// Asks only whether the locomotive or a car has actions, so it is also true while the train drives
// off.
bool PatternTrainScene::isArriving() const {
    if (locomotive_ && locomotive_->actionCount() > 0) return true;
    return std::any_of(freightCars_.begin(), freightCars_.end(),
                       [](const FreightCar* car) { return car->actionCount() > 0; });
}

void PatternTrainScene::setProblem() {
    progressIndicator_->setCurrent(currentProblem_ + 1);
    // Problems are counted from 0, so after the fifth the index is 5, equals the count and ends
    // the game.
    if (currentProblem_ == problemCount_) return onComplete();
    isSolved_ = false;
    letterPictures_.clear();
    patternLetters_ = MavoUtil::split(problemSet_["pattern"][currentProblem_].asString(), '-');
    blankMode_ = problemSet_["blank"].asInt();
    choiceMode_ = problemSet_["choice"].asInt();
    shapeKind_ = problemSet_["shape"].asInt();
    // Keeps the longer trains at six slots: from level 4 on, A-B takes three cars of two, while a
    // pattern of three letters takes two cars of three.
    carCount_ =
        answerLog_.level > 3 && int(patternLetters_.size()) == kShortPattern ? kManyCars : kFewCars;
    const std::vector<std::string> pictures = problemBank_.getShapeVec(shapeKind_);
    // The pictures come shuffled, so the first one becomes A, the second B and the third C. This
    // has to be done before trainCome and answerCome, which both look up pictures by letter.
    for (int index = 0; index < int(pictures.size()) && index < 3; ++index) {
        letterPictures_[std::string(1, char('A' + index))] = pictures[index];
    }
    for (const char* note : {"A", "B", "C"}) {
        sounds().playEffectSound(noteOf(note), false, 1, 0, 0);
    }
    trainCome();
    if (!isDemonstration()) answerCome();
}

// Builds the train beyond the right edge and drives it in. It appends to freightCars_, so the list
// must be empty when it starts. The previous locomotive is removed here, as removeObjects leaves
// it.
void PatternTrainScene::trainCome() {
    if (locomotive_) locomotive_->removeFromParent();
    trainLength_ = 0;
    carOffsets_.clear();
    locomotive_ = gameNode_->add(create<Locomotive>(), {.at = {gameSize_.width, railHeight}});
    trainLength_ = locomotive_->width() + connectorMargin - kLocomotiveOverlap;
    // Each entry is where the next car begins, measured from the locomotive's left edge. The one
    // pushed after the last car equals trainLength_ and belongs to no car.
    carOffsets_.push_back(trainLength_);
    const int letters = int(patternLetters_.size());
    for (int car = 1; car <= carCount_; ++car) {
        const Ref<FreightCar> freight = create<FreightCar>();
        freight->setType(letters);
        gameNode_->add(freight, {.at = {gameSize_.width + trainLength_, railHeight}});
        freightCars_.push_back(freight.get());
        trainLength_ += freight->width() + connectorMargin;
        carOffsets_.push_back(trainLength_);
        // Drawn once per car, outside the slot loop, so that OneSlot leaves exactly one blank.
        const int drawnBlank = randomInt(0, letters - 1);
        for (int index = 0; index < letters; ++index) {
            const std::string& letter = patternLetters_[index];
            Slot& slot = *freight->slots[index];
            const bool isBlank =
                car == carCount_ &&
                ((blankMode_ == PatternTrainProblemBank::LastSlot && index == letters - 1) ||
                 (blankMode_ == PatternTrainProblemBank::OneSlot && index == drawnBlank) ||
                 blankMode_ == PatternTrainProblemBank::EverySlot);
            if (!isBlank) {
                const Ref<Box> fixed = create<Box>();
                fixed->setName("fixedBox");
                fixed->setType(letter, letterPictures_[letter], shapeKind_, /*draggable=*/false);
                freight->loadBox(*fixed, index);
                continue;
            }
            slot.setBlank(letter);
            if (isDemonstration()) {
                // Made invisible and loaded at once, so it arrives inside the blank and can be
                // shown there later. loadOnSlot needs the parent that createAnswerBox has given
                // it.
                tutorialBox_ = createAnswerBox("A", {0, 0}, /*visible=*/false);
                tutorialBox_->setGlobalZOrderManual(kGrabbedZ);
                tutorialBox_->setScale(Box::kFixedScale);
                tutorialBox_->loadOnSlot(slot);
            }
        }
    }

    // Centres the length of the train. The purge margins are added to the cars' targets afterwards
    // and are not part of this length.
    const float left = gameSize_.width / 2 - trainLength_ / 2;
    locomotive_->run(sequence(
        wait(kArrivalDelay), [] { sounds().playEffectSound(kComeSound); },
        easeOut(moveTo(getMoveTime(visibleSize_.width - left), {left, railHeight}), kArrivalEase)));
    for (int index = 0; index < int(freightCars_.size()); ++index) {
        const float x = left + carOffsets_[index] + float(index + 1) * purgeMargin;
        freightCars_[index]->run(sequence(
            wait(kArrivalDelay),
            easeOut(
                moveTo(getMoveTime(carOffsets_[index] + visibleSize_.width - x), {x, railHeight}),
                kArrivalEase)));
    }
    if (isDemonstration() && tutorialBox_) {
        Box* box = tutorialBox_;
        // The box shows at 0.9 seconds and leaves the slot 1.9 seconds later, at 2.8.
        run(sequence(
            wait(kTutorialShown), [box] { box->setVisible(true); }, wait(kTutorialJumpDelay),
            [this, box] {
                // Moves the box to gameNode_ first, so that the jump is measured in that node's
                // space. It also makes the box touchable and shows the outline of the blank again.
                box->unload(*gameNode_);
                box->slot = nullptr;
                sounds().playEffectSound(kJumpSound);
                box->run(jumpBy(kJumpTime, kTutorialJump, kTutorialJumpHeight));
            }));
    }
}

void PatternTrainScene::answerCome() {
    std::vector<std::string> letters{"A", "B"};
    if (answerLog_.level != 1) letters.push_back("C");
    zavedorovu::Random::shuffle(letters);
    const float count = float(letters.size());
    // The centre of the first box in a centred row. Three boxes span 3 * 264 + 2 * 50 = 892, so
    // the centres lie at the middle minus 314, the middle, and the middle plus 314.
    const float first =
        gameSize_.width / 2 - (count * kBoxWidth + (count - 1) * kBoxGap) / 2 + kBoxWidth / 2;
    for (int index = 0; index < int(letters.size()); ++index) {
        const Vec2 home{first + float(index) * (kBoxWidth + kBoxGap), kAnswerRowY};
        // Out of sight below the screen until each rises, unseen by a finger too.
        Box* shown = createAnswerBox(letters[index], home, false);
        // Spares are made at every level but rise only through generateNewAnswerBox, which needs
        // the pending box that onDrop notes from level 4 on.
        for (int spare = 0; spare < kSpares; ++spare) {
            Box* kept = createAnswerBox(letters[index], home, false);
            kept->setPosition({home.x, kSpareY});
            spareBoxes_[letters[index]].push_back(kept);
        }
        shown->run(
            sequence(wait(kRowDelay + kRowStagger * float(index)), riseTo(*shown, home, kRowTime)));
    }
}

// Makes a draggable box that waits 500 below its home: a home at y 300 puts it at -200. The
// position given is the home it returns to, not where it first stands.
Box* PatternTrainScene::createAnswerBox(const std::string& letter, Vec2 position, bool visible) {
    const Ref<Box> box = create<Box>();
    box->setType(letter, letterPictures_[letter], shapeKind_, /*draggable=*/true);
    box->moveInTurnWith(dragTurn_);
    box->setPosition({position.x, position.y + kBelowView});
    box->setVisible(visible);
    box->homePosition = position;
    Box* placed = box.get();
    box->onGrabbed = [this, placed] { onGrab(*placed); };
    box->onDragged = [this, placed] {
        // Shrinks the box to the size of the fixed blocks while a blank is in reach, and restores
        // it when none is. A filled blank counts here too.
        placed->run(
            scaleTo(kDragScaleTime, replaceableSlotNearByBox(*placed) ? Box::kFixedScale : 1));
    };
    box->onReleased = [this, placed] { onDrop(*placed); };
    box->onCancelled = [this, placed] { onCancel(*placed); };
    box->slot = nullptr;
    gameNode_->add(box);
    answerBoxes_.push_back(placed);
    return placed;
}

// Returns the last blank within reach in train order, not the nearest, and does not look at
// whether it is filled; onDrop does that.
Slot* PatternTrainScene::replaceableSlotNearByBox(const Box& box) const {
    Slot* found = nullptr;
    const Vec2 place = box.parent()->toWorld(box.position());
    for (const FreightCar* car : freightCars_) {
        for (Slot* slot : car->slots) {
            if (slot->blank && slot->toWorld(slot->spotPosition).distance(place) <= kReach) {
                found = slot;
            }
        }
    }
    return found;
}

void PatternTrainScene::onGrab(Box& box) {
    // The demonstration's box was created with a home at the origin, so it gets a place in the
    // answer row before it can be sent home.
    if (isDemonstration()) box.homePosition = {visibleSize_.width / 2, kAnswerRowY};
    box.setGlobalZOrderManual(kGrabbedZ);
    sounds().playEffectSound(kGrabSound);
    // A rise or a way home still running would pull the box away from the finger.
    box.stopAllActions();
    box.setOpacity(kOpaque);  // caught while it rose into view
    box.unload(*gameNode_);
}

void PatternTrainScene::onDrop(Box& box) {
    box.setGlobalZOrderManual(kDroppedZ);
    // Forgets the previous drop first, so that a drop that misses cannot bring up a spare for an
    // earlier box.
    hasPendingBox_ = false;
    pendingLetter_.clear();
    pendingBox_ = nullptr;
    Slot* slot = replaceableSlotNearByBox(box);
    if (!slot || slot->box) return sendHome(box);
    // From level 4 on a letter may be needed more than once, so a box that goes into a blank is
    // noted with its home, where a spare can take its place. A box already replaced is not noted
    // again.
    if (answerLog_.level >= kLevelWithSpares && !box.replaced) {
        hasPendingBox_ = true;
        pendingLetter_ = box.letter;
        pendingHome_ = box.homePosition;
        pendingBox_ = &box;
    }
    box.loadOnSlot(*slot);
    sounds().playEffectSound(kSlotInSound);
    checkReadyToSubmit();
}

// A cancelled drag judges nothing: the box goes home.
void PatternTrainScene::onCancel(Box& box) {
    box.setGlobalZOrderManual(kDroppedZ);
    sendHome(box);
}

// The home is in the space of gameNode_, so a box in a slot must be unloaded first. Old actions
// are stopped because a glide into a slot would still end by putting the box there.
void PatternTrainScene::sendHome(Box& box) {
    box.slot = nullptr;
    box.stopAllActions();
    box.run(together(moveTo(kHomeTime, box.homePosition), scaleTo(kHomeTime, 1)));
}

// Judges all blanks together. Only wrong boxes go home; right ones stay loaded while other blanks
// are open.
void PatternTrainScene::checkAnswer() {
    std::string given, correct;
    for (const FreightCar* car : freightCars_) {
        for (const Slot* slot : car->slots) {
            // Both texts are read before any box is unloaded, since unload empties the slot. For
            // three A-B cars with one of the last two blanks filled, given is ABABA_ and correct
            // is ABABAB.
            given += slot->box ? slot->box->letter : "_";
            correct += slot->blank ? slot->expectedLetter : slot->box ? slot->box->letter : "_";
        }
    }
    bool isComplete = true;
    std::vector<std::string> wrong;
    for (const FreightCar* car : freightCars_) {
        for (Slot* slot : car->slots) {
            if (!slot->blank) continue;
            if (!slot->box) {
                isComplete = false;
                continue;
            }
            Box& box = *slot->box;
            if (box.letter == slot->expectedLetter) continue;
            wrong.push_back(box.letter);
            box.unload(*gameNode_);
            sendHome(box);
            sounds().playEffectSound(kMissSound);
        }
    }
    answerLog_.record(currentProblem_, given, correct);
    if (!wrong.empty()) {
        FireworksEffect::miss();
        // If the box just dropped is among the wrong, it returns to its own home and needs no
        // spare. The test goes by letter, so another wrong box of the same letter holds the spare
        // back too.
        if (std::find(wrong.begin(), wrong.end(), pendingLetter_) == wrong.end()) {
            generateNewAnswerBox();
        }
    } else if (isComplete) {
        onCorrect();
    } else {
        generateNewAnswerBox();
    }
}

// Raises a spare of the pending letter at the pending box's home. With no pending box, or no spare
// left, nothing rises. Each letter has two spares, so at most three boxes of it come into play per
// train.
void PatternTrainScene::generateNewAnswerBox() {
    if (!hasPendingBox_) return;
    // Marks the box as replaced, so that loading it again later does not bring a second box to the
    // same home.
    if (pendingBox_) pendingBox_->replaced = true;
    std::vector<Box*>& spares = spareBoxes_[pendingLetter_];
    if (spares.empty()) return;
    Box* spare = spares.back();
    spares.pop_back();
    spare->run(riseTo(*spare, pendingHome_, kSpareTime));
}

void PatternTrainScene::onCorrect() {
    isSolved_ = true;
    FireworksEffect::fire();
    answerGo();
    int slots = 0;
    for (const FreightCar* car : freightCars_) slots += int(car->slots.size());
    // Six slots give 6 * 0.25 + 0.6 = 2.1 seconds. The last slot starts its jump at 1.5 and lands
    // at 2.0, just before the cars are coupled.
    const Seconds singing = float(slots) * kNoteBeat + kSingingEnd;
    // Covers loaded boxes and spares as well, so that no box can be picked up, and one in hand is
    // not dropped into the train, while it sings and leaves.
    for (Box* box : answerBoxes_) box->touchable = false;
    run(sequence([this] { trainJump(); }, wait(singing), [this] { trainCombine(); },
                 wait(kCoupleTime), [this] { trainGo(); }, wait(kNextTrainDelay),
                 [this] {
                     removeObjects();
                     ++currentProblem_;
                     setProblem();
                 }));
}

void PatternTrainScene::answerGo() {
    for (Box* box : answerBoxes_) {
        // Boxes in a blank keep their slot pointer and leave with the train. This relies on
        // sendHome clearing it for boxes that went back.
        if (box->slot) continue;
        box->stopAllActions();
        box->run(sequence(easeIn(moveTo(kSinkTime, {gameSize_.width / 2, kBelowView}), kSinkEase),
                          hide()));
        // A second action beside the sinking, not after it: the box has faded at 0.25 seconds,
        // halfway down.
        box->run(fadeOut(kLeaveFadeTime));
    }
}

void PatternTrainScene::trainJump() {
    int beat = 0;
    for (const FreightCar* car : freightCars_) {
        for (Slot* slot : car->slots) {
            ++beat;
            // The letter is copied, so the note played later does not depend on the slot still
            // holding its box.
            const std::string letter = slot->box ? slot->box->letter : std::string();
            slot->run(sequence(
                wait(kNoteBeat * float(beat)),
                [letter] {
                    if (!letter.empty()) sounds().playEffectSound(noteOf(letter));
                },
                jumpBy(kJumpTime, {0, 0}, kNoteJumpHeight)));
        }
    }
}

// Hangs the cars under the locomotive, so that the single move in trainGo carries the whole train.
void PatternTrainScene::trainCombine() {
    for (FreightCar* car : freightCars_) {
        // Converted while the car still has its old parent, so that it does not shift on the
        // screen. The reference below keeps it alive between the two parents.
        const Vec2 place = locomotive_->toLocal(car->parent()->toWorld(car->position()));
        const Ref<FreightCar> keep(car);
        car->removeFromParent(Cleanup::No);
        locomotive_->add(keep, {.at = place});
    }
}

void PatternTrainScene::trainGo() {
    sounds().playEffectSound(kGoSound);
    locomotive_->run(easeIn(moveBy(kLeaveTime, {-gameNode_->width(), 0}), kLeaveEase));
}

void PatternTrainScene::removeObjects() {
    // Boxes go before the cars: loaded ones are children of the slots, and removing a car first
    // could free boxes that answerBoxes_ still points to.
    for (Box* box : answerBoxes_) {
        box->setVisible(false);
        box->removeFromParent();
    }
    for (FreightCar* car : freightCars_) car->removeFromParent();
    freightCars_.clear();
    answerBoxes_.clear();
    patternLetters_.clear();
    spareBoxes_.clear();
    carOffsets_.clear();
    tutorialBox_ = nullptr;
    pendingBox_ = nullptr;
    hasPendingBox_ = false;
}

void PatternTrainScene::onComplete() {
    completeGameAfter(0);
}

// Hides the blocks the player has put into blanks; fixed blocks and loose boxes stay as they are.
void PatternTrainScene::onBack() {
    for (const FreightCar* car : freightCars_) {
        for (const Slot* slot : car->slots) {
            if (slot->blank && slot->box && slot->box->blockSprite) {
                slot->box->blockSprite->setVisible(false);
            }
        }
    }
}

}  // namespace zavedorovu::patterntrain
