/*
 * Plays single egg-quiz problems by touch and checks what is then on screen, spoken and logged.
 * OneProblem lays a one-row table over the pack, starts the game on it and waits for the problem,
 * so a test begins with the widgets in place. The test then drags cards, taps keys or listens, and
 * reads the outcome from the slots, the node tree or the journal. Cards move and fade over time,
 * so positions and counts are read after a settling wait.
 */
#include <gmock/gmock.h>

#include "games/eggquiz/EggQuizPlayer.h"
#include "games/eggquiz/QuizFixture.h"
#include "games/eggquiz/views/PlayArea.h"
#include "games/eggquiz/widgets/NumberPad.h"
#include "toolkit/Fonts.h"

namespace {

using namespace EggQuiz;
using namespace eggquiz_fixture;
using namespace eggquiz_player;
using namespace testing;

const std::string kOrdering = "ordering_sentence|Order|||||a^b^c|a^b^c";
constexpr Vec2 kNowhere{1280, 1700};
constexpr Seconds kSettleTime = 1;

// A quiz of one problem, on screen.
class OneProblem : public Rig {
public:
    explicit OneProblem(const std::string& row, RigOptions options = {})
        : Rig(withMathTable(tableOf("quiz_1", {row}), std::move(options))) {
        // The level's name must be the one given to tableOf above, or the game would not find this
        // row.
        start("EggQuizMath", 0, "quiz_1");
        waitForProblem(*this);
    }

    Slot& slot(int index) { return *find<PlayArea>()->slots().at(index); }
    // Drags a card to a slot and lets it come to rest, so that the next drag or row() meets no
    // card on its way.
    void put(const Node& card, int index) {
        drag(card, slot(index));
        wait(kSettleTime);
    }
    // The slots' texts, with "_" for an empty one.
    std::string row() {
        std::string texts;
        for (const Slot* slot : find<PlayArea>()->slots()) {
            const DragButton* card = slot->button();
            // Reading the row also checks that each card has arrived: one that belongs to a slot
            // but lies a unit or more away fails here.
            EXPECT_TRUE(!card || card->position().distance(slot->position()) < 1);
            texts += card ? card->text() : "_";
        }
        return texts;
    }
    // The journal holds other records too; those of the quiz's answers are told by their prefix
    // and keep their order.
    Texts answers() {
        Texts lines = journal().recordLines();
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("eggQuiz"); });
        return lines;
    }
};

// The slots go _a_, ba_, then ab_ as a card from a slot trades places with the one it lands on.
// Dropping b on its own slot changes nothing. A card from the tray has no slot to trade, so c
// sends b home. With c moved on, a_c still has a gap and is not judged; the drop that fills the
// gap is.
TEST(EggQuizDrag, CardsSwapBetweenSlotsAndPushOthersHome) {
    OneProblem quiz(kOrdering);
    DragButton& a = trayCard("a");
    DragButton& b = trayCard("b");
    DragButton& c = trayCard("c");
    const Vec2 homeOfB = b.position();

    quiz.put(a, 1);
    quiz.put(b, 0);
    quiz.put(a, 0);
    EXPECT_EQ(quiz.row(), "ab_");
    quiz.put(b, 1);
    quiz.put(c, 1);
    EXPECT_EQ(quiz.row(), "ac_");
    EXPECT_LT(b.position().distance(homeOfB), 1);
    quiz.put(c, 2);
    EXPECT_THAT(quiz.answers(), IsEmpty());
    quiz.put(b, 1);
    EXPECT_THAT(quiz.answers(), ElementsAre("eggQuiz_CorrectAnswer(0, a^b^c, 0)"));
}

TEST(EggQuizDrag, ACancelledTouchPutsTheCardBackAndJudgesNothing) {
    OneProblem quiz(kOrdering);
    DragButton& a = trayCard("a");
    DragButton& c = trayCard("c");
    const Vec2 homeOfC = c.position();
    quiz.put(a, 0);
    quiz.put(trayCard("b"), 1);

    // One card is taken from a slot and one from the tray, as each has a different place to go
    // back to.
    for (const DragButton* card : {&a, &c}) {
        quiz.down(0, card->worldBox().middle());
        quiz.move(0, quiz.slot(2).worldBox().middle());
        EXPECT_TRUE(quiz.slot(2).isOver());
        quiz.cancel(0);
        quiz.wait(kSettleTime);
        EXPECT_FALSE(quiz.slot(2).isOver());
    }
    EXPECT_EQ(quiz.row(), "ab_");
    EXPECT_LT(c.position().distance(homeOfC), 1);
    EXPECT_THAT(quiz.answers(), IsEmpty());

    // The cancelled touches leave the slot usable: c completes the row and gives the one answer.
    quiz.put(c, 2);
    EXPECT_THAT(quiz.answers(), SizeIs(1));
}

// A digit can be needed twice, as in 330, so the tray still offers all ten after one is taken. A
// card dropped outside the slots, or merely touched, must leave no extra copy behind.
TEST(EggQuizDrag, TheTrayKeepsOneOfEachDigit) {
    OneProblem quiz("number_identification||||||330");
    quiz.drag(trayCard("3").worldBox().middle(), kNowhere);
    quiz.wait(kSettleTime);
    quiz.down(0, trayCard("5").worldBox().middle());
    quiz.cancel(0);
    quiz.wait(kSettleTime);
    EXPECT_THAT(findAll<DragButton>(), SizeIs(10));

    quiz.put(trayCard("7"), 0);
    quiz.put(trayCard("3"), 0);
    quiz.put(trayCard("3"), 1);
    EXPECT_EQ(quiz.row(), "33_");
    // Ten in the tray and two in the slots: the 7 that the first 3 replaced is gone.
    EXPECT_THAT(findAll<DragButton>(), SizeIs(12));
    quiz.put(trayCard("1"), 2);
    EXPECT_THAT(quiz.answers(), ElementsAre("eggQuiz_WrongAnswer(0, 330, 331, 0)"));
}

TEST(EggQuizDrag, ACardThatIsFadingOutCannotBeCaught) {
    OneProblem quiz("number_identification||||||42");
    // Taken before the drag, since afterwards two cards with this text stand at the same place.
    const Vec2 home = trayCard("4").worldBox().middle();
    quiz.drag(home, kNowhere);
    quiz.wait(0.15f);  // it is home again, on top of its copy
    quiz.drag(home, quiz.slot(0).worldBox().middle());
    quiz.wait(kSettleTime);
    EXPECT_EQ(quiz.row(), "4_");
    // Ten in the tray and the one in the slot; the faded card is no longer counted.
    EXPECT_THAT(findAll<DragButton>(), SizeIs(11));
}

TEST(EggQuizPad, TakesFiveDigitsAndNoEmptyAnswer) {
    OneProblem quiz("missing_number|1|3|ascending|||3~6");
    // Back and enter on an empty pad do nothing, and the sixth digit is dropped.
    tapKeys(quiz, {NumberPad::kBackKey, NumberPad::kEnterKey, 1, 2, 3, 4, 5, 6});
    EXPECT_EQ(find<NumberPad>()->inputText(), "12345");
    tapKeys(quiz, std::vector(5, NumberPad::kBackKey));
    // The text is logged and judged as typed, so 05 is wrong where 5 is right. The second enter
    // adds no further answer.
    tapKeys(quiz, {0, 5, NumberPad::kEnterKey, NumberPad::kEnterKey});
    EXPECT_THAT(quiz.answers(), ElementsAre("eggQuiz_WrongAnswer(0, 5, 05, 0)"));
}

TEST(EggQuizSpeaker, SaysItsItemsInTurnUntilAnAnswerIsGiven) {
    OneProblem quiz("soundonly_word|||||one,two,six|a|a^b",
                    {.files = {{"eggquiz/sounds/durations.tsv", "one.m4a\t2.00\ntwo.m4a\t3.00"}}});
    const Speaker& speaker = *find<Speaker>();
    const auto timeUntilSaid = [&](std::size_t count) {
        const double start = quiz.now();
        quiz.waitUntil([&] { return quiz.journal().spoken().size() == count; }, "the next item");
        return quiz.now() - start;
    };
    quiz.wait(kSettleTime);
    // Drops whatever was said as the problem opened, so that the counts below start from the tap.
    quiz.journal().clear();
    quiz.tap(speaker);
    // An item's length and then a second's pause: 2 + 1 after "one", 3 + 1 after "two". The first
    // span is measured from the end of the tap rather than from the word itself, hence the wider
    // margin.
    EXPECT_NEAR(timeUntilSaid(2), 3, 0.2);
    EXPECT_NEAR(timeUntilSaid(3), 4, 0.05);
    EXPECT_TRUE(speaker.isLit());
    // "six" has no length in the table, so the light goes out after the pause alone.
    quiz.wait(1.1f);
    EXPECT_FALSE(speaker.isLit());

    quiz.tap(speaker);
    // Still within the 3 seconds before "two" is due, so the answer has to stop it from being
    // said.
    quiz.wait(2.5f);
    answer(quiz, true);
    quiz.wait(kSettleTime);
    EXPECT_THAT(quiz.journal().spoken(), ElementsAre("one", "two", "six", "one"));
}

TEST(EggQuizSpeaker, SaysZero) {
    for (const char* row : {"recognize_number||||||0|0~9", "number_identification||||||0"}) {
        OneProblem quiz(row);
        quiz.wait(kSettleTime);
        EXPECT_THAT(quiz.journal().spoken(), Contains("zero ")) << row;
    }
}

TEST(EggQuizViews, ShowAsManyThingsAsTheAnswerNeeds) {
    // Each case counts one picture, so a problem drawn with two kinds takes two cases: 7-3 shows 4
    // full dots and 3 empty ones. The number 60 is drawn as 6 sets of ten.
    const struct {
        std::string row;
        std::string picture;
        int count;
    } cases[] = {
        {"single_digit_numbers||||||9", "acorn.png", 9},
        {"2digit_numbers||||||63|10~99", "dot_yellow.png", 63},
        {"2digit_numbers||||||60|10~99", "10set_outline.png", 6},
        {"3digit_numbers||||||107", "dot_blue.png", 107},
        {"operations_with_objects|12+3=?|||||15", "dot_blue.png", 3},
        {"operations_with_objects|7-3=?|||||4", "dot_yellow.png", 4},
        {"operations_with_objects|7-3=?|||||4", "dot_yellow_empty.png", 3},
    };
    for (const auto& [row, picture, count] : cases) {
        const OneProblem quiz(row);
        // Compares the end of the path, which keeps dot_yellow.png apart from
        // dot_yellow_empty.png.
        const auto shows = [&](const Node* node) { return pictureOf(*node).ends_with(picture); };
        EXPECT_EQ(std::ranges::count_if(visibleNodes(), shows), count) << row;
    }
}

// A long text takes more lines of its card or box rather than letters smaller than the least size.
TEST(EggQuizViews, LongTextsWrapAtTheLeastSize) {
    const std::string sentence = "The little rooster has a very sore throat this morning.";
    const std::string story =
        "There are 43 eggs in a basket on the table. Tom sells 18 of them at the market in the "
        "town. How many eggs are left in the basket?";
    const std::string rows[] = {
        "ordering_sentence|Put the sentences in order.|||||" + sentence + "^b^c|" + sentence +
            "^b^c",
        "word_problem|" + story + "|" + story + "||||25",
    };
    for (const std::string& row : rows) {
        const OneProblem quiz(row);
        for (Node* node : visibleNodes(find<PlayArea>())) {
            if (const auto* label = dynamic_cast<const Label*>(node)) {
                EXPECT_GE(label->fontSize(), kSmallestTextSize) << label->text();
            }
        }
    }
}

}  // namespace
