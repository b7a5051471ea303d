// Every entry of the starter curriculum starts, every level of a game has its place in it, and the
// curriculum's own check finds nothing.
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "base/BuildPaths.h"
#include "core/CCAppController.h"
#include "core/CurriculumManager.h"
#include "core/GameCatalog.h"
#include "core/UserManager.h"
#include "engine/Files.h"
#include "engine/Stage.h"
#include "rig/Rig.h"

namespace {

using Entry = std::tuple<std::string, int, std::string>;

// Holds the three arguments that startCurriculumGame needs to reach an entry.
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
            // The index must count every game of the day, repeated ones included. It does, because
            // the arguments of try_emplace are evaluated even when the key exists and nothing is
            // inserted: in a day of A, A, B the entry B gets index 2.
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
    // Without this an unknown course would pass, as the loop would have nothing to start.
    ASSERT_FALSE(entries.empty());
    for (const auto& [entry, place] : entries) {
        SCOPED_TRACE(testing::PrintToString(entry));
        // Checked before the start, so that a name the app does not know ends the test here rather
        // than in a wait for a game that never comes.
        ASSERT_TRUE(launcher().gameExists(std::get<0>(entry)));
        launcher().startCurriculumGame(place.levelID, place.day, place.gameIndex);
        rig.waitForGame();
        EXPECT_FALSE(rig.showsErrorScreen());
        launcher().handleGameQuit();
        // The next entry may start only from the title, so each round waits until the stage is
        // back to a single scene.
        rig.waitUntil([] { return stage().depth() == 1; }, "the title");
        rig.settle();
    }
    // Complaints are read once, after the last entry, and so cover all the games started above.
    EXPECT_THAT(rig.complaints(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pack, Course, testing::Values(kLiteracyCourse, kMathCourse),
                         [](const auto& info) { return std::string(1, info.param); });

// Each game is played at every numbered level that its level chooser offers: none is left out.
TEST(CurriculumLevels, EveryLevelOfAGameHasAPlace) {
    Rig rig;
    rig.waitForTitle();
    // Levels are gathered over both courses and all days, so a level counts as placed wherever it
    // occurs.
    std::map<std::string, std::set<int>> placed;
    std::set<std::string> placedByBook;
    for (const auto& [levelID, level] : CurriculumManager::getInstance().levels()) {
        for (const DayCurriculum& day : level.days) {
            for (const GameDescription& game : day.games) {
                placed[game.gameName].insert(game.gameLevel);
                if (files::folderExists(kBooksFolder + game.gameParameter)) {
                    // A single entry whose parameter names a book folder takes the whole game out
                    // of the comparison below.
                    placedByBook.insert(game.gameName);
                }
            }
        }
    }
    for (const auto& [name, entry] : GameCatalog::shared().entries()) {
        // Left out: the host's games, the chooser's own, and what goes with a book.
        if (!placed.contains(name) || placedByBook.contains(name)) continue;
        for (const GameLevel& offered : GameCatalog::shared().levelsOf(name)) {
            // Levels of 0 or less are not numbered levels and need no place.
            if (offered.level > 0) {
                EXPECT_TRUE(placed[name].contains(offered.level)) << name << " " << offered.level;
            }
        }
    }
}

constexpr const char* kCheckMessage = "Wrong curriculum Data";

// What debug mode's check of the curriculum tells, once the title is up.
std::vector<std::string> checkMessages(RigOptions options) {
    options.debug = true;
    // The name is built before the options are moved into the rig, after which their language can
    // no longer be relied on.
    const std::string ownFile = "curriculumdata_" + options.language + ".tsv";
    Rig rig(std::move(options));
    rig.waitForTitle();
    EXPECT_TRUE(UserManager::getInstance().debugMode);
    // This and the test for levels below keep an empty result meaningful: a check that ran on
    // another language's file, or on no levels at all, would find nothing either.
    EXPECT_THAT(CurriculumManager::getInstance().fileName(), testing::EndsWith(ownFile));
    CurriculumManager::getInstance().loadData();
    EXPECT_FALSE(CurriculumManager::getInstance().levels().empty());
    std::vector<std::string> messages;
    // Collects every message box shown since the rig started, as "title: text", not just those of
    // the last load.
    for (const Json::Value& args : rig.journal().hostCalls("showMessageBox")) {
        messages.push_back(args[0].asString() + ": " + args[1].asString());
    }
    return messages;
}

using Language = testing::TestWithParam<const char*>;

TEST_P(Language, TheCurriculumsOwnCheckFindsNothing) {
    EXPECT_THAT(checkMessages({.language = GetParam()}), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pack, Language, testing::Values("en", "sw", "hi", "ur", "bn"),
                         [](const auto& info) { return std::string(info.param); });

TEST(CurriculumCheck, NamesAGameThatTheAppDoesNotHave) {
    const std::string file = "localized/curriculumdata_en.tsv";
    std::ostringstream curriculum;
    curriculum << std::ifstream(buildpaths::contentDir() + "/" + file).rdbuf();
    std::string text = curriculum.str();
    const std::string entry = "game\tCounting\t";
    // The replacement below needs a valid position; std::string::replace throws when given npos.
    ASSERT_NE(text.find(entry), std::string::npos);
    // Only the first Counting row is renamed, and the closing tab in the pattern keeps longer
    // names that begin with Counting from matching. One wrong row must then give exactly one
    // message.
    text.replace(text.find(entry), entry.size(), "game\tCountin\t");

    EXPECT_THAT(checkMessages({.files = {{file, text}}}),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr(kCheckMessage),
                                                    testing::HasSubstr("Countin"))));
}

}  // namespace
