/*
 * Builds one car of the train and, on the car that leads or stands alone, an animal with a speech
 * bubble. setType comes first, because it gives the car the size by which the animal and the
 * bubble are placed. The scene shows the bubble on arrival, has the prompt spoken, and hides the
 * bubble when the problem is solved; a touch on the sound button speaks the prompt again through
 * the same method. Cars without an animal have no bubble, so the methods for bubble and animal
 * return early there.
 */
#include "games/arithmetic/numbertrain/TrainCar.h"

#include "base/ContentError.h"
#include "engine/Actions.h"
#include "locale/GameSoundManager.h"
#include "locale/LanguageManager.h"
#include "toolkit/Fonts.h"

namespace {

constexpr char kFront[] = "NumberTrain/smallest_largest_train_2_front.png";
constexpr char kBack[] = "NumberTrain/smallest_largest_train_2_back.png";
constexpr char kSingle[] = "NumberTrain/smallest_largest_train_1.png";
constexpr char kConnector[] = "NumberTrain/smallest_largest_train_2_connector.png";
constexpr float kConnectorHeight = 22;
constexpr Vec2 kBackSlot{156, 231};
constexpr Vec2 kSingleSlot{175, 239};

constexpr char kSoundActive[] = "NumberTrain/train_sound_active.png";
constexpr char kSoundNormal[] = "NumberTrain/train_sound_normal.png";
constexpr float kSoundButtonScale = 0.9f;
constexpr auto kLabelFont = kSystemFont;
// Larger than the smallest words, for a child beginning to read: the instruction fills the round
// of its bubble beside the sound button.
constexpr float kLabelSize = 96;
constexpr Color kLabelColor{54, 54, 54};

// The bubble is placed in the car's coordinates, but soundButton and label are in the bubble's, as
// both are its children. anchorX is the point across the picture, from 0 to 1, that stands over
// the middle of the car. spokenPrompt is an index into kPrompts.
struct AnimalLook {
    const char* picture;
    const char* correctPicture;
    float anchorX;
    const char* bubble;
    Rect pictureRect;
    Rect capInsets;
    Size bubbleSize;
    Vec2 soundButton;
    const char* labelKey;
    Size labelSize;
    Vec2 label;
    Vec2 bubbleOffset;  // above the car's top edge
    int spokenPrompt;
};

const AnimalLook kMouse{
    "NumberTrain/smallet_largest_mice_normal.png",
    "NumberTrain/smallet_largest_mice_correct.png",
    106.0f / 177,
    "NumberTrain/smallet_largest_mice_bubble_2.png",
    {0, 0, 633, 387},
    {52, 139, 530, 226},
    {1300, 560},
    {170, 330},
    "Arrange the numbers in order from smallest to largest",
    {960, 420},
    {750, 330},
    {60, 200},  // its top below the band of the back arrow and the dots
    1,
};

const AnimalLook kElephant{
    "NumberTrain/smallet_largest_elephant_normal.png",
    "NumberTrain/smallet_largest_elephant_correct.png",
    62.0f / 154,
    "NumberTrain/smallet_largest_elephant_bubble_2.png",
    {0, 0, 1140, 208},
    {166, 26, 900, 146},
    {1000, 340},
    {250, 187},
    "Largest number",
    {620, 260},
    {650, 187},
    {360, 250},  // near the elephant's head, which stands high enough to be seen over its block
    0,
};

// The times say how long the button shows as active and further touches start nothing. They are
// not read from the sound file, so they have to be kept in line with it by hand.
struct Prompt {
    const char* file;
    Seconds englishTime;
    Seconds otherTime;
};
// The order matters: the elephant's look refers to entry 0 and the mouse's to entry 1.
constexpr Prompt kPrompts[] = {
    {"NumberTrain/Sounds/largest_number.m4a", 3.5f, 2.5f},
    {"NumberTrain/Sounds/arrange_from_smallest_to_largest.m4a", 6.5f, 5.5f},
};

// The bubble pops up whole after a while and swells once: grown from a speck, its words were
// too small to read for half a second, and the speck stood on the sky for three.
constexpr Seconds kBubbleDelay = 3;
constexpr Seconds kBubbleSwellTime = 0.25f;
constexpr float kBubbleSwell = 1.08f;
constexpr Seconds kBubbleShrinkTime = 0.3f;
constexpr float kShrinkEase = 2;

constexpr float kMouseDrop = 30;
constexpr Seconds kMouseJumpTime = 1.2f;
constexpr float kMouseJumpHeight = 80;
constexpr int kMouseJumps = 2;
constexpr float kElephantLean = 3;
constexpr Seconds kElephantBeat = 0.3f;
constexpr Seconds kElephantTurnTime = 0.01f;

constexpr float kShake = 12;

}  // namespace

void TrainCar::init() {
    // Read once, when the car is made; it only chooses between the two times of a prompt.
    isEnglish_ = LanguageManager::getInstance().getCurrentLanguageTag() == "en-US";
}

void TrainCar::setType(carType type) {
    type_ = type;
    const bool isSingle = type == carType::Single;
    const Ref<Sprite> body = Sprite::create(type == carType::Front ? kFront
                                            : isSingle             ? kSingle
                                                                   : kBack);
    if (!body) throw ContentError("A car of the number train is missing");
    setContentSize(body->contentSize());
    // Each car but the front one has a slot. The scene builds its list of answer slots from this
    // flag, so it decides which cars are judged.
    takesPiece_ = type != carType::Front;
    if (takesPiece_) slotPoint_ = isSingle ? kSingleSlot : kBackSlot;

    std::vector<float> connectors;
    if (type == carType::Front) connectors = {70, 110};
    if (type == carType::Middle) connectors = {70};
    for (const float y : connectors) {
        if (Ref<NineSlice> connector = NineSlice::create(kConnector)) {
            connector->setContentSize({width(), kConnectorHeight});
            // The connector is as wide as the car and begins at its middle, so half of it sticks
            // out on the right towards the next car. It is added before the body, which covers the
            // other half. Last and single cars have nothing behind them and get none.
            add(connector, {.at = {width() / 2, y}, .anchor = Anchor::MiddleLeft});
        }
    }
    body_ = add(body, {.at = middle()});
}

void TrainCar::setAnimal(animalType animal, bool /*asDrawn*/, bool /*flipped*/) {
    if (animal == animalType::None) return;
    animal_ = animal;
    const AnimalLook& look = animal == animalType::Mouse ? kMouse : kElephant;
    spokenPrompt_ = look.spokenPrompt;
    // Stands on the top edge of the car, with its foot line at the car's height.
    animalSprite_ =
        add(Sprite::create(look.picture),
            {.at = {width() / 2, height()}, .anchor = {look.anchorX, 0}, .name = "animal"});

    bubble_ = add(
        NineSlice::create(look.bubble, {.centre = look.capInsets, .rect = look.pictureRect}),
        {.at = look.bubbleSize.middle() + look.bubbleOffset + Vec2{0, height()}, .visible = false});
    bubble_->setContentSize(look.bubbleSize);
    bubble_->setCascadeOpacity(true);
    soundButtonNormal_ = bubble_->add(Sprite::create(kSoundNormal),
                                      {.at = look.soundButton, .scale = kSoundButtonScale});
    soundButtonActive_ =
        bubble_->add(Sprite::create(kSoundActive),
                     {.at = look.soundButton, .scale = kSoundButtonScale, .visible = false});
    label_ = bubble_->add(
        Label::create(LanguageManager::getInstance().getLocalizedString(look.labelKey, false),
                      {.font = kLabelFont,
                       .size = kLabelSize,
                       .color = kLabelColor,
                       .box = look.labelSize,
                       .align = Align::Left,
                       .verticalAlign = VerticalAlign::Center,
                       .shrinkToFit = true}),
        {.at = look.label});
    listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); }});
}

bool TrainCar::onTouchBegan(const Touch& touch) {
    // A hidden bubble takes no touches, nor does one with a hidden ancestor.
    if (!bubble_ || !bubble_->isVisibleWithAncestors()) return false;
    const Vec2 point = bubble_->toLocal(touch.location);
    // The normal button's box is used even while the active one is shown, as both lie at the same
    // place. A touch during the speech is therefore still taken but starts nothing new.
    if (!soundButtonNormal_->boundingBox().contains(point)) return false;
    soundButtonSpeech();
    return true;
}

void TrainCar::soundButtonSpeech() {
    // Keeps a second prompt from starting over the first, whether it comes from the scene or from
    // a touch.
    if (isSpeaking_ || !soundButtonNormal_) return;
    isSpeaking_ = true;
    const Prompt& prompt = kPrompts[spokenPrompt_];
    sounds().playEffectSound(LanguageManager::getInstance().findLocalizedResource(prompt.file));
    soundButtonActive_->setVisible(true);
    soundButtonNormal_->setVisible(false);
    // Only this step clears isSpeaking_, and it runs as an action of the car. Stopping the car's
    // actions during the speech would leave the button active and silent.
    run(sequence(wait(isEnglish_ ? prompt.englishTime : prompt.otherTime), [this] {
        soundButtonActive_->setVisible(false);
        soundButtonNormal_->setVisible(true);
        isSpeaking_ = false;
    }));
}

void TrainCar::showBubble() {
    if (!bubble_) return;
    // Hidden and set to full size first, so that the swell starts from 1 whatever an earlier
    // hideBubble left behind.
    bubble_->setVisible(false);
    bubble_->setScale(1);
    bubble_->run(sequence(wait(kBubbleDelay), show(),
                          easeOut(scaleTo(kBubbleSwellTime, kBubbleSwell), 2),
                          ease(scaleTo(kBubbleSwellTime, 1), curve::bounceOut)));
}

void TrainCar::hideBubble() {
    if (!bubble_) return;
    // A bubble still waiting for its 3 s would otherwise pop up after the problem is solved.
    bubble_->stopAllActions();
    bubble_->run(sequence(easeIn(scaleTo(kBubbleShrinkTime, 0), kShrinkEase), hide()));
}

void TrainCar::animSuccess() {
    if (!animalSprite_) return;
    if (animal_ == animalType::Mouse) {
        animalSprite_->setPicture(kMouse.correctPicture);
        // Lowered once, before the loop. The jumps have no travel of their own, so each round of
        // two ends where it began and the mouse does not drift.
        animalSprite_->setY(animalSprite_->position().y - kMouseDrop);
        animalSprite_->run(forever(jumpBy(kMouseJumpTime, {0, 0}, kMouseJumpHeight, kMouseJumps)));
        return;
    }
    animalSprite_->setPicture(kElephant.correctPicture);
    // Starts at -3 degrees, so that turning by 6 and back by 6 swings evenly between -3 and 3.
    // Each turn takes only 0.01 s and looks like a switch between two poses, each held for 0.3 s.
    animalSprite_->setRotation(-kElephantLean);
    animalSprite_->run(
        forever(sequence(wait(kElephantBeat), rotateBy(kElephantTurnTime, 2 * kElephantLean),
                         wait(kElephantBeat), rotateBy(kElephantTurnTime, -2 * kElephantLean))));
}

// Only the body shakes, so that a piece on the slot keeps still.
void TrainCar::animShake() {
    // The moves add up to zero, 12 - 24 + 24 - 24 + 24 - 12, so the body ends where it began after
    // 0.4 s. A changed step needs its counterpart changed too, or the body would creep away from
    // the slot with every miss.
    body_->run(sequence(moveBy(0.04f, {kShake, 0}), moveBy(0.08f, {-2 * kShake, 0}),
                        moveBy(0.08f, {2 * kShake, 0}), moveBy(0.08f, {-2 * kShake, 0}),
                        moveBy(0.08f, {2 * kShake, 0}), moveBy(0.04f, {-kShake, 0})));
}
