/*
 * Leads the child through a series of problems, each with two birds and a set of breads to feed
 * them. `init` builds the stage and the birds, which stay for the whole game, and `onEnter` draws
 * the problems for the level. `showProblem` gives the birds their sounds, lights them in turn and
 * then calls `createBread`. Each finished meal reports to `onMealEnded`, and the last one leads
 * through `onStageComplete` to the next problem or to the end of the game.
 */
#include "games/sentences/birdphonics/BirdPhonicsScene.h"

#include "engine/Actions.h"
#include "games/sentences/Shuffle.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Motions.h"

using namespace BirdPhonicsSceneSpace;
using namespace zavedorovu::birdphonics;

namespace {

constexpr char kBackground[] = "BirdPhonics/phonics_bg.jpg";
constexpr char kGroundPanel[] = "BirdPhonics/phonics_bottom_bg.png";
constexpr char kSpotlight[] = "BirdPhonics/phonics_spotlight_normal.png";

constexpr float kGroundLine = 878;
constexpr float kLeftX = 0.3f;  // of the width, for the left bird and the left breads
constexpr float kRightX = 0.7f;
constexpr float kUpperRow = 0.7f;  // of the ground line's height
constexpr float kLowerRow = 0.3f;

constexpr Seconds kLightDelay = 1;
constexpr Seconds kChirpDelay = 0.3f;
constexpr Seconds kRiseTime = 0.7f;
constexpr float kRiseRate = 2;
constexpr Seconds kHopTime = 0.3f;
constexpr float kHopHeight = 40;

constexpr Seconds kPopupDelay = 1.5f;
constexpr Seconds kLightsOutDelay = 0.5f;
constexpr Seconds kNextProblemDelay = 1;

}  // namespace

Ref<Scene> BirdPhonicsScene::createScene(int level) {
    const Ref<BirdPhonicsScene> game = create<BirdPhonicsScene>();
    game->setLevel(level);
    return sceneWith(game);
}

void BirdPhonicsScene::init() {
    solveEffect().preloaded();
    lightEffect().preloaded();
    const Size size = contentSize();
    add(createBackgroundSprite(kBackground));
    Sprite* ground = add(Sprite::create(kGroundPanel),
                         {.at = {size.width / 2, kGroundLine}, .anchor = Anchor::MiddleTop});
    // Stretches a panel narrower than the screen but does not shrink a wider one: at width 2560 a
    // panel of 2000 is scaled by 1.28, one of 3000 stays at 1.
    ground->setScale(std::max(size.width / ground->width(), 1.0f));

    birdLayer_ = add(create<Node>(), {.at = size.middle(), .anchor = Anchor::Middle, .size = size});
    addBirds();
    addBackButton(*this);
    progressIndicator_ = addProgressIndicator(*this);
}

void BirdPhonicsScene::addBirds() {
    const Size size = contentSize();
    for (int index = 0; index < kBirdCount; ++index) {
        const float x = size.width * (index == 0 ? kLeftX : kRightX);
        Sprite* spotlight = birdLayer_->add(
            Sprite::create(kSpotlight),
            {.at = {x, size.height}, .anchor = Anchor::MiddleTop, .visible = false});
        const Ref<Bird> bird = create<Bird>();
        // Bird types count from 1, so the left bird is type 1 and the right one type 2.
        bird->setType(index + 1, [this] { onMealEnded(); });
        bird->spotlight = spotlight;
        birdLayer_->add(bird, {.at = {x, kGroundLine}});
        birds_.push_back(bird.get());
    }
}

void BirdPhonicsScene::onEnter() {
    const auto drawn = LevelData::defaultData().drawOneOrAll(answerLog_.level);
    // Copied into the scene, because `drawn` ends with this method while the problems are needed
    // all game.
    problems_.assign(drawn.worksheet.begin(), drawn.worksheet.end());
    progressIndicator_->setMax(problemCount());
}

void BirdPhonicsScene::showProblem(int index) {
    currentProblem_ = index;
    eatenCount_ = 0;
    progressIndicator_->setCurrent(index + 1);
    for (int bird = 0; bird < kBirdCount; ++bird) {
        birds_[bird]->setPhonic(problem().birdKeys[bird], problem().birdSounds[bird]);
        birds_[bird]->setLit(true);  // a tap sings even before the light is on
    }
    // One bird's turn: light after 1 second, chirp 0.3 later. Run one after the other, the birds
    // light at 1.0 and 2.3 seconds and chirp at 1.3 and 2.6, and the breads come at 3.6, once both
    // sounds have been started.
    const auto lightUp = [this](int bird) {
        return sequence(
            wait(kLightDelay),
            [this, bird] {
                lightEffect().play();
                birds_[bird]->turnLight(true);
            },
            wait(kChirpDelay), [this, bird] { birds_[bird]->chirp(true); });
    };
    run(sequence(lightUp(0), lightUp(1), wait(kLightDelay), [this] { createBread(); }));
}

void BirdPhonicsScene::createBread() {
    // The breads of the previous problem leave the scene before their pointers are dropped. For
    // the first problem the list is empty.
    for (Bread* bread : breads_) bread->removeFromParent();
    breads_.clear();

    for (int index = 0; index < kBreadCount; ++index) {
        const auto& [key, word] = problem().words[index];
        const Ref<Bread> bread = create<Bread>();
        bread->setWord(word, key, problem().wordSounds[index], problem().highlights[index]);
        bread->moveInTurnWith(turn_);
        // The callbacks belong to the bread they refer to, so a plain reference is enough; a
        // captured Ref would make the bread hold itself.
        const Bread& it = *bread;
        bread->onEaten = [this, &it] { record(it, it.word()); };
        bread->onMissed = [this, &it] { record(it, "None"); };
        add(bread);
        breads_.push_back(bread.get());
    }
    // Shuffled after the words, sounds and highlights are set, since those are looked up by the
    // problem's own index. From here on the order in `breads_` decides the slot.
    zavedorovu::sentences::shuffleWithRand(breads_);
    placeBreads();
}

// Slots run lower left, lower right, upper left, upper right. With the ground line at 878 the rows
// lie at about 263 and 615.
void BirdPhonicsScene::placeBreads() {
    const float width = contentSize().width;
    const Vec2 slots[] = {{kLeftX * width, kLowerRow * kGroundLine},
                          {kRightX * width, kLowerRow * kGroundLine},
                          {kLeftX * width, kUpperRow * kGroundLine},
                          {kRightX * width, kUpperRow * kGroundLine}};
    for (int index = 0; index < kBreadCount; ++index) {
        Bread* bread = breads_[index];
        bread->home = slots[index];
        // Starting a full ground line lower puts even the upper row at about -263, under the
        // screen's lower edge, so the breads rise into view.
        bread->setPosition(slots[index] - Vec2{0, kGroundLine});
        bread->run(sequence(easeIn(moveTo(kRiseTime, slots[index]), kRiseRate),
                            jumpBy(kHopTime, {0, 0}, kHopHeight)));
        for (Bird* bird : birds_) {
            // Relies on `showProblem` having set the birds' keys for this problem. A bread whose
            // key matches neither bird gets no bird here.
            if (bird->key() == bread->birdKey()) bread->bird = bird;
        }
    }
}

// Works on a copy of the log, so the worksheet of this problem is set for this one entry and
// `answerLog_` stays unchanged. A miss passes "None" in place of the word.
void BirdPhonicsScene::record(const Bread& bread, const std::string& correct) const {
    AnswerLog log = answerLog_;
    log.sheet = problem().worksheet;
    log.record(currentProblem_, bread.word(), correct);
}

// Counts the meals of both birds together. It runs when a bird's show has ended, not when the
// bread is taken, so the last jumps are seen before the problem closes.
void BirdPhonicsScene::onMealEnded() {
    if (++eatenCount_ == int(breads_.size())) onStageComplete();
}

void BirdPhonicsScene::onStageComplete() {
    progressIndicator_->setCurrent(currentProblem_ + 1, /*done=*/true);
    // Stops taps from making the birds sing during the change of problem; `showProblem` allows
    // them again.
    for (Bird* bird : birds_) bird->setLit(false);
    // The index counts from 0: with five problems, index 4 gives 5 == 5 and the game ends here,
    // leaving the lights on.
    if (currentProblem_ + 1 == problemCount()) return completeGameAfter(kPopupDelay);
    // The lights go out after 0.5 seconds and the next problem starts 1 second later. Its own
    // light delay follows, so the first bird lights up again 2.5 seconds after this call.
    run(sequence(
        wait(kLightsOutDelay),
        [this] {
            lightEffect().play();
            for (Bird* bird : birds_) bird->turnLight(false);
        },
        wait(kNextProblemDelay), [this] { showProblem(currentProblem_ + 1); }));
}
