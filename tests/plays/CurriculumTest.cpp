// Every entry of the starter curriculum starts.
#include <gmock/gmock.h>

#include "core/CCAppController.h"
#include "core/CurriculumManager.h"
#include "engine/Stage.h"
#include "rig/Rig.h"

namespace {

using Entry = std::tuple<std::string, int, std::string>;

struct Place {
    std::string levelID;
    int day;
    int gameIndex;
};

// The first place of each different entry of a course.
std::map<Entry, Place> entriesOf(char course) {
    std::map<Entry, Place> entries;
    for (const auto& [levelID, level] : CurriculumManager::getInstance().levels()) {
        if (level.categoryChar != course) continue;
        for (const DayCurriculum& day : level.days) {
            for (int index = 0; const GameDescription& game : day.games) {
                entries.try_emplace({game.gameName, game.gameLevel, game.gameParameter},
                                    Place{levelID, day.dayOrdinal, index++});
            }
        }
    }
    return entries;
}

using Course = testing::TestWithParam<char>;

TEST_P(Course, StartsEveryEntry) {
    Rig rig;
    rig.waitForTitle();
    const auto entries = entriesOf(GetParam());
    ASSERT_FALSE(entries.empty());
    for (const auto& [entry, place] : entries) {
        SCOPED_TRACE(testing::PrintToString(entry));
        ASSERT_TRUE(launcher().gameExists(std::get<0>(entry)));
        launcher().startCurriculumGame(place.levelID, place.day, place.gameIndex);
        rig.waitForGame();
        EXPECT_FALSE(rig.showsErrorScreen());
        launcher().handleGameQuit();
        rig.waitUntil([] { return stage().depth() == 1; }, "the title");
        rig.settle();
    }
    EXPECT_THAT(rig.complaints(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pack, Course, testing::Values(kLiteracyCourse, kMathCourse),
                         [](const auto& info) { return std::string(1, info.param); });

}  // namespace
