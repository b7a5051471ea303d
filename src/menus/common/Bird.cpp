/*
 * Shows an egg or an animated creature by swapping sprites within one node, whose size and anchor
 * follow what is shown. `setStatus` is the way in: it hides the old parts, then shows the egg or
 * loads the clips and starts the idle cycle. In that cycle each clip ends by starting the next,
 * and the clip that answers a tap replaces the running one and leads back into the cycle. Progress
 * changes only the creature's scale.
 */
#include "menus/common/Bird.h"

#include <fmt/format.h>

#include <array>

#include "base/Notify.h"
#include "base/Random.h"
#include "core/Curriculum.h"
#include "core/UserManager.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Files.h"

namespace {

// Indexed by level from 0, so literacy level 2 is creature 4. `getBirdID` lets levels up to
// kFishBowlLevel through, so both arrays need an entry for each of them.
constexpr std::array kLiteracyCreatures{1, 5, 4, 3, 6, 7, 13, 14, 15, 19, 21, 23};
constexpr std::array kMathCreatures{2, 8, 9, 11, 10, 12, 16, 17, 18, 20, 22, 23};

// By creature, from 1.
constexpr Vec2 kFeet[] = {
    {0.5, 0.02},  {0.5, 0.05},  {0.5, 0.02},  {0.5, 0.02},  {0.5, 0.02}, {0.45, 0.05},
    {0.45, 0.02}, {0.45, 0.12}, {0.45, 0.18}, {0.55, 0.1},  {0.45, 0.1}, {0.5, 0.08},
    {0.45, 0.02}, {0.45, 0.02}, {0.45, 0.05}, {0.5, 0.08},  {0.5, 0.18}, {0.5, 0.08},
    {0.45, 0.08}, {0.5, 0.05},  {0.4, 0.02},  {0.58, 0.12}, {0.5, 0.07},
};

constexpr Vec2 kEggFoot{0.5, 0.05};
constexpr Vec2 kSpecialEggAnchor{0, 0.153};  // sinks it into its raised nest

// Frames are numbered on from clip to clip: 1 to 40, 41 to 71 and 72 to 102.
const std::vector<int> kClipLengths{40, 31, 31};
constexpr float kFramesPerSecond = 24;
constexpr float kClipScale = 2.5f;
constexpr float kFishBowlScale = 2.8f;
constexpr float kNewbornScale = 0.5f;
constexpr float kPreschoolNewbornScale = 0.7f;
constexpr Seconds kIdleRest = 1.0f;
constexpr Seconds kRestAfterCall = 1.5f;

constexpr int kCrackStages = 5;
constexpr Seconds kCrackStageTime = 0.15f;
constexpr int kCrackOpacity = 128;

constexpr auto kEggSound = "Common/Sounds/Effect/SFX_EggSelect.m4a";

std::string callOf(char course, int level) {
    if (course == kLiteracyCourse) return fmt::format("BirdAnimation/Sound/Bird_L{}.m4a", level);
    if (course == kMathCourse) return fmt::format("BirdAnimation/Sound/Reptile_M{}.m4a", level);
    return {};
}

std::string eggOf(char course, int level) {
    if (level == kFishBowlLevel) return "BirdAnimation/fishpresent_disabled.png";
    const bool hasOwnEgg = level != 0 && (course == kLiteracyCourse || course == kMathCourse);
    // Level 0 and the courses other than these two share one egg picture.
    if (!hasOwnEgg) return "BirdAnimation/coop_egg_english_1.png";
    return fmt::format("BirdAnimation/coop_egg_{}_{}.png", subjectOf(course), level);
}

// False when not even the first sheet can be loaded.
bool loadSheets(const std::string& stem) {
    for (int page = 0;; ++page) {
        const std::string sheet = fmt::format("{}-{}", stem, page);
        // The first page is tried without this look, so that its absence counts as a failure; a
        // later page that is absent merely ends the run.
        if (page > 0 && !files::exists(sheet + ".plist")) return true;
        if (!frameCache().addSheet(sheet + ".plist", sheet + ".png")) return page > 0;
    }
}

}  // namespace

Ref<Bird> Bird::create(char course, int level, std::string levelID) {
    return ::create<Bird>(course, level, std::move(levelID));
}

Bird::Bird(char course, int level, std::string levelID)
    : course(course),
      level(level),
      levelID(std::move(levelID)),
      birdID(getBirdID(course, level)),
      callSound_(callOf(course, level)) {
    setCascadeOpacity(true);
    const auto began = [this](const Touch& touch) {
        if (!isUnder(touch)) return false;
        notify(onTap);
        return true;
    };
    listen(
        {.began = began,
         .ended = [this](const Touch& touch) { notify(isUnder(touch) ? onRelease : onTouchLost); },
         .cancelled = [this](const Touch&) { notify(onTouchLost); },
         .oneFinger = true});
}

int Bird::getBirdID(char course, int level) {
    if (level < 0 || level > kFishBowlLevel) return 0;
    if (course == kLiteracyCourse) return kLiteracyCreatures[level];
    return course == kMathCourse ? kMathCreatures[level] : 0;
}

Vec2 Bird::getBirdAnchor(int birdID) {
    return birdID >= 1 && birdID <= std::ssize(kFeet) ? kFeet[birdID - 1] : Vec2{};
}

bool Bird::isUnder(const Touch& touch) const {
    return parent() && boundingBox().contains(parent()->toLocal(touch.location));
}

void Bird::setStatus(BirdStatus status) {
    for (const Ref<Node>& part : children()) {
        if (part->name() != kSparkleName) part->setVisible(false);
    }
    // Set before the rest, since `refreshSize` and `runIdleAnimation` act by it.
    status_ = status;
    if (status == BirdStatus::Egg) {
        showEgg();
    } else {
        loadAnimation();
        runIdleAnimation();
    }
}

void Bird::showEgg() {
    // The sprite is made once and then only hidden and shown. While there is none, the egg has an
    // empty size and the next call tries again.
    if (!eggSprite_) {
        const Vec2 anchor = level == kSpecialCourseLevel ? kSpecialEggAnchor : Anchor::BottomLeft;
        eggSprite_ = addIfAny(Sprite::create(eggOf(course, level)), {.anchor = anchor});
    }
    if (eggSprite_) eggSprite_->setVisible(true);
    refreshSize();
}

void Bird::setBirdProgress(float progress) {
    const float newborn = level == 0 ? kPreschoolNewbornScale : kNewbornScale;
    // At half the days a newborn stands at 0.5 + 0.5 * 0.5 = 0.75, and one of level 0 at 0.7 + 0.3
    // * 0.5 = 0.85. A share above 1 is held at full size.
    progressScale_ = std::min(1.0f, newborn + (1 - newborn) * progress);
    refreshSize();
}

void Bird::refreshSize() {
    if (status_ == BirdStatus::Egg) {
        setContentSize(eggSprite_ ? eggSprite_->boundingBox().size : Size{});
        setAnchor(kEggFoot);
        return;
    }
    const float scale = level == kFishBowlLevel ? kFishBowlScale : clipScale_ * progressScale_;
    // The first frame of the first clip gives the box for all clips, so the size does not jump
    // when another clip begins.
    const bool hasFrames = !clips_.empty() && !clips_.front().empty();
    setContentSize(hasFrames ? clips_.front().front()->size * scale : Size{});
    setAnchor(getBirdAnchor(birdID));
    if (clipSprite_) clipSprite_->apply({.at = {width() / 2, 0}, .scale = scale});
}

void Bird::loadAnimation() {
    setupAnim(fmt::format("Bird{}", birdID), birdID, kClipLengths, kFramesPerSecond, kClipScale);
}

void Bird::setupAnim(const std::string& name, int id, const std::vector<int>& clipLengths,
                     float framesPerSecond, float clipScale) {
    clipScale_ = clipScale;
    const bool crowned = level < kSpecialCourseLevel && currentUser().isLevelCleared(levelID);
    const std::string wanted = crowned ? "crown" : "default";
    // Only a change of the crown loads the clips again; of the arguments, `clipScale` alone is
    // taken at each call.
    if (wanted == variant_) return;

    variant_ = wanted;
    frameTime_ = 1 / framesPerSecond;
    // Sized before loading, so that a clip's index stays valid when the sheets fail, if only for
    // an empty clip. As the variant is noted already, a failed load is not tried again until the
    // crown changes.
    clips_.assign(clipLengths.size(), {});
    if (!loadSheets(fmt::format("BirdAnimation/{0}/{0}{1}", name, crowned ? "-crown" : ""))) return;

    const std::string stem = level == kFishBowlLevel
                                 ? "fishpresent/default/fishpresent"
                                 : fmt::format("{}/{}/{:02}", name, variant_, id);
    int first = 1;
    for (size_t clip = 0; const int length : clipLengths) {
        // With id 4 and the crown, the second clip runs from "Bird4/crown/04_0041.png" to
        // "Bird4/crown/04_0071.png".
        clips_[clip++] = framesFromSheets(stem + "_{:04}.png", first, first + length - 1);
        first += length;
    }
}

void Bird::runIdleAnimation() {
    // A clip may end after the status went back to Egg, and then the cycle stops here. One less
    // than the number of clips is passed, to keep the last one for the answer to a tap.
    if (status_ == BirdStatus::Creature) playClip(randomIndex(clips_.size() - 1), kIdleRest);
}

void Bird::runTouchAnimation() {
    if (status_ == BirdStatus::Egg) {
        SoundEffect(kEggSound).play();
        return;
    }
    callSound_.stop();
    callSound_.play();
    playClip(clips_.size() - 1, kRestAfterCall);
}

// Each clip has a sprite of its own, so removing the last one also ends its part in the idle cycle.
void Bird::playClip(size_t index, Seconds leastRest) {
    const SpriteFrames& clip = clips_[index];
    if (clipSprite_) clipSprite_->removeFromParent();
    clipSprite_ = add(::create<Sprite>(), {.anchor = Anchor::MiddleBottom});
    if (!clip.empty()) clipSprite_->setFrame(clip.front());
    // Comes after the new sprite is added, for it also gives that sprite its position and scale.
    refreshSize();
    clipSprite_->run(sequence(animate(clip, frameTime_), wait(leastRest + randomFloat()),
                              [this] { runIdleAnimation(); }));
}

void Bird::runCrackAnimation() {
    if (status_ != BirdStatus::Egg || !eggSprite_) return;
    frameCache().addSheet("BirdAnimation/egg_crack.plist", "BirdAnimation/egg_crack.png");
    const SpriteFrames stages = framesFromSheets("egg_crack_stage_{}.png", 1, kCrackStages);
    if (stages.empty()) return;

    eggSprite_->setCascadeOpacity(true);
    // As a child of the egg's sprite, the crack is hidden and fades together with it. Its five
    // stages take 5 * 0.15 = 0.75 seconds.
    Sprite* crack = eggSprite_->add(Sprite::createFromFrame(stages.front()),
                                    {.at = eggSprite_->middle(), .opacity = kCrackOpacity});
    crack->run(animate(stages, kCrackStageTime));
}
