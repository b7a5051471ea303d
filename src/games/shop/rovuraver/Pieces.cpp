/*
 * Builds the pieces from their pictures and turns touches on them into callbacks. A piece's init
 * attaches its touch handling, and for boxes, mangoes and cards a later initWith call adds the
 * picture, whose size becomes the area that is hit. Mangoes and cards share a DragTurn that stays
 * taken after the drop; a box that closes with animation passes it on. The touch handlers read the
 * pieces' public flags at the time of the touch, so a change of flag takes effect at once.
 */
#include "games/shop/rovuraver/Pieces.h"

#include <fmt/format.h>

#include "base/Notify.h"
#include "base/Random.h"
#include "engine/Actions.h"
#include "locale/GameSoundManager.h"
#include "toolkit/Fonts.h"

namespace RovurAver {
namespace {

constexpr char kBoxSound[] = "Common/Sounds/Effect/Mango_Close.m4a";
constexpr char kCloseButton[] = "RovurAver/mango-shop_image_box_xbutton.png";
constexpr char kBlank[] = "RovurAver/empty-slot.png";
constexpr char kBlankSelected[] = "RovurAver/select-slot.png";
constexpr char kCard[] = "RovurAver/card_empty.png";
constexpr char kPlate[] = "RovurAver/mango-shop_image_plate.png";
constexpr int kMangoKinds = 10;
constexpr Vec2 kCloseButtonInset{120, 120};
constexpr float kPressedScale = 1.3f;
constexpr Seconds kPressTime = 0.1f;
constexpr int kFaintOpacity = 102;
const TextStyle kCardStyle{.font = kBoldFont, .size = 180, .color = Color(81, 53, 24, 229)};

// ("box", true, "-cover") gives "RovurAver/mango-shop_image_box_horizontal-cover.png".
std::string oriented(const char* stem, bool isHorizontal, const char* suffix = "") {
    return fmt::format("RovurAver/mango-shop_image_{}_{}{}.png", stem,
                       isHorizontal ? "horizontal" : "vertical", suffix);
}

// Its picture in the middle, and its size the picture's.
Sprite* addPicture(Node& node, const std::string& path) {
    Sprite* picture = node.add(Sprite::create(path));
    // The size is set before middle() is asked for, since the middle is worked out from it.
    node.setContentSize(picture->contentSize());
    picture->apply({.at = node.middle(), .anchor = Anchor::Middle});
    return picture;
}

// On the piece as its parent sees it.
bool isOn(const Node& node, Vec2 world) {
    // The bounding box is in the parent's space, so the world point is converted there too. A
    // piece without a parent is never hit.
    return node.parent() && node.boundingBox().contains(node.parent()->toLocal(world));
}

// Both points are converted before they are subtracted, so the parent's offset cancels out and its
// scale counts: under a parent scaled to 0.5, a finger move of 10 is a move of 20 for the piece.
// The node must have a parent.
Vec2 moveOf(const Node& node, const Touch& touch) {
    return node.parent()->toLocal(touch.location) - node.parent()->toLocal(touch.previous);
}

}  // namespace

Vec2 worldOf(const Node& node) {
    return node.parent() ? node.parent()->toWorld(node.position()) : node.position();
}

// Built from two opposite corners, so scaling by the ancestors is included; it is the true outline
// only while nothing in the chain is rotated.
AARect worldRect(const Node& node) {
    const Vec2 origin = node.toWorld({0, 0});
    const Vec2 corner = node.toWorld({node.width(), node.height()});
    return AARect(origin, Size(corner.x - origin.x, corner.y - origin.y));
}

void MangoSlot::initWithOrientation(bool isHorizontal) {
    guideSprite = addPicture(*this, oriented("mango", isHorizontal, "_guide"));
}

// The close button is bound before the drag, so that it is asked first. Both handlers look at the
// members only when a touch comes, which lets this run before any picture exists.
void Box::init() {
    bindingCloseButtonEventListener();
    bindingBoxEventListener();
}

void Box::initWithOrientation(bool horizontal) {
    isHorizontal = horizontal;
    boxSprite = addPicture(*this, oriented("box", horizontal));
    coverSprite = add(Sprite::create(oriented("box", horizontal, "-cover")),
                      {.at = middle(), .anchor = Anchor::Middle});
    coverNumberSprite =
        coverSprite->add(Sprite::create(oriented("box", horizontal, "-cover-number")),
                         {.at = coverSprite->middle(), .anchor = Anchor::Middle, .visible = false});
    // Never drawn, as its opacity is 0; its visible flag serves as the switch that the close
    // listener reads.
    closeButton = add(Sprite::create(kCloseButton),
                      {.at = {kCloseButtonInset.x, height() - kCloseButtonInset.y},
                       .opacity = 0,
                       .visible = false});
    // Starts the box open, without sparkle or sound; the lid added above would otherwise show.
    showCover(false, false);
}

// Makes no lid, number or close button. showCover() therefore returns at once, isCoverShown stays
// false, and the box can be neither closed nor dragged.
void Box::initMinusLayoutWithOrientation(bool horizontal, bool forTenGuide) {
    isHorizontal = horizontal;
    boxSprite = addPicture(*this, oriented("box", horizontal, forTenGuide ? "-for10guide" : ""));
}

// Horizontal: two rows of five from the top left; vertical: five rows of two.
void Box::initMangoSlots(int count, bool visible) {
    // A second call replaces the old slots, and with them the record of which mango lay where.
    for (MangoSlot* slot : slots) slot->removeFromParent();
    slots.clear();
    const int across = isHorizontal ? 5 : 2;
    for (int i = 0; i < count; ++i) {
        const Ref<MangoSlot> slot = create<MangoSlot>();
        slot->box = this;
        slot->initWithOrientation(isHorizontal);
        const float w = slot->width();
        const float h = slot->height();
        // Slot 7 falls in column 2, row 1 of a horizontal box, and in column 1, row 3 of a
        // vertical one. Rows count downwards from the top edge, and the half width and height are
        // added because a slot is placed by its middle.
        const int column = i % across;
        const int row = i / across;
        const Vec2 at = isHorizontal
                            ? Vec2(column * (w - kSlotOverlap) + w / 2 + kSlotInsetX[1],
                                   height() - kSlotInsetTop[1] - h / 2 - row * h)
                            : Vec2(column * w + w / 2 + kSlotInsetX[0],
                                   height() - kSlotInsetTop[0] - h / 2 - row * (h - kSlotOverlap));
        slots.push_back(add(slot, {.at = at, .anchor = Anchor::Middle, .visible = visible}));
    }
}

void Box::showCover(bool show, bool animate) {
    if (!coverSprite) return;
    // Set before the animation begins, so isShowCover() already says true while the lid's number
    // is still on its way.
    isCoverShown = show;
    if (!show) {
        for (Node* part : {(Node*)closeButton, (Node*)coverSprite, (Node*)coverNumberSprite}) {
            if (part) part->setVisible(false);
        }
        if (animate) {
            startParticle();
            sounds().playEffectSound(kBoxSound);
        }
        return;
    }
    if (closeButton) closeButton->setVisible(true);
    coverSprite->setVisible(true);
    if (!animate) {
        coverNumberSprite->setVisible(true);
        return;
    }
    // The lid drops, the ten lands on it with a sparkle; meanwhile the box takes no touch.
    isTouchable = false;
    coverNumberSprite->setScale(kCoverNumberScale);
    // Runs beside the sequence below. The number appears at 0.4 s, the sparkle starts and the turn
    // passes at 0.41 s, and the box takes touches again at 0.55 s. So another mango can be picked
    // up shortly before this box responds.
    coverNumberSprite->run(sequence(wait(kSparkleDelay), [this] {
        startParticle();
        if (turn_) turn_->pass();
    }));
    coverNumberSprite->run(sequence(
        wait(kCoverNumberDelay),
        [this] {
            coverNumberSprite->setVisible(true);
            sounds().playEffectSound(kBoxSound);
        },
        ease(scaleTo(kCoverNumberTime, 1), curve::backOut),
        [this] {
            isTouchable = true;
            stopParticle();
        }));
}

void Box::animateCloseButton(bool pressed) {
    if (closeButton) closeButton->run(scaleTo(kPressTime, pressed ? kPressedScale : 1));
}

// The box holds no particles itself; it only hands out its middle in world coordinates for the
// listener to place them.
void Box::startParticle() {
    if (onStartParticle) onStartParticle(toWorld(middle()));
}

void Box::stopParticle() {
    if (onStopParticle) onStopParticle();
}

// A box without slots counts as full, and as empty too, so initMangoSlots() has to come before
// either question means anything.
bool Box::isFull() const {
    return std::ranges::all_of(slots, [](const MangoSlot* slot) { return slot->mango != nullptr; });
}

// Not the opposite of isFull(): a box with three of its ten slots taken is neither.
bool Box::isEmpty() const {
    return std::ranges::none_of(slots,
                                [](const MangoSlot* slot) { return slot->mango != nullptr; });
}

// A setter, despite its name. Only the box picture fades; slots and lid are not its children and
// keep their opacity.
void Box::isTransparency(bool transparent) {
    boxSprite->setOpacity(transparent ? kFaintOpacity : kOpaque);
}

bool Box::isTouchedAt(Vec2 world) const {
    return isVisibleWithAncestors() && isOn(*this, world);
}

// Asked first: while the (unseen) close button is up, every touch on the box is for it.
void Box::bindingCloseButtonEventListener() {
    // The hit area is the whole box, not the button's picture. Once the touch is claimed,
    // onCloseTouchEnded runs wherever the finger lifts.
    listen({.began =
                [this](const Touch& touch) {
                    if (!closeButton || !closeButton->isVisible() || !isTouchedAt(touch.location) ||
                        !isTouchable) {
                        return false;
                    }
                    if (onCloseTouchBegan) onCloseTouchBegan();
                    return true;
                },
            .ended =
                [this](const Touch&) {
                    if (onCloseTouchEnded) onCloseTouchEnded();
                },
            .cancelled = [this](const Touch&) { animateCloseButton(false); }});
}

// The box goes with the finger only while it may move, and lies where it is otherwise.
void Box::bindingBoxEventListener() {
    // A closed box that may not move still reports the pick and the drop, but no moves: confine
    // answers with its present position. No turn is set in these rules, so the box does not wait
    // for the mangoes and cards.
    Draggable::attach(*this,
                      {.canPick = [this] { return isCoverShown && isTouchable && !isGuideBox; },
                       .isHit = [this](Vec2 world) { return isTouchedAt(world); },
                       .onPick = [this] { notify(onTouchBegan); },
                       .confine = [this](Vec2 wanted) { return canMove() ? wanted : position(); },
                       .onMove =
                           [this] {
                               if (canMove()) notify(onTouchMoved);
                           },
                       .onDrop = [this] { notify(onTouchEnded); },
                       .onCancel = [this] { notify(onTouchCancelled); },
                       .comesToFront = false});
}

// Asked again at every move, so a box that is opened in mid-drag stays where it is.
bool Box::canMove() const {
    return isMovable && isCoverShown;
}

void Box::moveInTurnWith(std::shared_ptr<DragTurn> turn) {
    turn_ = std::move(turn);
}

// While one mango or card is on its way, no other is picked up.
void Mango::init() {
    drag_ = Draggable::attach(*this, {.canPick = [this] { return isTouchable; },
                                      .isHit = [this](Vec2 world) { return isOn(*this, world); },
                                      .onPick = [this] { notify(onTouchBegan); },
                                      .onMove =
                                          [this] {
                                              // Passes on the step since the last touch point, in
                                              // the parent's units, rather than a position.
                                              if (onTouchMoved)
                                                  onTouchMoved(moveOf(*this, drag_->touch()));
                                          },
                                      .onDrop = [this] { notify(onTouchEnded); },
                                      .onCancel = [this] { notify(onTouchCancelled); },
                                      .comesToFront = false,
                                      .keepsTurn = true});
}

// Only after init(), which sets drag_. Pieces exclude one another only if they are given the same
// turn object.
void Mango::moveInTurnWith(std::shared_ptr<DragTurn> turn) {
    drag_->rules.turn = std::move(turn);
}

void Mango::initWithOrientation(bool isHorizontal) {
    const int kind = randomInt(1, kMangoKinds);
    // Kind 3 becomes "_03", matching two-digit file names. The temporary behind c_str() lives
    // until the statement ends, by which time the path has been built.
    mangoSprite =
        addPicture(*this, oriented("mango", isHorizontal, fmt::format("_{:02}", kind).c_str()));
}

void NumberCard::init() {
    // Opacity has to cascade from card to picture to label, or fading the card would leave its
    // parts solid.
    setCascadeOpacity(true);
    drag_ = Draggable::attach(*this, {.canPick = [this] { return isTouchable; },
                                      .isHit = [this](Vec2 world) { return isOn(*this, world); },
                                      .onPick = [this] { notify(onTouchBegan); },
                                      .onMove = [this] { notify(onTouchMoved); },
                                      .onDrop = [this] { notify(onTouchEnded); },
                                      .onCancel = [this] { notify(onTouchCancelled); },
                                      .comesToFront = false,
                                      .keepsTurn = true});
}

void NumberCard::moveInTurnWith(std::shared_ptr<DragTurn> turn) {
    drag_->rules.turn = std::move(turn);
}

void NumberCard::initWithNumberString(const std::string& text, float scale) {
    numberString = text;
    Sprite* picture = add(Sprite::create(kCard));
    picture->setCascadeOpacity(true);
    picture->setScale(scale);
    // contentSize() leaves out the picture's own scale, so it is multiplied in here to make the
    // touch area match what is drawn.
    setContentSize(picture->contentSize() * scale);
    picture->apply({.at = middle(), .anchor = Anchor::Middle});
    // The label hangs on the scaled picture and is scaled once more: with a scale of 0.5 the 180
    // text is drawn at a quarter, 45.
    numberLabel = picture->add(Label::create(text, kCardStyle),
                               {.at = picture->middle(), .anchor = Anchor::Middle, .scale = scale});
    numberLabel->setCascadeOpacity(true);
}

void BlankSlot::init() {
    slotSprite = addPicture(*this, kBlank);
    slotSprite->setName("blank");
}

// Swaps the picture on the same sprite; isFilled and answer are left alone.
void BlankSlot::setSelectEffect(bool selected) {
    slotSprite->setPicture(selected ? kBlankSelected : kBlank);
}

// The plate gives the tray its size, and the tray itself listens for no touches.
void Tray::init() {
    addPicture(*this, kPlate);
}

}  // namespace RovurAver
