/*
 * Builds the two rows of blocks and the capital key, and takes a block through being picked,
 * dragged, dropped and sent home. A block's callbacks are passed on by processBlockTouch to the
 * keyboard's own, and the answer to a drop decides whether the block stays out or goes back.
 * createBlockList has to run first: it clears the keyboard's callbacks and makes the blocks and
 * the button that the other calls use. Switching the capitals rewrites the letters in place, so
 * the blocks themselves stay.
 */
#include "games/sentences/sentencebridge/Keyboard.h"

#include <algorithm>
#include <cctype>

#include "base/Notify.h"
#include "engine/Actions.h"
#include "games/sentences/sentencebridge/LevelData.h"
#include "locale/GameSoundManager.h"
#include "locale/LanguageManager.h"
#include "toolkit/Fonts.h"
#include "toolkit/Labels.h"

namespace SentenceBridge {
namespace {

constexpr char kLetterBlock[] = "SentenceBridge/block-general.png";
constexpr char kLetterShadow[] = "SentenceBridge/block-general-shadow.png";
constexpr char kMarkBlock[] = "SentenceBridge/blocks-etc.png";
constexpr char kMarkShadow[] = "SentenceBridge/blocks-etc-shadow.png";
constexpr char kSpaceMark[] = "SentenceBridge/block-space-mark.png";
constexpr char kSmallButton[] = "SentenceBridge/button-small.png";
constexpr char kCapitalButton[] = "SentenceBridge/button-capital.png";
constexpr char kClickSound[] = "Common/Sounds/Effect/matrix_clickblock.m4a";
constexpr char kToggleSound[] = "Common/Sounds/Effect/SFX_Wood_SlideOut.m4a";

constexpr float kFontSize = 140;
constexpr float kLabelRise = 25;
constexpr Color kSmallColor{245, 246, 211};
constexpr Color kCapitalColor{255, 204, 23};
constexpr float kCapitalWidth = 0.8f;
constexpr float kLongWidth = 0.75f;
constexpr float kLetterMargin = 18;  // of wood at either side of the widest letter
// A key that cannot be taken lies in the shade, its wood duller and its letter greyer, rather than
// faded away: at 15 % opacity its letter stood at 1.2:1 on the grass and could not be read.
constexpr Color kShadedWood{150, 145, 140};
constexpr Color kShadedSmallColor{168, 162, 148};
constexpr Color kShadedCapitalColor{180, 162, 104};
constexpr int kShadowOpacity = 51;
// About 14 units, far short of kDropDistance, so the lift alone never counts as a drop.
constexpr Vec2 kLifted{-10, 10};
constexpr Seconds kReturnTime = 0.1f;
constexpr float kHeldZ = 10;

constexpr float kKeyPitch = 154;
constexpr float kUpperRowY = 360;
constexpr float kRowPitch = 240;
constexpr Vec2 kCapslockPlace{-1020, 580};
constexpr Seconds kBlinkBeat = 0.5f;
constexpr float kBlinkScale = 1.5f;

// Only the first byte is looked at, and an empty text is no letter. The cast is needed because
// std::isalpha is undefined for a negative char.
bool isLetter(const std::string& text) {
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0]));
}

bool isCapital(const std::string& text) {
    return !text.empty() && std::isupper(static_cast<unsigned char>(text[0]));
}

}  // namespace

void NodeBlock::createBlock(std::string letter) {
    letter_ = std::move(letter);
    alpha_ = 1;
    const bool letterKey = isLetter(letter_);
    shadowSprite_ = add(Sprite::create(letterKey ? kLetterShadow : kMarkShadow),
                        {.at = {0, 0}, .opacity = kShadowOpacity});
    blockSprite_ = add(Sprite::create(letterKey ? kLetterBlock : kMarkBlock), {.at = {0, 0}});
    label_ = blockSprite_->add(MavoUtil::createLabel(letter_, kFontSize, {}, kBoldFont, kSmallColor,
                                                     Align::Center, VerticalAlign::Center),
                               {.at = blockSprite_->middle() + Vec2{0, kLabelRise}});
    // Has to wait until the block and the label exist, since it measures and paints both.
    changeLetter(letter_);
    // Has to follow changeLetter, which sets the label's scale itself.
    if (letter_.size() > 1 && letterKey) label_->setScale(kLongWidth, 1);
    // A space writes nothing on its key: a mark shows the gap that it fills.
    if (letter_ == " ") {
        spaceMark_ = blockSprite_->add(Sprite::create(kSpaceMark), {.at = blockSprite_->middle()});
    }

    // The block is taken off its key, and the key stays.
    drag_ = Draggable::attach(*blockSprite_,
                              {.canPick = [this] { return canBePicked(); },
                               .onPick = [this] { pick(); },
                               .onMove = [this] { notify(onBlockMoved, drag_->touch()); },
                               .onDrop = [this] { drop(drag_->touch()); },
                               .onCancel = [this] { cancel(); },
                               .comesToFront = false});
}

// alpha_ is left alone, so a shaded key stays shaded when its letter changes.
void NodeBlock::changeLetter(std::string letter) {
    letter_ = std::move(letter);
    label_->setText(letter_);
    const bool capital = isCapital(letter_);
    // A wide capital, such as W or M, is narrowed further, so that it keeps a margin of wood.
    const float widest = blockSprite_->width() - 2 * kLetterMargin;
    const float width = capital ? kCapitalWidth : 1;
    // On a block 200 wide, widest is 164: a capital 180 wide gets 0.8, and one 240 wide gets 164 /
    // 240, about 0.68. The floor of 1 prevents a division by zero for a label without width.
    label_->setScale(std::min(width, widest / std::max(label_->width(), 1.0f)), 1);
    paint();
}

// Marks and the space keep their full alpha, so they can still be picked while the letters are
// shaded. A dimmed letter, at 0.15, also fails the test in canBePicked.
void NodeBlock::showAlphabet(bool show) {
    if (!isLetter(letter_)) return;
    alpha_ = show ? 1 : kDimmed;
    paint();
}

void NodeBlock::paint() {
    const bool shaded = alpha_ < 1;
    const bool capital = isCapital(letter_);
    blockSprite_->setColor(shaded ? kShadedWood : Color::White);
    label_->setTextColor(capital ? (shaded ? kShadedCapitalColor : kCapitalColor)
                                 : (shaded ? kShadedSmallColor : kSmallColor));
}

void NodeBlock::playLetterSound() const {
    sounds().playEffectSound(kClickSound);
}

// The block lives in its key's coordinates, so the target is converted, once, as the move starts.
void NodeBlock::blockMoveToWorldPosition(Seconds duration, Vec2 world) {
    blockSprite_->run(moveTo(duration, toLocal(world)));
}

// Brings home at once a block whose drop was accepted, which is still away and lifted. A move
// under way is stopped first, or it would carry the block off again.
void NodeBlock::blockResetPosition() {
    blockSprite_->stopAllActions();
    blockSprite_->setPosition({0, 0});
    liftBlock(false);
}

Vec2 NodeBlock::getBlockWorldPosition() const {
    return toWorld(blockSprite_->position());
}

void NodeBlock::removeObjects() {
    canTouchBlock = nullptr;
    onBlockMoved = nullptr;
    onBlockDropped = nullptr;
    onBlockReturned = nullptr;
    removeAllChildren();
    blockSprite_ = shadowSprite_ = spaceMark_ = nullptr;
    label_ = nullptr;
    drag_ = nullptr;
}

// Without a canTouchBlock callback nothing can be picked, as is the case after removeObjects.
bool NodeBlock::canBePicked() const {
    return alpha_ > 0.9f && canTouchBlock && canTouchBlock();
}

void NodeBlock::pick() {
    // A block caught on its way home still has that move running, which would pull it back and
    // then lower it while it is held.
    blockSprite_->stopAllActions();
    liftBlock(true);
    blockSprite_->setPosition(kLifted);
    playLetterSound();
}

// Distance is measured from the key at {0, 0}: a block let go at {-120, 160} is exactly 200 away
// and is judged. If onBlockDropped answers true, the block stays where it is, still lifted, until
// it is reset. A false answer, or no callback, sends it home. The answer of onBlockReturned is not
// used.
void NodeBlock::drop(const Touch& touch) {
    if (blockSprite_->position().length() >= kDropDistance) {
        if (onBlockDropped && onBlockDropped(touch)) return;
    } else if (onBlockReturned) {
        onBlockReturned(&touch);
    }
    returnBlock();
}

// Nothing is judged: the block goes home and the scene may grant the next pick.
void NodeBlock::cancel() {
    // The null touch tells a cancelled drag from a block let go near its key.
    if (onBlockReturned) onBlockReturned(nullptr);
    returnBlock();
}

void NodeBlock::returnBlock() {
    // Lowered only on arrival, so that the block passes over the other keys and not under them.
    blockSprite_->run(sequence(moveTo(kReturnTime, {0, 0}), [this] { liftBlock(false); }));
}

// While it is held, the block and its letter or mark are drawn over the other keys.
void NodeBlock::liftBlock(bool held) {
    blockSprite_->setGlobalZOrder(held ? kHeldZ : 0);
    // One above the wood, which would otherwise share its level with the letter.
    label_->setGlobalZOrder(held ? kHeldZ + 1 : 0);
    if (spaceMark_) spaceMark_->setGlobalZOrder(held ? kHeldZ + 1 : 0);
}

// Callbacks set before this call are lost, so they have to be set after it.
void NodeBlockMain::createBlockList() {
    canTouchBlock = nullptr;
    onBlockMoved = nullptr;
    onBlockDropped = nullptr;
    onBlockReturned = nullptr;
    makeCapslockButton();
    const std::string layout = getKeyboardLayout();
    // The 32 keys with the full alphabet make rows of 16, the 30 Swahili ones rows of 15. The
    // length has to be even, or the last key would fall into a third row.
    const int perRow = int(layout.size()) / 2;
    for (int index = 0; index < int(layout.size()); ++index) {
        const int column = index % perRow;
        const int row = index / perRow;
        const Ref<NodeBlock> block = create<NodeBlock>();
        block->createBlock(std::string(1, layout[index]));
        block->setAnchor(Anchor::Middle);
        // Centres each row on x = 0: of 16 keys the first stands at 77 - 1232 = -1155 and the last
        // at 1155. The upper row is at y = 360, the lower at 120.
        add(block,
            {.at = {kKeyPitch / 2 - kKeyPitch / 2 * float(perRow) + kKeyPitch * float(column),
                    kRowPitch * float(1 - row) + kUpperRowY - kRowPitch}});
        blocks_.push_back(block.get());
        processBlockTouch(*block);
    }
}

std::string NodeBlockMain::getKeyboardLayout() const {
    // The namespace is spelled out because the member of the same name hides the free function.
    return SentenceBridge::getKeyboardLayout(LanguageManager::getInstance().getCurrentLanguageTag(),
                                             capslockOn_);
}

void NodeBlockMain::makeCapslockButton() {
    capslockOn_ = false;
    // Held by the middle of its lower edge, so that its blinking grows upwards, over the bridge's
    // beam, and not over the keys below it.
    const Ref<Sprite> button = Sprite::create(kSmallButton);
    const Vec2 lowerEdge = kCapslockPlace - Vec2{0, button->height() / 2};
    capslockButton_ = add(button, {.at = lowerEdge, .anchor = Anchor::MiddleBottom});
    // The key obeys the same canTouchBlock as the blocks, so the letters cannot be switched by a
    // tap while picking is refused.
    capslockButton_->listen({.began = [this](const Touch& touch) {
        if (!capslockButton_ || !capslockButton_->isVisible()) return false;
        if (!capslockButton_->boundingBox().contains(toLocal(touch.location))) return false;
        if (!canTouchBlock || !canTouchBlock()) return false;
        toggleCapslock();
        // The letters have already changed when the listener hears of it.
        if (onBlockReturned) onBlockReturned(nullptr, nullptr);
        sounds().playEffectSound(kToggleSound);
        return true;
    }});
}

void NodeBlockMain::toggleCapslock() {
    capslockOn_ = !capslockOn_;
    capslockButton_->setPicture(capslockOn_ ? kCapitalButton : kSmallButton);
    const std::string layout = getKeyboardLayout();
    // Blocks and layout are matched by index, which works because small and capital layouts share
    // their order and length: block 0 goes from "a" to "A", and the marks get their own text
    // again.
    for (std::size_t index = 0; index < blocks_.size() && index < layout.size(); ++index) {
        blocks_[index]->changeLetter(std::string(1, layout[index]));
    }
}

void NodeBlockMain::turnoffCapslock() {
    if (capslockOn_) toggleCapslock();
}

// Needs the button from createBlockList, as it is used here without a check.
void NodeBlockMain::onStartStage(bool showCapitalButton, bool showAlphabet) {
    capslockButton_->setVisible(showCapitalButton);
    if (showCapitalButton) turnoffCapslock();
    for (NodeBlock* block : blocks_) block->showAlphabet(showAlphabet);
}

void NodeBlockMain::showCapslockBlinkAnimation(Seconds delay) {
    if (!capslockButton_->isVisible()) return;
    // After the delay come four beats of 0.5 s, so the two blinks take 2 s and end at normal size.
    const auto beat = [](float scale) { return easeInOut(scaleTo(kBlinkBeat, scale), 2); };
    capslockButton_->run(
        sequence(wait(delay), beat(kBlinkScale), beat(1), beat(kBlinkScale), beat(1)));
}

// The keyboard's callbacks are looked up when a block calls, not copied, so they can be set after
// the blocks are made. The letter is read just as late and follows the capital key. With no
// callback a drop is answered with false, and the block goes home.
void NodeBlockMain::processBlockTouch(NodeBlock& block) {
    NodeBlock* it = &block;
    block.canTouchBlock = [this] { return canTouchBlock ? canTouchBlock() : false; };
    block.onBlockMoved = [this, it](const Touch& touch) {
        if (onBlockMoved) onBlockMoved(it->letter(), touch);
    };
    block.onBlockDropped = [this, it](const Touch& touch) {
        return onBlockDropped ? onBlockDropped(*it, touch) : false;
    };
    block.onBlockReturned = [this, it](const Touch* touch) {
        return onBlockReturned ? onBlockReturned(it, touch) : false;
    };
}

void NodeBlockMain::removeObjects() {
    canTouchBlock = nullptr;
    onBlockMoved = nullptr;
    onBlockDropped = nullptr;
    onBlockReturned = nullptr;
    capslockButton_ = nullptr;
    // The blocks are emptied before removeAllChildren, since blocks_ holds plain pointers that may
    // not outlast it.
    for (NodeBlock* block : blocks_) block->removeObjects();
    blocks_.clear();
    removeAllChildren();
}

}  // namespace SentenceBridge
