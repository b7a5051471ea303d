#include <gmock/gmock.h>

#include <set>

#include "base/MavoUtil.h"
#include "engine/Label.h"
#include "engine/RichText.h"
#include "games/wordquiz/WordWindowPlayer.h"
#include "games/wordquiz/wordwindow/Rules.h"
#include "rig/Search.h"
#include "toolkit/CompletePopup.h"

namespace {

using namespace wordwindow_player;
using namespace zavedorovu::wordwindow;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kTablePath[] = "games/wordwindow/wordwindow_level_en.tsv";

// A row of level 2, worksheet 1: the type, the counts, the right card and the equation.
std::string row(int type, std::vector<int> counts, int right = 2,
                const std::string& equation = "0\t0\t\t") {
    counts.resize(4);
    return fmt::format(
        "en-US\t2\t1\t1\t{}\tSay it\tShow it@now\t1\t2\t3\t4\ta\tb\tc\td\t1 + <1> = 2\t{}\t{}"
        "\t{}\twordwindow-stone-apple.png\twordwindow-stone-fish.png\t\t\n",
        type, right, fmt::join(counts, "\t"), equation);
}

struct Game : Rig {
    explicit Game(const std::string& rows, bool debug = false)
        : Rig({.debug = debug, .files = {{kTablePath, rows}}}) {
        startAfresh("WordWindow", 2);
    }
};

TEST(WordWindowRules, TheRightFormulaHighlightsWhatLiesBetweenItsMarks) {
    const auto pieces = [](const std::string& text) {
        std::vector<WordWindowRightFormulaText> all;
        getRightFormulaTexts(text, all);
        return all;
    };
    using Piece = WordWindowRightFormulaText;
    EXPECT_THAT(pieces("3 + <4> = 7"),
                ElementsAre(Piece{false, "3 + "}, Piece{true, "4"}, Piece{false, " = 7"}));
    EXPECT_THAT(pieces("<5>"), ElementsAre(Piece{true, "5"}));
    EXPECT_THAT(pieces("a>b"), ElementsAre(Piece{false, "a>b"}));
    EXPECT_EQ(questionLines("@1@@2@"), "1\n2");
}

TEST(WordWindowRules, AnEquationShowsItsSignsAndItsUnknown) {
    Problem p;
    p.equationLeft = 8, p.equationRight = 2, p.equationOperator = "/", p.equationUnknown = "C";
    const Equation division = equationOf(p);
    EXPECT_EQ(division.sign, "÷") << "not %, which would make 8 % 2 = 4 false";
    EXPECT_EQ(division.result, 4);
    EXPECT_EQ(division.unknownSlot, 4);
    p.equationOperator = "*", p.equationUnknown = "A";
    EXPECT_EQ(equationOf(p).sign, "x");
    EXPECT_EQ(equationOf(p).unknownValue, 8);
    p.equationRight = 0, p.equationOperator = "/", p.equationUnknown = "C";
    EXPECT_EQ(equationOf(p).result, 0);
}

TEST(WordWindowRules, RunsSplitIntoStonesAndPacksOfTen) {
    const auto runOf = [](zavedorovu::wordwindow::Run run) {
        return std::vector{run.singles, run.packs, run.rest};
    };
    EXPECT_THAT(runOf(splitAddition(12, 0)), ElementsAre(0, 1, 2));
    EXPECT_THAT(runOf(splitAddition(14, 6)), ElementsAre(4, 1, 0));
    EXPECT_THAT(runOf(splitAddition(9, 3)), ElementsAre(9, 0, 0));
    EXPECT_THAT(runOf(splitSubtraction(15, 20)), ElementsAre(0, 1, 5));
    EXPECT_EQ(cardStonePlace(0, 1), Vec2(183, 248));
    EXPECT_EQ(cardStonePlace(4, 5), Vec2(143, 168));
    Problem p;
    p.problemType = 1, p.objectCounts = {12, 13, 0, 0};
    EXPECT_EQ(calculateStartPosY(p), 1250);
}

// Each line of the story stands whole on a line of its own: a line a little wider than the room is
// set smaller, rather than leave its last word alone below it, and a short question larger.
TEST(WordWindowRules, AQuestionFillsItsRoomWithEachLineWhole) {
    const Size room{1500, 800};
    EXPECT_FLOAT_EQ(questionSize({1560, 360}, 100, room, 80, 150), 100 * 1500.0f / 1560);
    EXPECT_FLOAT_EQ(questionSize({1000, 240}, 100, room, 80, 150), 150) << "at most the largest";
    EXPECT_FLOAT_EQ(questionSize({3000, 120}, 100, room, 80, 150), 80) << "never below the least";
    EXPECT_FLOAT_EQ(questionSize({1000, 1000}, 100, room, 80, 150), 80) << "nor taller than it";
}

TEST(WordWindow, TheQuestionBreaksOnlyWhereItsLinesDo) {
    const std::string rows =
        row(1, {3, 2}, 2) + row(1, {4, 1}, 2);  // the table's question is "Show it@now"
    std::string longer = rows;
    const std::string line = "How many more apples are there now?";
    longer.replace(longer.find("Show it@now"), 11, "I see 3 apples.@" + line);
    Game game(longer);
    game.waitUntil([&] { return findText("I see 3 apples.\n" + line) != nullptr; }, "the question");
    const auto* question = dynamic_cast<const Label*>(findText("I see 3 apples.\n" + line));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->lineCount(), 2);
    EXPECT_GE(question->drawnFontSize(), 80);
}

TEST(WordWindow, EveryJudgedAnswerIsRecordedAndAWrongCardCanBeChosenAgain) {
    Game game(row(1, {2, 1}, 3) + row(1, {1, 1}, 2));
    WordWindowScene& scene = game.waitFor<WordWindowScene>();
    EXPECT_FALSE(scene.takesAnswers()) << "the cards wait while the question is said";
    tapCard(game, 1);
    waitForCards(game);
    tapCard(game, 2);
    EXPECT_TRUE(scene.isSequencePlaying());
    EXPECT_EQ(scene.card(2)->opacity(), kOpaque);
    EXPECT_LT(scene.card(1)->opacity(), kOpaque);
    waitForCards(game);
    EXPECT_TRUE(scene.card(2)->isEnabled());
    tapCard(game, 2);
    tapCard(game, 3);
    game.play();
    EXPECT_THAT(game.journal().recordLines("game_Peek_Answer"),
                ElementsAre("game_Peek_Answer(workwindow, /wordwindow/level-2-1/work-1, 2, 3)",
                            "game_Peek_Answer(workwindow, /wordwindow/level-2-1/work-1, 2, 3)",
                            "game_Peek_Answer(workwindow, /wordwindow/level-2-1/work-1, 3, 3)",
                            "game_Peek_Answer(workwindow, /wordwindow/level-2-1/work-2, 2, 2)"));
    EXPECT_THAT(game.journal().spoken(), testing::Contains("Say it"));
}

// The right formula marks its highlighted part by its typeface alone, the colour being the same:
// set in one face, as it was once the pack gave both names Andika's bold, it showed no mark.
TEST(WordWindow, TheRightFormulaSetsItsHighlightedPartInATypefaceOfItsOwn) {
    Game game(row(1, {1, 1}));
    waitForCards(game);
    tapCard(game, 2);
    const RichText* formula = nullptr;
    game.waitUntil([&] { return (formula = find<RichText>()) != nullptr; }, "the right formula");
    const std::vector<TextRun>& runs = formula->runs();
    ASSERT_EQ(runs.size(), 3u) << "1 + <1> = 2";
    EXPECT_EQ(runs[1].color, runs[0].color);
    const auto widthIn = [](const std::string& font) {
        return Label::create("1234567890 + =", {.font = font, .size = 288})->width();
    };
    const float plain = widthIn(runs[0].font);
    EXPECT_GT(std::abs(widthIn(runs[1].font) - plain), plain / 50);
}

TEST(WordWindow, RowsThatTheStonesCannotShowAreSkipped) {
    {
        Game game(row(2, {3, 5}) + row(1, {20, 21}) + row(1, {2, 2}, 5) + "en-US\t2\t1\n" +
                  row(6, {}, 2, "8\t3\t/\tC") + row(2, {5, 2}));
        EXPECT_THAT(game.complaints(), ElementsAre(HasSubstr(":1: more stones are taken"),
                                                   HasSubstr(":2: more than 40"), HasSubstr(":3: "),
                                                   HasSubstr(":4: "), HasSubstr(":5: a division")));
        game.play();
        EXPECT_EQ(game.journal().recordLines("game_Peek_Answer").size(), 1u);
    }
    Game game(row(2, {3, 5}));
    game.waitForErrorScreen();
}

// A 4:3 window shows a band above and below the game: what waits above or below the screen for
// its turn in the hint waits past that band, not cut by the window's edge.
// The stones and cards of a hint, shown or not.
void collectPieces(Node& node, std::vector<Node*>& pieces) {
    if (node.name() == "stone" || node.name() == "equationCard") pieces.push_back(&node);
    for (const Ref<Node>& child : node.children()) collectPieces(*child, pieces);
}

bool liesWhollyOutside(const Node& node) {
    const Rect box = node.worldBox();
    return box.minY() >= winSize().height || box.maxY() <= 0 || box.minX() >= winSize().width ||
           box.maxX() <= 0;
}

TEST(WordWindow, WhatWaitsForItsTurnInTheHintOrHasBeenCarriedOffIsHidden) {
    for (const std::string& first :
         {row(1, {12, 5}, 2), row(2, {13, 12}, 2), row(6, {}, 2, "7\t2\t+\tC")}) {
        Rig game({.width = 1024, .height = 768, .files = {{kTablePath, first + row(1, {1, 1})}}});
        game.startAfresh("WordWindow", 2);
        WordWindowScene& scene = waitForCards(game);
        tapCard(game, scene.problem().rightAnswer);
        const auto pieces = [&] {
            std::vector<Node*> all;
            if (scene.hintNode()) collectPieces(*scene.hintNode(), all);
            return all;
        };
        game.waitUntil([&] { return !pieces().empty(); }, "the hint");
        for (const Node* piece : pieces()) {
            EXPECT_FALSE(piece->isVisibleWithAncestors()) << first << " waits in sight";
        }
        // What shows beyond the window in the last frame of the hint was left there.
        int leftOutside = 0;
        game.waitUntil(
            [&] {
                const std::vector<Node*> now = pieces();
                if (now.empty()) return true;
                leftOutside = int(std::ranges::count_if(now, [](const Node* piece) {
                    return piece->isVisibleWithAncestors() && liesWhollyOutside(*piece);
                }));
                return false;
            },
            "the board to turn back");
        EXPECT_EQ(leftOutside, 0) << first;
    }
}

// No line of a story that the box wraps leaves its last word alone on the line after, as the
// question's box lays it at the size that it is drawn at: every story of every level, in every
// language of the pack.
TEST(WordWindow, NoLineOfAStoryLeavesItsLastWordAloneOnALine) {
    const auto linesOf = [](const std::string& text, const TextStyle& style) {
        return Label::create(text, style)->lineCount();
    };
    std::set<std::string> leaving;
    int read = 0;
    for (const char* language : {"en", "sw", "hi", "ur", "bn"}) {
        Rig rig({.language = language});
        rig.waitForTitle();
        const std::vector<PlayableLevel> levels = playableLevels().at("WordWindow");
        for (const PlayableLevel& level : levels) {
            rig.launch("WordWindow", level.level);
            for (;;) {
                WordWindowScene& game = waitForCards(rig);
                const std::string question = questionLines(game.problem().questionText);
                const auto* label =
                    findIf<Label>([&](const Label& each) { return each.text() == question; });
                ASSERT_NE(label, nullptr) << "the story of " << game.problem().questionText;
                TextStyle style = label->style();
                style.size = label->drawnFontSize();
                style.shrinkToFit = false;
                for (const std::string& line : MavoUtil::split(question, '\n')) {
                    ++read;
                    const int lines = linesOf(line, style);
                    const std::size_t lastBlank = line.find_last_of(' ');
                    if (lines > 1 && lastBlank != std::string::npos &&
                        linesOf(line.substr(0, lastBlank), style) == lines - 1)
                        leaving.insert(fmt::format("{}: {}", language, line));
                }
                const int problem = game.problemIndex();
                tapCard(rig, game.problem().rightAnswer);
                rig.waitUntil(
                    [&] { return CompletePopup::isUp() || game.problemIndex() != problem; },
                    "the next problem");
                if (CompletePopup::isUp()) break;
            }
            rig.leavePlay();
        }
    }
    EXPECT_GT(read, 0);
    EXPECT_THAT(leaving, IsEmpty());
}

}  // namespace
