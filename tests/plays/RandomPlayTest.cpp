// Children press with five fingers, lift none, and leave in the middle.
#include <gmock/gmock.h>

#include "core/CCAppController.h"
#include "core/UserManager.h"
#include "engine/Stage.h"
#include "locale/LanguageManager.h"
#include "plays/Effort.h"
#include "plays/Referee.h"

namespace {

using testing::Each;
using testing::HasSubstr;

constexpr Seconds kTitleIntroTime = 5;
constexpr Seconds kMonkeyTime = 30;
constexpr Seconds kLongestHelp = 60;
constexpr int kMonkeyPlays = 6;
constexpr int kEarlyExits = 6;
constexpr Seconds kWayIn = 3;
constexpr Seconds kWayOut = 5;
constexpr Seconds kWanderingTime = 600;
constexpr Seconds kLongestOuting = 120;
constexpr int kStartingCoins = 200;

// Each test draws all its chances from `random`, so a run follows from one seed. A test calls
// launchApp first, as the rig does not exist before it.
class RandomPlay : public testing::Test {
protected:
    // The generator is seeded again here, because a test may have changed `seed` since the fixture
    // was built. The options are taken by value, so setting their seed leaves a shared constant
    // such as kAmongTheTools as it was.
    void launchApp(RigOptions options) {
        options.seed = seed;
        random.seed(seed);
        rig.emplace(referee.watch(std::move(options)));
        rig->waitForTitle();
        rig->wait(kTitleIntroTime);
    }

    void TearDown() override {
        // The rig is unset when a test stopped before launching it. The complaints are judged
        // before HasFailure is asked, so that an unexpected one also gets the journal printed.
        if (rig) {
            // The developers' language button can show a course in a language that it lacks.
            EXPECT_THAT(rig->complaints(), Each(HasSubstr("has no level of course")));
            if (HasFailure()) fmt::print("{}\n", fmt::join(rig->journal().recordLines(), "\n"));
            fmt::print("{:.0f} virtual seconds, {} plays, {} completed\n", rig->now(),
                       referee.plays(), referee.completions());
        }
        // The rig has to go before the count, since the nodes of a running app would be taken for
        // leaks.
        rig.reset();
        EXPECT_EQ(Object::liveCount(), 0) << "nodes were leaked";
    }

    Seconds upTo(Seconds longest) {
        return std::uniform_real_distribution<Seconds>(0, longest)(random);
    }
    bool toss() { return random() % 2 == 0; }

    // The player takes the play to states that chance alone would hardly reach.
    void letThePlayerPlayFor(Seconds time, Manner manner = Manner::ErrFirst) {
        // The end is worked out once, as the lambda is made, so the time counts from this call.
        rig->playUntil([this, end = rig->now() + time] { return rig->now() >= end; }, manner);
    }

    void returnToTitle() {
        rig->backOut();
        referee.expectNothingLeftBehind(*rig);
    }

    // Declared before the rig, whose sink calls into it, and therefore destroyed after it.
    Referee referee;
    std::optional<Rig> rig;
    // Stands above `random`, which is initialized from it in the order of declaration.
    std::uint32_t seed = chosenSeed();
    int effortMade = effort();
    std::mt19937 random{seed};
};

class InEveryGame : public RandomPlay, public testing::WithParamInterface<std::string> {
protected:
    // The levels are looked up at the first call and kept for the rest of the test. The game needs
    // at least one, as the draw divides by their number.
    PlayableLevel anyLevel() {
        if (levels.empty()) levels = playableLevels().at(GetParam());
        return levels.at(random() % levels.size());
    }

    void launch(const PlayableLevel& level) {
        fmt::print("level {} {}\n", level.level, level.parameter);
        rig->launch(GetParam(), level.level, level.parameter);
    }

    void leave() {
        returnToTitle();
        Referee::expectQuiet(*rig);
    }

    void touchAtRandom() {
        // An effort of 2 makes 12 plays; the first failure ends the loop, so that the journal
        // stops near its cause.
        for (int play = 0; play < kMonkeyPlays * effortMade && !HasFailure(); ++play) {
            launch(anyLevel());
            if (toss()) letThePlayerPlayFor(upTo(kLongestHelp));
            // The condition holds once a single scene is left on the stage, that is, when the
            // touches have themselves led out of the play.
            rig->monkey(kMonkeyTime, [] { return stage().depth() == 1; });
            leave();
        }
    }

    std::vector<PlayableLevel> levels;
};

TEST_P(InEveryGame, RandomTouchesBreakNothing) {
    launchApp({.width = 1200, .height = 900});
    touchAtRandom();
}

TEST_P(InEveryGame, RandomTouchesBreakNothingInDebugMode) {
    launchApp({.signLanguage = true, .debug = true});
    touchAtRandom();
}

TEST_P(InEveryGame, LeavingAtAnyFrameLeavesNothingBehind) {
    launchApp({});
    for (int round = 0; round < effortMade && !HasFailure(); ++round) {
        const PlayableLevel level = anyLevel();
        // One play from launch to end measures how long this level takes, and the early exits
        // below are spread over that length.
        const double start = rig->now();
        launch(level);
        rig->play();
        const Seconds length = rig->now() - start;
        leave();

        for (int exit = 0; exit < kEarlyExits; ++exit) {
            // All three are drawn at each exit and the index picks one, so six exits use each
            // twice. With a length of 40 they fall within 0 to 3, 0 to 40 and 35 to 40 seconds.
            // For a play shorter than kWayOut the last may be negative, an end that has already
            // passed.
            const Seconds moments[] = {upTo(kWayIn), upTo(length), length - upTo(kWayOut)};
            launch(level);
            letThePlayerPlayFor(moments[exit % std::size(moments)], Manner::Right);
            leave();
        }
    }
}

// The games' names become parts of the tests' names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Pack, InEveryGame, testing::ValuesIn(playerNames()),
                         [](const auto& info) { return info.param; });

class FromTheTitle : public RandomPlay {
protected:
    void wander() {
        rig->host().updateStars(kStartingCoins);
        // Remembered before any touch, since the touches may flip the switch that is set back
        // before each outing.
        const bool isDebug = launcher().isDebug();
        // Looked at only between outings, so the last one may run past the limit.
        while (rig->now() < kWanderingTime * effortMade && !HasFailure()) {
            // The developers' switches would soon shut the tools and every course for good.
            currentUser().debugMode = isDebug;
            LanguageManager::getInstance().setCurrentLocale(LanguageManager::EN_US);
            goOnAnOuting();
            // The scenes are tallied before the journal is cleared. Those met on the way back to
            // the title are counted with the next outing.
            for (const std::string& scene : rig->journal().scenes()) ++visits[scene];
            rig->journal().clear();
            returnToTitle();
        }
        for (const auto& [scene, count] : visits) fmt::print("{:5} x {}\n", count, scene);
        EXPECT_GT(referee.plays(), 0) << "chance never led into a game";
    }

private:
    // Started by its bare name, the books' quiz is a chooser for developers.
    bool hasAPlayer() const {
        return rig->isPlaying() && launcher().currentPlay().game != playnames::kComprehension;
    }

    void goOnAnOuting() {
        for (const double end = rig->now() + upTo(kLongestOuting); rig->now() < end;) {
            // Taken anew in each pass, so that the condition means a play begun in this pass. It
            // is asked again after the touches, which may also have ended because their time was
            // up.
            const int playsBefore = referee.plays();
            const auto hasBegunAPlay = [&] { return referee.plays() > playsBefore; };
            rig->monkey(kMonkeyTime, hasBegunAPlay);
            if (hasBegunAPlay() && hasAPlayer() && toss()) letThePlayerPlayFor(upTo(kLongestHelp));
        }
    }

    std::map<std::string, int> visits;
};

const RigOptions kAmongTheTools{
    .width = 1600, .height = 900, .signLanguage = true, .review = true, .debug = true};

TEST_F(FromTheTitle, AChildBreaksNothing) {
    launchApp({});
    wander();
}

TEST_F(FromTheTitle, AChildBreaksNothingAmongTheDevelopersTools) {
    launchApp(kAmongTheTools);
    wander();
}

// The seeds at which random play from the title once stopped, each played again as long and in the
// way in which it stopped, whatever seed the rest is given.
struct Stop {
    std::uint32_t seed;
    bool isAmongTheTools;
};

constexpr Stop kStops[] = {{369, true}, {456, false}, {674, true},  {757, true},   {814, true},
                           {870, true}, {3158, true}, {5164, true}, {11227, false}};
// Makes wander last 6 times 600, or 3600, virtual seconds.
constexpr int kEffortOfTheStops = 6;

class FromTheTitleOnceStopped : public FromTheTitle, public testing::WithParamInterface<Stop> {};

TEST_P(FromTheTitleOnceStopped, AChildBreaksNothingAgain) {
    // Seed and effort are set before launchApp and wander, which read them.
    seed = GetParam().seed;
    effortMade = kEffortOfTheStops;
    launchApp(GetParam().isAmongTheTools ? kAmongTheTools : RigOptions{});
    wander();
}

// Named by seed alone, so no seed may stand twice in kStops.
INSTANTIATE_TEST_SUITE_P(Seeds, FromTheTitleOnceStopped, testing::ValuesIn(kStops),
                         [](const auto& info) { return std::to_string(info.param.seed); });

}  // namespace
