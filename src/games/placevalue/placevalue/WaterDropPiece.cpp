/*
 * Runs one drop through a drag: Draggable calls back into the piece, which tests its box against
 * the tank's and either snaps or goes back to its lay position. The inTank_ flag turns the test
 * round, so land drops look for the tank and tank drops look for the way out. Results leave only
 * through the std::function members, so the scene decides what a snap means. init must run before
 * setTouchable or letGo, which use drag_, and setTexture before anything that moves the sprites or
 * shows the sign.
 */
#include "games/placevalue/placevalue/WaterDropPiece.h"

#include "base/Notify.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "games/placevalue/placevalue/PlaceValueSpace.h"
#include "toolkit/Fonts.h"

using namespace PlaceValueSceneSpace;

namespace {

constexpr float kLift = 5;
constexpr float kSignSize = kSmallestTextSize;
// A drop takes touches over at least this much, however small its picture: the drops of a tank
// are all alike, so that where the areas of two overlap either may be taken.
constexpr Size kLeastTouch{160, 160};
constexpr Seconds kLayTime = 0.12f;
constexpr float kLayEase = 2;

}  // namespace

void WaterDropPiece::init() {
    // An empty canPick forbids nothing; a snapped or untouchable drop is refused before the scene
    // is asked.
    drag_ = Draggable::attach(
        *this, {.canPick = [this] { return !_snapped && _touchable && (!canPick || canPick()); },
                .touchArea = [this] { return touchArea(); },
                .onLift =
                    [this](bool lifted) {
                        setPicked(lifted);
                        if (!lifted) notify(onHeld, nullptr);
                    },
                .onPick =
                    [this] {
                        pickEffect().play();
                        notify(onHeld, this);
                    },
                .confine = [this](Vec2 wanted) { return confined(wanted); },
                .onMove = [this] { hover(); },
                .onDrop = [this] { drop(); },
                .onCancel = [this] { cancelled(); }});
}

void WaterDropPiece::letGo() {
    drag_->putBack();
}

void WaterDropPiece::setTexture(Kind kind) {
    _type = kind;
    const std::string place = inTank_ ? "in-tank" : "on-land";
    const std::string stem = fmt::format("button-drop-{}-{}", place, wordOf(kind));
    _dropSprite = add(Sprite::create(picture(stem + ".png")));
    _shadowSprite = add(Sprite::create(picture(stem + "-shadow.png")));
    // The size is set before the sprites are placed, since middle() depends on it.
    setContentSize(_dropSprite->contentSize());
    setAnchor(Anchor::Middle);
    _dropSprite->setPosition(middle());
    _shadowSprite->setPosition(middle());
    if (inTank_) {
        _dropSprite->setName("dropTank");
        _shadowSprite->setName("shadowTank");
    }

    // setSign, showSign and hideSign find these nodes by the names given here, so the names must
    // stay in step.
    Sprite* indication =
        add(Sprite::create(picture(fmt::format("image-{}-indication-text-bg.png", wordOf(kind)))),
            {.anchor = Anchor::MiddleTop, .visible = false, .name = "indication"});
    indication->add(Label::create("", {.font = arialFont, .size = kSignSize}),
                    {.at = indication->middle(), .name = "text"});
    if (inTank_) {
        setSign("-" + numberOf(kind), takeAwayColour);
    } else {
        setSign("+" + numberOf(kind), colourOf(kind));
    }
}

void WaterDropPiece::setSign(const std::string& text, Color colour) {
    auto* label = child("indication")->child<Label>("text");
    label->setText(text);
    label->setTextColor(colour);
}

void WaterDropPiece::showSign(Vec2 at) {
    Node* indication = child("indication");
    indication->setPosition(at);
    indication->setVisible(true);
}

void WaterDropPiece::hideSign() {
    child("indication")->setVisible(false);
}

void WaterDropPiece::setPicked(bool picked) {
    _picked = picked;
    if (!picked) {
        _dropSprite->setPosition(middle());
        _shadowSprite->setPosition(middle());
        return;
    }
    // Only the two sprites shift: the drop 5 up, its shadow 5 right and 5 down. The piece's own
    // position is left alone, so the tank tests do not feel the lift.
    _dropSprite->setPosition(middle() + Vec2(0, kLift));
    _shadowSprite->setPosition(middle() + Vec2(kLift, -kLift));
    notify(onPicked);
}

void WaterDropPiece::snapTarget() {
    setPicked(false);
    _shadowSprite->setVisible(false);
    // The flag is set directly and drag_ stays enabled; the pick test in init is what turns later
    // touches away. Nothing in this class clears _snapped, so a snapped piece cannot be picked
    // again.
    _touchable = false;
    _snapped = true;
    notify(onSnapped);
}

void WaterDropPiece::layTarget() {
    run(easeOut(moveTo(kLayTime, _layPosition), kLayEase));
    // Sent as soon as the move has been started, so the drop may still be on its way when
    // listeners hear it.
    notify(onLaid);
}

void WaterDropPiece::hoverTarget() {
    notify(onHover);
}

void WaterDropPiece::hoverOutTarget() {
    notify(onHoverOut);
}

// Only as far as its confinement; the point of the drop that the finger holds follows it.
Vec2 WaterDropPiece::confined(Vec2 wanted) {
    const Rect box = Rect::around(wanted, boundingBox().size);
    const bool isInside = box.minX() >= confinement.minX() && box.minY() >= confinement.minY() &&
                          box.maxX() <= confinement.maxX() && box.maxY() <= confinement.maxY();
    // A step that would cross the limit is dropped whole, not clamped: the drop stays where it is
    // and _touchOffset keeps its last value.
    if (!isInside) return position();
    // Taking half the size from the wanted centre gives the lower left corner, so the offset is
    // measured from there. A finger on the centre of a 100 by 100 drop gives (50, 50).
    _touchOffset = parent()->toLocal(drag_->touch().location) - (wanted - Vec2(middle()));
    return wanted;
}

void WaterDropPiece::hover() {
    if (!inTank_) {
        // A refused land drop reports neither hover nor hover out, wherever it is carried.
        if (isRefused && isRefused()) return;
        return overlapsTank() ? hoverTarget() : hoverOutTarget();
    }
    return isWhollyInTank() ? hoverOutTarget() : hoverTarget();
}

void WaterDropPiece::drop() {
    // The two sides differ in how much is enough: a land drop needs only to overlap the tank, and
    // a tank drop only to have one corner outside it.
    const bool takes = inTank_ ? !isWhollyInTank() : !(isRefused && isRefused()) && overlapsTank();
    if (takes) {
        snapTarget();
    } else {
        hoverOutTarget();
        layTarget();
    }
}

// A touch that the system took away puts the drop back, and nothing happened.
void WaterDropPiece::cancelled() {
    hoverOutTarget();
    // Set at once, without the eased move of layTarget and without onLaid.
    setPosition(_layPosition);
}

Rect WaterDropPiece::touchArea() const {
    return touchAreaAround(boundingBox(), kLeastTouch);
}

void WaterDropPiece::setTouchable(bool touchable) {
    _touchable = touchable;
    drag_->setEnabled(touchable);
}

bool WaterDropPiece::overlapsTank() const {
    return _tankEffect && _tankEffect->boundingBox().intersects(boundingBox());
}

bool WaterDropPiece::isWhollyInTank() const {
    // With no tank set, this is true and overlapsTank is false, so drops of both sorts go back
    // when released.
    if (!_tankEffect) return true;
    const Rect tank = _tankEffect->boundingBox();
    const Rect box = boundingBox();
    for (const Vec2 corner : {box.at(Anchor::BottomLeft), box.at(Anchor::BottomRight),
                              box.at(Anchor::TopLeft), box.at(Anchor::TopRight)}) {
        if (!tank.contains(corner)) return false;
    }
    return true;
}
