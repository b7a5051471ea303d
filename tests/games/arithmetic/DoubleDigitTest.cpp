/*
 * Checks the column sums from the table's rows up to a whole play. The bank tests call the rules
 * directly or draw a level's problems from rows given to a rig; the scene tests start a game on
 * such rows and work it by taps through the player's gestures. Results are read from the scene's
 * state, the nodes on show and the journal, where each judged answer leaves a line. Problems are
 * drawn in no fixed order, so the tests read the right answer from the scene instead of assuming
 * it.
 */
#include <gmock/gmock.h>

#include "engine/GridNode.h"
#include "games/arithmetic/DoubleDigitPlayer.h"
#include "games/arithmetic/doubledigit/DoubleDigitProblemBank.h"
#include "rig/WindowShapes.h"
#include "toolkit/CompletePopup.h"

namespace {

using namespace doubledigit_player;
using testing::ElementsAre;
using testing::HasSubstr;
using Bank = DoubleDigit_ProblemBank;

// The tab-separated fields of a row are the level, the first numbers, TRUE or FALSE for plus and
// for minus, the second numbers, the answers allowed, YES or NO for regrouping, and the count of
// problems.
constexpr char kTablePath[] = "doubledigit/doubledigit_levels.tsv";

// Plays level 4 of a table of these rows.
struct Game : Rig {
    // The rows stand in for the file at kTablePath. The level must be one that they hold, or the
    // game ends at the error screen.
    explicit Game(const std::string& rows, int level = 4) : Rig({.files = {{kTablePath, rows}}}) {
        startAfresh("DoubleDigit", level);
    }
};

// Five different additions: 5 + 2, 6 + 2 and 7 + 2 in some order, for short plays.
constexpr char kSmallSums[] = "4\t5,6,7\tTRUE\tFALSE\t2\t0-99\t\t3\n";

TEST(DoubleDigitBank, RegroupingIsJudgedFromTheFirstNumberAndTheAnswer) {
    struct Case {
        int lhs;
        char op;
        int answer;
        bool regroups;
    };
    // The second number is not passed, as it follows from the other two: 32 - 27 is 5, and 7 + 5
    // goes past 9, so the case carries. In 20 + 80 the units make 0 and the tens alone go over.
    for (const auto [lhs, op, answer, regroups] : {
             Case{23, '+', 28, false},  // 23 + 5
             Case{27, '+', 32, true},   // 27 + 5 carries
             Case{52, '-', 45, true},   // 52 - 7 borrows
             Case{57, '-', 55, false},  // 57 - 2
             Case{20, '+', 100, true},  // 20 + 80 carries from the tens
             Case{100, '-', 1, true},   // 100 - 99
             Case{7, '*', 9, false},
         }) {
        EXPECT_EQ(Bank::checkRegrouping(lhs, op, answer), regroups) << lhs << op << answer;
    }
}

TEST(DoubleDigitBank, AnswersAreListsRangesOrOneNumber) {
    EXPECT_TRUE(Bank::checkResultValid("10,20", 20));
    EXPECT_FALSE(Bank::checkResultValid("10,20", 15));
    EXPECT_TRUE(Bank::checkResultValid("7", 7));
    // The number must match as a whole: 70 begins with 7 but is another answer.
    EXPECT_FALSE(Bank::checkResultValid("7", 70));
    // The bounds count as numbers and both belong to the range. Compared as text, "12" would come
    // before "5" and the range would hold nothing.
    for (const int answer : {5, 8, 12}) EXPECT_TRUE(Bank::checkResultValid("5-12", answer));
    EXPECT_FALSE(Bank::checkResultValid("5-12", 13));
    EXPECT_FALSE(Bank::checkResultValid("", 0));
}

TEST(DoubleDigitBank, ARowThatCouldHangOrNeedAnUntypableAnswerIsRefused) {
    const auto row = [](std::string first, bool plus, bool minus, std::string second,
                        std::string answer, int count) {
        return DoubleDigitLevelStruct{1, first, plus, minus, second, answer, "", count};
    };
    EXPECT_EQ(faultOf(row("10-99", true, false, "1-9", "0-99", 10)), "");
    EXPECT_THAT(faultOf(row("10-99", false, false, "1-9", "0-99", 10)), HasSubstr("no operation"));
    EXPECT_THAT(faultOf(row("10-", true, false, "1-9", "0-99", 10)), HasSubstr("bound"));
    EXPECT_THAT(faultOf(row("10-99", true, false, "1-9", "-5", 10)), HasSubstr("bound"));
    // 1 - 2 gives -1, which the answers allow here but the pad cannot type.
    EXPECT_THAT(faultOf(row("1-9", false, true, "1-9", "-1,0,1", 3)), HasSubstr("negative"));
    // The least sum, 90000 + 10000, already has six digits, one more than the pad takes.
    EXPECT_THAT(faultOf(row("90000-99999", true, false, "10000-20000", "100000-120000", 3)),
                HasSubstr("five digits"));
    // 10 + 1, 10 + 2 and 10 + 3 are three problems. A draw of four that must differ would never
    // end, so the row is refused beforehand.
    EXPECT_THAT(faultOf(row("10", true, false, "1-3", "0-99", 4)), HasSubstr("fewer than 4"));
    // 15 - 0 and 15 + 0 are one problem.
    EXPECT_THAT(faultOf(row("15", true, true, "0", "0-99", 2)), HasSubstr("fewer than 2"));
    // 15 + 0, 15 + 1 and 15 - 1 make the three; 15 - 0 counts with 15 + 0.
    EXPECT_EQ(faultOf(row("15", true, true, "0,1", "0-99", 3)), "");
}

TEST(DoubleDigitBank, ALevelsProblemsFollowItsFirstRowAndDiffer) {
    // Level 3 has two rows, of which the first must win. Level 5 has blanks around its values,
    // which must not spoil the reading.
    Rig rig({.files = {{kTablePath,
                        "3\t10-99\tTRUE\tFALSE\t1-9\t0-99\tNO\t10\n"
                        "3\t1\tTRUE\tTRUE\t1\t0-99\t\t1\n"
                        "5\t 52 \t TRUE \tFALSE\t1 - 9\t0-99\tYES\t2\n"}}});
    Bank bank;
    const Json::Value set = bank.generateParameters(3);
    EXPECT_EQ(set["level"].asInt(), 3);
    ASSERT_EQ(set["problems"].size(), 10u);
    std::set<std::pair<int, int>> seen;
    for (const Json::Value& problem : set["problems"]) {
        const int lhs = problem["lhs"].asInt(), rhs = problem["rhs"].asInt();
        EXPECT_EQ(problem["op"].asString(), "+");
        EXPECT_EQ(problem["answer"].asInt(), lhs + rhs);
        EXPECT_LE(lhs + rhs, 99);
        // The second number has one digit, so adding it to the units of the first shows a carry:
        // 27 + 5 gives 12, above 9.
        EXPECT_LE(lhs % 10 + rhs, 9) << lhs << " + " << rhs << " carries";
        // The set refuses a pair it already holds, which marks a problem drawn twice.
        EXPECT_TRUE(seen.insert({lhs, rhs}).second);
    }
    for (const Json::Value& problem : bank.generateParameters(5)["problems"]) {
        EXPECT_GE(problem["rhs"].asInt(), 9 - 1) << "52 + 8 and 52 + 9 carry, no others";
    }
    // The table has rows for levels 3 and 5 alone, yet the numbers from 1 up to 5 are listed
    // without gaps.
    EXPECT_THAT(bank.getCandidateLevelIDs(), ElementsAre(1, 2, 3, 4, 5));
}

// Whether a label of `node` or of what it holds shows `text`.
bool shows(const Node& node, const std::string& text) {
    // A hidden or wholly transparent node hides what it holds, so the search stops here. A label
    // halfway through fading still counts as shown.
    if (!node.isVisible() || node.opacity() == 0) return false;
    if (const auto* label = dynamic_cast<const Label*>(&node); label && label->text() == text) {
        return true;
    }
    return std::any_of(node.children().begin(), node.children().end(),
                       [&](const Ref<Node>& child) { return shows(*child, text); });
}

TEST(DoubleDigit, EveryEnterIsRecordedAndOnlyTheExactNumberIsRight) {
    Game game(kSmallSums);
    auto& scene = waitForQuestion(game);
    const std::string first = std::to_string(scene.problem()["answer"].asInt());
    // 07 is worth 7, but the answer is judged by its digits as typed, so the leading nought makes
    // it wrong.
    enter(game, "0" + first);
    EXPECT_EQ(scene.answerText(), "");
    EXPECT_TRUE(shows(scene, "0" + first)) << "a wrong answer vanishes unmarked";
    game.wait(1.5f);
    EXPECT_FALSE(shows(scene, "0" + first));
    enter(game, "");
    enter(game, first);
    for (int index = 1; index < 3; ++index) {
        // The index is awaited first, because waitForQuestion looks at the input and the turning
        // page, not at which problem is up.
        game.waitUntil([&] { return scene.problemIndex() == index; }, "the next problem");
        waitForQuestion(game);
        enter(game, std::to_string(scene.problem()["answer"].asInt()));
    }
    game.dismissCompletePopup();

    const auto lines = game.journal().answerLines();
    // Three lines belong to the first problem and one to each of the other two.
    ASSERT_EQ(lines.size(), 5u) << testing::PrintToString(lines);
    const std::string record =
        "game_Peek_Answer(DoubleDigit, /DoubleDigit/level-4-0/work-0, {}, {})";
    // The pattern is a string made at run time, which fmt takes only through fmt::runtime.
    EXPECT_EQ(lines[0], fmt::format(fmt::runtime(record), "0" + first, first));
    EXPECT_EQ(lines[1], fmt::format(fmt::runtime(record), "", first));
    EXPECT_EQ(lines[2], fmt::format(fmt::runtime(record), first, first));
    EXPECT_THAT(lines[4], HasSubstr("/DoubleDigit/level-4-0/work-2"));
    EXPECT_EQ(game.journal().records("game_End_Complete").size(), 1u);
}

// Left where it stands in the middle of the window's height, the pad's frame's corner lay under
// the back arrow at every shape of window; at the middles of the window's halves, the notebook
// came within 10 pixels of the right edge of a window of 4:3, and within 13 at 1280 x 900.
TEST(DoubleDigit, ThePadAndTheNotebookStandClearOfTheBackArrowTheSidesAndTheMiddle) {
    // In the window's units, 34 and 26 pixels at 1024 x 768. The desk's pencil stands in the
    // middle.
    constexpr float kSideMargin = 80;
    constexpr float kHalfGap = 30;
    for (const auto& [width, height] : kShapes) {
        Rig game({.width = width, .height = height, .files = {{kTablePath, kSmallSums}}});
        game.startAfresh("DoubleDigit", 4);
        waitForQuestion(game);
        // World boxes put the pad, the notebook and the arrow into the same units, whatever node
        // each hangs under.
        const Rect pad = findPicture("numberpad_bg")->worldBox();
        const Rect notebook = findPicture("multidigit_notepad")->worldBox();
        EXPECT_FALSE(pad.intersects(findClass("ZaveDorovuBackButton")->worldBox())) << width;
        EXPECT_FALSE(pad.intersects(notebook)) << width;
        EXPECT_GE(pad.minY(), 0) << width;
        EXPECT_GE(pad.minX(), kSideMargin) << width;
        EXPECT_LE(notebook.maxX(), winSize().width - kSideMargin) << width;
        EXPECT_LE(pad.maxX(), winSize().width / 2 - kHalfGap) << width;
        EXPECT_GE(notebook.minX(), winSize().width / 2 + kHalfGap) << width;
        // Hardly shorter than the notebook, as at its own size.
        EXPECT_GT(pad.size.height / notebook.size.height, 0.9f) << width;
    }
}

TEST(DoubleDigit, ThePadTakesFiveDigitsAndClearsOneByOne) {
    Game game(kSmallSums);
    auto& scene = waitForQuestion(game);
    game.tap(scene.key(DoubleDigitScene::kClearKey));
    EXPECT_EQ(scene.answerText(), "");
    // The sixth digit finds five in place and is dropped; it does not push out the first.
    for (const int digit : {1, 2, 3, 4, 5, 6}) game.tap(scene.key(digit));
    EXPECT_EQ(scene.answerText(), "12345");
    game.tap(scene.key(DoubleDigitScene::kClearKey));
    EXPECT_EQ(scene.answerText(), "1234");
    EXPECT_TRUE(game.journal().answerLines().empty());
}

TEST(DoubleDigit, AnAnswerGivenDuringThePageTurnIsJudgedOnceAndTheTurnTakesOnlyItsPage) {
    Game game(kSmallSums);
    auto& scene = waitForQuestion(game);
    enter(game, std::to_string(scene.problem()["answer"].asInt()));
    game.waitUntil([&] { return scene.outgoingPage() != nullptr; }, "the page turn");
    // A plain wait, since waitForQuestion would sit out the whole turn. By now the pad must
    // already take the second problem's answer.
    game.wait(0.3f);
    ASSERT_TRUE(scene.isInputEnabled());
    enter(game, std::to_string(scene.problem()["answer"].asInt()));
    // The second problem is solved by now. Further presses of enter must neither add a line to the
    // journal nor skip a problem.
    for (int press = 0; press < 3; ++press) {
        game.tap(scene.key(DoubleDigitScene::kEnterKey));
        game.wait(0.1f);
    }
    game.waitUntil([&] { return scene.problemIndex() == 2 && !scene.outgoingPage(); }, "two turns");
    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(HasSubstr("work-0"), HasSubstr("work-1")));
    EXPECT_TRUE(scene.isInputEnabled());
    // Two grids would mean that a solved page stayed behind, and none that a turn took the new
    // page with it.
    EXPECT_EQ(findAll<GridNode>().size(), 1u);
    EXPECT_EQ(findAll<JotPlane>().size(), 1u);
    enter(game, std::to_string(scene.problem()["answer"].asInt()));
    game.dismissCompletePopup();
}

TEST(DoubleDigit, NumbersOfFourDigitsEndFurtherRight) {
    // The row allows one problem, 1234 + 56, so the places of its digits do not hang on the draw.
    Game game("4\t1234\tTRUE\tFALSE\t56\t0-9999\t\t1\n");
    auto& scene = waitForQuestion(game);
    std::vector<float> rightEdges;
    for (const Label* digit : findAll<Label>(scene.currentPageContent())) {
        rightEdges.push_back(digit->position().x);
    }
    EXPECT_THAT(rightEdges, testing::Contains(800.0f));
    EXPECT_THAT(rightEdges, testing::Not(testing::Contains(614.0f)));
}

TEST(DoubleDigit, TheScribblePadDrawsOnlyInsideItsRectangleAndTheTrashWipesIt) {
    Game game(kSmallSums);
    auto& scene = waitForQuestion(game);
    JotPlane& pad = *scene.currentPad();
    // The drag starts outside the drawing rectangle, so it leaves no stroke although it ends
    // inside.
    game.drag(pad.toWorld({20, 20}), pad.toWorld({600, 700}));
    EXPECT_TRUE(pad.strokes().empty());

    game.down(0, pad.toWorld({600, 700}));
    game.move(0, pad.toWorld({600, 1000}));
    EXPECT_TRUE(pad.isPencilSounding());
    // The finger goes on to 1500, but the line stops at the rectangle's edge, 1380.
    game.move(0, pad.toWorld({600, 1500}));
    game.up(0);
    ASSERT_FALSE(pad.strokes().empty());
    EXPECT_NEAR(pad.strokes().back().to.y, 1380, 0.5f);
    EXPECT_FALSE(pad.isPencilSounding());
    EXPECT_THAT(game.journal().sounds(), testing::Contains(JotPlane::kPencilSound));

    game.tap(findPicture("trashcan"));
    EXPECT_TRUE(pad.strokes().empty());
}

TEST(DoubleDigit, BadRowsAreSkippedAndALevelWithoutAnyIsAnError) {
    {
        // The first row has a range without its upper bound and the second too few fields. Both
        // are reported by their line, counted from 1, and the good row after them still gives its
        // three problems.
        Game game("4\t10-\tTRUE\tFALSE\t2\t0-99\t\t3\n4\t1\tTRUE\n" + std::string(kSmallSums));
        EXPECT_THAT(game.complaints(), ElementsAre(HasSubstr(".tsv:1: "), HasSubstr(".tsv:2: ")));
        game.play();
        EXPECT_EQ(game.journal().answerLines().size(), 3u);
    }
    for (const char* rows : {"", "4\t10-\tTRUE\tFALSE\t2\t0-99\t\t3\n", kSmallSums}) {
        // This compares addresses, not text: the list holds a pointer to the very array
        // kSmallSums. That table is good but has level 4 alone, so level 5 is asked of it.
        Game game(rows, rows == kSmallSums ? 5 : 4);
        game.waitForErrorScreen();
    }
}

}  // namespace
