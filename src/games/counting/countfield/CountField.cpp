#include "games/counting/countfield/CountField.h"

#include "base/Notify.h"
#include "base/Random.h"
#include "engine/TextureCache.h"
#include "games/counting/countfield/CountFieldDepot.h"
#include "games/counting/countfield/InsectKind.h"

namespace zavedorovu::countfield {
namespace {

constexpr Seconds kWalkTime = 2;
constexpr Seconds kHeadStart = 0.25f;  // an object walks in sooner by a few of these
constexpr int kMostHeadStarts = 4;
constexpr Seconds kFadeTime = 0.5f;

}  // namespace

void CountField::init() {
    Enabled.callback = std::bind_front(&CountField::handleEnabledValueUpdated, this);
    AssetCount.callback = std::bind_front(&CountField::handleAssetCountValueUpdated, this);
    clear();
}

void CountField::clear() {
    clearInternals();
    AssetCount.update(0);
}

void CountField::clearInternals() {
    restCount_ = 0;
    endCount_ = 0;
    Enabled.update(false);
}

void CountField::updateCountObjects() {
    for (CountObject* object : std::exchange(objects_, {})) object->removeFromParent();
    if (AssetCount.value <= 0) return;

    const CountFieldDepot depot;
    const FieldPlan plan =
        depot.planField(AssetCount.value, depot.sizeForCountObjectWithType(AssetType),
                        contentSize(), Rect{coveredArea.origin - middle(), coveredArea.size});
    // The poses are spaced by the kind's footprint, its frame at the kind's own scale, so the
    // objects are drawn at that scale too: drawn at the field's scale alone, a kind whose frame is
    // larger than its footprint, as the cockroach's by half, lies on its neighbours. They walk as
    // fast as at the field's scale, the ways that they would walk at it.
    const float kindScale = kindOf(insectTypeNamed(AssetType)).spriteScale;
    for (int index = 0; index < AssetCount.value; ++index) {
        CountObject* object = add(depot.createCountObjectWithType(AssetType), {.at = middle()});
        object->Scale.update(plan.scale * kindScale);
        object->walkSpeed /= kindScale;
        object->Opacity.update(0);
        object->Enabled.update(Enabled.value);
        object->jumpTo(plan.start[index]);
        const Seconds walkTime = kWalkTime - kHeadStart * float(randomInt(0, kMostHeadStarts));
        object->moveIn(plan.rest[index], walkTime, kFadeTime);
        listenTo(*object, plan.end[index]);
        objects_.push_back(object);
    }
    // The last kind's many frames are in use until this frame ends.
    after(0, [] { textureCache().removeUnused(); });
}

// While one object is held, no other takes a touch.
void CountField::listenTo(CountObject& object, const Pose& endPose) {
    object.OnTouchBegan = [this](CountObject*) { updateEnabledValueForAllCountObjects(false); };
    object.OnTouchEnded = object.OnTouchCancelled = [this](CountObject*) {
        updateEnabledValueForAllCountObjects(Enabled.value);
    };
    object.OnClicked = [this, endPose](CountObject* clicked) { sendOut(*clicked, endPose); };
    object.OnMoveFinished = [this](CountObject*) { handleCountObjectReachedRestPoint(); };
}

void CountField::sendOut(CountObject& object, const Pose& endPose) {
    if (object.Moving.value) return;
    object.OnClicked = [this](CountObject*) { notify(OnBadAssetTouch, this); };
    object.OnMoveFinished = [this](CountObject*) { handleCountObjectReachedEndPoint(); };
    object.moveOut(endPose, kWalkTime, kFadeTime);
    notify(OnGoodAssetTouch, this);
}

void CountField::updateEnabledValueForAllCountObjects(bool enabled) const {
    for (CountObject* object : objects_) object->Enabled.update(enabled);
}

void CountField::handleCountObjectReachedRestPoint() {
    updateEnabledValueForAllCountObjects(Enabled.value);
    if (++restCount_ == AssetCount.value) notify(OnCountWorkDidBecomeReady, this);
}

void CountField::handleCountObjectReachedEndPoint() {
    updateEnabledValueForAllCountObjects(Enabled.value);
    if (++endCount_ == AssetCount.value) notify(OnCountWorkDidEnd, this);
}

}  // namespace zavedorovu::countfield
