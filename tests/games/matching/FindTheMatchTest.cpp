/*
 * Checks find the match in three layers: the reading of its table into LevelData, single problems
 * and cards, and whole games driven by touches. The table tests compare the kept works and the
 * reports in logLines. The game tests use a Game with a fixed table at level 2, pick or drag cards
 * once waitForChoices returns, and read the journal. A card takes no touch while a miss plays out,
 * so they wait again before the next pick.
 */
#include <gmock/gmock.h>

#include "games/matching/FindTheMatchPlayer.h"
#include "games/matching/findthematch/MainDepot.h"
#include "rig/Search.h"
#include "support/BareApp.h"

namespace {

using namespace findthematch_player;
using namespace zavedorovu::findthematch;
using testing::ElementsAre;
using testing::StartsWith;

constexpr char kTablePath[] = "vaduvazezado/vaduvazezado_levels.tsv";

struct FindTheMatchTables : BareApp {};

TEST_F(FindTheMatchTables, RowsBecomeWorksAndOnesThatCannotBeMatchedAreLeftOut) {
    const LevelData data("t.tsv",
                         "# level sheet problem choices answer pictures\n"
                         "3 1 1  3 0       cat.png dog.png egg.png -\n"
                         "3 1 2  2 RANDOM  cat.png dog.png - -\n"
                         "3 2 1  2 1       - dog.png - -\n"
                         "3 2 2  2 2       cat.png dog.png - -\n"  // no such choice
                         "3 2 3  0 RANDOM  - - - -\n"
                         "3 2 4  2 0       cat.png\n");  // cut short: a random work, the last
    EXPECT_EQ(data.size(), 3);
    // Levels 1 and 2 have no rows but still count, as the highest level is 3. Drawing a sheet from
    // an empty level throws just as it does beyond the last.
    EXPECT_THAT(data.levelIDs(), ElementsAre(1, 2, 3));
    EXPECT_THROW(data.randomSheetFor(1, nullptr), std::out_of_range);
    EXPECT_THROW(data.randomSheetFor(4, nullptr), std::out_of_range);
    std::map<int, int> problems;  // by worksheet
    // The sheet is drawn at random, and forty draws make it all but certain that both turn up.
    for (int draw = 0; draw < 40; ++draw) {
        int sheet = 0;
        const int size = data.randomSheetFor(3, &sheet).size();
        problems[sheet] = size;
    }
    EXPECT_THAT(problems, ElementsAre(std::pair(1, 2), std::pair(2, 2)));  // the second random
    EXPECT_THAT(logLines, ElementsAre(StartsWith("t.tsv:5: the answer is not one of the choices"),
                                      StartsWith("t.tsv:6: a problem has 1 to 4 choices"),
                                      StartsWith("t.tsv:7: the problem cannot be read")));
    // A worksheet number of 0 is thrown as an error, not logged and passed over.
    EXPECT_THAT([] { LevelData("t.tsv", "1 0 1 2 0 a.png b.png - -"); },
                testing::ThrowsMessage<std::range_error>(StartsWith("t.tsv:1: ")));

    // A level out of all proportion is left out; a number that cannot be read or is negative, or a
    // problem that cannot be read, ends the table, each with its line.
    logLines.clear();
    const LevelData wild("t.tsv",
                         "2147483647 1 1 2 0 a.png b.png - -\n"
                         "2 1 1 2 0 a.png b.png - -\n"
                         "99999999999999999999 1 1 2 0 a.png b.png - -\n"
                         "3 1 1 2 0 a.png b.png - -\n");
    EXPECT_EQ(wild.size(), 2);
    EXPECT_EQ(LevelData("t.tsv", "1 1 1 two 0 a.png b.png - -\n2 1 1 2 0 a.png b.png - -").size(),
              1);
    EXPECT_EQ(LevelData("t.tsv", "1 1 1 2 0 a.png b.png - -\n-2 1 1 2 0 a.png b.png - -").size(),
              1);
    EXPECT_THAT(logLines, ElementsAre(StartsWith("t.tsv:1: the level is beyond"),
                                      StartsWith("t.tsv:3: a number cannot be read"),
                                      StartsWith("t.tsv:1: the problem cannot be read"),
                                      StartsWith("t.tsv:2: a number is negative")));
}

TEST(FindTheMatchProblems, AProblemCardShowsTheAnswersPictureAndGapsStayInPlace) {
    // The "-" leaves an empty name at index 0, so answer 1 still means dog.png. Index 3 lies past
    // the two choices and gives an empty name as well.
    const Problem gap(2, "1", "-", "dog.png", "-", "-");
    EXPECT_THAT(gap.Choices, ElementsAre("", "dog.png"));
    EXPECT_EQ(gap.assetForProblemCard(), "dog.png");
    EXPECT_EQ(gap.assetForChoiceCard(0), "");
    EXPECT_EQ(gap.assetForChoiceCard(3), "");
    // Repeated because each draw is random and a single one could stay in range by luck.
    for (int i = 0; i < 20; ++i) {
        const Problem drawn(3, "RANDOM", "a", "b", "c", "-");
        EXPECT_LT(drawn.AnswerIndex, 3u);
        const Problem insects = Problem::randomWork();
        EXPECT_GE(insects.ChoiceCount, 2u);
        EXPECT_LE(insects.ChoiceCount, 4u);
        EXPECT_LT(insects.AnswerIndex, insects.ChoiceCount);
        EXPECT_TRUE(insects.fault().empty());
    }
    // The width needs 2880 / 2560 = 1.125 and the height 1800 / 1800 = 1. Covering takes the
    // larger, containing the smaller.
    EXPECT_EQ(MainDepot().scaleToCover({2880, 1800}, {2560, 1800}), 1.125f);
    EXPECT_EQ(MainDepot().scaleToBeContained({2880, 1800}, {2560, 1800}), 1);
}

struct Game : Rig {
    explicit Game(RigOptions options = {}) : Rig(withTable(std::move(options))) {
        startAfresh("VaduVazEzado", 2);
        journal().clear();
    }
    static RigOptions withTable(RigOptions options) {
        // Two works with different answers, 2 and then 0, so an answer carried over from the first
        // work would show.
        options.files[kTablePath] =
            "2 1 1  3 2  cat.png dog.png egg.png -\n"
            "2 1 2  2 0  cat.png dog.png - -\n";
        return options;
    }
};

TEST(FindTheMatch, AMissGoesBackAndShakesAndAMatchMovesOnUntilTheEnd) {
    Game game;
    VaduVazEzadoScene& scene = waitForChoices(game);
    EXPECT_EQ(scene.TheCards.size(), 3u);
    const Vec2 home = scene.TheCards[0]->position();
    pick(game, scene, 0);
    // Another card than the one picked: a miss locks all the choices, not just its own.
    EXPECT_FALSE(scene.TheCards[1]->isTouchEventEnabled());
    waitForChoices(game);
    EXPECT_EQ(scene.TheCards[0]->position(), home);
    pick(game, scene, 2);
    game.waitUntil([&] { return scene.WorkID == 2; }, "the second work");
    pick(game, waitForChoices(game), 0);
    game.dismissCompletePopup();
    EXPECT_THAT(game.journal().sounds(), testing::Contains("VaduVazEzado/Sounds/card_miss.m4a"));
    const auto answer = [](int work, std::string_view answers) {
        return answerLine("VaduVazEzado", fmt::format("level-2-1/work-{}", work), answers);
    };
    // The picked index comes first, then the right one. Works count from 1 here.
    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(answer(1, "0, 2"), answer(1, "2, 2"), answer(2, "0, 0")));
}

// A drag of a tenth of the card's diagonal picks it at once.
TEST(FindTheMatch, ADragPicksTheCardOnceItHasGoneFarEnough) {
    Game game;
    VaduVazEzadoScene& scene = waitForChoices(game);
    Card& card = *scene.TheCards[2];
    const Vec2 start = card.worldBox().middle();
    // The difference of two points turns a length on the board into window units, wherever the
    // parent stands. 84 is the tenth of the diagonal, and 10 more goes safely past it.
    const float far = card.parent()->toWorld({84 + 10, 0}).x - card.parent()->toWorld({0, 0}).x;
    game.down(0, start);
    // Half of 94 is 47, short of 84, so nothing is recorded yet.
    game.move(0, start + Vec2(far / 2, 0));
    EXPECT_TRUE(game.journal().answerLines().empty());
    game.move(0, start + Vec2(far, 0));
    EXPECT_EQ(game.journal().answerLines().size(), 1u);
    // The pick was made while the card was held, so letting go must not record a second one.
    game.up(0);
    EXPECT_EQ(game.journal().answerLines().size(), 1u);
}

TEST(FindTheMatchCards, AVibrationJoltsTheCardSidewaysAndLeavesItWhereItWas) {
    Game game;
    Card& card = *waitForChoices(game).TheCards[0];
    const Vec2 home = card.position();
    card.run(card.actionForVibration());
    game.wait(0.09f);  // nearly at its first stop, 0.15 of its width to the left
    // The card is 504 wide: the stop is 75.6 to the left, and 60.5 of that must be covered by now.
    EXPECT_LT(card.position().x, home.x - 0.12f * 504);
    EXPECT_EQ(card.position().y, home.y);
    // 0.4 in all, by which time the jolt is over and the card stands exactly where it began.
    game.wait(0.31f);
    EXPECT_EQ(card.position(), home);
}

TEST(FindTheMatchCards, TheFaceThatShowsFollowsTheTurn) {
    Rig rig;
    auto card = create<Card>();
    // The turn counts modulo 360, and the back shows from past 90 up to and including 270. So 450
    // equals 90 and shows the front, as does -45, which equals 315.
    const std::pair<float, bool> turns[] = {{0, true},    {90, true},    {360, true},  {91, false},
                                            {180, false}, {-180, false}, {270, false}, {271, true},
                                            {-45, true},  {450, true}};
    for (const auto& [y, front] : turns) {
        card->setRotation3D({0, y, 0});
        EXPECT_EQ(card->showsFront(), front) << y;
    }
}

}  // namespace
