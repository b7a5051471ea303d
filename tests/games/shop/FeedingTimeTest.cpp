/*
 * Tests feeding time from its table to its screen: FeedingTimeRules and FeedingTables work on
 * values and on table text alone, and the FeedingTime tests play the layer through the rig on rows
 * made by row(). Before a tap that should count, a test waits until the signs take taps, because
 * one made during the reply to a wrong answer is dropped. Problems need not come in the order of
 * the rows, so tests with several rows either fit all of them or work out what to expect from the
 * problem on show.
 */
#include <gmock/gmock.h>

#include "games/shop/FeedingTimePlayer.h"
#include "support/BareApp.h"
#include "toolkit/CompletePopup.h"

namespace {

using namespace feeding_time_player;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr char kTablePath[] = "feedingtime/feedingtime.tsv";
constexpr char kHeader[] =
    "level\tproblemCount\tproblem\tleft1 count\tleft2 count\tleft property\tleft operator\t"
    "right1 count\tright2 count\tright property\tright operator\n";

// One row of level `level`: "image 4 0 -" and so on for each side.
std::string row(int level, int count, const std::string& left, const std::string& right) {
    // Turns the order that reads well in a test into the order of the columns: "number 7 2 -"
    // becomes the cells 7, 2, number and -.
    const auto cells = [](const std::string& side) {
        std::istringstream in(side);
        std::string property, first, second, operation;
        in >> property >> first >> second >> operation;
        return fmt::format("{}\t{}\t{}\t{}", first, second, property, operation);
    };
    return fmt::format("{}\t{}\tp\t{}\t{}\n", level, count, cells(left), cells(right));
}

// Runs the game on the given rows under the usual header. The layer is looked up at each call of
// game(), so no pointer to it is kept here.
struct Feeding : Rig {
    explicit Feeding(const std::string& rows, int level = 3, bool debug = false)
        : Rig({.debug = debug, .files = {{kTablePath, kHeader + rows}}}) {
        startAfresh("FeedingTime", level);
    }

    FeedingTimeLayer& game() { return *find<FeedingTimeLayer>(); }
    std::vector<std::string> answers() { return journal().recordLines("game_Peek_Answer"); }
};

TEST(FeedingTimeRules, SidesAreValuedAsTheyAreShown) {
    struct Case {
        FeedingTimeCellData side;
        int value;
    };
    // Without an operator the second count has no say, so 4 and 9 are worth 4. Division drops the
    // remainder, 7 / 2 giving 3, and division by 0 gives 0. A sign that is no operator, such as
    // "x", leaves the first count, 6.
    for (const auto& [side, value] :
         {Case{{"image", 4, 9, "none"}, 4}, Case{{"number", 7, 2, "/"}, 3},
          Case{{"number", 5, 0, "/"}, 0}, Case{{"number", 7, 2, "-"}, 5},
          Case{{"number", 12, 7, "+"}, 19}, Case{{"number", 6, 7, "*"}, 42},
          Case{{"number", 6, 7, "x"}, 6}}) {
        EXPECT_EQ(side.value(), value) << side.count1 << side.operatorText << side.count2;
    }
    EXPECT_EQ(answerText(relationOf(4, 5)), "<");
    EXPECT_EQ(answerText(relationOf(5, 5)), "==");
    EXPECT_EQ(answerText(relationOf(6, 5)), ">");
}

TEST(FeedingTimeRules, TheHeaderNamesTheColumnsAndBadHeapsAreLeftOut) {
    // The columns stand in the reverse of their usual order, below a note, and the header itself
    // starts with #. The values come out right only if each column is found by its name.
    const std::string header =
        "# a note\n#right operator\tright property\tright2 count\tright1 count\tleft operator\t"
        "left property\tleft2 count\tleft1 count\tproblem\tproblemCount\tlevel\n";
    const FeedingTimeTable table = FeedingTimeTable::fromText(
        header +
        "none\tnumber\t0\t8\tnone\timage\t0\t4\tp\t3\t2\n"   // 4 fruits against 8
        "none\tnumber\t0\t8\t-\timage\t2\t4\tp\t3\t2\n"      // fruits shown as 4, worth 2
        "none\tnumber\t0\t8\tnone\timage\t0\t11\tp\t3\t2\n"  // too many fruits
        "none\tnumber\t0\t8\tnone\timage\t0\t0\tp\t3\t5\n"   // no fruits at all
        "#none\tnumber\t0\t8\tnone\timage\t0\t3\tp\t3\t2\n"
        "none\tnumber\t0\t8\tnone\timage\t0\t3\tp\t3\t5\n");
    // One row of level 2 is left. The second is dropped because four fruits would be seen where 4
    // - 2 = 2 is meant, the third for its 11 fruits, and the fifth starts with #.
    ASSERT_THAT(table.levelTable.at(2), SizeIs(1));
    EXPECT_EQ(table.levelTable.at(2).front().left.count1, 4);
    EXPECT_EQ(table.levelTable.at(2).front().right.value(), 8);
    // Levels 1, 3 and 4 are listed although they have no rows here, so a listed level is not a
    // promise of problems.
    EXPECT_EQ(table.levels(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(table.missingColumns.empty());

    // The header has 11 columns and two of them are given, which leaves 9.
    EXPECT_THAT(FeedingTimeTable::fromText("level\tproblemCount\n1\t2\n").missingColumns,
                SizeIs(9));
}

struct FeedingTables : BareApp {};

// Each with a line of its own that names the file, the line and the cause.
TEST_F(FeedingTables, ARowThatCannotBeReadIsReported) {
    const FeedingTimeTable table = FeedingTimeTable::fromText(
        kHeader + row(2, 3, "image 4 0 none", "number 8 0 none") + "2\t3\tp\t4\n" +
            row(2, 3, "image 4x 0 none", "number 8 0 none") +
            row(2, 3, "number 4 0 none", "number eight 0 none"),
        "f.tsv");
    EXPECT_THAT(table.levelTable.at(2), SizeIs(1));
    EXPECT_THAT(logLines, ElementsAre(HasSubstr("f.tsv:3: the row has fewer cells than the header"),
                                      HasSubstr("f.tsv:4: column 4 holds \"4x\""),
                                      HasSubstr("f.tsv:5: column 8 holds \"eight\"")));
}

TEST(FeedingTime, EveryCountedTapIsRecordedAndAWrongOneWaits) {
    // The sides are 4 against 7 - 2 = 5, and 5 against 5. Larger is therefore wrong whichever row
    // comes first.
    Feeding feeding(row(3, 2, "image 4 0 none", "number 7 2 -") +
                    row(3, 2, "number 5 0 none", "number 5 0 none"));
    FeedingTimeLayer& game = waitForQuestion(feeding);
    const Relation first = rightSign(game);
    tapSign(feeding, game, Relation::Larger);
    feeding.wait(0.5f);
    tapSign(feeding, game, Relation::Equal);  // still shaking its head
    EXPECT_FALSE(game.sign(Relation::Larger)->part(FTRelationNode::Correct)->isVisible());
    waitForQuestion(feeding);
    tapSign(feeding, game, first);
    feeding.wait(0.3f);
    EXPECT_TRUE(game.sign(first)->part(FTRelationNode::Correct)->isVisible());
    feeding.waitUntil([&] { return game.currentProblem() == 2; }, "the second problem");
    waitForQuestion(feeding);
    tapSign(feeding, game, rightSign(game));
    feeding.dismissCompletePopup();

    // The last problem can still be read after the popup has closed. Only "==" and "<" are
    // possible with these two rows.
    const std::string second = rightSign(game) == Relation::Equal ? "==" : "<";
    // Four taps leave three lines, since the one during the head shake is not counted. A wrong
    // answer stays on its problem, so work-1 appears twice, first with ">" and then with the right
    // sign; work-2 follows. The numbers start at 1.
    EXPECT_THAT(
        feeding.answers(),
        ElementsAre(fmt::format("game_Peek_Answer(FeedingTime, /FeedingTime/level-3-0/work-1, "
                                ">, {})",
                                answerText(first)),
                    fmt::format("game_Peek_Answer(FeedingTime, /FeedingTime/level-3-0/work-1, "
                                "{0}, {0})",
                                answerText(first)),
                    fmt::format("game_Peek_Answer(FeedingTime, /FeedingTime/level-3-0/work-2, "
                                "{0}, {0})",
                                second)));
}

TEST(FeedingTime, ALevelPlaysItsCountOfDistinctRows) {
    std::string rows;
    // Eight rows are offered for a count of 5, and each has its own left number, so that number
    // tells which row was played.
    for (int left = 1; left <= 8; ++left)
        rows += row(3, 5, fmt::format("number {} 0 none", left), "number 4 0 none");
    Feeding feeding(rows);
    std::set<int> seen;
    while (!feeding.game().hasEnded()) {
        FeedingTimeLayer& game = waitForQuestion(feeding);
        // The wait also returns when the game has ended, and then there is no question left to
        // answer.
        if (game.hasEnded()) break;
        seen.insert(game.currentData().left.count1);
        const int problem = game.currentProblem();
        tapSign(feeding, game, rightSign(game));
        feeding.waitUntil([&] { return game.hasEnded() || game.currentProblem() != problem; },
                          "on");
    }
    // A row played twice would leave fewer than five numbers in the set. The problem number stays
    // at 5 after the end and does not run on to 6.
    EXPECT_THAT(seen, SizeIs(5));
    EXPECT_EQ(feeding.game().currentProblem(), 5);
}

TEST(FeedingTime, SkippingDuringTheLastAnswerEndsThePlayOnce) {
    // Both rows have the larger number on the left, so Larger is right whichever is drawn, and
    // with a count of 1 it is also the last answer.
    Feeding feeding(row(3, 1, "number 5 0 none", "number 4 0 none") +
                        row(3, 1, "number 6 0 none", "number 4 0 none"),
                    3, /*debug=*/true);
    FeedingTimeLayer& game = waitForQuestion(feeding);
    tapSign(feeding, game, Relation::Larger);
    // The tap comes while the reply to the right answer is still running, so two ways to the end
    // are open at once.
    feeding.tap(findText("Skip"));
    EXPECT_TRUE(game.hasEnded());
    feeding.wait(5);  // the answer's own step ends as well
    // A second ending could show as another popup or as another record in the journal, so both are
    // counted.
    EXPECT_EQ(findAll<CompletePopup>().size(), 1u);
    feeding.dismissCompletePopup();
    EXPECT_THAT(feeding.journal().recordLines("game_End_Complete"), SizeIs(1));
}

// A digit where the operator goes is no sum: the side shows its one number, which is its worth.
// And with the dust puff missing, the animal still eats both equal sides.
TEST(FeedingTime, ASideShowsWhatItIsWorthAndEatsWithoutItsPuff) {
    // The left side has "5" for its operator, so it is worth its first count, 3, and equals the
    // right side. The rig must tolerate missing files here, as the picture of the puff is hidden
    // on purpose.
    Rig rig({.files = {{kTablePath, kHeader + row(3, 1, "number 3 4 5", "number 3 0 none")}},
             .hidden = {"FeedingTime/whichisbigger_rsc_fx_dust.png"},
             .toleratesMissingFiles = true});
    rig.startAfresh("FeedingTime", 3);
    FeedingTimeLayer& game = waitForQuestion(rig);
    for (const auto side : {FTCellNode::Left, FTCellNode::Right}) {
        // One child is one digit. A side shown as a sum would have further children for its sign
        // and its second number.
        EXPECT_THAT(game.cell(side)->child<Node>("AppleNode")->children(), SizeIs(1));
    }
    tapSign(rig, game, Relation::Equal);
    rig.wait(3);
    for (const auto side : {FTCellNode::Left, FTCellNode::Right}) {
        // Equal sides are both eaten, and an eaten digit stays in its node with an opacity of 0.
        for (const Ref<Node>& glyph : game.cell(side)->child<Node>("AppleNode")->children()) {
            EXPECT_EQ(glyph->opacity(), 0);
        }
    }
}

// The left and right edges of what a node shows, in the world, which is the screen's.
std::pair<float, float> across(const Node& node) {
    // The far corner of the content is taken to the world as well, so the width includes any
    // scaling on the way up.
    return {node.toWorld({0, 0}).x, node.toWorld(node.contentSize().at({1, 1})).x};
}

TEST(FeedingTime, LargeNumbersStayOnANarrowScreenAndClearOfTheMiddle) {
    // Four digits against three on a 4:3 screen: the side with more digits has the least room to
    // spare.
    Rig rig(
        {.width = 1024,
         .height = 768,
         .files = {{kTablePath, kHeader + row(3, 1, "number 1000 0 none", "number 999 0 none")}}});
    rig.startAfresh("FeedingTime", 3);
    FeedingTimeLayer& game = waitForQuestion(rig);
    const float width = game.contentSize().width;
    for (const auto side : {FTCellNode::Left, FTCellNode::Right}) {
        for (const Ref<Node>& glyph : game.cell(side)->child<Node>("AppleNode")->children()) {
            const auto [left, right] = across(*glyph);
            EXPECT_TRUE(left >= 0 && right <= width) << "a digit from " << left << " to " << right;
        }
    }
    tapSign(rig, game, Relation::Larger);
    // Time for the values on the two signs to reach their places after the answer.
    rig.wait(2);
    const float middle = width / 2;
    for (const Relation kind : {Relation::Larger, Relation::Smaller}) {
        const auto [left, right] = across(*game.sign(kind)->child<Label>("String"));
        EXPECT_TRUE(left >= 0 && right <= width) << "a value from " << left << " to " << right;
        // Each value must lie wholly on one side of a band 200 wide about the middle. On a width
        // of 2048 that means ending before 924 or starting after 1124.
        EXPECT_TRUE(right < middle - 100 || left > middle + 100) << "a value under the middle";
    }
}

TEST(FeedingTime, ATableWithoutTheLevelShowsTheErrorScreen) {
    // The table is sound but has rows for level 2 only, while level 3 is started. The player gets
    // the error screen, and the complaint names the level that is lacking.
    Rig rig({.files = {{kTablePath, kHeader + row(2, 1, "number 5 0 none", "number 4 0 none")}}});
    rig.startAfresh("FeedingTime", 3);
    rig.waitForErrorScreen();
    EXPECT_THAT(rig.complaints(), testing::Contains(HasSubstr("FeedingTime.tsv has no level 3")));
}

}  // namespace
