/*
 * Tests the labeling game on tables written in the tests themselves: first the reading of rows,
 * without a scene, then cards dragged in a rig that starts level 3 on such a table. puzzleOf
 * writes the rows, Game starts the game on them and clears the journal, and the tests then compare
 * positions, sizes, times and journalled answers. Cards and labels are numbered from 0, in the
 * order of the words in the row.
 */
#include <gmock/gmock.h>

#include "games/wordbuilding/LabelingPlayer.h"
#include "rig/Search.h"
#include "support/BareApp.h"
#include "toolkit/Fonts.h"

namespace {

using namespace labeling_player;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char kTablePath[] = "games/labeling/labeling_levels.tsv";
constexpr char kDurationsPath[] = "labeling/sound/durations.tsv";

// A puzzle of level 3 with these words, their labels in a row across the picture.
std::string puzzleOf(const std::vector<std::string>& words) {
    // Three words get their corners at 200.1300, 620.1000 and 1040.1300, so neighbours stand at
    // different heights. The tab at the end leaves an empty word, which ends the list.
    std::string row = "en-US\t3\t1\tfarm_3.png";
    for (int k = 0; const std::string& word : words) {
        row += fmt::format("\t{}\t{}.{}\t{}", word, 200 + 420 * k, 1300 - 300 * (k % 2), word);
        ++k;
    }
    return row + "\t\n";
}

struct Game : Rig {
    explicit Game(const std::string& table, const std::string& durations = {}, int width = 1280,
                  int height = 900)
        : Rig({.width = width,
               .height = height,
               .files = {{kTablePath, table}, {kDurationsPath, durations}}}) {
        // The cards must rest before a test drags them, and the journal is cleared last so that it
        // holds what the test itself causes.
        startAfresh("Labeling", 3);
        waitForCards(*this);
        journal().clear();
    }
    LabelingScene& game() { return *find<LabelingScene>(); }
};

std::string answer(int work, std::string_view answers) {
    return answerLine("Labeling", fmt::format("level-3-0/work-{}", work), answers);
}

struct LabelTables : BareApp {
    LabelTables() { addCurriculum("en"); }
};

TEST_F(LabelTables, ARowGivesItsWordsUpToAnEmptyOneAndBadRowsAreReported) {
    // Row 1 stops at its empty word, so x is not read, and its corners show that a minus sign and
    // quotes are dropped. Row 4 lacks the corner's second number, row 5 the last speech and row 6
    // any word; each is left out with a line in the log.
    addFile(LabelingSceneSpace::kTable,
            "en-US\t2\t1\ta.png\tcow\t1200.-350\tthe cow\tpig\t\"300.900\"\tpig\t\tx\t1.1\tx\n"
            "en-US\t1\t1\tb.png\tcow\t1.1\tcow\n"
            "sw-TZ\t2\t1\tc.png\tng'ombe\t1.1\tng'ombe\t\n"
            "en-US\t2\t2\td.png\tcow\t1200\tcow\t\n"
            "en-US\t2\t3\te.png\tcow\t1.1\n"
            "en-US\t2\t4\tf.png\t\n"
            "en-US\t2\t5\tg.png\ta\t1.1\ta\tb\t1.1\tb\tc\t1.1\tc\td\t1.1\td\te\t1.1\te\tf\t1.1\tf"
            "\tg\t1.1\tg\th\t1.1\th\n"
            "en-US\t3\t1\th.png\tcow\t1.1\tcow\t\n");
    const auto puzzles = loadLabelingPuzzles(2);
    ASSERT_EQ(puzzles.size(), 2u);
    EXPECT_THAT(puzzles[0].words, ElementsAre("cow", "pig"));
    EXPECT_THAT(puzzles[0].slotCorners, ElementsAre(Vec2(1200, 350), Vec2(300, 900)));
    EXPECT_THAT(puzzles[0].speeches, ElementsAre("the cow", "pig"));
    // The row has eight words and seven are kept, with nothing logged about the eighth.
    EXPECT_EQ(puzzles[1].words.size(), 7u);
    EXPECT_THAT(logLines,
                ElementsAre(StartsWith("Games/labeling/labeling_levels.tsv:4: the corner"),
                            StartsWith("Games/labeling/labeling_levels.tsv:5: a word"),
                            StartsWith("Games/labeling/labeling_levels.tsv:6: the puzzle")));
    // The levels come in the order in which the table first names them, not sorted.
    EXPECT_THAT(labelingLevelIDs(), ElementsAre("2", "1", "3"));
}

TEST(Labeling, ACardOnItsLabelGoesInAndOnAnotherLabelIsWrong) {
    Game game(puzzleOf({"cow"}) + puzzleOf({"cow", "pig", "hen", "duck"}));
    carry(game, cardOf(game.game(), 0), game.game().slotOf(0));
    waitForCards(game);
    ASSERT_EQ(game.game().currentPuzzle(), 1);
    LabelingPiece& pig = cardOf(game.game(), 1);
    carry(game, pig, game.game().slotOf(3));
    game.wait(0.5f);
    // homePosition is the corner of the card's box while position is its middle, hence the half
    // size between them.
    EXPECT_EQ(pig.position(), pig.homePosition + LabelingSceneSpace::kCardSize.middle());
    game.drag(pig.worldBox().middle(), {1000, 200});  // onto empty paper
    game.wait(0.5f);
    carry(game, cardOf(game.game(), 2), game.game().slotOf(2));
    // An answer is the card's number and then the label's; the drop on empty paper leaves none.
    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(answer(0, "0, 0"), answer(1, "1, 3"), answer(1, "2, 2")));
}

TEST(Labeling, ThePuzzleEndsAsLongAfterTheLastCardAsItsWordIsSpokenAndMore) {
    Game game(puzzleOf({"cow"}) + puzzleOf({"pig"}), "cow\t00:00:01.50\n");
    carry(game, cardOf(game.game(), 0), game.game().slotOf(0));
    const double placed = game.now();
    game.waitUntil([&] { return !game.journal().spoken().empty(); }, "the word");
    EXPECT_NEAR(game.now() - placed, 1.2, 0.02);
    game.waitUntil([&] { return game.game().currentPuzzle() == 1; }, "the end of the puzzle");
    // The table gives the word 1.5 seconds and the puzzle ends 1.1 after that, 2.6 in all, counted
    // from the drop and not from the start of the word at 1.2.
    EXPECT_NEAR(game.now() - placed, 2.6, 0.02);
}

// In a 4:3 window the column stands left of where a dragged card shrinks, so as to keep room from
// the window's edge: there a card shrinks once carried left of its own place, not at a touch.
TEST(Labeling, InANarrowWindowTheColumnKeepsRoomAndACardShrinksLeftOfItsPlace) {
    Game game(puzzleOf({"cow"}), {}, 1024, 768);
    LabelingPiece& cow = cardOf(game.game(), 0);
    const Rect box = cow.worldBox();
    EXPECT_GE(winSize().width - box.maxX(), 30) << "it kept 24 at 1940";
    // Taken 4 inside the left edge. The finger goes 20 right of this point and then 20 left of it,
    // so the card is tried on both sides of its own place.
    const Vec2 touch{box.minX() + 4, box.midY()};
    game.down(0, touch);
    game.move(0, touch + Vec2(20, 0));
    game.wait(0.25f);
    EXPECT_EQ(cow.scale(), 1);
    game.move(0, touch - Vec2(20, 0));
    game.wait(0.25f);
    EXPECT_LT(cow.scale(), 1);
    game.cancel(0);
}

TEST(Labeling, WhileOneCardIsHeldNoOtherIsTakenAndACancelPutsItBack) {
    Game game(puzzleOf({"cow", "pig"}));
    LabelingPiece& cow = cardOf(game.game(), 0);
    LabelingPiece& pig = cardOf(game.game(), 1);
    const Vec2 cowPlace = cow.position();
    const Vec2 pigPlace = pig.position();
    game.down(0, cow.worldBox().middle());
    game.move(0, {1500, 900});
    game.wait(0.25f);
    EXPECT_LT(cow.scale(), 1) << "left of x 1940 it has a label's size";
    game.down(1, pig.worldBox().middle());
    game.move(1, {1200, 600});
    EXPECT_EQ(pig.position(), pigPlace);
    game.up(1);
    game.cancel(0);
    game.wait(0.3f);
    EXPECT_EQ(cow.position(), cowPlace);
    EXPECT_FLOAT_EQ(cow.scale(), 1);
    EXPECT_TRUE(pig.touchEnabled);
    EXPECT_THAT(game.journal().answerLines(), IsEmpty());
}

TEST(Labeling, ALongWordWidensItsLabelAboutItsPlaceRatherThanShrinkBelowTheLeastSize) {
    using namespace LabelingSceneSpace;
    Game game(puzzleOf({"cow", "watermelon", "pig"}));
    const SlotPiece& wide = game.game().slotOf(1);
    EXPECT_EQ(game.game().slotOf(2).slotSize, kSlotSize);
    EXPECT_GT(wide.slotSize.width, kSlotSize.width);
    // The corner of word 1 is 200 + 420 = 620 across and 1300 - 300 = 1000 up. Half an ordinary
    // label right and down from it lies the middle, which the wider label keeps.
    EXPECT_EQ(wide.position(), Vec2(620, 1000) + Vec2(kSlotSize.width, -kSlotSize.height) / 2);
    const auto* word =
        findIf<Label>([](const Label& label) { return label.text() == "watermelon"; },
                      const_cast<SlotPiece*>(&wide));
    ASSERT_NE(word, nullptr);
    // The same word set at the least size, as a measure: text at least this wide has not been made
    // smaller.
    const float least = Label::create("watermelon", {.font = kFont, .size = kSmallestTextSize})
                            ->textRect()
                            .size.width;
    EXPECT_GE(word->textRect().size.width, least - 1);

    // On its card it keeps clear of the eyelet in the card's head, which ends 31 from the card's
    // left side, and is still no smaller than the least size.
    LabelingPiece& card = cardOf(game.game(), 1);
    const auto* onCard =
        findIf<Label>([](const Label& label) { return label.text() == "watermelon"; }, &card);
    ASSERT_NE(onCard, nullptr);
    // The text's left edge goes through world space into the card's own, so the card's place on
    // the screen does not count.
    const float left = card.toLocal(onCard->toWorld(onCard->textRect().origin)).x;
    EXPECT_GE(left, 31 + 25);
    EXPECT_GE(onCard->textRect().size.width, least - 1);
}

}  // namespace
