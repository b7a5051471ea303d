/*
 * Tests the counting game at two depths. The CountingRules tests call the functions that group,
 * place and recount things, with a fixed seed where chance plays a part. The Counting tests run
 * the game on a rig with a small level table, act by touch, and then read badges, the journal or
 * complaints. The last test drives the single-answer pad in a scene of its own, on top of a
 * running game.
 */
#include <gmock/gmock.h>

#include "engine/Stage.h"
#include "games/counting/CountingPlayer.h"
#include "games/counting/counting/AnswerPadSingle.h"
#include "rig/WindowShapes.h"
#include "toolkit/CompletePopup.h"

namespace {

using namespace counting_player;
using namespace zavedorovu::counting;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kTablePath[] = "games/counting/counting_levels.tsv";

// Starts level 2 of a table of these rows.
struct Game : Rig {
    // The last two columns of a row are counts whose sum is the answer; the ones before them show
    // in the journal's path, so "en-US 2 3 1 4 0" is work-1 of level-2-3 with the answer 4.
    explicit Game(const std::string& rows, bool debug = false)
        : Rig({.debug = debug, .files = {{kTablePath, rows}}}) {
        startAfresh("Counting", 2);
    }

    // A multiset keeps equal badges apart and sorts them as text, so expected numbers are listed
    // in that order, whatever the order of the objects. Things without a badge add nothing.
    static std::multiset<std::string> badges() {
        std::multiset<std::string> numbers;
        for (CountingObject* object : findAll<CountingObject>()) {
            for (const Label* label : findAll<Label>(object)) numbers.insert(label->text());
        }
        return numbers;
    }
};

// Each thing as "weight@band/bands".
std::string layoutOf(const Problem& problem) {
    std::string layout;
    for (const auto& [name, weight, band] : thingsFor(problem)) {
        layout += fmt::format("{}@{}/{} ", weight, band.index, band.count);
    }
    return layout;
}

TEST(CountingRules, ThingsAreGroupedByFives) {
    EXPECT_EQ(layoutOf({0, 0}), "");
    EXPECT_EQ(layoutOf({0, 3}), "1@0/1 1@0/1 1@0/1 ");
    EXPECT_EQ(layoutOf({0, 10}), "5@0/1 5@0/1 ");
    // The 7 becomes a five in band 0 of 2 and two ones in band 1, listed ahead of the single thing
    // of the first count, which has the whole field as its band.
    EXPECT_EQ(layoutOf({1, 7}), "5@0/2 1@1/2 1@1/2 1@0/1 ");
    EXPECT_EQ(layoutOf({6, 0}), "1@0/2 1@0/2 1@0/2 1@0/2 1@0/2 1@1/2 ");

    // The first count stays in ones: five share a name and a band, and the sixth starts another of
    // both.
    const auto stones = thingsFor({6, 0});
    EXPECT_EQ(stones[0].name, stones[4].name);
    EXPECT_NE(stones[4].name, stones[5].name);
}

TEST(CountingRules, APlaceLiesInItsBandAndShunsWhatIsTaken) {
    zavedorovu::Random::seed(1);
    const Rect leftEdge{0, 0, 200, kFieldSize.height};
    for (int trial = 0; trial < 100; ++trial) {
        const Rect place = findPlace({200, 170}, {0, 2}, {leftEdge});
        // Band 0 of 2 is the upper half, from y 875, and the taken edge leaves 1080 of the width.
        // An overlap as large as the place itself, 34000, means that it lies wholly inside; the
        // tolerance is for rounding.
        const Rect free{200, 875, 1080, 875};
        EXPECT_NEAR(place.overlapArea(free), 200 * 170, 1);
    }
}

// Ten random places rarely hit the one free corner; the search goes on until one does.
TEST(CountingRules, APlaceIsSoughtUntilOneIsFree) {
    zavedorovu::Random::seed(1);
    const Rect hole{0, 0, 500, 500};
    // One rectangle takes all to the right of x 500 and the other all above y 500, which leaves
    // just the hole.
    const std::vector<Rect> taken{{500, 0, kFieldSize.width - 500, kFieldSize.height},
                                  {0, 500, 500, kFieldSize.height - 500}};
    for (int trial = 0; trial < 20; ++trial) {
        const Rect place = findPlace({200, 170}, {0, 1}, taken);
        EXPECT_NEAR(place.overlapArea(hole), 200 * 170, 1) << "trial " << trial;
    }
}

// Two large branches leave little room in their band: a first one laid in its middle leaves none
// for the second, and the layout is laid out again. No thing comes so near another, or what is
// out of reach, that a finger could not tell them apart.
TEST(CountingRules, ThingsLaidOutStandApart) {
    zavedorovu::Random::seed(1);
    const Lot five{{450, 320}, {0, 2}}, twig{{170, 220}, {1, 2}}, stone{{200, 170}, {0, 1}};
    const std::vector<Rect> leftEdge{{0, 0, 120, kFieldSize.height}};
    const std::vector<std::vector<Lot>> fields{{five, five, twig, twig, twig},
                                               std::vector<Lot>(15, stone)};
    for (const std::vector<Lot>& lots : fields) {
        for (int trial = 0; trial < 20; ++trial) {
            // Starts with the taken edge and gains each place once checked, so every pair is
            // compared one time.
            std::vector<Rect> field = leftEdge;
            for (const Rect& place : findPlaces(lots, leftEdge)) {
                for (const Rect& other : field) {
                    // Growing the box demands a gap between things, where a plain test would let
                    // them touch.
                    EXPECT_FALSE(place.grown(10).intersects(other))
                        << lots.size() << " things, trial " << trial;
                }
                field.push_back(place);
            }
        }
    }
}

TEST(CountingRules, TheRecountRepeatsTheChildsOrderAndGoesOnFromTheTop) {
    // A tally is the child's tap order, with 0 for untouched, then the weight and the position.
    // The orders 5 and 6 show that they need not start at 1.
    const std::vector<Tally> field = {{0, 1, {900, 500}},
                                      {6, 1, {0, 1600}},
                                      {0, 1, {100, 500}},
                                      {0, 5, {500, 1200}},
                                      {5, 5, {0, 0}}};
    using Step = RecountStep;
    // A step is an index in the field and the running total. The tapped ones lead with 5 and 6;
    // the rest follow from high y to low, so y 1200 brings 11, and at y 500 the left one brings 12
    // before the right one's 13.
    EXPECT_THAT(planRecount(field),
                ElementsAre(Step{4, 5}, Step{1, 6}, Step{3, 11}, Step{2, 12}, Step{0, 13}));
}

// A window of 4:3 or 16:10 has the field's left side at its edge.
TEST(Counting, StonesAndTwigsKeepAsFarFromTheWindowsSideAsTheBackArrow) {
    for (const auto& [width, height] : kShapes) {
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            Rig rig({.width = width,
                     .height = height,
                     .seed = seed,
                     .files = {{kTablePath, "en-US 2 1 1 17 7\n"}}});
            rig.startAfresh("Counting", 2);
            waitForQuestion(rig);
            const float arrowGap = find<ZaveDorovuBackButton>()->worldBox().minX();
            for (const CountingObject* object : findAll<CountingObject>()) {
                const Rect box = object->worldBox();
                EXPECT_GE(box.minX(), arrowGap) << width << " x " << height << ", seed " << seed;
            }
        }
    }
}

TEST(Counting, EveryAnswerIsRecordedUnderItsWorkPath) {
    Game game("en-US 2 3 1 4 0\nen-US 2 3 2 5 5\n");
    waitForQuestion(game);
    EXPECT_FALSE(findNamed("0") || findNamed("←"));
    // The 4 already completes a one-digit answer, so the 5 must leave no record.
    tapKeys(game, {"4", "5"});
    waitForQuestion(game);
    // The answer 10 needs two digits: ← on an empty entry does nothing, and 0 and 9 are handed in
    // together as 9, which is wrong. The next try erases its 2 before typing 10.
    tapKeys(game, {"←", "0", "9"});
    waitForQuestion(game);
    tapKeys(game, {"2", "←", "1", "0"});
    game.dismissCompletePopup();

    EXPECT_THAT(game.journal().recordLines(),
                ElementsAre("game_Begin(Counting, 2, )",
                            "game_Peek_Answer(Counting, /Counting/level-2-3/work-1, 4, 4)",
                            "game_Peek_Answer(Counting, /Counting/level-2-3/work-2, 9, 10)",
                            "game_Peek_Answer(Counting, /Counting/level-2-3/work-2, 10, 10)",
                            testing::StartsWith("game_End_Complete(Counting, 2, ")));
    EXPECT_THAT(game.journal().sounds(), testing::Contains("NumberVoice/D_10.m4a"));
}

TEST(Counting, AWrongAnswerIsRecountedAndThenAskedAgain) {
    Game game("en-US 2 1 1 0 7");
    waitForQuestion(game);
    const auto isFive = [](const CountingObject& object) { return object.weight() == 5; };
    game.tap(findIf<CountingObject>(isFive));
    // A second tap on the same five neither raises its badge nor counts as another touch.
    game.tap(findIf<CountingObject>(isFive));
    EXPECT_THAT(Game::badges(), ElementsAre("5"));
    EXPECT_EQ(find<CountingScene>()->touchCount(), 1);

    tapKeys(game, {"5"});
    // By now the wrong answer has cleared the badges, and a tap during the recount must not bring
    // one up. After 1.5 more seconds the recount has numbered the five as 5 and the ones as 6 and
    // 7.
    game.wait(0.7f);
    game.tap(findIf<CountingObject>(std::not_fn(isFive)));
    EXPECT_THAT(Game::badges(), ElementsAre());
    game.wait(1.5f);
    EXPECT_THAT(Game::badges(), ElementsAre("5", "6", "7"));

    waitForQuestion(game);
    // Counting starts afresh when the question returns: this one shows 1, not 8.
    game.tap(findIf<CountingObject>(std::not_fn(isFive)));
    EXPECT_THAT(Game::badges(), ElementsAre("1"));
}

TEST(Counting, AnEmptyFieldCanBeAnsweredWithZero) {
    Game game("en-US 2 1 1 0 0");
    waitForQuestion(game);
    EXPECT_FALSE(findNamed("←"));
    EXPECT_GT(findNamed("0")->worldBox().minY(), find<AnswerPadMulti>()->worldBox().minY());
    tapKeys(game, {"0"});
    EXPECT_TRUE(CompletePopup::isUp());
}

TEST(Counting, AKeyThatIsHeldThroughAnAnswerNeitherAnswersNorStaysPale) {
    Game game("en-US 2 1 1 3 0");
    waitForQuestion(game);
    auto& held = static_cast<ui::Button&>(*findNamed("3"));
    const Color green = held.titleLabel().textColor();
    // Finger 1 stays on the 3, the right answer, while another tap hands in the wrong 1. Letting
    // go afterwards must restore the colour but add no second answer.
    game.down(1, held.worldBox().middle());
    EXPECT_NE(held.titleLabel().textColor(), green);
    tapKeys(game, {"1"});
    game.up(1);
    EXPECT_EQ(held.titleLabel().textColor(), green);
    EXPECT_EQ(game.journal().answerLines().size(), 1u);
}

TEST(Counting, BadRowsAreSkippedAndALevelWithoutAnyIsAnError) {
    {
        // The first row has a negative count and the second a sum too large for an int. Both are
        // reported by their line, counted from 1, and the third is left as the only problem to
        // play.
        Game game("en-US 2 1 1 -1 0\nen-US 2 1 2 2147483647 9\nen-US 2 1 3 2 0\n");
        EXPECT_THAT(game.complaints(), ElementsAre(HasSubstr(".tsv:1: "), HasSubstr(".tsv:2: ")));
        game.play();
        EXPECT_EQ(game.journal().answerLines().size(), 1u);
    }
    // An empty table, a negative count and a 0 in the third column each leave the level with no
    // problem.
    for (const char* rows : {"", "en-US 2 1 1 -1 0", "en-US 2 0 1 3 0"}) {
        Game game(rows);
        game.waitForErrorScreen();
    }
}

TEST(Counting, TheClearButtonEndsTheWorksheet) {
    // Neither of the two problems is answered, so the completion in the journal comes from the
    // button alone.
    Game game("en-US 2 1 1 3 0\nen-US 2 1 2 4 0", /*debug=*/true);
    game.tap(findText("CLEAR"));
    game.dismissCompletePopup();
    EXPECT_EQ(game.journal().records("game_End_Complete").size(), 1u);
}

TEST(AnswerPadSingle, HandsANumberInOnlyWhenItIsConfirmed) {
    Game game("en-US 2 1 1 3 0");
    const auto pad = create<AnswerPadSingle>();
    pad->setPosition({2000, 900});
    std::vector<int> answers;
    pad->onAnswer = [&](int answer) { answers.push_back(answer); };
    stage().push(sceneWith(pad));
    game.settle();

    // The pad does not take touches yet, so this 7 must not be chosen.
    game.tap(findNamed("7"));
    pad->setTouchEnabled(true);
    // Choosing a number reports nothing by itself; the callback runs on the tap on the confirm
    // picture.
    game.tap(findNamed("10"));
    EXPECT_THAT(answers, ElementsAre());
    game.tap(findPicture("confirm"));
    EXPECT_THAT(answers, ElementsAre(10));
    // Clearing takes the confirm picture away and leaves the number keys ready for another choice.
    pad->clearAnswer();
    EXPECT_TRUE(findNamed("7") && !findPicture("confirm"));
}

}  // namespace
