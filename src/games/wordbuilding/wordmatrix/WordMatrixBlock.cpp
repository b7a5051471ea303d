/*
 * Builds the word blocks, loads their sounds, and turns touches into light, sound and drags. Both
 * kinds of block share the base class's label and sound loading. A touched head lights up, plays
 * and stays busy until a timed wait ends. A movable block gives its touches to a drag that reports
 * to the scene, and the scene holds the selected block, the pointed cell and the sounding head
 * through which the blocks affect one another. After a drop, a selection still set once the scene
 * has checked the word sends the block home.
 */
#include "games/wordbuilding/wordmatrix/WordMatrixBlock.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Actions.h"
#include "engine/Files.h"
#include "games/wordbuilding/wordmatrix/LevelData.h"
#include "games/wordbuilding/wordmatrix/WordMatrixScene.h"
#include "locale/VoiceMoldManager.h"
#include "toolkit/touch/Draggable.h"

namespace {

// A block's word shrinks a little with each letter; every word of the table, of up to four
// letters, stays above the least text size.
constexpr float kLargestFont = 106;
constexpr float kSmallestFont = 92;
constexpr float kFontStep = 1.5f;
constexpr float kLabelRise = 4;
constexpr int kLabelZ = 99;
constexpr int kMostNumberedSounds = 99;
// When a sound's length is not known: a head says its word in about this time.
constexpr Seconds kUsualSoundLength = 1;

constexpr float kHeldScale = 1.07f;
constexpr Seconds kScaleTime = 0.2f;
constexpr float kScaleRate = 3;
constexpr int kHeldZ = 2;
constexpr int kRestingZ = 1;
constexpr float kFarFromHome = 200;
constexpr Seconds kHomeTime = 0.15f;

// Cuts at the first dot, so "wordmatrix/btn_vertical.png" becomes
// "wordmatrix/btn_vertical_selected.png". A dot in a folder's name would cut the path too early.
std::string withSuffix(const std::string& image, std::string_view suffix) {
    return image.substr(0, image.find('.')) + std::string(suffix);
}

// Kinds count from 0 and pictures from 01: kind 0 takes block_top_01.png and kind 4
// block_top_05.png. The filled cell's kind, 5, has its own picture and must be caught first.
std::string topImage(eMoveBlockType_ kind) {
    if (kind == kSlotBlockType) return "wordmatrix/block_top_slot.png";
    return fmt::format("wordmatrix/block_top_{:02}.png", kind + 1);
}

}  // namespace

Ref<WordMatrixBlock> WordMatrixBlock::create(const std::string& image,
                                             const std::vector<TEXT_INFO_>& texts, bool swallow,
                                             WordMatrixScene* scene) {
    Ref<WordMatrixBlock> block = ::create<WordMatrixBlock>(image, texts, scene);
    // `init` has already run by now, but the flag is read only when the block enters the scene and
    // starts to listen, so it is still in time.
    if (block) block->swallowTouches_ = swallow;
    return block;
}

bool WordMatrixBlock::init(const std::string& image, const std::vector<TEXT_INFO_>& texts,
                           WordMatrixScene* scene) {
    scene_ = scene;
    if (!setPicture(image)) return false;
    addBlockImage(image);
    setLabel(texts);
    // Needs `word_`, which `setLabel` fills. Numbered sounds are taken as name_01, name_02 and so
    // on up to the first gap, so a file after a missing number is not loaded. The plain name is
    // tried only when there is no numbered sound at all.
    for (int i = 1; i <= kMostNumberedSounds; ++i) {
        if (!setSound(fmt::format("{}_{:02}", word_, i))) break;
    }
    if (sounds_.empty()) setSound(word_);
    return true;
}

void WordMatrixBlock::addBlockImage(const std::string& image) {
    const std::string selected = withSuffix(image, "_selected.png");
    if (!files::exists(selected)) return;
    selectedImage_ = add(Sprite::create(selected), {.at = middle(), .visible = false});
}

// Needs at least one text, as `at(0)` throws on an empty list; texts after the second are ignored.
// The size falls by 1.5 for each letter after the first: one letter gives 106, four give 101.5,
// and from eleven on the lower limit of 92 holds. Letters are counted in bytes.
void WordMatrixBlock::setLabel(const std::vector<TEXT_INFO_>& texts) {
    const TEXT_INFO_& first = texts.at(0);
    std::size_t letters = first.text.size();
    if (texts.size() > 1) letters += texts[1].text.size();
    const float size =
        std::clamp(kLargestFont - kFontStep * (float(letters) - 1), kSmallestFont, kLargestFont);
    word_ = first.text;
    wordColor_ = first.color;
    const Vec2 centre = middle() + Vec2(0, kLabelRise);
    const TextStyle style{.font = _resourcesInfo.fontName, .size = size};
    label_ =
        add(Label::create(first.text, style), {.at = centre, .color = first.color, .z = kLabelZ});
    if (texts.size() < 2) return;
    const TEXT_INFO_& second = texts[1];
    secondLabel_ = add(Label::create(second.text, style), {.color = second.color, .z = kLabelZ});
    // The two labels meet at one point, the first ending and the second starting there, and the
    // shift centres the pair. With widths 120 and 60 the point lies 30 right of the centre, so the
    // pair reaches 90 to either side.
    const float shift = (label_->width() - secondLabel_->width()) / 2;
    label_->apply({.at = centre + Vec2(shift, 0), .anchor = {1, 0.5f}});
    secondLabel_->apply({.at = centre + Vec2(shift, 0), .anchor = {0, 0.5f}});
    word_ += second.text;
}

// The first folder that has the file wins, with the game's own sounds before the shared ones. The
// list of unfound names is emptied at each call, so it holds at most the name last looked for, and
// is empty after a success.
bool WordMatrixBlock::setSound(const std::string& name) {
    unfoundNames_.clear();
    for (const char* format :
         {"games/wordmatrix/sound/{}.m4a", "phonicvoice/{}_sound.m4a", "LetterVoice/{}.m4a"}) {
        const std::string path = fmt::format(fmt::runtime(format), name);
        if (!files::exists(path)) continue;
        sounds_.push_back(SoundEffect(path).preloaded());
        const auto& durations = WordMatrixDurations::shared();
        if (durations.contains(name)) durations_.push_back(durations.at(name));
        return true;
    }
    unfoundNames_.push_back(name);
    return false;
}

// Lighting up only changes the pictures; the caller starts any sound. Putting out also stops the
// block's sound, and clears the scene's sounding head only if it is still this one, so that a late
// call cannot clear a newer head.
void WordMatrixBlock::onOffEffectImg(bool on) {
    setOpacity(on ? 0 : kOpaque);
    if (selectedImage_) selectedImage_->setVisible(on);
    if (on) return;
    currentSound_.stop();
    currentSound_ = {};
    if (scene_ && scene_->soundBlock() == this) scene_->setSoundBlock(nullptr);
}

// The rectangle is measured from the anchor point, and `containsTouchLocation` shifts the touch
// the same way. For a block of 100 by 80 anchored in its middle it starts at (-50, -40), and a
// local touch at (70, 50) is tested as (20, 10).
Rect WordMatrixBlock::rect() const {
    return Rect(-contentSize().at(anchor()), contentSize());
}

bool WordMatrixBlock::containsTouchLocation(const Touch& touch) const {
    const Vec2 local = toLocal(touch.location) - contentSize().at(anchor());
    return rect().contains(local);
}

// Tests in the parent's space, and also fails for a block whose parent is hidden; this keeps the
// blocks of a waiting move line from being touched.
bool WordMatrixBlock::isTouchOnBox(const Touch& touch) const {
    return parent() && isVisibleWithAncestors() &&
           boundingBox().contains(parent()->toLocal(touch.location));
}

void WordMatrixBlock::onEnter() {
    listenToTouches();
}

// The sounds are loaded in `init` and not in `onEnter`, so a block that has left the scene has
// none to play if it is put back.
void WordMatrixBlock::onExit() {
    listening_.remove();
    sounds_.clear();
    durations_.clear();
}

void WordMatrixBlock::listenToTouches() {
    // The earlier listener goes first, so that entering the scene again does not leave two of them
    // answering one touch.
    listening_.remove();
    listening_ = listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                         .swallows = swallowTouches_});
}

// A busy head refuses the touch, while one without sounds takes it and does nothing.
bool WordMatrixBlock::onTouchBegan(const Touch& touch) {
    if (!isTouchOnBox(touch) || !containsTouchLocation(touch) || busy_) return false;
    if (sounds_.empty()) return true;
    // Only one head sounds at a time. The interrupted one still waits out its own length and stays
    // busy until then.
    if (WordMatrixBlock* previous = scene_->soundBlock()) previous->onOffEffectImg(false);
    scene_->setSoundBlock(this);
    const Seconds length =
        nextSound_ < durations_.size() ? durations_[nextSound_] : kUsualSoundLength;
    currentSound_ = sounds_[nextSound_];
    currentSound_.play();
    // Several sounds are played in turn, one for each touch: with three, the order is 0, 1, 2, 0.
    // The length above has to be read before this moves on.
    nextSound_ = (nextSound_ + 1) % sounds_.size();
    onOffEffectImg(true);
    busy_ = true;
    run(sequence(wait(length), [this] {
        onOffEffectImg(false);
        busy_ = false;
    }));
    return true;
}

Ref<WordMatrixAnswerBlock> WordMatrixAnswerBlock::create(eMoveBlockType_ kind,
                                                         const std::vector<TEXT_INFO_>& texts,
                                                         bool swallow, WordMatrixScene* scene) {
    Ref<WordMatrixAnswerBlock> block = ::create<WordMatrixAnswerBlock>(kind, texts, scene);
    if (block) block->swallowTouches_ = swallow;
    return block;
}

bool WordMatrixAnswerBlock::init(eMoveBlockType_ kind, const std::vector<TEXT_INFO_>& texts,
                                 WordMatrixScene* scene) {
    scene_ = scene;
    // The kind settles the behaviour as well as the look: a filled cell gets no shadow and no
    // drag, and listens for taps instead.
    movable_ = kind != kSlotBlockType;
    if (!setPicture(topImage(kind))) return false;
    setAnchor(Anchor::Middle);
    const Vec2 centre = middle();
    middleImage_ = add(Sprite::create(movable_ ? "wordmatrix/block_middle.png"
                                               : "wordmatrix/block_middle_slot.png"),
                       {.at = centre - Vec2(0, 10), .z = -1});
    if (movable_) {
        shadowImage_ = add(Sprite::create("wordmatrix/block_shadow.png"),
                           {.at = centre - Vec2(0, 20), .z = -2});
    }
    setLabel(texts);
    // Unlike a head, this block looks only for the plain word. If there is no file, the word stays
    // in `unfoundNames_`, which is how `playWordSound` knows to have it spoken.
    setSound(word_);
    wrongMoveSound_ = SoundEffect("common/sounds/effect/matrix_wrongmove.m4a").preloaded();
    if (movable_) attachDrag();
    return true;
}

void WordMatrixAnswerBlock::playWordSound() {
    if (!sounds_.empty()) {
        currentSound_.stop();
        currentSound_ = sounds_[nextSound_];
        currentSound_.play();
        nextSound_ = (nextSound_ + 1) % sounds_.size();
        return;
    }
    // Having no sounds is not enough to speak: the list is also empty after `onExit`, and then a
    // word whose file had been found stays silent.
    if (std::ranges::find(unfoundNames_, word_) == unfoundNames_.end()) return;
    speechText_ = word_;
    VoiceMoldManager::shared().speak(speechText_);
}

// A block in a slot sounds its word at a tap; a movable one is dragged, and its drag listens for
// as long as it lives.
void WordMatrixAnswerBlock::listenToTouches() {
    if (movable_) return;
    listening_.remove();
    listening_ = listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                         .ended = [this](const Touch&) { onTouchEnded(); },
                         .cancelled = [this](const Touch&) { onTouchCancelled(); },
                         .swallows = swallowTouches_,
                         .oneFinger = true});
}

bool WordMatrixAnswerBlock::onTouchBegan(const Touch& touch) {
    if (!isTouchOnBox(touch)) return false;
    if (!containsTouchLocation(touch)) {
        touched_ = false;
        return false;
    }
    if (locked_) return false;
    playWordSound();
    touched_ = true;
    return true;
}

// While one block is dragged, the others take no new finger; a block on its way home stays there.
void WordMatrixAnswerBlock::attachDrag() {
    // The scene's selected block serves as the lock between blocks, and `locked_` as the block's
    // own. `confine` answers with the present position while the block is locked or not picked,
    // which holds it still under a moving finger. The scene is told the block's own place in world
    // coordinates, not the finger's.
    Draggable::attach(
        *this,
        {.canPick =
             [this] {
                 const WordMatrixAnswerBlock* selected = scene_->selectedBlock();
                 return !locked_ && (!selected || selected == this);
             },
         .isHit =
             [this](Vec2 world) {
                 const Touch at{.location = world};
                 return isTouchOnBox(at) && containsTouchLocation(at);
             },
         .onPick = [this] { pick(); },
         .confine = [this](Vec2 wanted) { return locked_ || !touched_ ? position() : wanted; },
         .onMove =
             [this] {
                 if (locked_ || !touched_ || !parent()) return;
                 scene_->checkEnterAnswerBlock(parent()->toWorld(position()));
             },
         .onDrop = [this] { onTouchEnded(); },
         .onCancel = [this] { onTouchCancelled(); },
         .comesToFront = false});
}

void WordMatrixAnswerBlock::pick() {
    run(easeIn(::scaleTo(kScaleTime, kHeldScale), kScaleRate));
    setZOrder(kHeldZ);
    scene_->setSelectedBlock(this);
    playWordSound();
    touched_ = true;
}

// The lights of the pointed cell and its heads go out before the drop is judged, whatever the
// result.
void WordMatrixAnswerBlock::onTouchEnded() {
    if (WordMatrixSlotBlock* pointed = scene_->pointedBlock()) {
        pointed->onOffConnectedBlockEffectImg(false);
        scene_->setPointedBlock(nullptr);
    }
    if (movable_ && touched_) checkEndTouch();
}

// Nothing is judged: the block goes back to its place.
void WordMatrixAnswerBlock::onTouchCancelled() {
    if (WordMatrixSlotBlock* pointed = scene_->pointedBlock()) {
        pointed->onOffConnectedBlockEffectImg(false);
        scene_->setPointedBlock(nullptr);
    }
    if (!touched_) return;
    touched_ = false;
    if (scene_->selectedBlock() == this) scene_->setSelectedBlock(nullptr);
    // A locked block is already flying home. Stopping its actions would also drop the last step,
    // which unlocks it.
    if (locked_) return;
    // The growth begun in `pick` may still be running and would overwrite the scale set next.
    stopAllActions();
    setScale(1);
    setZOrder(kRestingZ);
    setPosition(homePosition_);
}

void WordMatrixAnswerBlock::checkEndTouch() {
    touched_ = false;
    run(easeIn(::scaleTo(kScaleTime, 1), kScaleRate));
    setZOrder(kRestingZ);
    if (scene_->selectedBlock() != this || !parent()) return;
    scene_->checkAnswerWord(parent()->toWorld(position()));
    // A selection that is still set means the word was not taken, so the scene has to clear it for
    // a block that is to stay where it was dropped.
    if (scene_->selectedBlock()) autoMove();
}

void WordMatrixAnswerBlock::autoMove() {
    if (locked_) return;
    // Set before `checkEndTouch`, which can call back into this method. The inner call then
    // returns at once; without the lock the two would call each other without end.
    locked_ = true;
    checkEndTouch();
    // Measured before the move home begins: a block let go 150 away returns silently, one at 200
    // or more with the sound.
    if (position().distance(homePosition_) >= kFarFromHome) wrongMoveSound_.play();
    if (scene_->selectedBlock() == this) scene_->setSelectedBlock(nullptr);
    // The selection is already cleared, so another block can be picked during the flight, but this
    // one unlocks only when it has arrived.
    run(sequence(easeIn(moveTo(kHomeTime, homePosition_), kScaleRate),
                 [this] { locked_ = false; }));
}
