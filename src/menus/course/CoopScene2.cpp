/*
 * Runs the plainer course scene, which settles placement results as soon as its entrance has
 * finished. Each passed or failed quiz opens its level and hatches the egg, and the lamps wait
 * until a hatching is over. Without such a result the lamps are checked at once. Touches are
 * closed by the hatching and opened again by its onReturned callback.
 */
#include "menus/course/CoopScene2.h"

#include <limits>

#include "core/CurriculumManager.h"
#include "core/UserManager.h"

namespace {

constexpr int kAnyLevel = std::numeric_limits<int>::max();
constexpr RoomStyle::Nest kNest{{"coop_slot_bottom_{}.png", {405, 114}, Anchor::Middle},
                                {405, 100}};

// With firstFreeLevel at 0 only level 0 is free: a level numbered -1 would not be.
constexpr CoopStyle kStyle{
    .background = "coop_bg.jpg",
    .roof = "coop_roof_{}.png",
    .roofOverlap = 270,
    .columns = 3,
    .floor = 36,
    .room = {.size = {810, 532},
             .numberPanel = {"coop_woodpanel_level_{}.png", {30, 510}, Anchor::TopLeft},
             .lastNumberedLevel = kAnyLevel,
             .nest = kNest,
             .specialNest = kNest,
             .light = {"coop_cell_light.png", {405, 510}, Anchor::MiddleTop},
             .shade = {"coop_cell_shade.png", {405, 266}, Anchor::Middle},
             .shadowDrop = 0},
    .firstFreeLevel = 0,
    .closeUpPosition = {630, 350},
    .closeUpScale = 1.5f,
    .panelUnlocksPlacement = false,
    .hasCoinTab = false,
};

constexpr float kHatchScale = 2.1f;

}  // namespace

CoopScene2::CoopScene2() : CourseScene(kStyle) {}

void CoopScene2::onEntranceFinished() {
    CourseScene::onEntranceFinished();
    for (Room* room : rooms_) applyPlacementResult(*room);
    if (!isHatchingOnEntry_) checkLight();
}

void CoopScene2::applyPlacementResult(Room& room) {
    UserManager& user = currentUser();
    const PretestProgressType result = user.getPretestProgressType(room.levelID());
    if (result != PretestProgressType::Passed && result != PretestProgressType::Failed) return;

    // A failed quiz opens the level too, but clears no days.
    if (result == PretestProgressType::Passed) {
        // A passed quiz skips all but the last day of its own level, whichever level was the last
        // one visited.
        const int days = CurriculumManager::getInstance().findCurriculum(room.levelID())->numDays;
        // With 5 days this clears days 1 to 4 and leaves day 5 to be played.
        for (int day = 1; day < days; ++day) user.setDayCleared(room.levelID(), day);
    }
    isHatchingOnEntry_ = true;
    // Replaces the result, so that the next entrance does not hatch the same egg again.
    user.setPretestProgressType(room.levelID(), PretestProgressType::Unlocked);
    user.setLevelOpen(room.levelID());
    hatchEgg(&room);
}

void CoopScene2::checkLight() {
    // No room is left out of the count, so the highest open or cleared level sets the limit.
    const int limit = lightLimit(kAnyLevel);
    lightRoomsIf([limit](const Room& room) { return room.level() <= limit; });
}

void CoopScene2::hatchEgg(Room* room) {
    const auto catchUpOnLamps = [this] {
        // When several eggs hatch on entry, the first to finish lights the lamps and the others
        // find the flag already false. After a hatching that a touch began, the flag is false and
        // nothing happens here.
        if (std::exchange(isHatchingOnEntry_, false)) checkLight();
    };
    runHatching(*room, {.eggScale = kHatchScale,
                        .creatureScale = kHatchScale,
                        .onReturned = [this] { takesTouches_ = true; },
                        .onFinished = catchUpOnLamps});
}
