// The boards with the pack's own curriculum, and under random touches.
#include "core/CurriculumManager.h"
#include "engine/Stage.h"
#include "menus/BoardRig.h"
#include "menus/common/Navigation.h"
#include "menus/day/DailyScene.h"

namespace {

// Only the drawer's direct children are measured, and a bottom edge down to -1 still passes. A
// part that hangs lower fails under its own name.
void expectDrawerHoldsItsGames(const FreeChoiceDrawer& drawer) {
    for (const ::Ref<Node>& part : drawer.children()) {
        EXPECT_GE(part->boundingBox().minY(), -1) << part->name() << " lies below the tab";
    }
}

// Free choice offers each game's levels from 1 up to the highest that a day names.
TEST(EveryBoard, OffersOnlyLevelsThatTheGamesHave) {
    MenuRig rig;
    rig.waitForTitle();
    for (const auto& [id, level] : CurriculumManager::getInstance().levels()) {
        for (const auto& [game, info] : listFreeChoices(level, {}).infos) {
            const std::vector<GameLevel> offered = GameCatalog::shared().levelsOf(game);
            // A targetCount of 4 asks for the texts "1", "2", "3" and "4". The match is on the
            // exact text, so a level written "03" would not count as 3.
            for (int number = 1; number <= info.targetCount; ++number) {
                // A game of the registry lists its levels as texts.
                const auto isNumber =
                    testing::Property(&GameLevel::levelID, std::to_string(number));
                EXPECT_THAT(offered, testing::Contains(isNumber)) << id << " " << game;
            }
        }
    }
}

// The rig fails this for any picture that is missing, a thumbnail included.
TEST(EveryBoard, ShowsEachLevelAndDayOfThePackWithItsPictures) {
    MenuRig rig;
    rig.waitForTitle();
    for (const auto& [id, level] : CurriculumManager::getInstance().levels()) {
        if (level.levelNumber == kFishBowlLevel) continue;
        SCOPED_TRACE(id);
        currentUser().setCurrentLevelID(id);
        stage().push(DailyScene2::createScene(id));
        rig.settle();
        EXPECT_EQ(find<DailyScene2>()->currentDay(), level.numDays);
        // A board without a drawer passes here without a check.
        if (const auto* drawer = find<FreeChoiceDrawer>()) expectDrawerHoldsItsGames(*drawer);

        for (int day = 1; day <= level.numDays; ++day) {
            // The scene is created without arguments, so the day has to be set on the user
            // beforehand. Replacing the scene keeps the stack from growing with each day.
            currentUser().selectedDay = day;
            stage().replace(GameSelectScene::createScene());
            rig.settle();
            const auto& buttons = find<GameSelectScene>()->gameButtons();
            EXPECT_EQ(std::ssize(buttons), level.findDay(day)->numGames);
            for (const GameButton* button : buttons) EXPECT_EQ(button->title(), "") << "no icon";
        }
    }
}

// Each of the twelve rounds opens the board afresh, and the odd ones (1, 3, up to 11) go on to day
// 1 before the random touches. A round must end with no board left, since the next one opens its
// own.
template <class Board>
void surviveRandomTouches(int levelNumber) {
    BoardRig rig(
        {.days = {"Counting 2 -", "Counting 3 -, Counting 4 -", "", ""}, .number = levelNumber});
    rig.user.debugMode = true;
    rig.clearDays({1});
    for (int round = 0; round < 12; ++round) {
        rig.openDayBoard<Board>();
        if (round % 2 == 1) rig.tapDay(1);
        rig.monkey(8, [&] { return stage().depth() <= 2; });
        EXPECT_FALSE(rig.showsErrorScreen());
        // The condition does the work too: each time it is asked it goes back at most one step,
        // and only when nothing is fading and navigation is allowed. It looks for a board before
        // it goes back, so that it does not step beyond them.
        rig.waitUntil(
            [&] {
                if (canNavigate() && !stage().isFading() && !rig.showsNoBoard()) rig.goBack();
                return rig.showsNoBoard();
            },
            "the boards to be left");
        rig.settle();
    }
}

TEST(EveryBoard, CanBeLeftAfterRandomTouches) {
    surviveRandomTouches<DailyScene2>(5);
    surviveRandomTouches<DailyScene2>(kSpecialCourseLevel);
    surviveRandomTouches<DailyScene>(5);
}

}  // namespace
