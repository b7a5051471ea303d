/*
 * Builds the nodes of the train and moves answer boxes into and out of its slots.
 * FreightCar::setType creates the slots, each of which then takes a fixed box through loadBox or
 * becomes a blank through setBlank. An answer box gets its picture and its drag in Box::setType,
 * and afterwards travels between an outer node and a blank by loadOnSlot and unload. Slot::box and
 * Box::slot are plain pointers kept beside the node tree, and unload clears only the first, so its
 * callers settle the second.
 */
#include "games/arithmetic/patterntrain/PatternTrainNodes.h"

#include "base/ContentError.h"
#include "base/MavoUtil.h"
#include "base/Notify.h"
#include "engine/Actions.h"
#include "games/arithmetic/patterntrain/PatternTrainProblemBank.h"

namespace zavedorovu::patterntrain {

namespace {

constexpr char kLocomotive[] = "PatternTrain/train_pattern_front_block.png";
constexpr char kTwoSlotBase[] = "PatternTrain/train_pattern_base_2blocks.png";
constexpr char kThreeSlotBase[] = "PatternTrain/train_pattern_base_3blocks.png";
constexpr char kCoupling[] = "PatternTrain/train_pattern_connector.png";
constexpr char kEmptySpot[] = "PatternTrain/train_pattern_empty_spot.png";
constexpr char kPlainBlock[] = "PatternTrain/train_block_shape.png";

constexpr float kFirstSlotX = 226;
constexpr float kSlotGap = 13;
constexpr float kSlotY = 330;
constexpr Vec2 kCouplingCorner{0, 60};
constexpr Seconds kLoadTime = 0.1f;

struct SizeStep {
    const char* suffix;
    float scale;
};
constexpr SizeStep kSizeSteps[] = {{"_downscale1", 0.7f}, {"_downscale2", 0.4f}};

// For pictures the train cannot be drawn without. Optional ones, the coupling and the empty spot,
// go through addIfAny instead.
Ref<Sprite> requiredSprite(const std::string& picture) {
    Ref<Sprite> sprite = Sprite::create(picture);
    if (!sprite) throw ContentError("The pattern train's picture {} is missing", picture);
    return sprite;
}

}  // namespace

void Locomotive::init() {
    const Ref<Sprite> picture = requiredSprite(kLocomotive);
    setContentSize(picture->contentSize());
    setAnchor(Anchor::BottomLeft);
    add(picture, {.at = middle()});
}

void Slot::init() {
    setContentSize(kSize);
    setAnchor(Anchor::Middle);
}

// Call once per slot. The outline may be missing, so spot can stay null and its users check it
// first.
void Slot::setBlank(const std::string& letter) {
    blank = true;
    expectedLetter = letter;
    spot = addIfAny(Sprite::create(kEmptySpot), {.at = spotPosition, .name = "emptySpot"});
}

void FreightCar::setType(int slotCount) {
    const Ref<Sprite> base = requiredSprite(slotCount == 3 ? kThreeSlotBase : kTwoSlotBase);
    setContentSize(base->contentSize());
    setAnchor(Anchor::BottomLeft);
    Sprite* placed = add(base, {.at = {0, 0}, .anchor = Anchor::BottomLeft});
    placed->addIfAny(Sprite::create(kCoupling),
                     {.at = kCouplingCorner, .anchor = Anchor::BottomRight});
    for (int index = 0; index < slotCount; ++index) {
        // Slot centres lie 234 + 13 = 247 apart: x is 226, 473 and, with three slots, 720.
        slots.push_back(
            add(create<Slot>(),
                {.at = {kFirstSlotX + float(index) * (Slot::kSize.width + kSlotGap), kSlotY},
                 .anchor = Anchor::Middle}));
    }
}

// Places a fixed box. It sets slot.box but not the box's own slot pointer, and leaves blank false,
// so the slot is never a drop target. An index out of range throws.
void FreightCar::loadBox(Box& box, int slotIndex) {
    Slot& slot = *slots.at(slotIndex);
    slot.box = &box;
    slot.add(Ref<Box>(&box), {.at = {0, 0}, .z = -1});
}

void Box::init() {
    setAnchor(Anchor::Middle);
    setCascadeOpacity(true);
}

// Must come before moveInTurnWith and setGlobalZOrderManual, which act only on the drag and the
// sprites made here.
void Box::setType(const std::string& letter_, const std::string& picture, int kind,
                  bool draggable) {
    letter = letter_;
    boxId = _index++;
    Ref<Sprite> block;
    if (kind == PatternTrainProblemBank::Size) {
        std::string figure = picture;
        float scale = 1;
        // The size is carried in the picture's name: a figure ending in _downscale1 loads the name
        // without that suffix and is drawn at 0.7. With no suffix the scale stays 1.
        for (const auto& [suffix, stepScale] : kSizeSteps) {
            if (!MavoUtil::contains(figure, suffix)) continue;
            MavoUtil::replaceAll(figure, suffix, "");
            scale = stepScale;
            break;
        }
        block = requiredSprite(kPlainBlock);
        shapeSprite = block->add(requiredSprite("PatternTrain/" + figure + ".png"),
                                 {.at = block->middle(), .scale = scale, .name = "figure"});
    } else {
        block = requiredSprite("PatternTrain/" + picture + ".png");
    }
    setContentSize(block->contentSize());
    blockSprite = add(block, {.at = middle()});
    // The box passes its opacity to the block, and the block has to pass it on, or the figure on
    // it would not fade along.
    blockSprite->setCascadeOpacity(true);
    if (draggable) {
        makeDraggable();
    } else {
        setScale(kFixedScale);
    }
}

// The box's middle stays under the finger. While it takes no touches, a box in hand stays where
// it is and tells nothing.
void Box::makeDraggable() {
    // Takes the handler by reference to the member, so a handler assigned after setType is still
    // the one that is called.
    const auto whileTouchable = [this](const std::function<void()>& told) {
        return [this, &told] {
            if (touchable) notify(told);
        };
    };
    drag_ = Draggable::attach(*this, {.canPick = [this] { return touchable; },
                                      .onPick = [this] { notify(onGrabbed); },
                                      .confine =
                                          [this](Vec2) {
                                              if (!touchable) return position();
                                              return parent()->toLocal(drag_->touch().location);
                                          },
                                      .onMove = whileTouchable(onDragged),
                                      .onDrop = whileTouchable(onReleased),
                                      .onCancel = whileTouchable(onCancelled),
                                      .comesToFront = false});
}

void Box::moveInTurnWith(std::shared_ptr<DragTurn> turn) {
    if (drag_) drag_->rules.turn = std::move(turn);
}

// Links box and slot at once, before the glide starts, so a check made right after the call
// already counts the box. A slot that is not a blank is left alone.
void Box::loadOnSlot(Slot& target) {
    if (!target.blank) return;
    slot = &target;
    target.box = this;
    loaded = true;
    touchable = false;
    // The glide runs in the present parent's space, so the slot's spot is converted to it. The
    // target is fixed here and does not follow a slot that moves meanwhile.
    const Vec2 spot = parent()->toLocal(target.toWorld(target.spotPosition));
    run(sequence(moveTo(kLoadTime, spot), [this, &target] {
        // Leaving the parent could drop the last reference to the box in the middle of its own
        // action, so one is held until the slot has it.
        const Ref<Box> keep(this);
        removeFromParent(Cleanup::No);
        target.add(keep, {.at = target.spotPosition});
        if (target.spot) target.spot->setVisible(false);
    }));
}

// Frees the slot only if it still points to this box. The box's own slot pointer stays set.
void Box::unload(Node& newParent) {
    if (loaded && slot && slot->box == this) slot->box = nullptr;
    if (slot && slot->spot) slot->spot->setVisible(true);
    loaded = false;
    touchable = true;
    // Measured before the box leaves its parent, since its world position depends on that parent.
    // It keeps the box in place on the screen.
    const Vec2 centre = newParent.toLocal(toWorld(middle()));
    const Ref<Box> keep(this);
    removeFromParent();
    newParent.add(keep, {.at = centre});
}

// The figure stays one above its block: a z of 100 gives 101 and 102.
void Box::setGlobalZOrderManual(float z) {
    if (blockSprite) blockSprite->setGlobalZOrder(z + 1);
    if (shapeSprite) shapeSprite->setGlobalZOrder(z + 2);
}

}  // namespace zavedorovu::patterntrain
