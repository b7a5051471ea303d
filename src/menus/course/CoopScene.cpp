/*
 * Runs the course scene with coins, where one lamp can set off further steps. The rooms get their
 * handlers in setupCoop; onEnter then decides whether the fish bowl may light, and
 * onEntranceFinished lights the lamps that are due. Lamp changes come back through onLightChanged,
 * which opens and hatches the fish bowl. A touched creature's room is remembered until the
 * release, which leads through chooseRoom to a level, a quiz or a hatching.
 */
#include "menus/course/CoopScene.h"

#include <algorithm>
#include <limits>

#include "core/FishTest.h"
#include "core/UserManager.h"
#include "host/Host.h"
#include "menus/common/MenuParts.h"
#include "menus/common/Navigation.h"

namespace {

// hasCoinTab must stay true here, since onEnter and offerFishQuiz use coinTab_ unchecked. With the
// lowest int as firstFreeLevel, every level numbered 0 or less is free.
constexpr CoopStyle kStyle{
    .background = "coop-bg.png",
    .roof = "coop-roof-{}.png",
    .roofOverlap = 250,
    .columns = 4,
    .floor = 0,
    .room = {.size = {644, 544},
             .numberPanel = {"coop-woodpanel-level-{}.png", {40, 540}, Anchor::TopLeft},
             .lastNumberedLevel = 9,
             .nest = {{"coop-slot-bottom-{}.png", {322, 48}, Anchor::MiddleBottom}, {322, 115}},
             .specialNest = {{"coop-slot-bottom-{}-special.png", {322, 66}, Anchor::MiddleBottom},
                             {322, 155}},
             .light = {"coop-light.png", {322, 539}, Anchor::MiddleTop},
             .shade = {"coop-shade.png", {322, 45}, Anchor::MiddleBottom},
             .shadowDrop = 5},
    .firstFreeLevel = std::numeric_limits<int>::min(),
    .closeUpPosition = {900, 200},
    .closeUpScale = 1.7f,
    .panelUnlocksPlacement = true,
    .hasCoinTab = true,
};

constexpr int kLevelThatEarnsFishBowl = 6;
constexpr float kHatchScale = 1.75f;

}  // namespace

CoopScene::CoopScene() : CourseScene(kStyle) {}

void CoopScene::setupCoop() {
    // The base class removes the rooms next, and this may point to one of them.
    touchedRoom_ = nullptr;
    CourseScene::setupCoop();
    // fishBowlRoom uses a level as an index, which holds only for sorted rooms whose levels run
    // from 0 without gaps.
    std::ranges::sort(rooms_, {}, &Room::level);
    for (Room* room : rooms_) {
        // The special course has a rule of its own, cleared or not.
        if (room->level() == kSpecialCourseLevel) room->turnLight(false, /*animated=*/false);
        // Attached after the lamps of cleared rooms were set, so that those do not reach
        // onLightChanged.
        room->onLightChanged = [this](Room& changed) { onLightChanged(changed); };
        room->creature().onTouchLost = [this, room] {
            if (touchedRoom_ == room) touchedRoom_ = nullptr;
        };
    }
}

void CoopScene::onEnter() {
    CourseScene::onEnter();
    // Settles mayLightFishBowl_ before onEntranceFinished has checkLight read it.
    if (Room* room = fishBowlRoom()) prepareFishBowl(*room);
    coinTab_->updateCoinLabel();
}

void CoopScene::onEntranceFinished() {
    touchedRoom_ = nullptr;
    CourseScene::onEntranceFinished();
    checkLight();
}

void CoopScene::checkLight() {
    // The fish bowl is left out of the count. If it were open and counted, the limit would be its
    // own level, 11, and the rooms below would all light.
    const int limit = lightLimit(kSpecialCourseLevel);
    lightRoomsIf([&](const Room& room) {
        // The limit reaches 6 once level 5 is cleared or level 6 is open.
        if (room.level() == kFishBowlLevel) {
            return limit >= kLevelThatEarnsFishBowl && mayLightFishBowl_;
        }
        const bool isSpecial = room.level() == kSpecialCourseLevel;
        return room.level() <= limit ||
               (isSpecial && currentUser().getSpecialCourseLightOn(course_));
    });
}

void CoopScene::onCreatureTouched(Room& room) {
    if (touchedRoom_) return;
    touchedRoom_ = &room;
    room.creature().runTouchAnimation();
}

void CoopScene::onCreatureReleased(Room& room) {
    if (touchedRoom_ != &room) return;
    touchedRoom_ = nullptr;
    takesTouches_ = false;
    if (canNavigate()) chooseRoom(room);
}

void CoopScene::visitOpenLevel(Room& room) {
    if (room.level() == kFishBowlLevel) {
        offerFishQuiz(room.levelID());
    } else {
        CourseScene::visitOpenLevel(room);
    }
}

void CoopScene::hatchEgg(Room* room) {
    const bool isFishBowl = room->level() == kFishBowlLevel;
    touchedRoom_ = nullptr;  // the release of a finger that is down now will not be heard
    runHatching(*room, {.eggScale = kHatchScale,
                        .creatureScale = isFishBowl ? 1 : kHatchScale,
                        .cracks = !isFishBowl,
                        .onFinished = [this] { takesTouches_ = true; }});
}

// The fish bowl

Room* CoopScene::fishBowlRoom() const {
    return std::ssize(rooms_) > kFishBowlLevel ? rooms_[kFishBowlLevel] : nullptr;
}

void CoopScene::prepareFishBowl(Room& room) {
    Bird& bowl = room.creature();
    bowl.removeChild(Bird::kSparkleName);
    room.bringShadeToFront();
    // A bowl neither open nor earned stays dark as long as this scene lives, for nothing sets
    // mayLightFishBowl_ back to true. A scene created after level 6's lamp has recorded the
    // present may light it.
    if (!currentUser().isLevelOpen(room.levelID())) {
        if (!currentUser().getFishPresentLightOn(course_)) mayLightFishBowl_ = false;
    } else if (!room.isEnableFishPresent()) {
        bowl.setStatus(Bird::BirdStatus::Egg);
        bowl.setScale(1);
        room.turnLight(false, /*animated=*/false);
        mayLightFishBowl_ = false;
    }
}

void CoopScene::onLightChanged(Room& room) {
    UserManager& user = currentUser();
    if (room.level() == kLevelThatEarnsFishBowl) {
        if (!fishBowlRoom() || user.getFishPresentLightOn(course_)) return;
        fishBowlRoom()->turnLight(false, /*animated=*/false);
        user.setFishPresentLightOn(course_);
    } else if (room.level() == kFishBowlLevel && !user.isLevelOpen(room.levelID())) {
        // Opens the level first, so that the condition above fails for any further change of this
        // lamp and the egg hatches once.
        showNewAnimal(room);
        checkLight();
        hatchEgg(&room);
        host().setUnlockFishBowl(true);
    }
}

void CoopScene::offerFishQuiz(const std::string& levelID) {
    host().setUnlockFishBowl(true);
    LevelOpenPopup* popup = showLevelPopup(levelID);
    popup->onFishStart = [this, popup](Vec2 startButton) {
        coinTab_->removeCoin(LevelOpenPopup::kFishQuizPrice, startButton, [this, popup] {
            // Leaving here costs no stars: the stored count is lowered only in startFishQuiz.
            if (!canNavigate()) return;
            popup->dismiss(/*animated=*/true);
            startFishQuiz();
        });
    };
}

void CoopScene::startFishQuiz() {
    // A player with fewer stars than the price ends at 0, not below.
    currentUser().updateStars(
        std::max(0, currentUser().getStars() - LevelOpenPopup::kFishQuizPrice));
    resetTryCountFishTest();
    startFishTest(course_);
}
