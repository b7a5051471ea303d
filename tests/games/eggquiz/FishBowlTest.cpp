/*
 * Takes fish tests from the title or directly, and checks the progress, the rewards and the fish
 * collection that come of them. The tests that start at the title clear a level first, then take a
 * test, look at its popup and leave it, and may go on to the next test in the same rig. The
 * collection tests need no game: they build a FishCollection from JSON like the host's and ask it
 * which fish to delete, which place to use and which skin to give.
 */
#include "core/FishTest.h"

#include <gmock/gmock.h>

#include "core/CCAppController.h"
#include "core/UserManager.h"
#include "engine/Actions.h"
#include "engine/Stage.h"
#include "games/eggquiz/EggQuizPlayer.h"
#include "games/eggquiz/popups/FishQuizPopup.h"
#include "games/eggquiz/popups/SwapNode.h"
#include "toolkit/fish/Fish.h"

namespace {

using namespace EggQuiz;
using namespace eggquiz_player;
using namespace testing;

int fishLevel(char course) {
    return currentUser().getFishPresentCurrentProgressLevel(fishBowlLevelID(course));
}

// The title has cleared every day but each level's last.
void clearLevel(char course, int level) {
    const std::string id = makeLevelID("en-US", course, level);
    // The number of days is not known here, so the loop asks before each one and sets days 0, 1, 2
    // and so on until the level counts as cleared.
    for (int day = 0; !currentUser().isLevelCleared(id); ++day)
        currentUser().setDayCleared(id, day);
}

// Stops with the popup still up, so that the caller can look at its text and fish before
// leaveResult closes it.
void takeTest(Rig& rig, int wrong) {
    rig.waitForGame();
    answerAll(rig, wrong);
    rig.waitFor<FishQuizPopup>();
}

void leaveResult(Rig& rig) {
    dismissResult(rig);
    rig.wait(1);
    rig.settle();
}

TEST(FishTest, AFirstFailureRetriesWithTheNextTestAndASecondMovesOn) {
    Rig rig;
    rig.waitForTitle();
    clearLevel('L', 3);
    startFishTest('L');
    takeTest(rig, 2);  // 60 percent
    EXPECT_TRUE(findText("Don't give up! Let's try it again!"));
    EXPECT_FALSE(find<Fish>()->sprite()->brush().grey);
    EXPECT_EQ(fishLevel('L'), 0);
    leaveResult(rig);

    // Nothing starts this second test here: closing the first result has led to it, and takeTest
    // waits until it is running.
    takeTest(rig, 5);
    EXPECT_TRUE(findText("Try again to add me to your sea world!"));
    EXPECT_TRUE(find<Fish>()->sprite()->brush().grey);
    // Only the second failure moves the progress on; after the first it was still 0, and the fish
    // kept its colours.
    EXPECT_EQ(fishLevel('L'), 1);
    leaveResult(rig);

    // One scene is left, so the retry was not stacked on top of the first test.
    EXPECT_EQ(stage().depth(), 1);
    EXPECT_THAT(rig.journal().recordLines("game_Begin"),
                ElementsAre("game_Begin(EggQuizLiteracy, 11, fishtest_1_1)",
                            "game_Begin(EggQuizLiteracy, 11, fishtest_1_2)"));
    EXPECT_THAT(rig.journal().records("game_End_Quit"), SizeIs(2));
    EXPECT_TRUE(rig.host().fishes.empty());
}

TEST(FishTest, PassesCollectBothSkinsAndGoRoundTheClearedLevels) {
    Rig rig;
    rig.waitForTitle();
    clearLevel('M', 1);
    // With one level cleared the progress alternates between 1 and 0, so the third test is the
    // first one again. One mistake in each passes without being a perfect score.
    for (const int nextLevel : {1, 0, 1}) {
        startFishTest('M');
        takeTest(rig, 1);
        EXPECT_EQ(fishLevel('M'), nextLevel);
        leaveResult(rig);
    }
    const auto won = FishCollection::loadFishDataFromDB().entries();
    ASSERT_THAT(won, ElementsAre(Field(&FishData::fishID, "d04"), Field(&FishData::fishID, "d02"),
                                 Field(&FishData::fishID, "d04")));
    // The first and third wins are the same fish, so the second copy must bring the other skin and
    // stand in another place.
    EXPECT_NE(won[0].skinNo, won[2].skinNo);
    EXPECT_NE(won[0].position, won[2].position);
    // Even a passed fish test ends as a quit in the journal.
    EXPECT_THAT(rig.journal().records("game_End_Complete"), IsEmpty());
}

TEST(FishTest, APerfectScoreSpinsAndAwardsWhatIsLeftShowing) {
    std::set<std::string> won;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        Rig rig({.seed = seed});
        rig.start("EggQuizLiteracy", 0, "fishtest_1_1");
        takeTest(rig, 0);
        const auto& button = *find<ui::Button>(find<FishQuizPopup>());
        // The plaque of the text comes with it, not empty while the reward spins.
        const auto plaque = [] { return findPicture("result_plaque", find<FishQuizPopup>()); };
        // The reward is settled between 8.8 and 9.2 seconds after the popup comes; until then the
        // button stays locked and the host hears of no fish.
        rig.wait(8.8f);
        EXPECT_FALSE(button.isEnabled());
        EXPECT_FALSE(plaque());
        EXPECT_TRUE(rig.host().fishes.empty());
        rig.wait(0.4f);
        EXPECT_TRUE(button.isEnabled());
        EXPECT_TRUE(plaque());
        ASSERT_THAT(findAll<Fish>(), SizeIs(1));
        ASSERT_EQ(rig.host().fishes.size(), 1u);
        // The fish sent to the host must be the one left on screen, not merely one of the two that
        // took turns.
        EXPECT_EQ(rig.host().fishes[0]["_fishID"].asString(), find<Fish>()->fishID());
        won.insert(find<Fish>()->fishID());
    }
    // Both rewards must turn up within the eight seeds, so a spin that favoured one for good would
    // fail here.
    EXPECT_THAT(won, ElementsAre("f01", "f16"));
}

TEST(FishTest, LeavingAtAnyMomentOfAPerfectScoreGivesOneReward) {
    // These moments lie early in the spin, in its middle, close to the award and after it. The
    // long wait after leaving would reveal a second reward that came late.
    for (const Seconds stay : {0.5f, 4.0f, 8.9f, 10.0f}) {
        Rig rig;
        rig.start("EggQuizLiteracy", 0, "fishtest_1_1");
        takeTest(rig, 0);
        rig.wait(stay);
        rig.back();
        rig.wait(10);
        EXPECT_FALSE(rig.isPlaying());
        EXPECT_EQ(rig.host().fishes.size(), 1u) << stay;
    }
}

TEST(FishTest, HalfOfTheSpinsEndOnEachReward) {
    Rig rig;
    rig.waitForTitle();
    // Of four swap counts in a row, 30 and 33 end on the first node, 31 and 32 on the second, so a
    // draw among them is even.
    for (const auto& [swaps, endsOnFirst] :
         std::map<int, bool>{{30, true}, {31, false}, {32, false}, {33, true}}) {
        Node* first = stage().runningScene()->add(create<Node>());
        Node* second = stage().runningScene()->add(create<Node>());
        first->run(easeIn(FishQuizPopupSpace::SwapNode(1, swaps, first, second), 0.15f));
        rig.wait(2);
        EXPECT_EQ(first->isVisible(), endsOnFirst) << swaps;
        EXPECT_NE(second->isVisible(), endsOnFirst) << swaps;
    }
}

std::string entry(int id, const std::string& fishID, int minute, const std::string& position = {}) {
    return fmt::format(
        R"({{"_id":{},"_fishID":"{}","_createTime":"2024010112{:02}00","_position":"{}"}})", id,
        fishID, minute, position);
}

FishCollection collectionOf(const std::vector<std::string>& entries) {
    return FishCollection(fmt::format("[{}]", fmt::join(entries, ",")));
}

TEST(FishCollection, TheTwentyFirstFishEvictsTheOldest) {
    std::vector<std::string> entries{entry(100, "d02", 0, "C1")};
    // Fish 7 is the oldest fish, at minute 1. The decoration "d02" is older still, at minute 0,
    // but takes no part: with it there are 20 entries and only 19 fish, so nothing has to go yet.
    for (int id = 1; id <= 19; ++id) entries.push_back(entry(id, "f01", id == 7 ? 1 : 30));
    EXPECT_FALSE(collectionOf(entries).findDeleteFish("f02", ""));

    entries.push_back(entry(20, "f03", 40));
    // The rig must exist before the fish is added, since the calls to the host are read from its
    // journal.
    Rig rig;
    collectionOf(entries).addFishToDB("f02", 2);
    EXPECT_EQ(toLine(rig.journal().hostCalls("deleteFish").at(0)), "[7]");
    EXPECT_EQ(toLine(rig.journal().hostCalls("addFish").at(0)), R"(["f02",2,"",""])");
}

TEST(FishCollection, ADecorationTakesAFreePlaceOrElseThatOfTheOldest) {
    std::vector<std::string> entries{entry(1, "f01", 0), entry(2, "d11", 9, "C1"),
                                     entry(3, "d18", 5, "C2"), entry(4, "d02", 7, "C4")};
    // C1, C2 and C4 are taken, so C3 is free and nothing needs to be deleted.
    EXPECT_EQ(collectionOf(entries).generateFishPosition("d02"), "C3");
    EXPECT_FALSE(collectionOf(entries).findDeleteFish("d02", "C3"));
    EXPECT_FALSE(collectionOf(entries).findDeleteFish("d99", ""));

    entries.push_back(entry(5, "d02", 8, "C3"));
    const FishCollection full = collectionOf(entries);
    // Now all four places are taken, and C2 holds the oldest decoration, from minute 5. The fish
    // from minute 0 is older but has no place to give.
    EXPECT_EQ(full.generateFishPosition("d02"), "C2");
    EXPECT_EQ(full.findDeleteFish("d02", "C2")->id, 3);
}

TEST(FishCollection, OddAnswersOfTheHostAreSurvived) {
    // These are no text, text that is not JSON, an object instead of a list, and a list whose
    // items are not all objects.
    for (const char* text : {"", "nonsense", R"({"_id":1})", "[1,[]]"}) {
        EXPECT_THAT(FishCollection(text).entries(), IsEmpty()) << text;
    }
    const FishCollection odd(R"([{"_id":"x","_fishID":"f01","_skinNo":2,"_name":{}}])");
    EXPECT_EQ(odd.generateFishSkin("f01"), 1);
}

}  // namespace
