/*
 * Runs the game as a loop over the problems of a level. setLevel makes the problems and the
 * scenery and has to come before the scene is entered, because entering starts the first problem.
 * setProblem clears the old train, builds the new one and lets cars and pieces arrive; after that
 * each drop goes through onDrop, is logged and then judged. A correct full train moves on through
 * onCorrect, answerGo and trainGo, whose timer starts the next problem or ends the game. The cars
 * and pieces are kept as bare pointers owned by the node tree, so the lists have to be cleared
 * together with the nodes.
 */
#include "games/arithmetic/numbertrain/NumberTrainScene.h"

#include "base/ContentError.h"
#include "engine/Actions.h"
#include "engine/TextureCache.h"
#include "games/arithmetic/numbertrain/NumberTrainProblemBank.h"
#include "locale/GameSoundManager.h"
#include "toolkit/FireworksEffect.h"
#include "toolkit/GameFrame.h"

namespace {

constexpr char kSkyPicture[] = "NumberTrain/smallest_largest_bg_top.png";
constexpr char kGroundPicture[] = "NumberTrain/smallest_largest_bg_bottom.png";
constexpr char kBlocker[] = "NumberTrain/smallet_largest_rail_blocker.png";
constexpr char kRail[] = "NumberTrain/smallest_largest_rail.png";
constexpr char kFlag[] = "NumberTrain/smallet_largest_startpoint_flag.png";
constexpr char kHintPicture[] = "NumberTrain/smallest_largest_1_answerblcok_surface.png";

constexpr char kComeSound[] = "NumberTrain/Sounds/Train2.m4a";
constexpr char kGoSound[] = "NumberTrain/Sounds/Train1.m4a";
constexpr char kPickSound[] = "NumberTrain/Sounds/Matrix_ClickBlock.m4a";
constexpr char kSnapSound[] = "NumberTrain/Sounds/Matrix_RightAnswer.m4a";
constexpr char kFailSound[] = "NumberTrain/Sounds/ElephantFail.m4a";
constexpr char kSuccessSound[] = "NumberTrain/Sounds/MouseSuccess.m4a";

constexpr float kHeight = 1800;
constexpr float kTrack = 1940;
constexpr float kBlockerGap = 26;
constexpr float kRailTop = 468;
constexpr float kCarY = 10;
constexpr float kSingleCarLead = 195;
constexpr float kWidestGap = 50;
constexpr float kEntryRun = 300;
constexpr float kFlagX = 30;
constexpr float kPieceWidth = 222;
constexpr float kPieceRow = 1430;
constexpr float kPieceY = 215;
constexpr int kHintOpacity = 128;
constexpr float kHintFaceRise = 11;

// The delays up to kPieceStagger serve the arrival and those from kLeaveDelay on the departure, so
// the first group is timed from the start of a problem and the second from its solution.
constexpr Seconds kFirstTrainDelay = 1.2f;
constexpr Seconds kCarStagger = 0.03f;
constexpr Seconds kRollTime = 1.0f;
constexpr float kRollEase = 4;
constexpr Seconds kComeSoundDelay = 0.3f;
constexpr Seconds kPromptDelay = 3.3f;
constexpr Seconds kBlockerDelay = 1.2f;
constexpr Seconds kBlockerTime = 0.4f;
// Counted from the start of the problem and not added to kFirstTrainDelay: the pieces begin to
// rise at 2 s, while the train is still rolling in.
constexpr Seconds kPiecesDelay = 2;
constexpr Seconds kPieceStagger = 0.1f;
constexpr Seconds kRiseTime = 0.3f;
constexpr float kRiseEase = 1.2f;
constexpr Seconds kHomeTime = 0.2f;
constexpr Seconds kSinkTime = 0.3f;
constexpr float kSinkEase = 2;
constexpr Seconds kLeaveDelay = 1;
constexpr Seconds kLeaveStagger = 0.02f;
constexpr Seconds kLeaveStart = 0.7f;
constexpr Seconds kGoSoundDelay = 0.5f;
constexpr Seconds kNextDelay = 2;

}  // namespace

Ref<Scene> NumberTrainScene::createScene(int level) {
    const Ref<NumberTrainScene> layer = create<NumberTrainScene>();
    layer->setLevel(level);
    return sceneWith(layer);
}

void NumberTrainScene::setLevel(int level) {
    answerLog_.level = level;
    problemSet_ = NumberTrainProblemBank().generateParameters(level);
    requireProblems(int(problemSet_["problems"].size()), "NumberTrain", level,
                    "the rules of its levels");
    initUI();
    // progress_ is created by initUI, so this has to follow it.
    progress_->setMax(int(problemSet_["problems"].size()));
}

void NumberTrainScene::initUI() {
    const float w = visibleArea(*this).size.width;
    topArea_ =
        add(create<Node>(), {.at = {0, kGroundHeight}, .size = {w, kHeight - kGroundHeight}});
    const Ref<Sprite> sky = Sprite::create(kSkyPicture);
    if (!sky) throw ContentError("The number train's sky {} is missing", kSkyPicture);
    // The sky, the ground and the rail reach past the window's sides by the swing of a miss, so
    // that the swing bares no edge.
    const float reach = w + 2 * FireworksEffect::kMissSwing;
    topArea_->add(
        sky, {.at = topArea_->middle(),
              .scale = sky->contentSize().scaleToCover({reach, topArea_->contentSize().height})});

    const Ref<Sprite> left = Sprite::create(kBlocker);
    // A missing blocker picture counts as size 0 and the game goes on without it, whereas a
    // missing sky or ground throws.
    const float blockerHeight = left ? left->height() : 0;
    const float blockerWidth = left ? left->width() : 0;
    // Starts its own height below blockerHome_, and trainCome raises it from there. The ground is
    // added after it and so covers what lies below the ground's top edge.
    railBlockers_ = add(create<Node>(), {.at = {0, blockerHome_.y - blockerHeight},
                                         .size = {2 * blockerWidth + kTrack, blockerHeight}});
    railBlockers_->addIfAny(
        left, {.at = {w / 2 - kTrack / 2 - kBlockerGap, 0}, .anchor = Anchor::MiddleBottom});
    railBlockers_->addIfAny(Sprite::create(kBlocker), {.at = {w / 2 + kTrack / 2 + kBlockerGap, 0},
                                                       .anchor = Anchor::MiddleBottom});

    bottomArea_ = add(create<Node>(), {.size = {w, kGroundHeight}});
    const Ref<Sprite> ground = Sprite::create(kGroundPicture);
    if (!ground) throw ContentError("The number train's ground {} is missing", kGroundPicture);
    // Hung from its top edge, which meets the sky at kGroundHeight. The larger of the two scales
    // is taken so that the picture fills both width and height, and what is too much hangs out at
    // the bottom.
    bottomArea_->add(
        ground, {.at = {w / 2, kGroundHeight},
                 .anchor = Anchor::MiddleTop,
                 .scale = std::max(reach / ground->width(), kGroundHeight / ground->height())});
    if (const Ref<Sprite> rail = Sprite::create(kRail)) {
        add(rail, {.at = {-FireworksEffect::kMissSwing, kRailTop}, .anchor = Anchor::TopLeft});
        rail->setScale(reach / rail->width(), 1);
    }
    addBackButton(*this);
    progress_ = addProgressIndicator(*this);
    for (const char* effect :
         {kComeSound, kGoSound, kPickSound, kSnapSound, kFailSound, kSuccessSound}) {
        sounds().preloadEffect(effect);
    }
}

void NumberTrainScene::handleStart() {
    problemCount_ = problemSet_["problemCount"].asInt();
    currentProblem_ = 0;
    setProblem(0);
}

void NumberTrainScene::handleQuit() {
    stopAllActions();
    cancelAllTimers();
}

void NumberTrainScene::onExit() {
    // The children go first, because their pictures count as used until then and the last call
    // frees only textures that are not in use.
    removeAllChildren();
    cancelAllTimers();
    sounds().stopAllEffects();
    textureCache().removeUnused();
}

void NumberTrainScene::setProblem(int index) {
    progress_->setCurrent(currentProblem_ + 1);
    const Json::Value& problem = problemSet_["problems"][index];
    // Has to come before the new cars are made, since it empties cars_ and pieces_, which are
    // filled again below and in answerCome.
    removeObjects();
    isSolved_ = false;
    choices_.clear();
    answers_.clear();
    for (const Json::Value& number : problem["choices"]) choices_.push_back(number.asInt());
    for (const Json::Value& number : problem["answers"]) answers_.push_back(number.asInt());

    // The returned pointer stays valid because topArea_ owns the car. setType runs before anything
    // else is put on the car, as it gives the car its size.
    const auto addCar = [this](TrainCar::carType type) {
        const Ref<TrainCar> car = create<TrainCar>();
        car->setType(type);
        cars_.push_back(car.get());
        topArea_->add(car);
        return car.get();
    };
    if (problem["type"].asString() == "ascending") {
        // The front car carries the mouse and no piece. Five answers therefore make six cars, and
        // the car for answers_[0] is cars_[1], which also bears the flag.
        addCar(TrainCar::carType::Front)->setAnimal(TrainCar::animalType::Mouse, true, false);
        for (int slot = 0; slot < int(answers_.size()); ++slot) {
            const bool isLast = slot + 1 == int(answers_.size());
            TrainCar* car = addCar(isLast ? TrainCar::carType::Last : TrainCar::carType::Middle);
            if (slot == 0) {
                car->addIfAny(Sprite::create(kFlag),
                              {.at = {kFlagX, car->height()}, .anchor = Anchor::BottomLeft});
            }
        }
    } else {
        addCar(TrainCar::carType::Single)->setAnimal(TrainCar::animalType::Elephant, true, false);
        answers_.resize(1);  // only the largest is asked for
    }
    trainCome(kFirstTrainDelay);
}

void NumberTrainScene::trainCome(Seconds delay) {
    const float w = width();
    const int count = int(cars_.size());
    float total = 0;
    for (const TrainCar* car : cars_) total += car->width();
    // x is the place of the next car, counted up from left to right. A single car has no gaps, so
    // it gets a fixed lead, and the division by count - 1 is kept for longer trains.
    float x = w / 2 - kTrack / 2 + kSingleCarLead, gap = 0;
    if (count > 1) {
        // The cars are spread over the track, but with no more than kWidestGap between them; the
        // rest is split evenly between both ends. If six cars measured 1600 together, the gap
        // would be 340 / 5 = 68, so it is cut to 50 and the lead becomes 5 * 18 / 2 = 45.
        gap = (kTrack - total) / float(count - 1);
        float lead = 0;
        if (gap > kWidestGap) {
            lead = float(count - 1) * (gap - kWidestGap) / 2;
            gap = kWidestGap;
        }
        x = w / 2 - kTrack / 2 + lead;
    }
    for (int index = 0; index < count; ++index) {
        TrainCar* car = cars_[index];
        // Each car starts at its final place moved right by the width of the area plus kEntryRun,
        // so all of them roll the same distance and keep their spacing.
        car->setPosition({topArea_->width() + x + kEntryRun, kCarY});
        car->run(sequence(wait(delay + kCarStagger * float(index)),
                          easeOut(moveTo(kRollTime, {x, kCarY}), kRollEase)));
        x += gap + car->width();
        if (car->animal() != TrainCar::animalType::None) {
            car->showBubble();
            // The prompt is spoken 0.3 s after the bubble appears, which showBubble holds back for
            // 3 s. The wait runs on the scene and keeps a bare pointer, so the car has to outlive
            // it.
            run(sequence(wait(kPromptDelay), [car] { car->soundButtonSpeech(); }));
        }
    }
    after(
        delay + kComeSoundDelay, [] { sounds().playEffectSound(kComeSound); }, "trainComeEffect");
    railBlockers_->stopAllActions();
    // The blockers come up once the train stands. With six cars they start at 1.2 + 0.18 + 1.2 =
    // 2.58 s, while the last car arrives at 1.2 + 0.15 + 1 = 2.35 s.
    railBlockers_->run(sequence(wait(delay + kCarStagger * float(count) + kBlockerDelay),
                                easeIn(moveTo(kBlockerTime, blockerHome_), kRollEase)));
    answerCome(kPiecesDelay);
}

void NumberTrainScene::answerCome(Seconds delay) {
    const int count = int(choices_.size());
    // Needs at least two choices. With five, the gap is (1430 - 1110) / 4 = 80, so the centres lie
    // 302 apart, from 604 left of the middle to 604 right of it.
    const float gap = (kPieceRow - kPieceWidth * float(count)) / float(count - 1);
    for (int index = 0; index < count; ++index) {
        const Ref<AnswerPiece> piece = create<AnswerPiece>();
        piece->setNumber(choices_[index]);
        const Vec2 home{
            width() / 2 - kPieceRow / 2 + kPieceWidth / 2 + float(index) * (kPieceWidth + gap),
            kPieceY};
        piece->setHome(home);
        AnswerPiece* placed = piece.get();
        piece->onPicked = [this, placed] {
            // Also needed for a piece on the ground: adding it to the scene again puts it above
            // the others, and from a car it brings it back into the scene's coordinates. The
            // actions are stopped so that a move still running does not pull against the finger.
            placed->unSnap(*this);
            placed->stopAllActions();
            sounds().playEffectSound(kPickSound);
        };
        piece->onReleased = [this, placed] { onDrop(*placed); };
        piece->onCancelled = [this, placed] { onCancel(*placed); };
        piece->setCarLink(nullptr);
        // Starts a ground's height below home, at 215 - 446 = -231, out of sight under the bottom
        // edge.
        add(piece, {.at = {home.x, home.y - kGroundHeight}});
        pieces_.push_back(placed);
        piece->run(sequence(wait(delay + kPieceStagger * float(index)),
                            easeOut(moveTo(kRiseTime, home), kRiseEase)));
    }
}

// Keeps the order of cars_, so that the index in this list is also the index in answers_. The
// front car is left out.
std::vector<TrainCar*> NumberTrainScene::slotCars() const {
    std::vector<TrainCar*> found;
    for (TrainCar* car : cars_) {
        if (car->takesPiece()) found.push_back(car);
    }
    return found;
}

void NumberTrainScene::onDrop(AnswerPiece& piece) {
    TrainCar* winner = nullptr;
    for (TrainCar* car : slotCars()) {
        // The slot is compared as a world point with the piece's position in this layer, which
        // relies on the layer lying at the world's origin.
        if (car->toWorld(car->slotPoint()).distance(piece.position()) <= kReach) winner = car;
    }
    if (winner) {
        // A piece already on the car makes room. It goes to the car the dropped piece came from,
        // so the two change places, or home if the dropped piece came from the ground. This has to
        // happen before piece.snapTarget, which overwrites both the winner's held piece and the
        // link to the old car.
        if (AnswerPiece* displaced = winner->heldPiece(); displaced && displaced != &piece) {
            displaced->unSnap(*this);
            if (TrainCar* from = piece.carLink(); from && from != winner) {
                displaced->snapTarget(from);
            } else {
                sendHome(*displaced);
            }
        }
        piece.snapTarget(winner);
        sounds().playEffectSound(kSnapSound);
    } else {
        sendHome(piece);
    }
    // Logged before judging, because checkAnswer takes wrong pieces off the cars and, on success,
    // currentProblem_ moves on; the record would then show neither the given answer nor its
    // problem.
    writeActionLog();
    checkReadyToSubmit();
}

// A cancelled drag judges nothing: the piece goes back to the car it came from, or home.
void NumberTrainScene::onCancel(AnswerPiece& piece) {
    TrainCar* from = piece.carLink();
    // Lifting the piece emptied its car but kept the link, so the car can take it back unless
    // another piece has been put there or the problem is solved.
    if (from && !from->heldPiece() && !isSolved_) {
        piece.snapTarget(from);
    } else {
        sendHome(piece);
    }
}

void NumberTrainScene::sendHome(AnswerPiece& piece) {
    // Without a link, a later drop of this piece cannot send a displaced one to a car it has long
    // left.
    piece.setCarLink(nullptr);
    // A wrong piece is judged while its snap is still under way. Stopping that action matters,
    // since its last step would put the piece on the car. Home is a point of the scene, so the
    // piece must already be the scene's child.
    piece.stopAllActions();
    piece.run(moveTo(kHomeTime, piece.home()));
}

// Every wrong piece is sent home at once, each car shaking, with one flash and one sound.
void NumberTrainScene::checkAnswer() {
    bool isFull = true;
    std::vector<TrainCar*> wrong;
    const std::vector<TrainCar*> slots = slotCars();
    // Every drop checks the whole row. With the answers 3, 6, 9, 12, 15, a 9 on the second car is
    // wrong at once, even if the other cars are empty, while a 3 on the first stays. An empty slot
    // is no mistake but keeps the problem open.
    for (int index = 0; index < int(slots.size()); ++index) {
        AnswerPiece* piece = slots[index]->heldPiece();
        if (!piece) {
            isFull = false;
        } else if (index >= int(answers_.size()) || piece->number() != answers_[index]) {
            wrong.push_back(slots[index]);
        }
    }
    if (!wrong.empty()) {
        // Runs over a list gathered beforehand, because unSnap empties the cars that the check
        // above reads.
        for (TrainCar* car : wrong) {
            AnswerPiece& piece = *car->heldPiece();
            car->animShake();
            piece.unSnap(*this);
            sendHome(piece);
        }
        FireworksEffect::miss();
        sounds().playEffectSound(kFailSound);
        return;
    }
    if (isFull) onCorrect();
}

void NumberTrainScene::onCorrect() {
    isSolved_ = true;
    FireworksEffect::fire();
    sounds().playEffectSound(kSuccessSound);
    for (AnswerPiece* piece : pieces_) piece->setTakesTouches(false);
    // Counted up before answerGo, since trainGo compares it with problemCount_ to choose between
    // the next problem and the end.
    ++currentProblem_;
    for (TrainCar* car : cars_) {
        if (car->animal() == TrainCar::animalType::None) continue;
        car->hideBubble();
        car->animSuccess();
    }
    answerGo();
}

void NumberTrainScene::answerGo() {
    for (AnswerPiece* piece : pieces_) {
        // The flag is set when a snap begins, so the piece dropped last is left alone too; it
        // joins its car within 0.1 s, well before the train moves. In the largest problem the four
        // others sink back to where they rose from.
        if (piece->isOnCar()) continue;
        piece->stopAllActions();
        piece->run(easeOut(moveTo(kSinkTime, piece->home() - Vec2{0, kGroundHeight}), kSinkEase));
    }
    trainGo(kLeaveDelay);
}

void NumberTrainScene::trainGo(Seconds delay) {
    // The blockers sink from 1 s to 1.4 s and the first car leaves at 1.7 s, so the way is clear
    // by then. The move is relative, and trainCome brings them back to a fixed place.
    railBlockers_->run(sequence(
        wait(delay), easeIn(moveBy(kBlockerTime, {0, -railBlockers_->height()}), kRollEase)));
    for (int index = 0; index < int(cars_.size()); ++index) {
        cars_[index]->run(
            sequence(wait(delay + kLeaveStagger * float(index) + kLeaveStart),
                     easeIn(moveBy(kRollTime, {-topArea_->width() - kEntryRun, 0}), kRollEase)));
    }
    after(
        delay + kGoSoundDelay, [] { sounds().playEffectSound(kGoSound); }, "trainGoEffect");
    // With two problems, the count is 1 after the first, which starts problem 1, and 2 after the
    // second, which ends the game. The wait of kNextDelay has to cover the departure: the last of
    // six cars needs 0.1 + 0.7 + 1 = 1.8 s of the 2 s.
    if (currentProblem_ < problemCount_) {
        after(
            delay + kNextDelay, [this] { setProblem(currentProblem_); }, "setProblem");
        return;
    }
    after(
        delay + kNextDelay,
        [this] {
            removeObjects();
            completeGameAfter(0);
        },
        "onGameComplete");
}

void NumberTrainScene::removeObjects() {
    // The hint is a child of a car, so it is taken off while hint_ still points to a living node.
    hideHint();
    // Pieces go before cars: a snapped piece is owned by its car, and removing the car first could
    // leave the pointer in pieces_ dangling.
    for (AnswerPiece* piece : pieces_) piece->removeFromParent();
    for (TrainCar* car : cars_) car->removeFromParent();
    pieces_.clear();
    cars_.clear();
}

void NumberTrainScene::writeActionLog() const {
    std::string given = "[", correct = "[";
    const std::vector<TrainCar*> slots = slotCars();
    for (int index = 0; index < int(slots.size()); ++index) {
        const AnswerPiece* piece = slots[index]->heldPiece();
        // Each entry is followed by a comma and a space, the last one too, and an empty slot reads
        // None. One piece on the first of five cars gives "[3, None, None, None, None, ]".
        given += (piece ? std::to_string(piece->number()) : std::string("None")) + ", ";
        if (index < int(answers_.size())) correct += std::to_string(answers_[index]) + ", ";
    }
    answerLog_.record(currentProblem_, given + "]", correct + "]");
}

void NumberTrainScene::showHint() {
    int slot = 0;
    for (TrainCar* car : cars_) {
        // slot counts only cars that take a piece, so that it matches answers_. The hint shows the
        // right number on the first empty one, and with no empty car nothing changes.
        if (!car->takesPiece()) continue;
        if (!car->heldPiece() && slot < int(answers_.size())) {
            // Takes an earlier hint away first, so there is one at most.
            hideHint();
            hint_ = car->addIfAny(Sprite::create(kHintPicture),
                                  {.at = car->slotPoint(), .opacity = kHintOpacity});
            if (hint_) {
                // Lets the number, a child of the hint, fade together with the block.
                hint_->setCascadeOpacity(true);
                hint_->add(AnswerPiece::createFace(answers_[slot]),
                           {.at = hint_->middle() + Vec2{0, kHintFaceRise}});
            }
            return;
        }
        ++slot;
    }
}

void NumberTrainScene::hideHint() {
    if (hint_) hint_->removeFromParent();
    hint_ = nullptr;
}
