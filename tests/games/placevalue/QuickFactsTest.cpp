/*
 * Tests quick facts on small tables written in each test, from the signs shown to the end of a
 * level. A Game starts level 6 as it is built; the test then waits for the gems, taps them by
 * their text or lets the time run out, and reads the scene and the journal's answer records. After
 * each tap or timeout the gems refuse taps for a while, so waitForGems comes before the next one.
 */
#include <gmock/gmock.h>

#include "core/UserManager.h"
#include "engine/ui/Slider.h"
#include "games/placevalue/QuickFactsPlayer.h"
#include "toolkit/ProgressIndicator.h"
#include "toolkit/ToolKey.h"

namespace {

using namespace quickfacts_player;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kTablePath[] = "games/quickfacts/quickfacts_level.tsv";

// A fact of level 6, worksheet 1: seconds, first, second, sign, answer and choices.
std::string fact(int seconds, const std::string& sum, const std::vector<std::string>& choices) {
    // "2 3 * 6" becomes the four cells 2, 3, * and 6, with the choices after them. The choices are
    // not split, so one such as "7 " keeps its blank.
    std::vector<std::string> cells = MavoUtil::split(sum, ' ');
    cells.insert(cells.end(), choices.begin(), choices.end());
    return fmt::format("en-US\t6\t1\t1\t{}\t{}\n", seconds, fmt::join(cells, "\t"));
}

struct Game : Rig {
    // What the game must find already set when it starts, such as the user's worksheet mode, goes
    // into beforeLaunch; after the constructor it would come too late.
    explicit Game(const std::string& rows, bool debug = false,
                  std::function<void()> beforeLaunch = {})
        : Rig({.debug = debug,
               .files = {{kTablePath, rows}},
               .beforeLaunch = std::move(beforeLaunch)}) {
        startAfresh("QuickFacts", 6);
    }

    // The records from the game's name on: worksheet, fact counted from 0, the answer given or
    // "timeout", and the right answer.
    std::vector<std::string> answers() {
        std::vector<std::string> lines;
        for (const std::string& line : journal().recordLines("game_Peek_Answer")) {
            lines.push_back(line.substr(line.find("/Quickfacts/")));
        }
        return lines;
    }
};

TEST(QuickFactsRules, ProductsAndQuotientsShowTheirSchoolSigns) {
    using zavedorovu::quickfacts::shownOperator;
    EXPECT_EQ(shownOperator("*"), "x");
    EXPECT_EQ(shownOperator("/"), "÷");
    EXPECT_EQ(shownOperator("+"), "+");
    EXPECT_EQ(shownOperator("-"), "-");
}

TEST(QuickFacts, AWrongGemBreaksAndTheFactIsTriedAgain) {
    Game game(fact(0, "2 3 * 6", {"5", "6", "7"}) + fact(0, "8 2 / 4", {"4", "16"}));
    QuickFactsScene& scene = waitForGems(game);
    EXPECT_TRUE(findText("x") && !findText("*"));
    // The gems stay the same while a fact is tried again, so this reference still holds for the
    // check after the wait.
    QuizAnswerPiece& wrong = gemWith("7");
    game.tap(wrong);
    EXPECT_TRUE(wrong.finished);
    EXPECT_EQ(scene.combo(), 0);
    waitForGems(game);
    EXPECT_FALSE(wrong.touchEnabled) << "a broken gem stays broken";
    game.tap(gemWith("6"));
    game.waitUntil([&] { return scene.currentQuiz() == 1; }, "the next fact");
    // The wrong gem left the combo at 0, and the right one after it counts as 1.
    EXPECT_EQ(scene.combo(), 1);
    waitForGems(game);
    EXPECT_TRUE(findText("÷"));
    game.tap(gemWith("4"));
    game.dismissCompletePopup();
    EXPECT_THAT(game.answers(), ElementsAre("/Quickfacts/level-6-1/work-0, 7, 6)",
                                            "/Quickfacts/level-6-1/work-0, 6, 6)",
                                            "/Quickfacts/level-6-1/work-1, 4, 4)"));
}

TEST(QuickFacts, WhenTheTimeRunsOutAWrongGemBreaksAndThenTheRightOneShakes) {
    Game game(fact(2, "1 1 + 2", {"2", "3"}) + fact(0, "1 2 + 3", {"3"}));
    QuickFactsScene& scene = waitForGems(game);
    // The time starts a little after the gems take taps, so the wait is the fact's 2 s and
    // something over.
    game.wait(2.2f);
    EXPECT_THAT(game.answers(), ElementsAre("/Quickfacts/level-6-1/work-0, timeout, 2)"));
    EXPECT_TRUE(scene.pieces().at(1)->finished);
    waitForGems(game);
    // Only the "2" is left by now. A second timeout is recorded, but the right gem must survive it
    // or the fact could not be solved.
    game.wait(2.2f);
    EXPECT_EQ(game.answers().size(), 2u);
    EXPECT_FALSE(scene.pieces().at(0)->finished) << "the right gem only shook";
    waitForGems(game);
    game.tap(gemWith("2"));
    game.waitUntil([&] { return scene.currentQuiz() == 1; }, "the next fact");
    waitForGems(game);
    game.wait(30);
    EXPECT_EQ(game.answers().size(), 3u) << "a fact without a time never runs out";
}

// An answer before the time has started must not start it on the next fact's gauge.
TEST(QuickFacts, AnAnswerBeforeTheTimeStartsLeavesTheNextFactItsWholeTime) {
    Game game(fact(2, "1 1 + 2", {"2"}) + fact(2, "1 2 + 3", {"3"}));
    QuickFactsScene& scene = waitForGems(game);
    EXPECT_FALSE(scene.isCounting());
    game.tap(gemWith("2"));
    game.waitUntil([&] { return scene.currentQuiz() == 1; }, "the next fact");
    waitForGems(game);
    // Short of the second fact's own 2 s, so a timeout could only come from a time that began too
    // early. The single record shows that there was none.
    game.wait(1.8f);
    EXPECT_THAT(game.answers(), ElementsAre("/Quickfacts/level-6-1/work-0, 2, 2)"));
}

// The table is read as written, so a choice with a blank after it is another text.
TEST(QuickFacts, AChoiceWithATrailingBlankIsNotTheAnswer) {
    Game game(fact(0, "3 4 + 7", {"7 ", "7"}));
    QuickFactsScene& scene = waitForGems(game);
    QuizAnswerPiece& blank = gemWith("7 ");
    game.tap(blank);
    EXPECT_TRUE(blank.finished) << "it breaks as a wrong gem does";
    EXPECT_EQ(scene.combo(), 0);
    waitForGems(game);
    game.tap(gemWith("7"));
    game.dismissCompletePopup();
    EXPECT_EQ(game.journal().records("game_End_Complete").size(), 1u);
}

TEST(QuickFacts, TwoChoicesStandInTheMiddleOfTheThreeColumns) {
    Game game(fact(0, "1 1 + 2", {"1", "2"}));
    QuickFactsScene& scene = waitForGems(game);
    const auto& gems = scene.pieces();
    const float pitch = gems[1]->position().x - gems[0]->position().x;
    // The first of the three columns is at 0.609 of a width of 2560, about 1559. Two gems leave
    // one column free, half a pitch on each side.
    EXPECT_FLOAT_EQ(gems[0]->position().x, 0.609f * 2560 + pitch / 2);
}

TEST(QuickFacts, FourChoicesLeaveTheFourthAloneInASecondRow) {
    Game game(fact(0, "1 1 + 2", {"1", "2", "3", "4"}));
    QuickFactsScene& scene = waitForGems(game);
    const auto& gems = scene.pieces();
    // The first three share a row, and the fourth begins the next one under the first.
    EXPECT_EQ(gems[0]->position().y, gems[2]->position().y);
    EXPECT_EQ(gems[3]->position().x, gems[0]->position().x);
    EXPECT_LT(gems[3]->position().y, gems[0]->position().y);
}

// Under the closing popup, every fact's dot shows it answered.
TEST(QuickFacts, SkipAnswersWithoutARecord) {
    Game game(fact(0, "1 1 + 2", {"1", "2", "3"}) + fact(0, "1 2 + 3", {"3", "4"}),
              /*debug=*/true);
    waitForGems(game);
    // The sliders hang below the skip key's slab, not on it.
    const Rect skip = find<ToolKey>()->worldBox();
    for (ui::Slider* slider : findAll<ui::Slider>()) {
        EXPECT_FALSE(slider->worldBox().intersects(skip)) << slider->tag();
    }
    // Two facts, two skips. The wait within the loop matters, since the second skip must meet the
    // second fact.
    for (int fact = 0; fact < 2; ++fact) {
        waitForGems(game);
        game.tap(findText("Skip"));
    }
    game.waitUntil([] { return findClass("CompletePopup") != nullptr; }, "the closing popup");
    // One sign for each fact, both answered.
    EXPECT_EQ(find<ProgressIndicator>()->status(), "oo");
    game.dismissCompletePopup();
    EXPECT_TRUE(game.answers().empty());
    EXPECT_EQ(game.journal().records("game_End_Complete").size(), 1u);
}

// A developer's test of every worksheet plays them in the order of the table, then ends once.
TEST(QuickFacts, TheWorksheetTestPlaysEachWorksheetInTheTablesOrder) {
    // The answer cell is taken as it stands, though 1 + 1 is not 40. That lets each record name
    // the row it came from.
    const auto sheet = [](int id, const std::string& answer) {
        return fmt::format("en-US\t6\t{}\t1\t0\t1\t1\t+\t{}\t{}\n", id, answer, answer);
    };
    // Worksheets come in the order of their first rows, 4, 2, 7. The last row joins worksheet 2 as
    // its second fact, so 21 is played before 70.
    const std::string rows = sheet(4, "40") + sheet(2, "20") + sheet(7, "70") + sheet(2, "21");
    Game game(rows, /*debug=*/true, [] { currentUser().worksheetAllMode = true; });
    game.play();
    EXPECT_THAT(game.answers(), ElementsAre("/Quickfacts/level-6-4/work-0, 40, 40)",
                                            "/Quickfacts/level-6-2/work-0, 20, 20)",
                                            "/Quickfacts/level-6-2/work-1, 21, 21)",
                                            "/Quickfacts/level-6-7/work-0, 70, 70)"));
    EXPECT_EQ(game.journal().records("game_End_Complete").size(), 1u);
}

TEST(QuickFacts, FactsThatCannotBeSolvedAreSkipped) {
    {
        // The first fact has no choice equal to its answer 2, the second has a time below zero,
        // and the last has a level that is no number. The third is good: " 4" and "04" are other
        // texts than "4", so just one choice fits.
        Game game(fact(5, "1 1 + 2", {"3", "4"}) + fact(-1, "1 1 + 2", {"2"}) +
                  fact(5, "2 2 + 4", {" 4", "04", "4"}) + "en-US\tsix\t1\t2\t5\t1\t1\t+\t2\t2\n");
        // Each once, though the worksheets' order is read from the table too.
        EXPECT_THAT(game.complaints(),
                    ElementsAre(HasSubstr(".tsv:1: no choice"), HasSubstr(".tsv:2: the time"),
                                HasSubstr(".tsv:4: ")));
        game.play();
        EXPECT_EQ(game.answers().size(), 1u);
    }
    // Its only fact is left out, so the level has nothing to play.
    Game game(fact(5, "1 1 + 2", {"3"}));
    game.waitForErrorScreen();
}

}  // namespace
