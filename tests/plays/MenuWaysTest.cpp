// Every game is reached by touch through the menus: from a day of the curriculum, from the free
// choice of a level, and from the board of every game that game-testing mode shows, through the
// game's level chooser.
#include <gmock/gmock.h>

#include "core/CurriculumManager.h"
#include "core/GameCatalog.h"
#include "engine/Stage.h"
#include "menus/day/DayProgress.h"
#include "rig/Rig.h"
#include "rig/Ways.h"

namespace {

using testing::IsEmpty;

// `day` counts from 1 and `index` from 0, the position in that day's list of games, as
// `firstPlaces` fills them in.
struct Place {
    int level;
    int day;
    int index;
};

const std::map<std::string, LevelCurriculum>& levels() {
    return CurriculumManager::getInstance().levels();
}

// The special course lets its games out one at a time, and the fish bowl has no days.
bool isOrdinary(const LevelCurriculum& level, char course) {
    return level.categoryChar == course && level.levelNumber != kSpecialCourseLevel &&
           level.levelNumber != kFishBowlLevel;
}

// Where each game of a course first comes, in an ordinary level where it can.
std::map<std::string, Place> firstPlaces(char course) {
    std::map<std::string, Place> places;
    // The first pass takes only ordinary levels and the second takes every level of the course.
    // Since `try_emplace` keeps what is already there, the second pass adds only games that no
    // ordinary level has.
    for (const bool ordinaryOnly : {true, false}) {
        for (const auto& [id, level] : levels()) {
            if (level.categoryChar != course || (ordinaryOnly && !isOrdinary(level, course))) {
                continue;
            }
            // Days are asked for from 1 upwards until `findDay` gives null, so a gap in the
            // numbering would end the level's search there.
            for (int day = 1; const DayCurriculum* record = level.findDay(day); ++day) {
                for (int index = 0; const GameDescription& game : record->games) {
                    // The index moves on even when the game already has a place: a day of A, B, A,
                    // C puts A at 0, B at 1 and C at 3.
                    places.try_emplace(game.gameName, Place{level.levelNumber, day, index++});
                }
            }
        }
    }
    return places;
}

// Holds the rig and the names of the plays that ran. A test calls `launch` before anything else,
// since `rig_` is empty until then.
class MenuWays : public testing::Test {
protected:
    // As a child, or with the developers' tools.
    void launch(RigOptions options = {}) {
        rig_.emplace(std::move(options));
        rig_->waitForTitle();
    }

    void TearDown() override {
        if (rig_) {
            EXPECT_THAT(rig_->complaints(), IsEmpty());
        }
        // The complaints are read while the rig still exists, and the nodes are counted only once
        // it is gone, so that its own are not taken for leaks.
        rig_.reset();
        EXPECT_EQ(Object::liveCount(), 0) << "nodes were leaked";
    }

    // The choice begins a play under that name, which is left again for the menu that offered it.
    void expectToStart(const std::string& name, const std::function<void()>& choose) {
        SCOPED_TRACE(name);
        // Taken before the choice, so that both a finished play and one that got stuck can be
        // backed out to the same menu.
        const int menuDepth = stage().depth();
        try {
            choose();
            rig_->waitForGame();
        } catch (const Stuck& stuck) {
            // A game that gets stuck fails the test without ending it: the caller's loop goes on
            // with the next game, and this one stays out of `reached_`.
            ADD_FAILURE() << stuck.what();
            rig_->backOut(menuDepth);
            return;
        }
        EXPECT_TRUE(rig_->isPlaying());
        EXPECT_EQ(rig_->runningPlayName(), name);
        EXPECT_FALSE(rig_->showsErrorScreen());
        reached_.insert(rig_->runningPlayName());
        rig_->leavePlay();
        rig_->backOut(menuDepth);
    }

    std::optional<Rig> rig_;
    std::set<std::string> reached_;
};

TEST_F(MenuWays, EveryGameStartsFromTheBoardOfEveryGame) {
    launch({.debug = true});
    for (const char course : {kLiteracyCourse, kMathCourse}) {
        ways::enterCourse(*rig_, course);
        // Switched in the literacy pass alone, which comes first; the math pass relies on it still
        // being on.
        if (course == kLiteracyCourse) ways::switchGameTesting(*rig_);
        ways::enterLevel(*rig_, 1);
        for (const std::string& game : ways::gamesForTesting()) {
            // A game that already ran from the first course's board is not played again from the
            // second's.
            if (reached_.contains(game)) continue;
            expectToStart(game,
                          [&] { ways::chooseForTesting(*rig_, game, ways::lastChoice(game)); });
        }
        rig_->backOut();
    }
    // Only the host starts the timed assessment, and videos come with their day.
    std::set<std::string> missing;
    for (const auto& [name, entry] : GameCatalog::shared().entries()) {
        if (entry.create && name != playnames::kDigitalQuiz) missing.insert(name);
    }
    for (const std::string& name : reached_) missing.erase(name);
    fmt::print("{} games reached in {:.0f} virtual seconds\n", reached_.size(), rig_->now());
    EXPECT_THAT(missing, IsEmpty());
}

using ByCourse = testing::WithParamInterface<char>;

class MenuWaysOfACourse : public MenuWays, public ByCourse {};

TEST_P(MenuWaysOfACourse, EveryGameOfTheCurriculumStartsFromItsDay) {
    launch();
    const char course = GetParam();
    std::map<int, std::map<int, std::map<int, std::string>>> byLevelAndDay;
    for (const auto& [name, place] : firstPlaces(course)) {
        byLevelAndDay[place.level][place.day][place.index] = name;
    }
    // Without any games the loops below would do nothing and the final count would compare 0 with
    // 0.
    ASSERT_FALSE(byLevelAndDay.empty());
    for (const auto& [level, days] : byLevelAndDay) {
        ways::enterCourse(*rig_, course);
        ways::enterLevel(*rig_, level);
        for (const auto& [day, games] : days) {
            ways::enterDay(*rig_, day);
            for (const auto& [index, name] : games) {
                SCOPED_TRACE(fmt::format("level {} day {} game {}", level, day, index));
                expectToStart(name, [&] { ways::chooseGame(*rig_, index); });
            }
            // One step back leaves the day but not the level, which is entered only once for all
            // its days.
            rig_->back();
            rig_->settle();
        }
        rig_->backOut();
    }
    EXPECT_EQ(reached_.size(), firstPlaces(course).size());
}

TEST_P(MenuWaysOfACourse, EveryGameOfFreeChoiceStartsAtItsHighestOpenLevel) {
    launch();
    const char course = GetParam();
    std::set<std::string> offered;
    for (const auto& [id, level] : levels()) {
        if (!isOrdinary(level, course)) continue;
        const FreeChoiceInfos choices = listFreeChoices(level, {}).infos;
        // A level is skipped when it has nothing new to start, which includes a level without
        // choices, as `all_of` is true of an empty list.
        if (std::ranges::all_of(choices, [&](const auto& choice) {
                return !choice.second.isAvailable() || offered.contains(choice.first);
            })) {
            continue;
        }
        ways::enterCourse(*rig_, course);
        ways::enterLevel(*rig_, level.levelNumber);
        EXPECT_EQ(ways::freeChoices().size(), choices.size());
        for (const auto& [name, choice] : choices) {
            // Availability is checked first, so a game closed at this level is not noted as
            // offered and can still be started from a later one.
            if (!choice.isAvailable() || !offered.insert(name).second) continue;
            SCOPED_TRACE(fmt::format("level {}", level.levelNumber));
            expectToStart(name, [&] { ways::chooseFreely(*rig_, name, choice.openCount); });
        }
        rig_->backOut();
    }
    EXPECT_FALSE(offered.empty());
    EXPECT_EQ(reached_, offered);
}

INSTANTIATE_TEST_SUITE_P(Pack, MenuWaysOfACourse, testing::Values(kLiteracyCourse, kMathCourse),
                         [](const auto& info) { return std::string(1, info.param); });

}  // namespace
