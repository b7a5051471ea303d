/*
 * Builds the quiz's cards from sprites and labels and animates them. A card holds a picture face
 * and a text face as named children; init makes them, SetCard fills and shows the one its type
 * asks for, and the throw methods bring the card to its home position and away again. The home and
 * the contents must therefore be set before ThrowIn. On an answer card, Flip and Fail play the
 * reaction to a tap, and the chosen card's sequence ends in the caller's callback unless Settle
 * stops it first.
 */
#include "games/wordquiz/whatisthis/WhatIsThisCard.h"

#include "base/Angles.h"
#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Widget.h"
#include "locale/GameSoundManager.h"
#include "locale/VoiceMoldManager.h"
#include "toolkit/Fonts.h"
#include "toolkit/Labels.h"
#include "toolkit/Sounds.h"

namespace {

constexpr char kTopPicture[] = "WhatIsThis/Images/showandtel_image_card-large_for-image.png";
constexpr char kTopPictureWrong[] =
    "WhatIsThis/Images/showandtel_image_card-large_for-image_wrong.png";
constexpr char kTopPictureMask[] =
    "WhatIsThis/Images/showandtel_image_card-large_for-image-mask.png";
constexpr char kTopText[] = "WhatIsThis/Images/showandtel_image_card-question-long_for-text.png";
constexpr char kTopTextWrong[] =
    "WhatIsThis/Images/showandtel_image_card-question-long_for-text_wrong.png";

constexpr char kAnswerPicture[] =
    "WhatIsThis/Images/showandtel_image_card-answer_for-image_front.png";
constexpr char kAnswerPictureWrong[] =
    "WhatIsThis/Images/showandtel_image_card-answer_for-image_front_wrong.png";
constexpr char kAnswerPictureMask[] =
    "WhatIsThis/Images/showandtel_image_card-answer_for-image-mask.png";
constexpr char kAnswerText[] =
    "WhatIsThis/Images/showandtel_image_card-answer-long_for-text_front.png";
constexpr char kAnswerTextWrong[] =
    "WhatIsThis/Images/showandtel_image_card-answer-long_for-text_front_wrong.png";
constexpr char kAnswerPictureBack[] =
    "WhatIsThis/Images/showandtel_image_card-answer_for-image_back.png";
constexpr char kAnswerTextBack[] =
    "WhatIsThis/Images/showandtel_image_card-answer-long_for-text_back.png";

constexpr char kBlockSound[] = "WhatIsThis/Sounds/BlockSlotIn.m4a";
constexpr char kRightSound[] = "WhatIsThis/Sounds/showandtell_sfx_answer_right.m4a";
constexpr char kWrongSound[] = "WhatIsThis/Sounds/SFX_Wood_Incorrect.m4a";

constexpr float kPictureShare = 0.85f;  // of the mask
constexpr float kMaskThreshold = 0.5f;
constexpr Color kTextColor{81, 53, 24, 230};

constexpr float kQuestionFontSize = 120;
constexpr float kQuestionWidth = 2038;
// Brings the question's font size of 120 down to 100 once the text takes more than one line.
constexpr float kSeveralLinesScale = 0.8333333f;
// The sentences are what the child reads, so they stand above the least size of the games' text;
// one too long for its card is set smaller.
constexpr float kAnswerFontSize = 100;
constexpr Size kAnswerTextBox{2080, 170};

constexpr Seconds kThrowTime = 0.35f;

constexpr Seconds kGrowTime = 0.35f;
constexpr float kGrowRate = 1.5f;
constexpr float kPictureGrowth = 1.1f;
constexpr float kTextGrowth = 1.05f;
constexpr Seconds kTurnTime = 0.35f;
constexpr float kTurnRate = 2;
constexpr float kTurnedOver = 180;  // degrees

constexpr Seconds kShakeTime = 0.35f;
constexpr float kShakeReach = 25;
constexpr Seconds kBackgroundFadeTime = 0.3f;

// Both settings are made on every descendant, so a fade on the card reaches sprites several levels
// down. Nodes added after init missed that pass, so SetCard runs this again on a new label.
void cascade(Node& node) {
    node.setCascadeOpacity(true);
    node.setCascadeColor(true);
    for (const Ref<Node>& child : node.children()) cascade(*child);
}

}  // namespace

// The card

void WhatIsThisCard::addPictureFace(std::string_view background, std::string_view wrongBackground,
                                    std::string_view mask) {
    if (child("ImageNode")) return;
    Node* face = add(create<Node>(), {.name = "ImageNode"});
    face->addIfAny(Sprite::create(background), {.name = "BG"});
    face->addIfAny(Sprite::create(wrongBackground), {.name = "BGWrong"});
    if (const Ref<Sprite> stencil = Sprite::create(mask)) {
        // Either branch adds a child named "mask", so showPicture finds one even when the
        // stencil's picture did not load; the picture is then neither clipped nor resized.
        face->add(ClippingNode::create(stencil, {.alphaThreshold = kMaskThreshold}),
                  {.name = "mask"});
    } else {
        face->add(create<Node>(), {.name = "mask"});
    }
}

void WhatIsThisCard::showPicture(const std::string& image) {
    Node* mask = face("ImageNode")->child("mask");
    // The old picture goes before the new one is loaded, so a failed load leaves the face empty
    // and not with the last problem's picture.
    mask->removeChild("image");
    const Ref<Sprite> picture = Sprite::create(kWhatIsThisImages + image);
    if (!picture) return;
    if (const auto* clip = dynamic_cast<ClippingNode*>(mask)) {
        // The size comes from the mask alone: a mask of 1000 by 800 gives a picture of 850 by 680,
        // whatever its own proportions.
        picture->setContentSize(clip->stencil()->contentSize() * kPictureShare);
    }
    mask->add(picture, {.name = "image"});
}

void WhatIsThisCard::cascadeEverywhere() {
    cascade(*this);
}

// The top card

void STTopCard::init() {
    addPictureFace(kTopPicture, kTopPictureWrong, kTopPictureMask);
    if (!child("textNode")) {
        Node* face = add(create<Node>(), {.name = "textNode"});
        face->addIfAny(Sprite::create(kTopText), {.name = "BG"});
        face->addIfAny(Sprite::create(kTopTextWrong), {.name = "BGWrong"});
    }
    SetFail(false);
    cascadeEverywhere();
}

void STTopCard::SetCard(const WhatIsThisCardData& data, const CardType& type) {
    cardType_ = type;
    face("ImageNode")->setVisible(type == kPicture);
    if (type == kPicture) showPicture(data.image);

    Node* text = face("textNode");
    text->setVisible(type == kText);
    if (type != kText) return;
    text->removeChild("label1");
    const Ref<Label> label =
        MavoUtil::createLabel(data.text, kQuestionFontSize, {kQuestionWidth, 0}, kBoldFont,
                              kTextColor, Align::Center, VerticalAlign::Center);
    if (label->lineCount() > 1) {
        label->setAlignment(Align::Left, VerticalAlign::Center);
        label->setScale(kSeveralLinesScale);
    }
    text->add(label, {.name = "label1"});
    cascade(*label);
}

// Changes both faces, whichever is showing. SetCard leaves the backgrounds alone, so the layer can
// mark its wrong-answer card once, when it is made.
void STTopCard::SetFail(const bool& fail) {
    for (const char* name : {"ImageNode", "textNode"}) {
        if (Node* background = face(name)->child("BG")) background->setVisible(!fail);
        if (Node* wrong = face(name)->child("BGWrong")) wrong->setVisible(fail);
    }
}

void STTopCard::ThrowIn() {
    // Stops a ThrowOut that is still running, whose last step would hide the card.
    stopAllActions();
    apply({.at = homePosition_ - Vec2{winSize().width, 0}, .scale = 1, .visible = true});
    setRotation3D({});
    run(ease(moveTo(kThrowTime, homePosition_), curve::backOut));
}

// Once beyond the right edge it is put away until the next problem throws it in.
void STTopCard::ThrowOut() {
    run(sequence(ease(moveTo(kThrowTime, homePosition_ + Vec2{winSize().width, 0}), curve::backIn),
                 hide()));
}

// The answer card

void STDownCard::init() {
    addPictureFace(kAnswerPicture, kAnswerPictureWrong, kAnswerPictureMask);
    if (!child("textNode")) {
        Node* face = add(create<Node>(), {.name = "textNode"});
        face->addIfAny(Sprite::create(kAnswerText), {.name = "BG"});
        face->addIfAny(Sprite::create(kAnswerTextWrong), {.name = "BGWrong"});
    }
    if (!child("ImageBackNode")) {
        if (Node* back = addIfAny(Sprite::create(kAnswerPictureBack), {.name = "ImageBackNode"})) {
            // Turned in advance about the axis that turnTo uses for picture cards: when the card
            // has reached 180 degrees the two turns add up to 360, and the back is seen upright
            // and not mirrored. The text back does the same about the other axis.
            back->setRotation3D({0, kTurnedOver, 0});
        }
    }
    if (!child("textBackNode")) {
        if (Node* back = addIfAny(Sprite::create(kAnswerTextBack), {.name = "textBackNode"})) {
            back->setRotation3D({kTurnedOver, 0, 0});
        }
    }
    if (!child("touchNode")) {
        touchNode_ = add(create<ui::Widget>(), {.name = "touchNode"});
        touchNode_->setTouchEnabled(true);
        touchNode_->setOnClick([this] {
            // Looked up at each tap, because the layer gives the card a new handler with every
            // problem; without one a tap does nothing.
            if (onTap) onTap();
        });
    }
    cascadeEverywhere();
    // Needs both faces in place, since it reaches into them without a check. It also sets the
    // wrong backgrounds to opacity 0: on this card they are shown by opacity, not by visibility as
    // on the top card.
    Settle();
    loadDurationsheet();
}

void STDownCard::SetCard(const WhatIsThisCardData& data, const CardType& type) {
    cardType_ = type;
    sound_ = data.sound;
    duration_ = durations_.contains(sound_) ? durations_.getDuration(sound_) : data.duration;

    const bool isPicture = type == kPicture;
    Node* pictureFace = face("ImageNode");
    Node* textFace = face("textNode");
    pictureFace->setVisible(isPicture);
    textFace->setVisible(type == kText);
    for (const char* back : {"ImageBackNode", "textBackNode"}) {
        // A card that was turned over in the last problem still has its back showing.
        if (Node* node = child(back)) node->setVisible(false);
    }
    frontNode_ = isPicture ? pictureFace : textFace;
    backNode_ = child(isPicture ? "ImageBackNode" : "textBackNode");

    if (isPicture) showPicture(data.image);
    if (type == kText) {
        textFace->removeChild("label");
        const Ref<Label> label = MavoUtil::createLabelMultilineToFit(
            data.text, kAnswerFontSize, kAnswerTextBox, kSystemFont, kTextColor);
        textFace->add(label, {.z = 1, .name = "label"});
        cascade(*label);
    }

    const Node* background = frontNode_->child("BG");
    touchNode_->apply({.at = {0, 0}, .size = background ? background->contentSize() : Size()});
}

// A sentence is shown only while its card is whole, so that it is never seen faint.
void STDownCard::ThrowIn() {
    Settle();
    apply({.at = homePosition_, .scale = 1, .opacity = 0, .visible = true});
    setRotation3D({});
    // Comes after Settle, which shows the sentence.
    showSentence(false);
    run(sequence(fadeIn(kFadeTime), [this] { showSentence(true); }));
}

void STDownCard::finishThrowIn() {
    setOpacity(kOpaque);
    showSentence(true);
}

void STDownCard::ThrowOut() {
    showSentence(false);
    run(sequence(fadeOut(kFadeTime), hide()));
}

void STDownCard::showSentence(bool shown) {
    if (Node* label = face("textNode")->child("label")) label->setVisible(shown);
}

void STDownCard::say() const {
    if (!sound_.empty()) VoiceMoldManager::shared().speak(sound_);
}

void STDownCard::Flip(const bool& chosen, Callback callback) {
    sounds().playEffectSound(kBlockSound);
    std::vector<Action> steps;
    if (chosen) {
        const float growth = cardType_ == kPicture ? kPictureGrowth : kTextGrowth;
        // The wait is the spoken length but at least 2 seconds: 2 for a duration of 0.8, 3.2 for
        // one of 3.2. A card without a sound waits as well.
        steps = {playing(kRightSound), easeOut(scaleTo(kGrowTime, growth), kGrowRate),
                 [this] { say(); }, wait(sayingTime())};
    } else {
        steps = {easeInOut(tween(kTurnTime, 0, kTurnedOver, [this](float angle) { turnTo(angle); }),
                           kTurnRate)};
    }
    if (callback) steps.push_back(std::move(callback));
    run(sequence(steps));
}

void STDownCard::turnTo(float angle) {
    setRotation3D(cardType_ == kPicture ? Vec3{0, angle, 0} : Vec3{angle, 0, 0});
    // At 90 degrees the card stands edge-on, so just past it the front can give way to the back
    // unseen.
    if (angle <= kTurnedOver / 2) return;
    if (frontNode_) frontNode_->setVisible(false);
    if (backNode_) backNode_->setVisible(true);
}

void STDownCard::Fail(const bool& chosen, Callback callback) {
    sounds().playEffectSound(kBlockSound);
    if (!chosen) return;

    const Vec2 start = position();
    run(tween(kShakeTime, 0, 1, [this, start](float t) {
        // Two full swings that swell and die down: about +9.6 at t = 0.125, -23.1 at 0.375, +23.1
        // at 0.625 and -9.6 at 0.875. The offset is 0 at both ends and is counted from the start
        // position, so the card comes back to where it stood.
        setPosition({start.x + kShakeReach * std::sin(4 * kHalfTurn * t) * std::sin(kHalfTurn * t),
                     start.y});
    }));
    std::vector<Action> steps{playing(kWrongSound), [this] { say(); }, wait(sayingTime())};
    if (callback) steps.push_back(std::move(callback));
    run(sequence(steps));

    // The time between the two fades, such that together they last as long as the saying: a
    // duration of 5 gives 4.4 + 0.6 = 5, and one of 1 gives 1.4 + 0.6 = 2.
    const Seconds shown =
        std::max(duration_ - 2 * kBackgroundFadeTime, kShortestSaying - 2 * kBackgroundFadeTime);
    Node* front = face(cardType_ == kPicture ? "ImageNode" : "textNode");
    if (Node* background = front->child("BG")) {
        background->run(
            sequence(fadeOut(kBackgroundFadeTime), wait(shown), fadeIn(kBackgroundFadeTime)));
    }
    if (Node* wrong = front->child("BGWrong")) {
        wrong->run(
            sequence(fadeIn(kBackgroundFadeTime), wait(shown), fadeOut(kBackgroundFadeTime)));
    }
}

void STDownCard::Settle() {
    // Dropping the sequence drops its callback, so a caller that counts on it, as the layer does
    // to release its locks, must do that work itself. Scale and turn are left to ThrowIn, the
    // visible face to SetCard.
    stopAllActions();
    showSentence(true);
    for (const char* name : {"ImageNode", "textNode"}) {
        Node* front = face(name);
        if (Node* background = front->child("BG")) {
            // The cross-fade of Fail runs on the backgrounds, not on the card, so it has to be
            // stopped here.
            background->stopAllActions();
            background->setOpacity(kOpaque);
        }
        if (Node* wrong = front->child("BGWrong")) {
            wrong->stopAllActions();
            wrong->setOpacity(0);
        }
    }
}
