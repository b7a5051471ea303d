#include "games/counting/movinginsects/CountField.h"

#include <fmt/format.h>

#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/TextureCache.h"
#include "games/counting/movinginsects/MainDepot.h"

namespace zavedorovu::movinginsects {
namespace {

using countfield::Insect;
using countfield::InsectType;
using countfield::Pose;

constexpr InsectType kTypes[] = {InsectType::Bee,       InsectType::BlueButterfly,
                                 InsectType::Moth,      InsectType::YellowButterfly,
                                 InsectType::Ant,       InsectType::Beetle,
                                 InsectType::Cockroach, InsectType::Ladybug,
                                 InsectType::Spider,    InsectType::StagBeetle};

constexpr int kInsectZ = 10;
constexpr int kShadowZ = -10;

// In field widths and heights.
constexpr Vec2 kEntrance{-1, -1};
constexpr Vec2 kExit{2, 2};
constexpr float kRowHeights[] = {1.0f / 3, 2.0f / 3};

constexpr float kScatter = 30;
constexpr int kLeastHeading = 75;  // degrees
constexpr int kGreatestHeading = 105;

// As shares of the time that a group is given.
constexpr float kHeadStart = 0.125f;
constexpr int kMostHeadStarts = 4;
constexpr float kFadeShare = 0.5f;

constexpr Seconds kWiggleTime = 0.8f;

float roughlyUpwards() {
    return float(randomInt(kLeastHeading, kGreatestHeading)) * countfield::kRadiansPerDegree;
}

}  // namespace

void CountField::init() {
    type_ = randomElement(kTypes);
    shownScale_ = kindOf(type_).spriteScale;
    samples_ = {create<Insect>(type_, groupA_.variant), create<Insect>(type_, groupB_.variant),
                createShadow()};
    // The last field's many frames are in use until this frame ends.
    after(0, [] { textureCache().removeUnused(); });
}

void CountField::appendGroupA(int countA, int countB, Seconds duration) {
    for (int index = 0; index < countA; ++index) append(groupA_, index, countA + countB, duration);
}

void CountField::appendGroupB(int countA, int countB, Seconds duration) {
    const int total = countA + countB;
    for (int index = countA; index < total; ++index) append(groupB_, index, total, duration);
}

void CountField::appendGroups(int countA, int countB, Seconds duration) {
    appendGroupA(countA, countB, duration);
    appendGroupB(countA, countB, duration);
}

void CountField::removeGroups(Seconds duration) {
    removeGroupA(duration);
    removeGroupB(duration);
}

void CountField::shakeGroups() const {
    shakeGroupA();
    shakeGroupB();
}

// The way in is longer than the time allows, so an insect appears partway along it.
void CountField::append(Group& group, int placeIndex, int placeCount, Seconds duration) {
    Insect* insect = add(create<Insect>(type_, group.variant), {.z = kInsectZ});
    shownScale_ = kindOf(type_).spriteScale * fitFor(placeCount);
    // Smaller, it walks as far in the same time.
    insect->Scale.update(shownScale_);
    insect->walkSpeed = countfield::kWalkSpeed / shownScale_;
    insect->Opacity.update(0);
    insect->jumpTo({contentSize().at(kEntrance), roughlyUpwards()});
    const Pose rest = restPose(placeIndex, placeCount);
    const float walkShare = 1 - kHeadStart * float(randomInt(0, kMostHeadStarts));
    insect->moveIn(rest, walkShare * duration, kFadeShare * duration);
    group.insects.push_back(insect);
}

// The spots of the zigzag depend on the count alone, and a large kind in a crowded field, or in
// one lower than it is tall, would lie over its neighbours or reach behind the board. Such a field
// draws its insects smaller: far enough apart across or up for their size, and whole within it
// however far their spots are shifted.
float CountField::fitFor(int placeCount) const {
    const Size size = kindOf(type_).defaultSize();
    const Size field = contentSize();
    const float across = field.width / float(placeCount + 1) / size.width;
    const float up = field.height * (kRowHeights[1] - kRowHeights[0]) / size.height;
    const float within = (field.height * kRowHeights[0] - kScatter) / (size.height / 2);
    return std::min({1.0f, std::max(across, up), within});
}

Pose CountField::restPose(int placeIndex, int placeCount) const {
    const float heading = roughlyUpwards();
    const Vec2 place{float(placeIndex + 1) / float(placeCount + 1), kRowHeights[placeIndex % 2]};
    const Vec2 scatter{randomFloat(-kScatter, kScatter), randomFloat(-kScatter, kScatter)};
    return {contentSize().at(place) + scatter, heading};
}

void CountField::remove(const Group& group, Seconds duration) {
    for (Insect* insect : group.insects) {
        insect->moveOut({contentSize().at(kExit), roughlyUpwards()}, duration,
                        kFadeShare * duration);
        showPose(*add(createShadow(), {.z = kShadowZ}), insect->ThePose.value);
    }
}

void CountField::shake(const Group& group) {
    for (Insect* insect : group.insects) {
        insect->stopAllActions();
        insect->run(sequence([insect] { insect->Moving.update(true); }, wait(kWiggleTime),
                             [insect] { insect->rest(); }));
    }
}

Ref<Sprite> CountField::createShadow() const {
    const countfield::InsectKind& kind = kindOf(type_);
    const Ref<Sprite> shadow =
        Sprite::create(MainDepot().asset(fmt::format("/Shadows/{}_normal_0001.png", kind.stem)));
    shadow->setScale(shownScale_);
    return shadow;
}

}  // namespace zavedorovu::movinginsects
