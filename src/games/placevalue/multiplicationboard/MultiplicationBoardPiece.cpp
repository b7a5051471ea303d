/*
 * Builds a string of lamps and carries it from its home to its guide. `init` hooks the drag up and
 * `setTexture` fills three containers (shadows, lit lamps, plain lamps), so both come before the
 * other calls that move or light the string. The drag's callbacks then lead to `setPicked`,
 * `snapTarget` or `layTarget`, which change the state first and tell the scene through `notify`
 * last. Once hung, a string cannot be picked again, and the scene only flashes its lamps and shows
 * or hides its total.
 */
#include "games/placevalue/multiplicationboard/MultiplicationBoardPiece.h"

#include "base/Notify.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "games/placevalue/multiplicationboard/MultiplicationBoardSpace.h"
#include "games/placevalue/multiplicationboard/Rules.h"

using namespace MultiplicationBoardSceneSpace;
using zavedorovu::multiplicationboard::lampColour;

namespace {

constexpr float kLampOverlap = 33;  // neighbouring lamps hide this much of each other
constexpr float kLift = 5;          // a held string rises and its shadows fall away
constexpr float kHookZ = 100;
// The running total stands on a plate just under the glass of the last lamp, at the foot of the
// string, so that it hides no lamp to be counted; under nine lamps it stays clear of the sums.
constexpr float kNumberBackScale = 1.4f;
constexpr float kGlassFoot = 144;  // where the glass of a lamp ends, under the lamp's top
constexpr float kUnderGlass = 4;
constexpr Vec2 kNumberNudge{2, -2};
// Larger than the smallest words, so that it fills its plate.
constexpr float kNumberSize = 104;
constexpr int kPlateZ = 200;      // in front of the lamps and their light
constexpr float kHangAbove = 33;  // the string's top stands above the guide's
constexpr Seconds kHomeTime = 0.12f;
constexpr Seconds kGrowTime = 0.12f;  // to its own size when picked, back when let go
constexpr int kGrowTag = 71;
constexpr float kHomeEase = 2;

std::string lampPicture(int count, int index, std::string_view suffix) {
    return fmt::format("{}{}{}.png", resourcePath, lampColour(count, index), suffix);
}

}  // namespace

void MultiplicationBoardPiece::init() {
    drag_ = Draggable::attach(
        *this, {.canPick = [this] { return !_snapped && _touchable; },
                .isHit =
                    [this](Vec2 world) {
                        // The bounding box is in the parent's space, so the touch is converted to
                        // that space first; a string without a parent is not hit.
                        return parent() && boundingBox().contains(parent()->toLocal(world));
                    },
                .onLift = [this](bool lifted) { setPicked(lifted); },
                .onPick = [] { pickEffect().play(); },
                .confine = [this](Vec2 wanted) { return confined(wanted); },
                .fits = [this](DragMoment) { return isOverTarget(); },
                .onSnap = [this] { snapTarget(); },
                .onDrop = [this] { layTarget(); },
                .onCancel = [this] { notify(onCancelled); }});
}

void MultiplicationBoardPiece::setTexture(int count, int index) {
    lampCount_ = count;
    // Added in this order so that the shadows lie under the lights and the lights under the plain
    // lamps.
    _shadowsNode = add(create<Node>());
    _lightsNode = add(create<Node>());
    _bulbsNode = add(create<Node>());

    float lampHeight = 0;
    float lampWidth = 0;
    Vec2 last;
    for (int i = 0; i < count; ++i) {
        Sprite* lamp =
            _bulbsNode->add(Sprite::create(lampPicture(count, i, "")),
                            {.anchor = Anchor::MiddleTop, .name = fmt::format("bulb{}", i)});
        lampHeight = lamp->height();
        lampWidth = lamp->width();
        // Spacing uses each lamp's own height, and the total below uses the last one's, so the
        // pictures must be equally high.
        last = {0, -float(i) * (lampHeight - kLampOverlap)};
        lamp->setPosition(last);
        _lightsNode->add(Sprite::create(lampPicture(count, i, "_light")),
                         {.at = last,
                          .anchor = Anchor::MiddleTop,
                          .visible = false,
                          .name = fmt::format("bulbLight{}", i)});
        _shadowsNode->add(Sprite::create(std::string(resourcePath) + "bulb_shadow.png"),
                          {.at = last, .anchor = Anchor::MiddleTop});
    }

    Sprite* back = _bulbsNode->add(
        Sprite::create(std::string(resourcePath) + "number_shadow.png"),
        {.scale = kNumberBackScale, .visible = false, .z = kPlateZ, .name = "bulbNumberBack"});
    back->add(Sprite::create(std::string(resourcePath) + "number_shadow.png"),
              {.at = back->middle()});
    // `last` is the top of the last lamp. With a plate picture 50 high, the centre lies 144 + 4 +
    // 35 = 183 below it.
    const Vec2 plate =
        last - Vec2(0, kGlassFoot + kUnderGlass + back->height() * kNumberBackScale / 2);
    back->setPosition(plate);
    _bulbsNode->add(
        Label::create(std::to_string(count * index),
                      {.font = arialFont, .size = kNumberSize, .color = yellowColor}),
        {.at = plate + kNumberNudge, .visible = false, .z = kPlateZ, .name = "bulbNumber"});
    _bulbsNode->add(Sprite::create(std::string(resourcePath) + "hook.png"), {.z = kHookZ});

    // Three lamps 153 high take 2 * 120 + 153 = 393, since only the last shows its full height.
    const float total = std::trunc(float(count - 1) * (lampHeight - kLampOverlap) + lampHeight);
    setContentSize({lampWidth, total});
    setAnchor(Anchor::Middle);
    // The lamps were laid downwards from zero, so the containers' origin belongs at the top middle
    // of the string.
    placeContainers(Vec2(lampWidth / 2, total), Vec2(lampWidth / 2, total));
}

void MultiplicationBoardPiece::placeContainers(Vec2 lamps, Vec2 shadows) {
    _bulbsNode->setPosition(lamps);
    _lightsNode->setPosition(lamps);
    _shadowsNode->setPosition(shadows);
}

void MultiplicationBoardPiece::setPicked(bool picked) {
    _picked = picked;
    // A grow or shrink still running would pull against the new one.
    stopActions(kGrowTag);
    run(scaleTo(kGrowTime, picked ? 1 : homeScale_), kGrowTag);
    const Vec2 top(width() / 2, height());
    if (!picked) return placeContainers(top, top);
    // The lamps go 5 up and the shadows 5 right and 5 down, while the string's own position, which
    // the drag works with, stays as it is.
    placeContainers(top + Vec2(0, kLift), top + Vec2(kLift, -kLift));
    notify(onPicked);
}

void MultiplicationBoardPiece::snapTarget() {
    if (!_target || _snapped) return;
    const Vec2 guideTop = _target->position();
    // The guide is placed by its top and the string by its middle. For a guide top at 1396 and a
    // string 393 high, the middle goes to 1232.5 and the top to 1429.
    setPosition({guideTop.x, guideTop.y - height() / 2 + kHangAbove});
    drag_->letGo();
    setPicked(false);
    // Lowering the lamps has just started a shrink to the home size, but a hung string keeps its
    // full size.
    stopActions(kGrowTag);
    setScale(1);
    _shadowsNode->setVisible(false);
    _touchable = false;
    _snapped = true;
    drag_->snap();  // so that the drag lets the string be
    // Must stay last: while skipping, the scene hangs the next string from inside this call and
    // finds it by looking for one that is not yet snapped.
    notify(onSnapped);
}

void MultiplicationBoardPiece::layTarget() {
    run(easeOut(moveTo(kHomeTime, _home), kHomeEase));
    notify(onLaid);
}

void MultiplicationBoardPiece::setHomeScale(float scale) {
    homeScale_ = scale;
    setScale(scale);
}

// The home is kept here for the flight back and in the drag as well, so both have to change
// together.
void MultiplicationBoardPiece::setHome(Vec2 home) {
    _home = home;
    drag_->home = home;
    setPosition(home);
}

// Flashes still running are not stopped. With nine lamps the scene calls this ten steps after
// lighting begins, when the last lamp, lit at step 8, is due to go out at step 17; that later step
// merely repeats what is done here.
void MultiplicationBoardPiece::setLightOff() {
    for (int i = 0; i < lampCount_; ++i) {
        _lightsNode->child(fmt::format("bulbLight{}", i))->setVisible(false);
        _bulbsNode->child(fmt::format("bulb{}", i))->setVisible(true);
    }
}

// `lamp` counts from 0 at the top. Both pictures are set outright rather than toggled, so
// overlapping flashes of one lamp still end with the plain one showing.
void MultiplicationBoardPiece::flashLamp(int lamp, Seconds delay, Seconds litFor,
                                         std::function<void()> onLit) {
    Node* light = _lightsNode->child(fmt::format("bulbLight{}", lamp));
    Node* plain = _bulbsNode->child(fmt::format("bulb{}", lamp));
    light->run(sequence(
        wait(delay),
        [=] {
            light->setVisible(true);
            plain->setVisible(false);
            notify(onLit);
        },
        wait(litFor),
        [=] {
            light->setVisible(false);
            plain->setVisible(true);
        }));
}

// The scene calls this on all strings with one of them shown, which takes the previous total away.
void MultiplicationBoardPiece::showNumber(int number, bool shown) {
    auto* label = _bulbsNode->child<Label>("bulbNumber");
    label->setText(std::to_string(number));
    label->setVisible(shown);
    _bulbsNode->child("bulbNumberBack")->setVisible(shown);
}

void MultiplicationBoardPiece::hideNumberBack() {
    _bulbsNode->child("bulbNumberBack")->setVisible(false);
}

// Going through world coordinates takes in the container's offset and the string's scale. It works
// for a hidden number too, as when the product flies off.
Vec2 MultiplicationBoardPiece::numberPosition() const {
    const Node* label = _bulbsNode->child("bulbNumber");
    return parent()->toLocal(_bulbsNode->toWorld(label->position()));
}

// The plate stays, so the product seems to leave it; `hideNumberBack` removes it later.
void MultiplicationBoardPiece::hideNumber() {
    _bulbsNode->child("bulbNumber")->setVisible(false);
}

// `position` is the string's middle, in the same space as the guide's box. Without an
// `isTargetShown` callback nothing fits.
bool MultiplicationBoardPiece::isOverTarget() const {
    return _target && _target->boundingBox().contains(position()) && isTargetShown &&
           isTargetShown();
}

// A move that would cross an edge is refused whole, not cut short. With a right edge at 1000 and a
// string 200 wide, a middle at 900 is accepted, and at 901 the string stays where it was.
Vec2 MultiplicationBoardPiece::confined(Vec2 wanted) const {
    const Rect box = Rect::around(wanted, boundingBox().size);
    const bool isInside = box.minX() >= confinement.minX() && box.minY() >= confinement.minY() &&
                          box.maxX() <= confinement.maxX() && box.maxY() <= confinement.maxY();
    return isInside ? wanted : position();
}
