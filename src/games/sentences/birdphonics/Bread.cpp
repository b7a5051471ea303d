#include "games/sentences/birdphonics/Bread.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "games/sentences/birdphonics/Bird.h"
#include "games/sentences/birdphonics/LevelData.h"
#include "locale/VoiceMoldManager.h"
#include "toolkit/Fonts.h"
#include "toolkit/Labels.h"
#include "toolkit/Motions.h"

namespace BirdPhonicsSceneSpace {

bool singleTouch = true;
const char* const defaultFont = kBoldFont;

namespace {

constexpr char kPicture[] = "BirdPhonics/phonics_bread_answers.png";
constexpr float kFontSize = 150;
constexpr float kWordRise = 20;
constexpr Seconds kHomeTime = 0.2f;

}  // namespace

void Bread::setWord(std::string word, std::string birdKey, std::string soundFile,
                    std::string highlights) {
    word_ = std::move(word);
    birdKey_ = std::move(birdKey);
    eaten_ = false;
    buildLook(highlights);
    wordSound_.setPath(zavedorovu::birdphonics::kSoundFolder + soundFile);
    singleTouch = true;

    listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
            .moved = [this](const Touch& touch) { onTouchMoved(touch); },
            .ended = [this](const Touch&) { onTouchEnded(); },
            .cancelled = [this](const Touch&) { onTouchCancelled(); }});
}

// One label a letter, side by side, so that each can have its colour.
void Bread::buildLook(const std::string& highlights) {
    Sprite* picture = add(Sprite::create(kPicture), {.at = {0, 0}, .anchor = Anchor::BottomLeft});
    setContentSize(picture->contentSize());
    setAnchor(Anchor::Middle);

    Node* row = add(create<Node>());
    float x = 0;
    float tallest = 0;
    for (std::size_t index = 0; index < word_.size(); ++index) {
        const bool isPhonic = zavedorovu::birdphonics::isHighlighted(highlights, int(index) + 1);
        Label* letter =
            row->add(MavoUtil::createLabel(std::string(1, word_[index]), kFontSize, {}, defaultFont,
                                           isPhonic ? kPhonicColor : kLetterColor, Align::Left,
                                           VerticalAlign::Center),
                     {.at = {x, 0}, .anchor = Anchor::BottomLeft});
        x += letter->width();
        tallest = std::max(tallest, letter->height());
    }
    row->apply({.at = picture->middle() + Vec2{0, kWordRise},
                .anchor = Anchor::Middle,
                .size = {x, tallest}});
}

bool Bread::onTouchBegan(const Touch& touch) {
    if (!singleTouch || eaten_ || !parent()) return false;
    if (!boundingBox().contains(parent()->toLocal(touch.location))) return false;
    singleTouch = false;
    held_ = true;
    VoiceMoldManager::shared().speak(word_);
    bringToFront();
    return true;
}

void Bread::onTouchMoved(const Touch& touch) {
    setPosition(position() + parent()->toLocal(touch.location) - parent()->toLocal(touch.previous));
    if (bird) bird->readyToEat(touchesBird());
}

void Bread::onTouchEnded() {
    singleTouch = true;
    held_ = false;
    if (bird && touchesBird()) {
        bird->eatBread(*this);
        if (onEaten) onEaten();
        return;
    }
    goHome();
    if (onMissed) onMissed();
}

// Nothing is judged: the bread goes home and the next finger may take any bread.
void Bread::onTouchCancelled() {
    singleTouch = true;
    held_ = false;
    goHome();
}

bool Bread::touchesBird() const {
    return boundingBox().intersects(bird->boundingBox());
}

void Bread::goHome() {
    if (bird) bird->readyToEat(false);
    run(easeOut(moveTo(kHomeTime, home), kGentleEase));
}

}  // namespace BirdPhonicsSceneSpace
