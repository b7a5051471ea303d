/*
 * Builds one level's room from a style and shows its creature, number and lamp. init() sets
 * everything up once: the creature comes first because the picture names, level number and level
 * ID are read from it, and the lamp comes last and starts dark. After that the owner drives the
 * room through turnLight() and the shadow methods. The lamp's logical state in lit_ changes at
 * once, while the two pictures that show it may lag behind during a flicker.
 */
#include "menus/course/Room.h"

#include <fmt/format.h>

#include "base/Random.h"
#include "core/UserManager.h"
#include "engine/Actions.h"
#include "menus/common/MenuParts.h"
#include "toolkit/Labels.h"

namespace {

// At the least size of text: at 70 the numbers stood 35 pixels high at 1280 x 900.
constexpr float kNumberFontSize = kSmallestTextSize;
constexpr Vec2 kNumberOffset{0, -5};
constexpr int kFrontShadeZ = 100;

struct Pause {
    Seconds shortest;
    Seconds longest;
};

// Before each switch of a flickering lamp. Their number is odd, so it ends as it was asked to.
constexpr Pause kFlicker[] = {{0.1, 0.3}, {0.02, 0.1}, {0.02, 0.1}, {0.02, 0.1}, {0.2, 0.3}};

}  // namespace

std::string coopPicture(std::string_view name, char course) {
    return "CoopScene/" +
           fmt::format(fmt::runtime(name), course == kLiteracyCourse ? "literacy" : "math");
}

void Room::init(const RoomStyle* style, const LevelCurriculum& level) {
    style_ = style;
    setupRoom(level);
}

// The order matters: addPicture() asks creature_ for its course, and addNumberPanel() and
// levelID() read it too, so it must exist before any of them runs.
void Room::setupRoom(const LevelCurriculum& level) {
    setContentSize(style_->size);
    creature_ = Bird::create(level.categoryChar, level.levelNumber, level.levelID);
    addNumberPanel();
    const RoomStyle::Nest& nest =
        level.levelNumber < kSpecialCourseLevel ? style_->nest : style_->specialNest;
    addPicture(nest.picture);

    const bool isOpen = currentUser().isLevelOpen(levelID());
    creature_->setPosition(nest.feet);
    creature_->setStatus(isOpen ? Bird::BirdStatus::Creature : Bird::BirdStatus::Egg);
    if (isOpen) {
        creature_->setScale(kCreatureScale);
        creature_->setBirdProgress(currentUser().ratioDayCleared(levelID()));
    }
    // Comes after the creature is placed and scaled, since the shadow takes its place and width
    // from both.
    addShadow(/*egg=*/!isOpen);
    add(creature_);

    light_ = addPicture(style_->light);
    shade_ = addPicture(style_->shade);
    showLight(false);
}

Sprite* Room::addPicture(const RoomStyle::Picture& picture) {
    return add(Sprite::create(coopPicture(picture.name, creature_->course)),
               {.at = picture.at, .anchor = picture.anchor});
}

void Room::addNumberPanel() {
    Sprite* panel = addPicture(style_->numberPanel);
    panel->add(MavoUtil::createLabel(std::to_string(level()), kNumberFontSize, {}, kBoldFont,
                                     kBoardTextColor),
               {.at = panel->middle() + kNumberOffset});
    // Level 0 and levels past the style's last numbered one keep the panel hidden; it is still
    // built.
    panel->setVisible(level() != 0 && level() <= style_->lastNumberedLevel);
}

void Room::addShadow(bool egg) {
    const auto picture = egg ? "CoopScene/coop_egg_shadow.png" : "CoopScene/coop_bird_shadow.png";
    shadow_ =
        add(Sprite::create(picture), {.at = creature_->position() - Vec2{0, style_->shadowDrop}});
    // Fits the shadow to the creature as drawn: a bounding box 140 wide over a shadow picture 100
    // wide gives a scale of 1.4. An egg's shadow keeps its own size.
    if (!egg) shadow_->setScale(creature_->boundingBox().size.width / shadow_->width());
}

void Room::removeShadow() {
    if (Sprite* shadow = std::exchange(shadow_, nullptr)) shadow->removeFromParent();
}

void Room::bringShadeToFront() {
    shade_->setZOrder(kFrontShadeZ);
}

// Asking for the state the lamp already has does nothing, and onLightChanged is called only after
// a flicker, not after an instant switch. Switching on runs on, off, on, off, on, with pauses that
// add up to between 0.36 and 0.9 seconds.
void Room::turnLight(bool on, bool animated) {
    if (std::exchange(lit_, on) == on) return;
    if (!animated) return showLight(on);

    std::vector<Action> steps;
    for (bool shining = on; const Pause& pause : kFlicker) {
        steps.push_back(wait(randomFloat(pause.shortest, pause.longest)));
        steps.push_back([this, shining] { showLight(shining); });
        shining = !shining;
    }
    steps.push_back([this] {
        if (onLightChanged) onLightChanged(*this);
    });
    run(sequence(std::move(steps)));
}

void Room::showLight(bool on) {
    light_->setVisible(on);
    shade_->setVisible(!on);
}
