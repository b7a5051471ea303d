/*
 * Runs the game as a loop of tries, chained by timed actions. onEnter draws a worksheet, onStart
 * drops a problem's objects and slides the pad in, and startTry opens the touches. An answer
 * closes them again: onSolve goes on to the next problem through onStart, while onMiss plays a
 * recount and comes back to startTry. The child's counting lives in runningTotal_ and in the value
 * of each object. objects_ holds plain pointers to children of the field, so the two are emptied
 * together.
 */
#include "games/counting/counting/CountingScene.h"

#include "core/CCAppController.h"
#include "engine/Actions.h"
#include "locale/GameSoundManager.h"
#include "toolkit/Reach.h"
#include "toolkit/Sounds.h"
#include "toolkit/TextButton.h"

using namespace zavedorovu::counting;

namespace CountingSceneSpace {

constexpr auto& solveEffect = kSolveSound;
constexpr auto& missEffect = kMissSound;
constexpr char touchEffect[] = "Common/Sounds/Effect/tokenappear.m4a";
constexpr auto& hintEffect = touchEffect;  // the game counts with the child's own sound
constexpr char dropEffect[] = "Common/Sounds/Effect/panelput.m4a";

}  // namespace CountingSceneSpace

using namespace CountingSceneSpace;

namespace {

constexpr char kBackground[] = "Counting/counting_image_bg.jpg";

constexpr Vec2 kPadShownPosition{2478, 900};
constexpr Seconds kPadSlideTime = 0.2f;
constexpr Seconds kPadPause = 0.2f;
constexpr float kPadSlideRate = 3;

constexpr Seconds kShortestDropGap = 0.05f;
constexpr Seconds kLongestDropGap = 0.2f;
constexpr Seconds kDropTime = 0.3f;
constexpr Vec2 kDropHeight{0, 300};
constexpr float kFarShadowScale = 0.5f;

constexpr Seconds kStarDelay = 1;   // the number is spoken first
constexpr Seconds kPraiseTime = 2;  // and the star has rung out

constexpr Seconds kRecountPause = 0.5f;
constexpr Seconds kRecountBeat = 0.2f;
constexpr Seconds kTotalShownTime = 1.3f;
constexpr int kRecountTag = 100;

constexpr Vec2 kClearButtonInset{200, 100};
const TextStyle kClearButtonStyle{.size = 50};

}  // namespace

Ref<Scene> CountingScene::createScene(int level) {
    const Ref<CountingScene> game = create<CountingScene>();
    game->setLevel(level);
    return sceneWith(game);
}

void CountingScene::init() {
    // hintEffect needs no entry of its own, being the same sound as touchEffect.
    for (const char* effect : {solveEffect, missEffect, touchEffect, dropEffect}) {
        sounds().preloadEffect(effect);
    }
    frame_ = addGameFrame(*this, {.background = kBackground});
    addAnswerPad();
    field_ = frame_.gameNode->add(create<Node>(), {.size = kFieldSize});
    if (CCAppController::isDebug()) addClearButton();
}

void CountingScene::addAnswerPad() {
    answerPad_ = frame_.gameNode->add(create<AnswerPadMulti>(), {.visible = false});
    answerPad_->onAnswer = [this](int answer) { onAnswer(answer); };
    const float windowEdge = frame_.visibleArea().maxX();
    padHiddenPosition_ = {windowEdge + answerPad_->width(), kPadShownPosition.y};
}

void CountingScene::addClearButton() {
    const Vec2 place = contentSize().at(Anchor::TopRight) - kClearButtonInset;
    addTextButton(*this, "CLEAR", kClearButtonStyle, {.at = place}, [this] {
        // On the last problem onSolve takes its closing branch, so the whole game ends.
        problemID_ = worksheet_.lastProblemID();
        onSolve();
    });
}

void CountingScene::onEnter() {
    // The level must be set by now, which is why createScene sets it before it wraps the game in a
    // scene.
    const auto [sheetID, worksheet] = LevelData::defaultData().draw(answerLog_.level);
    answerLog_.sheet = sheetID;
    worksheet_ = worksheet;
    problemID_ = worksheet_.beginProblemID();
    frame_.progress->setMax(worksheet_.size());
}

void CountingScene::onStart() {
    frame_.progress->setCurrent(problemID_);
    // A count of 12 asks for two digits. A count of 0 is written "0" and asks for one, with the
    // zero key needed.
    const int digitCount = int(std::to_string(problem().count).size());
    answerPad_->setAnswerDigitCount(digitCount, /*needsZero=*/problem().count == 0);
    const Seconds lastDrop = putObjects();

    // Touches wait until everything stands: a child should not chase a sliding key.
    answerPad_->apply({.at = padHiddenPosition_, .visible = true});
    // With the pause and the slide at 0.2 s each, startTry runs 0.4 s after the last object begins
    // to fall. The fall takes 0.3 s, so a longer kDropTime needs a longer pause here, or touches
    // open in mid-air.
    answerPad_->run(sequence(wait(lastDrop + kPadPause),
                             easeIn(moveTo(kPadSlideTime, kPadShownPosition), kPadSlideRate),
                             [this] { startTry(); }));
}

// Answers when the last object will begin to fall.
Seconds CountingScene::putObjects() {
    field_->removeAllChildren();
    objects_.clear();

    const std::vector<Thing> things = thingsFor(problem());
    // Objects are made before their places are sought, because a lot needs the size of the loaded
    // picture. Things, objects, lots and places all share one index.
    std::vector<Ref<CountingObject>> objects;
    std::vector<Lot> lots;
    for (const Thing& thing : things) {
        objects.push_back(create<CountingObject>("Counting/" + thing.name + ".png", thing.weight));
        lots.push_back({objects.back()->contentSize(), thing.band});
    }
    const std::vector<Rect> places = findPlaces(lots, outOfReach(*field_, {{}, kFieldSize}));
    Seconds delay = 0;
    for (std::size_t index = 0; index < things.size(); ++index) {
        // The gaps add up, so ten things begin to fall one after another and the last starts after
        // 0.5 to 2 s. With no things the delay stays 0.
        delay += randomFloat(kShortestDropGap, kLongestDropGap);
        const std::string shadow = "Counting/" + things[index].name + "_shadow.png";
        drop(objects[index], shadow, places[index].middle(), delay);
    }
    return delay;
}

void CountingScene::drop(const Ref<CountingObject>& object, const std::string& shadowPicture,
                         Vec2 place, Seconds delay) {
    // Shadow and object use the same wait, fade and bounce, so the shadow reaches its full size
    // just as the object lands.
    const auto appearWith = [delay](Action motion) {
        return sequence(wait(delay), together(fadeIn(kDropTime), ease(motion, curve::bounceOut)));
    };
    field_
        ->add(Sprite::create(shadowPicture), {.at = place, .scale = kFarShadowScale, .opacity = 0})
        ->run(appearWith(scaleTo(kDropTime, 1)));
    field_->add(object, {.at = place + kDropHeight, .anchor = Anchor::Middle, .opacity = 0})
        ->run(sequence(appearWith(moveTo(kDropTime, place)), playing(dropEffect)));

    // The handler is stored in the object itself, so it holds a plain reference; a Ref would make
    // the object keep itself alive.
    object->onTouch = [this, &touched = *object](TouchPhase phase) {
        onObjectTouched(touched, phase);
    };
    // After a solved problem the pad is still off, so the next objects ignore touches until
    // startTry.
    object->setTouchEnabled(isTouchEnabled());
    objects_.push_back(object.get());
}

void CountingScene::onObjectTouched(CountingObject& object, TouchPhase phase) {
    object.bringToFront();
    // A value of 0 marks an object as uncounted. That works because the weights are 1 or 5, so the
    // total is above 0 from the first touch on. A branch of five and then a stone get the badges 5
    // and 6.
    if (phase != TouchPhase::Began || object.value() > 0) return;
    ++touchCount_;
    runningTotal_ += object.weight();
    object.setValue(runningTotal_);
    attachNumber(object, runningTotal_);
    sounds().playEffectSound(touchEffect);
}

void CountingScene::onAnswer(int answer) {
    // Recorded before the branch, since onSolve may move problemID_ on.
    answerLog_.record(problemID_, answer, problem().count);
    if (answer == problem().count) {
        onSolve();
    } else {
        onMiss();
    }
}

void CountingScene::onSolve() {
    setTouchEnabled(false);
    sounds().playAdultVoice(problem().count);
    run(sequence(wait(kStarDelay), playing(solveEffect)));
    frame_.progress->setCurrent(problemID_, /*done=*/true);
    if (isLastProblem()) return completeGameAfter(kPraiseTime);

    // Raised only after the progress bar and isLastProblem have used the old ID; onStart then
    // reads the new one.
    ++problemID_;
    answerPad_->run(sequence(wait(kPraiseTime),
                             easeOut(moveTo(kPadSlideTime, padHiddenPosition_), kPadSlideRate),
                             wait(kPadPause), [this] { onStart(); }));
}

void CountingScene::onMiss() {
    setTouchEnabled(false);
    sounds().playEffectSound(missEffect);
    // A recount left running would add its badges to the new one and open the touches too early.
    stopActions(kRecountTag);
    // recount() is called now, while the sequence is built, so it plans from the values the child
    // has just given. detachAllNumbers takes off badges but keeps values, and startTry clears
    // those at the end. With three objects the whole takes 0.5 + 0.5 + 0.6 + 1.3 = 2.9 s.
    run(sequence(
            wait(kRecountPause), [this] { detachAllNumbers(); }, wait(kRecountPause), recount(),
            wait(kTotalShownTime), [this] { startTry(); }),
        kRecountTag);
}

Action CountingScene::recount() const {
    std::vector<Tally> tallies;
    for (const CountingObject* object : objects_) {
        tallies.push_back({object->value(), object->weight(), object->position()});
    }
    std::vector<Action> beats;
    for (const RecountStep& step : planRecount(tallies)) {
        beats.push_back(playing(hintEffect));
        // The step is copied, as the plan is gone when the beat plays. Its index is looked up in
        // objects_ only then, so the list must stay as it is during a recount.
        beats.push_back([this, step] { attachNumber(*objects_[step.index], step.number); });
        beats.push_back(wait(kRecountBeat));
    }
    return sequence(beats);
}

void CountingScene::detachAllNumbers() const {
    for (CountingObject* object : objects_) detachNumber(*object);
}

void CountingScene::setTouchEnabled(bool enabled) {
    // isTouchEnabled reads the pad alone, so pad and objects have to be switched together.
    answerPad_->setTouchEnabled(enabled);
    for (CountingObject* object : objects_) object->setTouchEnabled(enabled);
}

void CountingScene::startTry() {
    detachAllNumbers();
    for (CountingObject* object : objects_) object->setValue(0);
    touchCount_ = 0;
    runningTotal_ = 0;
    answerPad_->clearAnswer();
    setTouchEnabled(true);
}
