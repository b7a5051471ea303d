/*
 * Plays one word after another on timed sequences. `setProblem` splits the word into pieces and
 * sends in the train, then the shuffled cards; a drop loads a card or returns it, and the train is
 * judged again; a solved train couples, drives off and is cleared before the next word. `trains_`
 * and `cards_` hold plain pointers to nodes that the scene tree owns, so they must be emptied when
 * those nodes go. `isSolved_` covers the time from the last right drop to the next word, while the
 * cars are being moved onto the locomotive.
 */
#include "games/sentences/soundtrain/SoundTrainScene.h"

#include "base/MavoUtil.h"
#include "engine/Actions.h"
#include "engine/Files.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "games/sentences/Shuffle.h"
#include "locale/GameSoundManager.h"
#include "toolkit/FireworksEffect.h"
#include "toolkit/Fonts.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Labels.h"
#include "toolkit/Motions.h"

namespace zavedorovu::soundtrain {
namespace {

constexpr char kBackground[] = "SoundTrain/_train_sound_bg.png";
constexpr char kLocomotive[] = "SoundTrain/train_compartment_front.png";
constexpr char kLion[] = "SoundTrain/train_lion.png";
constexpr char kLion2[] = "SoundTrain/train_lion_2.png";
constexpr char kBubble[] = "SoundTrain/train_soundbubble.png";
constexpr char kSoundNormal[] = "SoundTrain/train_sound_normal.png";
constexpr char kSoundActive[] = "SoundTrain/train_sound_active.png";

constexpr char kArriveSound[] = "NumberTrain/Sounds/Train2.m4a";
constexpr char kDepartSound[] = "NumberTrain/Sounds/Train1.m4a";
constexpr char kSlotInSound[] = "Common/Sounds/Effect/BlockSlotIn.m4a";
constexpr char kTouchSound[] = "Common/Sounds/Effect/BlockTouch.m4a";
constexpr char kMissSound[] = "Common/Sounds/Effect/BlockMiss.m4a";
constexpr char kCombineSound[] = "SoundTrain/Sound/TrainCombine.m4a";
constexpr const char* kPreloaded[] = {kSlotInSound,
                                      kTouchSound,
                                      kMissSound,
                                      kCombineSound,
                                      kDepartSound,
                                      "SoundTrain/Sound/Pattern_Train_1.m4a",
                                      "SoundTrain/Sound/Pattern_Train_2.m4a",
                                      "SoundTrain/Sound/Pattern_Train_3.m4a"};
// The car and card pictures are named again in SoundTrain.cpp and SoundCard.cpp, so the names must
// change together.
constexpr const char* kTrainPictures[] = {kLocomotive,
                                          kLion,
                                          kLion2,
                                          kBubble,
                                          kSoundNormal,
                                          kSoundActive,
                                          "SoundTrain/train_compartment_normal.png",
                                          "SoundTrain/train_compartment_long.png",
                                          "SoundTrain/train_connector.png",
                                          "SoundTrain/train_card_surface.png",
                                          "SoundTrain/train_card_long_surface.png"};
constexpr const char* kVoiceFolders[] = {"SoundTrain/Sounds/", "LetterVoice/", "WordVoice/"};

constexpr float kDesignHeight = 1800;
constexpr float kRailY = 500;
constexpr float kCarY = 728;
constexpr float kCardY = 215;
constexpr float kCardStartY = -285;
constexpr Vec2 kWordPlace{360, 270};
constexpr Vec2 kLion2Place{490, 504};
constexpr Vec2 kLionPlace{510, 504};
constexpr Vec2 kBubblePlace{630, 870};
constexpr float kIconRise = 10;
constexpr float kDropReach = 200;

constexpr Seconds kSetOff = 0.5f;
constexpr Seconds kFirstSpeech = 1.7f;  // after the train has set off
constexpr Seconds kConnectorBeat = 1.2f;
constexpr Seconds kConnectorToggle = 0.5f;
constexpr Seconds kCardsAfterTrain = 1.7f;
constexpr Seconds kCardDelay = 1.3f;
constexpr Seconds kCardStagger = 0.1f;
constexpr Seconds kCardRiseTime = 0.3f;
constexpr float kCardRiseRate = 1.2f;
constexpr Seconds kHomeTime = 0.2f;
constexpr Seconds kFadeTime = 0.5f;
constexpr Seconds kSpeakerLit = 1;

constexpr Seconds kCombineDelay = 0.7f;
constexpr Seconds kCouplingBeat = 0.2f;
// Slightly longer than `kCouplingBeat`, so that one shift of the locomotive has ended before the
// next begins.
constexpr Seconds kCouplingStep = 0.21f;
constexpr Vec2 kCouplingShift{50, 0};
constexpr Seconds kSayAgainDelay = 0.8f;
constexpr Seconds kDepartTime = 1.5f;
constexpr float kDepartRate = 1.5f;
// Longer than `kDepartTime`, so that the train has finished its drive before it is taken apart.
constexpr Seconds kNextTrainDelay = 2;
constexpr Seconds kJumpStagger = 0.4f;
constexpr Seconds kJumpTime = 0.5f;
constexpr float kJumpHeight = 50;

}  // namespace

Ref<Scene> SoundTrainScene::createScene(int level) {
    const Ref<SoundTrainScene> game = create<SoundTrainScene>();
    game->setLevel(level);
    return sceneWith(game);
}

void SoundTrainScene::init() {
    initUI();
}

void SoundTrainScene::initUI() {
    const Rect window = visibleArea(*this);
    visibleSize_ = window.size;
    // The height is fixed at 1800 and the width follows the window's shape. A window of 1024 by
    // 768 gives an area of 2400 by 1800, drawn at a scale of about 0.43.
    gameSize_ = {visibleSize_.width / visibleSize_.height * kDesignHeight, kDesignHeight};
    gameNode_ = add(create<Node>(), {.at = window.middle(),
                                     .anchor = Anchor::Middle,
                                     .size = gameSize_,
                                     .scale = visibleSize_.height / kDesignHeight});
    // Wider than the window by the shake of a miss, so that the shake never bares its edge.
    const float shake = FireworksEffect::kMissSwing / gameNode_->scale();
    Sprite* background = gameNode_->add(Sprite::create(kBackground), {.at = gameSize_.middle()});
    // The two axes scale apart, so the picture covers the area whatever the window's shape.
    background->setScale((gameSize_.width + 2 * shake) / background->width(),
                         gameSize_.height / background->height());
    addBackButton(*gameNode_);
    progressIndicator_ = addProgressIndicator(*gameNode_);
    for (const char* effect : kPreloaded) sounds().preloadEffect(effect);
    // Decoded now, behind the loading screen, so that the first train does not stall.
    for (const char* picture : kTrainPictures) textureCache().load(picture);
    listenToBubble();
}

// Once for the play: it answers while a train's bubble is on screen.
void SoundTrainScene::listenToBubble() {
    listen({.began = [this](const Touch& touch) {
        // `removeObjects` sets the pointer to null between trains, so it is tested before the
        // parent is asked for.
        if (!soundBubble_ || !soundBubble_->parent()) return false;
        // The bubble's box is in the coordinates of the locomotive, so the touch is converted into
        // them, even while the train moves.
        const Vec2 point = soundBubble_->parent()->toLocal(touch.location);
        if (!soundBubble_->boundingBox().contains(point)) return false;
        soundButtonSpeech();
        return true;
    }});
}

// Needs the progress indicator that `initUI` makes, and must run before the scene is entered,
// because `onEnter` starts the first problem from `problems_`.
void SoundTrainScene::setLevel(int level) {
    answerLog_.level = level;
    problems_ = SoundTrainProblemBank().loadData(level);
    problemCount_ = int(problems_.size());
    progressIndicator_->setMax(problemCount_);
}

void SoundTrainScene::onEnter() {
    currentProblem_ = 0;
    setProblem();
}

// The children go first, so that the pictures only they were using count as unused when the caches
// are cleared.
void SoundTrainScene::onExit() {
    removeAllChildren();
    stopAllActions();
    cancelAllTimers();
    frameCache().removeUnused();
    textureCache().removeUnused();
}

// Runs once more after the last word, when the index equals the count: the game then completes
// without reading `problems_`. A level with no problems completes at once in the same way.
void SoundTrainScene::setProblem() {
    progressIndicator_->setCurrent(currentProblem_ + 1);
    if (currentProblem_ == problemCount_) return onComplete();
    isSolved_ = false;
    const std::string& sounds = problems_[currentProblem_].sounds;
    // "sh,i,p" gives the word "ship" and the pieces "sh", "i" and "p". `trainSounds_` keeps this
    // order as the right answer; only the copy for the cards is shuffled.
    word_ = ReplaceAll(sounds, ",", "");
    trainSounds_ = MavoUtil::split(sounds, ',');
    cardSounds_ = trainSounds_;
    sentences::shuffleWithRand(cardSounds_);
    trainCome();
    run(sequence(wait(kCardsAfterTrain), [this] { cardCome(); }));
}

void SoundTrainScene::addLocomotive() {
    const TrainLayout train = layout();
    // Unseen while it waits beyond the right edge to set off.
    locomotive_ =
        gameNode_->add(Sprite::create(kLocomotive), {.at = {train.getLocomotiveStartX(), kRailY},
                                                     .anchor = Anchor::MiddleBottom,
                                                     .visible = false,
                                                     .name = "locomotive"});
    locomotive_->add(MavoUtil::createLabel(word_, wordFontSize(word_), {}, kBoldFont, Color::White,
                                           Align::Center, VerticalAlign::Center),
                     {.at = kWordPlace, .anchor = Anchor::Middle});
    // Both lions are made here, but only one shows at a time; `lionMoveToggle` swaps them as the
    // train leaves.
    lion2_ = locomotive_->add(Sprite::create(kLion2), {.at = kLion2Place, .visible = false});
    lion_ = locomotive_->add(Sprite::create(kLion), {.at = kLionPlace});
    soundBubble_ = locomotive_->add(Sprite::create(kBubble), {.at = kBubblePlace});
    const Vec2 iconPlace = soundBubble_->middle() + Vec2{0, kIconRise};
    soundNormal_ = soundBubble_->add(Sprite::create(kSoundNormal), {.at = iconPlace});
    soundActive_ = soundBubble_->add(Sprite::create(kSoundActive), {.at = iconPlace, .opacity = 0});
}

void SoundTrainScene::trainCome() {
    addLocomotive();
    // The bubble fades out while the train pulls in. The cars' sequences fade it in again 1.7
    // seconds after this call (0.5 + 1.2), and that fade ends at 2.2, just as the word is spoken
    // (0.5 + 1.7).
    soundButtonFadeOut();
    const TrainLayout train = layout();
    const float run = train.getLocomotiveStartX() - train.getLocomotiveArriveX();
    const Action arrive =
        easeOut(moveTo(getMoveTime(run), {train.getLocomotiveArriveX(), kRailY}), kGentleEase);
    // The local `run` hides the method of that name, hence `this->run`.
    this->run(sequence(
        wait(kSetOff),
        [this, arrive] {
            sounds().playEffectSound(kArriveSound);
            locomotive_->setVisible(true);
            locomotive_->run(arrive);
        },
        wait(kFirstSpeech), [this] { soundButtonSpeech(); }));

    for (int car = 0; car < int(trainSounds_.size()); ++car) {
        const Ref<SoundTrain> wagon = create<SoundTrain>();
        wagon->setType(trainSounds_[car]);
        gameNode_->add(wagon, {.at = {train.getTrainStartX(car), kCarY}, .visible = false});
        // The plain pointer stays valid after `wagon` goes out of scope, because `gameNode_` now
        // holds the car.
        trains_.push_back(wagon.get());
        const float distance = train.getTrainStartX(car) - train.getTrainArriveX(car);
        SoundTrain* moving = wagon.get();
        this->run(sequence(
            wait(kSetOff),
            [moving, distance, target = Vec2{train.getTrainArriveX(car), kCarY}] {
                moving->setVisible(true);
                moving->run(easeOut(moveTo(getMoveTime(distance), target), kGentleEase));
            },
            wait(kConnectorBeat),
            [this, moving] {
                soundButtonFadeIn();
                moving->toggleConnector();
            },
            wait(kConnectorToggle), [moving] { moving->toggleConnector(); }));
    }
}

void SoundTrainScene::cardCome() {
    for (int index = 0; index < int(cardSounds_.size()); ++index) {
        const Ref<SoundCard> card = create<SoundCard>();
        card->setType(cardSounds_[index]);
        // Must follow `setType`, which creates the drag that takes the shared turn.
        card->moveInTurnWith(dragTurn_);
        const float x = cardX(cardSounds_, index, gameSize_.width);
        card->homePosition = {x, kCardY};
        // The callbacks hold a plain reference. A Ref to the card inside the card's own callback
        // would keep it alive for good.
        SoundCard& it = *card;
        card->onPickUp = [this, &it] {
            playSound(it.type());
            // Brings the card back under `gameNode_`, so that its position at the drop is in the
            // same coordinates as the load points it is compared with.
            it.unload(*gameNode_);
        };
        card->onDrop = [this, &it] { onCardDropped(it); };
        card->onCancel = [this, &it] { sendHome(it); };
        card->train = nullptr;
        gameNode_->add(card, {.at = {x, kCardStartY}});
        cards_.push_back(card.get());
        // Counted from `setProblem`, the first card rises after 3 seconds (1.7 + 1.3) and each
        // further card 0.1 later, so the third one starts at 3.2.
        card->run(sequence(wait(kCardDelay + kCardStagger * float(index)),
                           easeOut(moveTo(kCardRiseTime, card->homePosition), kCardRiseRate)));
    }
}

// Expects the card to be a child of `gameNode_`, since `homePosition` is in its coordinates; a
// card on a car has to be unloaded first. Clearing `train` makes the card forget its last car, so
// that a later drop does not offer that car to a displaced card.
void SoundTrainScene::sendHome(SoundCard& card) {
    card.train = nullptr;
    card.run(moveTo(kHomeTime, card.homePosition));
}

void SoundTrainScene::onCardDropped(SoundCard& card) {
    if (isSolved_) return sendHome(card);
    SoundTrain* chosen = nullptr;
    // The loop runs to the end, so if several load points are within reach, the rearmost of those
    // cars is taken.
    for (SoundTrain* car : trains_) {
        const Vec2 loadPoint = gameNode_->toLocal(car->toWorld(car->loadPoint()));
        if (card.position().distance(loadPoint) <= kDropReach) chosen = car;
    }
    if (!chosen) {
        sendHome(card);
        // Judged even though nothing was loaded, as the card may have just left a car.
        return checkReadyToSubmit();
    }
    // Swaps two cards where it can. `card.train` still names the car the card was lifted from: if
    // "a" from car 0 is dropped on car 1, which holds "b", then "b" moves to car 0. If the dropped
    // card came from the row, or its old car has been filled since, the displaced card goes home.
    if (SoundCard* displaced = chosen->loadedCard; displaced && displaced != &card) {
        // Comes before either move, since it frees the car and puts the displaced card under
        // `gameNode_`, where both moves take their coordinates.
        displaced->unload(*gameNode_);
        if (card.train && card.train != chosen && !card.train->loadedCard) {
            displaced->loadOnTrain(card.train);
        } else {
            sendHome(*displaced);
        }
    }
    card.loadOnTrain(chosen);
    sounds().playEffectSound(kSlotInSound);
    checkReadyToSubmit();
}

// Judges the train as it stands after a drop, full or not, with an empty string for a car without
// a card. Wrong cards go home at once and right ones stay, and each call records the answer in the
// log.
void SoundTrainScene::checkAnswer() {
    std::vector<std::string> loaded;
    for (const SoundTrain* car : trains_) {
        loaded.push_back(car->loadedCard ? car->loadedCard->type() : std::string());
    }
    const Judgement judgement = judge(trainSounds_, loaded);
    for (const int wrong : judgement.wrongCars) {
        // Relies on `judge` naming only cars that hold a card.
        SoundCard& card = *trains_[wrong]->loadedCard;
        // Also stops the slide onto the car, which the drop may have started only a moment ago.
        card.unload(*gameNode_);
        sendHome(card);
        sounds().playEffectSound(kMissSound);
    }
    answerLog_.record(currentProblem_, judgement.userAnswer, judgement.correctAnswer);
    if (!judgement.wrongCars.empty()) FireworksEffect::miss();
    // A part-filled train without a wrong card gets no further than this and waits for the next
    // drop.
    if (judgement.isSolved()) onCorrect();
}

// `isSolved_` is set first, so that a card still held when the word is solved only goes home when
// it is dropped.
void SoundTrainScene::onCorrect() {
    isSolved_ = true;
    FireworksEffect::fire();
    for (SoundCard* card : cards_) card->touchEnabled = false;
    soundButtonFadeOut();
    // Must outlast the steps of `trainCombine`, or the word is spoken over the coupling. With
    // three cars this is 0.8 seconds (0.2 × 3 + 0.2), and the last car couples at 0.63 (0.21 × 3).
    const Seconds coupling = kCouplingBeat * float(trains_.size()) + kCouplingBeat;
    // With three cars the coupling starts at 0.7 seconds, the word is spoken at 1.5, the train
    // leaves at 2.3, and the next problem starts at 4.3.
    run(sequence(
        wait(kCombineDelay), [this] { trainCombine(); }, wait(coupling),
        [this] { playSound(word_); }, wait(kSayAgainDelay), [this] { trainGo(); },
        wait(kNextTrainDelay),
        [this] {
            removeObjects();
            ++currentProblem_;
            setProblem();
        }));
}

void SoundTrainScene::trainCombine() {
    locomotive_->run(easeOut(moveBy(kCouplingBeat, kCouplingShift), kGentleEase));
    for (int car = 0; car < int(trains_.size()); ++car) {
        const bool isLast = car + 1 == int(trains_.size());
        run(sequence(wait(kCouplingStep * float(car + 1)), [this, car, isLast] {
            SoundTrain* wagon = trains_[car];
            // Taken before the car changes parent, so that it stays where it is on screen. The
            // middle is used because the car's anchor is its middle.
            const Vec2 place = locomotive_->toLocal(wagon->toWorld(wagon->middle()));
            const Ref<SoundTrain> keep(wagon);
            wagon->removeFromParent(Cleanup::No);
            locomotive_->add(keep, {.at = place});
            // Behind the last car there is no gap left to close.
            if (!isLast)
                locomotive_->run(easeOut(moveBy(kCouplingBeat, kCouplingShift), kGentleEase));
            sounds().playEffectSound(kCombineSound);
        }));
    }
}

// Expects `trainCombine` to have finished: the cars are then children of the locomotive, so a
// single move carries the whole train with its cards.
void SoundTrainScene::trainGo() {
    lionMoveToggle();
    soundNormal_->setVisible(false);
    soundActive_->setVisible(false);
    sounds().playEffectSound(kDepartSound);
    // Out of sight once it is past the window's left edge, until the next train replaces it.
    locomotive_->run(
        sequence(easeIn(moveBy(kDepartTime, {-gameNode_->width(), 0}), kDepartRate), hide()));
}

void SoundTrainScene::trainJump() {
    for (int car = 0; car < int(trains_.size()); ++car) {
        SoundTrain* wagon = trains_[car];
        wagon->run(
            sequence(wait(kJumpStagger * float(car)), jumpBy(kJumpTime, {0, 0}, kJumpHeight)));
    }
}

// The order matters. Cards are children of the cars by now, and cars of the locomotive; removing a
// parent first could free nodes that `cards_` or `trains_` still point to.
void SoundTrainScene::removeObjects() {
    for (SoundCard* card : cards_) card->removeFromParent();
    cards_.clear();
    for (SoundTrain* car : trains_) car->removeFromParent();
    trains_.clear();
    locomotive_->setVisible(false);
    locomotive_->removeAllChildren();
    // These were children of the locomotive. The null `soundBubble_` also tells `listenToBubble`
    // that there is nothing to press.
    soundBubble_ = soundNormal_ = soundActive_ = lion_ = lion2_ = nullptr;
}

void SoundTrainScene::onComplete() {
    completeGameAfter(0);
}

// The first folder that has the file wins: "sh" is looked for as "SoundTrain/Sounds/sh.m4a", then
// in "LetterVoice/", then in "WordVoice/". If none has it, nothing is played.
void SoundTrainScene::playSound(const std::string& name) const {
    for (const char* folder : kVoiceFolders) {
        const std::string path = folder + name + ".m4a";
        if (files::exists(path)) {
            sounds().playEffectSound(path);
            return;
        }
    }
}

void SoundTrainScene::soundButtonSpeech() {
    playSound(word_);
    soundActive_->setVisible(true);
    soundNormal_->setVisible(false);
    // Copied for the delayed step, because `removeObjects` sets the fields to null. The step runs
    // on the bubble, which is the parent of both icons.
    Sprite* active = soundActive_;
    Sprite* normal = soundNormal_;
    soundBubble_->run(sequence(wait(kSpeakerLit), [active, normal] {
        active->setVisible(false);
        normal->setVisible(true);
    }));
}

// Also raises the active icon, which is made with an opacity of 0. After that, `soundButtonSpeech`
// chooses between the icons by visibility alone.
void SoundTrainScene::soundButtonFadeIn() {
    for (Sprite* part : {soundBubble_, soundNormal_, soundActive_}) part->run(fadeIn(kFadeTime));
}

void SoundTrainScene::soundButtonFadeOut() {
    for (Sprite* part : {soundBubble_, soundNormal_, soundActive_}) part->run(fadeOut(kFadeTime));
}

void SoundTrainScene::lionMoveToggle() {
    const bool secondShows = lion2_->isVisible();
    lion2_->setVisible(!secondShows);
    lion_->setVisible(secondShows);
}

}  // namespace zavedorovu::soundtrain
