/*
 * Runs one level of the bridge game from loading to the last car drive. init builds the scenery,
 * the keyboard and the speaker button, and startGame, which runs on entry, loads the problems and
 * hooks the keyboard's callbacks to the bridge. A letter dropped in its slot leads to
 * onCorrectAnswer, and the last one of a bridge to onBridgeComplete, which after the drive either
 * moves to the next bridge or ends the game. inputEnabled_ is off through all these animations and
 * comes back only at their end, so that no step can start twice.
 */
#include "games/sentences/sentencebridge/SentenceBridgeScene.h"

#include <cstdlib>

#include "base/Clock.h"
#include "base/MavoUtil.h"
#include "core/CCAppController.h"
#include "core/UserManager.h"
#include "engine/Actions.h"
#include "engine/Files.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "locale/GameSoundManager.h"
#include "locale/LanguageManager.h"
#include "locale/VoiceMoldManager.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Levels.h"
#include "toolkit/ShiningParticles.h"
#include "toolkit/Sounds.h"

Ref<Scene> SentenceBridgeInfo::createScene(const std::string& levelID) const {
    return SentenceBridge::SentenceBridgeScene::createScene(levelID);
}

std::vector<std::string> SentenceBridgeInfo::enumerateLevelIDs() const {
    return SentenceBridge::levelIDsIn(files::read(SentenceBridge::kTablePath));
}

namespace SentenceBridge {
namespace {

constexpr char kSky[] = "SentenceBridge/sky.png";
constexpr char kSpeakerNormal[] = "SentenceBridge/button-speaker-normal.png";
constexpr char kSpeakerPlaying[] = "SentenceBridge/button-speaker-playing.png";
constexpr char kSuccessSound[] = "Common/Sounds/Effect/success.m4a";
constexpr const char* kCarSounds[] = {"Common/Sounds/Effect/cardrive.m4a",
                                      "Common/Sounds/Effect/cardrive_gone.m4a"};

constexpr float kDesignHeight = 1800;
// The sky's foot lies this far below the window's bottom edge.
constexpr float kSkyDrop = -200;
// Heights count from the middle of the game node in design units, where 900 is half the design
// height: 600 is 300 below the top edge, and 1200 is 300 above it.
constexpr float kSpeakerShown = 900 - 300;
constexpr float kSpeakerHidden = 900 + 300;
constexpr float kSpeakerRise = 300;  // above the screen until the first bridge shows it
constexpr Seconds kSpeakerSlide = 0.5f;
constexpr Seconds kSpeakAgain = 0.5f;
constexpr Seconds kBlinkAfterSpeech = 0.5f;
constexpr Seconds kDriveTime = 5;
constexpr float kParticleZ = 100;
// The shine about a placed letter is gone by the time the letter has settled in its slot: left to
// end their lives, its particles lay over the words of the sentence for a second after.
constexpr Seconds kShineTime = 0.2f;
constexpr Seconds kShineFadeTime = 0.25f;
constexpr float kKeysWidth = 2450;     // sixteen keys of 140 at a pitch of 154
constexpr float kKeysFoot = 25;        // from the keyboard's foot to the lower keys' edge
constexpr float kKeyboardMargin = 60;  // of the window about the keys

}  // namespace

// The level has to be set before the scene is entered, because startGame uses it to load the
// problems.
Ref<Scene> SentenceBridgeScene::createScene(const std::string& levelID) {
    const Ref<SentenceBridgeScene> game = create<SentenceBridgeScene>();
    game->setLevel(MavoUtil::stoi(levelID));
    return sceneWith(game);
}

void SentenceBridgeScene::init() {
    std::srand(unsigned(Clock::now()));  // the app's clock, which a replay sets
    for (const char* sound : kCarSounds) SoundEffect(sound).preloaded();
    const Size size = visibleArea(*this).size;
    const float scale = size.height / kDesignHeight;
    Sprite* sky =
        add(Sprite::create(kSky),
            {.at = {size.width / 2, kSkyDrop}, .anchor = Anchor::MiddleBottom, .scale = scale});
    // Only the width is stretched when the picture is too narrow for the window; the height keeps
    // the common scale.
    sky->setScale(std::max(scale, size.width / sky->width()), scale);
    gameNode_ =
        add(create<Node>(), {.at = size.middle(), .anchor = Anchor::Middle, .scale = scale});
    bridgeMain_ = gameNode_->add(create<NodeBridgeMain>());
    // On a narrow window the keyboard is made smaller, so that its end keys keep a margin from
    // the window's sides; its lower keys keep the same margin from the bottom.
    const float keysScale = std::min(1.0f, (size.width / scale - 2 * kKeyboardMargin) / kKeysWidth);
    blockMain_ =
        gameNode_->add(create<NodeBlockMain>(),
                       {.at = {0, -size.height / 2 + kKeyboardMargin - kKeysFoot * keysScale},
                        .anchor = Anchor::MiddleBottom,
                        .scale = keysScale});
    blockMain_->createBlockList();
    makeSpeakerButton(size);
    addBackButton(*this);
    progressIndicator_ = addProgressIndicator(*this);
    addSkipButton(*this, [this] {
        // A skip while a bridge is being finished would start a second drive and pass over a
        // problem.
        if (!inputEnabled_) return;
        bridgeMain_->debugSolveAll();
        onBridgeComplete();
    });
}

// The problems and the speech lengths must be loaded before anything asks for the current problem
// or its duration. Input is turned on only after the first bridge is in place.
void SentenceBridgeScene::startGame() {
    const DrawnProblems drawn = loadData(readLevelFile(kTablePath), currentLanguageTag(), level_,
                                         currentUser().playsAllWorksheets());
    worksheet_ = drawn.worksheet;
    problems_ = drawn.problems;
    currentBridge_ = 0;
    loadDurationsheet();
    bridgeMain_->createBridgeList(problems_, visibleArea(*this).size);
    progressIndicator_->setMax(problemCount());
    showBridge(0);
    // The speech itself starts half a second late, so this sum is the moment at which it ends: a
    // speech of 2 seconds runs from 0.5 to 2.5, and 2.5 is passed here.
    blockMain_->showCapslockBlinkAnimation(getCurrentDuration() + kBlinkAfterSpeech);
    showSpeakerButton();
    inputEnabled_ = true;
    processBlockTouch();
    touchSpeakerButton(kSpeakAgain);
    createShiningParticle();
}

// The speaker and particle pointers are cleared first, since delayed steps test them before use.
// stopAllActions then drops the steps that still wait on this scene, such as the end of a drive.
void SentenceBridgeScene::onExit() {
    speakerButton_ = nullptr;
    particleNode_ = nullptr;
    blockMain_->removeObjects();
    bridgeMain_->removeObjects();
    gameNode_->removeAllChildren();
    removeAllChildren();
    stopAllActions();
    sounds().stopAllEffects();
    frameCache().removeUnused();
    textureCache().removeUnused();
}

void SentenceBridgeScene::loadDurationsheet() {
    durations_.loadDurationsheet();
}

float SentenceBridgeScene::getDuration(const std::string& speechText) const {
    return durations_.getDuration(speechText);
}

// Sets only the progress and the keyboard for a bridge. The caller keeps currentBridge_ in step
// and moves the bridges. The index counts from 0, the progress from 1.
void SentenceBridgeScene::showBridge(int index) {
    progressIndicator_->setCurrent(index + 1);
    blockMain_->onStartStage(problems_[index].showCapitalButton, problems_[index].hasLetterBlank);
}

std::string SentenceBridgeScene::workPath() const {
    // The leading colons are needed: without them the member's own name would hide the free
    // function that takes these arguments.
    return ::workPath("SentenceBridge", level_, worksheet_, currentBridge_ + 1);
}

// blockDragging_ lets one letter be dragged at a time. It is claimed when a touch is allowed and
// given back on both ways out, a drop or a return; a new way to end a drag must clear it too, or
// no letter could be picked up again.
void SentenceBridgeScene::processBlockTouch() {
    blockMain_->canTouchBlock = [this] {
        if (!inputEnabled_ || blockDragging_) return false;
        // Picking up a letter also has the sentence spoken again.
        touchSpeakerButton(kSpeakAgain);
        blockDragging_ = true;
        return true;
    };
    blockMain_->onBlockMoved = [this](const std::string& letter, const Touch& touch) {
        bridgeMain_->blockTouchMoved(letter, touch);
    };
    blockMain_->onBlockDropped = [this](NodeBlock& block, const Touch& touch) {
        blockDragging_ = false;
        const int index = bridgeMain_->blockTouchEnded(block.letter(), touch, workPath());
        // A negative index means that no slot took the letter, so input stays on and the answer to
        // the keyboard is false.
        if (index < 0) return false;
        onCorrectAnswer(block, index);
        return true;
    };
    blockMain_->onBlockReturned = [this](NodeBlock*, const Touch*) {
        blockDragging_ = false;
        bridgeMain_->hideSelectedEffects();  // a slot it passed over lit up
        return true;
    };
}

// Input stays off until showAnswer calls back, and only then is it known whether the bridge is
// full. If it is, onBridgeComplete goes on with input still off; otherwise the child may take the
// next letter.
void SentenceBridgeScene::onCorrectAnswer(NodeBlock& block, int index) {
    inputEnabled_ = false;
    // The block's place is read before showAnswer is handed the block.
    startParticle(block.getBlockWorldPosition());
    bridgeMain_->showAnswer(block, index, [this] {
        blockMain_->turnoffCapslock();
        if (bridgeMain_->areAllProblemsSolved()) {
            onBridgeComplete();
        } else {
            inputEnabled_ = true;
        }
    });
}

// currentBridge_ does not change until the drive is over, so the sentence spoken on the way is
// that of the bridge just finished.
void SentenceBridgeScene::onBridgeComplete() {
    inputEnabled_ = false;
    hideSpeakerButton();
    touchSpeakerButton(kSpeakAgain);
    const bool isLast = currentBridge_ + 1 >= problemCount();
    // With five bridges, finishing the one at index 1 sends the car to 2, but finishing the last,
    // at index 4, sends it to 6, one place further than the bridge that would follow.
    bridgeMain_->moveCarToNext(currentBridge_ + (isLast ? 2 : 1), kDriveTime, isLast);
    // The wait has the length given to the car, so the two must change together.
    run(sequence(wait(kDriveTime), [this] { onBridgeComplete_step2(); }));
}

void SentenceBridgeScene::onBridgeComplete_step2() {
    // After the last bridge input is left off for good.
    if (currentBridge_ + 1 >= problemCount()) return completeGameAfter(0);
    // The index moves on first, because the callback below asks for the duration and speech of the
    // current problem.
    ++currentBridge_;
    showBridge(currentBridge_);
    bridgeMain_->moveToNextProblem(currentBridge_, [this] {
        blockMain_->showCapslockBlinkAnimation(getCurrentDuration() + kBlinkAfterSpeech);
        showSpeakerButton();
        touchSpeakerButton(kSpeakAgain);
        inputEnabled_ = true;
    });
    sounds().playEffectSound(kSuccessSound);
}

void SentenceBridgeScene::makeSpeakerButton(Size size) {
    speakerButton_ = gameNode_->add(Sprite::create(kSpeakerNormal),
                                    {.at = {0, size.height / 2 + kSpeakerRise}, .visible = false});
    speakerButton_->listen({.began = [this](const Touch& touch) {
        // The button is a child of gameNode_, so the touch is brought into that node's coordinates
        // before it is compared with the button's box.
        if (inputEnabled_ && !speakerPlaying_ && speakerButton_ &&
            speakerButton_->boundingBox().contains(gameNode_->toLocal(touch.location))) {
            touchSpeakerButton(0);
        }
        return false;
    }});
}

// Marks the speaker as playing at once, not when the voice starts, so a tap during the delay is
// ignored too. The picture and the flag return after the delay and the speech's length together: 2
// seconds of speech with a delay of 0.5 take 2.5.
bool SentenceBridgeScene::touchSpeakerButton(Seconds delay) {
    speakerPlaying_ = true;
    speakerButton_->setPicture(kSpeakerPlaying);
    // Copied now, so that a delayed voice still speaks this sentence if the current bridge changes
    // meanwhile.
    const std::string speech = problem().speechText;
    const auto speak = [speech] { VoiceMoldManager::shared().speak(speech); };
    if (delay > 0) {
        run(sequence(wait(delay), speak));
    } else {
        speak();
    }
    run(sequence(wait(getDuration(speech) + delay), [this] {
        speakerPlaying_ = false;
        if (speakerButton_) speakerButton_->setPicture(kSpeakerNormal);
    }));
    return true;
}

void SentenceBridgeScene::showSpeakerButton() {
    speakerButton_->stopAllActions();
    // Starts from the hidden place whatever a stopped slide left behind.
    speakerButton_->setPosition({0, kSpeakerHidden});
    speakerButton_->setVisible(true);
    speakerButton_->run(ease(moveTo(kSpeakerSlide, {0, kSpeakerShown}), curve::backInOut));
}

void SentenceBridgeScene::hideSpeakerButton() {
    speakerButton_->stopAllActions();
    speakerButton_->setPosition({0, kSpeakerShown});
    // Hidden too once it is above the window, while the car drives on.
    speakerButton_->run(
        sequence(ease(moveTo(kSpeakerSlide, {0, kSpeakerHidden}), curve::backInOut), hide()));
}

// One particle node serves the whole level; startParticle moves it to each letter placed.
void SentenceBridgeScene::createShiningParticle() {
    particleNode_ = gameNode_->add(
        createShiningParticles({.scale = 1, .color = Color::Yellow, .globalZ = kParticleZ}),
        {.at = {0, 0}});
}

void SentenceBridgeScene::startParticle(Vec2 world) {
    if (!particleNode_) return;
    // The world point is turned into the parent's coordinates, as gameNode_ is scaled and centred.
    particleNode_->setPosition(particleNode_->parent()->toLocal(world));
    startShining(*particleNode_);
    run(sequence(wait(kShineTime), [this] { stopParticle(); }));
}

void SentenceBridgeScene::stopParticle() {
    // The node is gone once the scene has been left, hence the test.
    if (particleNode_) fadeShining(*particleNode_, kShineFadeTime);
}

}  // namespace SentenceBridge
