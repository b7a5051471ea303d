/*
 * Builds a word card from a picture and coloured letters, and turns one finger's drag into feeding
 * or a return home. setWord comes first, since it creates the drag that moveInTurnWith then
 * changes. While the card moves, the bird is told whether the two boxes overlap; at the drop the
 * same test decides between a meal and a miss. The bird and the home place are public fields that
 * the owner fills in, and the outcome goes back through onEaten or onMissed.
 */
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
    // The drag is attached once. Its rules capture this and read the members when they run, so a
    // later word is spoken and judged without attaching again.
    if (drag_) return;
    drag_ = Draggable::attach(*this, {.canPick = [this] { return !eaten_; },
                                      .onPick = [this] { VoiceMoldManager::shared().speak(word_); },
                                      .onMove = [this] { onMoved(); },
                                      .onDrop = [this] { onDropped(); },
                                      .onCancel = [this] { goHome(); }});  // judges nothing
}

void Bread::moveInTurnWith(std::shared_ptr<DragTurn> turn) {
    // drag_ is null until setWord has run, so this must be called after it.
    drag_->rules.turn = std::move(turn);
}

// One label a letter, side by side, so that each can have its colour.
void Bread::buildLook(const std::string& highlights) {
    Sprite* picture = add(Sprite::create(kPicture), {.at = {0, 0}, .anchor = Anchor::BottomLeft});
    setContentSize(picture->contentSize());
    setAnchor(Anchor::Middle);

    // The row is added before its letters, but its size is known only after the loop, so it is
    // placed last.
    Node* row = add(create<Node>());
    float x = 0;
    float tallest = 0;
    for (std::size_t index = 0; index < word_.size(); ++index) {
        // The highlights count letters from 1 and the loop from 0, hence the added 1.
        const bool isPhonic = zavedorovu::birdphonics::isHighlighted(highlights, int(index) + 1);
        Label* letter =
            row->add(MavoUtil::createLabel(std::string(1, word_[index]), kFontSize, {}, defaultFont,
                                           isPhonic ? kPhonicColor : kLetterColor, Align::Left,
                                           VerticalAlign::Center),
                     {.at = {x, 0}, .anchor = Anchor::BottomLeft});
        // Each letter starts where the one before ended: widths of 60, 50 and 70 give x = 0, 60
        // and 110, and a row 180 wide.
        x += letter->width();
        tallest = std::max(tallest, letter->height());
    }
    row->apply({.at = picture->middle() + Vec2{0, kWordRise},
                .anchor = Anchor::Middle,
                .size = {x, tallest}});
}

void Bread::onMoved() {
    if (bird) bird->readyToEat(touchesBird());
}

void Bread::onDropped() {
    if (bird && touchesBird()) {
        // eaten_ is not set in this class's drop handling but through markEaten(); until that is
        // called, canPick still lets the card be picked up.
        bird->eatBread(*this);
        if (onEaten) onEaten();
        return;
    }
    goHome();
    if (onMissed) onMissed();
}

bool Bread::touchesBird() const {
    // Reads bird without a null check, so both callers test the pointer first.
    return boundingBox().intersects(bird->boundingBox());
}

void Bread::goHome() {
    // The bird is told at once, before the 0.2 second glide starts, so that it does not stay ready
    // for a card that is leaving.
    if (bird) bird->readyToEat(false);
    run(easeOut(moveTo(kHomeTime, home), kGentleEase));
}

}  // namespace BirdPhonicsSceneSpace
