/*
 * Checks which table rows are playable, how levels are listed, and how the eggs answer to real
 * drags, wrong drops and cancels. The scene tests feed a rig with a table of one or two rows,
 * carry cards onto slots, and read the result from the egg, the scene's counters or the journal.
 * Every call of game() waits until a card can be picked up, so the bare calls between two drops
 * let the last card settle before the next gesture begins.
 */
#include <gmock/gmock.h>

#include "engine/Input.h"
#include "games/shop/MissingNumberPlayer.h"
#include "toolkit/CompletePopup.h"

namespace {

using namespace missing_number_player;
using testing::ElementsAre;
using testing::SizeIs;

constexpr char kTablePath[] = "games/missingnumber/missingnumber_levels.tsv";

// Starts level 2, so the rows handed to it need a 2 in their second column or the level has
// nothing to play.
struct Eggs : Rig {
    explicit Eggs(const std::string& rows) : Rig({.files = {{kTablePath, rows}}}) {
        startAfresh("MissingNumber", 2);
    }

    MissingNumberScene& game() { return waitForCards(*this); }
    std::vector<std::string> answers() { return journal().recordLines("game_Peek_Answer"); }
    // An empty string stands for no record yet, so a comparison fails plainly instead of reading
    // the back of an empty list.
    std::string lastUserAnswer() {
        const auto records = journal().records("game_Peek_Answer");
        return records.empty() ? "" : records.back()["2.userAnswer"].asString();
    }
};

TEST(MissingNumberRules, ARowMustMakeAnEvenRunThatTheCardsCanFinish) {
    struct Case {
        Data data;
        bool isPlayable;
    };
    const auto problem = [](std::string numbers, std::string cards, std::string answer) {
        return Data{.numberSequence = std::move(numbers),
                    .cardList = std::move(cards),
                    .answer = std::move(answer)};
    };
    // An empty fault() means the row can be played. The good rows cover a gap in the middle, at
    // the start and at the end, a falling run (9, 8, 7), and an answer of three digits picked from
    // a list. The last row does list its answer, but twice, and is refused.
    for (const auto& [data, isPlayable] : {
             Case{problem("3,4,?,6", "NA", "5"), true},
             Case{problem("?,20,30", "NA", "10"), true},
             Case{problem("9,8,?", "", "7"), true},
             Case{problem("100,?,120", "105,110,130", "110"), true},
             Case{problem("3,4,?,6", "NA", "7"), false},      // not the missing number
             Case{problem("1,2,3,4,5,?", "NA", "6"), false},  // six eggs
             Case{problem("1,2,3", "NA", "4"), false},        // no gap
             Case{problem("?,2,?", "NA", "1"), false},        // two gaps
             Case{problem("a,2,?", "NA", "3"), false},
             Case{problem("10,11,?", "11,12,13", "12"), false},  // two digits come from digit cards
             Case{problem("100,?,120", "NA", "110"), false},     // three digits need a list
             Case{problem("100,?,120", "105,130", "110"), false},  // the list lacks the answer
             Case{problem("100,?,120", "110,110", "110"), false},
         }) {
        EXPECT_EQ(data.fault().empty(), isPlayable) << data.numberSequence << " " << data.cardList;
    }
}

TEST(MissingNumber, TheChooserListsLevelsInTheOrderOfTheTable) {
    const Rig rig({.files = {{kTablePath,
                              "en-US\t3\t1\t1\t1,?\tNA\t2\nsw-TZ\t1\t1\t1\t1,?\tNA\t2\n"
                              "\t9\t1\t1\t1,?\tNA\t2\nen-US\t3\t2\t1\t1,?\tNA\t2\n"
                              "en-US\t2\t1\t1\t1,?\tNA\t2\n"}}});
    // Level 3 has two rows and is listed once, at its first place. Level 1 counts although its
    // only row is for another language, while the row with no language at all keeps level 9 out.
    EXPECT_EQ(MissingNumberScene::levelIDsFor(), (std::vector<int>{3, 1, 2}));
}

// The answer cards that each slot holds, to show once the child has set the right card there.
std::vector<const NumberCard*> answerCardsIn(const Node& frame) {
    std::vector<const NumberCard*> cards;
    for (const Ref<Node>& child : frame.children()) {
        // A slot's frame may have children that are no cards; the cast passes over them.
        if (const auto* card = dynamic_cast<const NumberCard*>(child.get())) cards.push_back(card);
    }
    return cards;
}

// A card set into its slot lies within the slot's frame, and the two digits of an answer of two
// stand side by side rather than one over the other's slot.
TEST(MissingNumber, AnAnswerCardLiesWithinItsSlot) {
    for (const std::string row :
         {"en-US\t2\t1\t1\t12,13,?,15\tNA\t14\n", "en-US\t2\t1\t1\t3,4,?,6\tNA\t5\n",
          "en-US\t2\t1\t1\t100,?,120\t105,110,130\t110\n"}) {
        SCOPED_TRACE(row);
        Eggs eggs(row);
        const Egg& egg = *eggs.game().questionEgg();
        std::vector<Rect> cards;
        for (int slot = 0; slot < (egg.hasQuestion2() ? 2 : 1); ++slot) {
            const Rect frame = egg.slotFrame(slot)->worldBox();
            for (const NumberCard* card : answerCardsIn(*egg.slotFrame(slot))) {
                const Rect box = card->worldBox();
                // The box's origin and its far corner are enough: if both lie in the frame, so
                // does the rest of the rectangle.
                const bool isWithin = frame.contains(box.origin) && frame.contains(box.at({1, 1}));
                EXPECT_TRUE(isWithin) << "slot " << slot;
                cards.push_back(box);
            }
        }
        // Without this count a slot that holds no card would pass unnoticed, as the loop above
        // would have nothing to check.
        ASSERT_THAT(cards, SizeIs(egg.hasQuestion2() ? 2 : 1));
        if (cards.size() == 2) {
            // Cards that only touch along an edge share no area and are allowed.
            EXPECT_LE(cards[0].overlapArea(cards[1]), 0);
        }
    }
}

// A filled slot shows its card alone, not the dashed rim of a place still to fill; the other
// slot of an answer of two stays framed until its own card is set.
TEST(MissingNumber, AFilledSlotShowsItsCardWithoutItsFrame) {
    Eggs eggs("en-US\t2\t1\t1\t12,13,?,15\tNA\t14\n");
    MissingNumberScene& game = eggs.game();
    Egg& egg = *game.questionEgg();
    carry(eggs, cardOf(game, "1"), *egg.slotFrame(0));
    // The opacities are read only after the dropped card has come to rest.
    eggs.game();
    EXPECT_EQ(egg.slotFrame(0)->opacity(), 0);
    EXPECT_TRUE(answerCardsIn(*egg.slotFrame(0)).front()->isVisible());
    EXPECT_EQ(egg.slotFrame(1)->opacity(), 255);
}

// The ten digit cards are keys to tap and drag: each stands apart from its neighbours.
TEST(MissingNumber, TheDigitCardsStandApart) {
    Eggs eggs("en-US\t2\t1\t1\t12,13,?,15\tNA\t14\n");
    const std::vector<NumberCard*>& cards = eggs.game().cards();
    ASSERT_THAT(cards, SizeIs(10));
    for (std::size_t i = 1; i < cards.size(); ++i) {
        // Comparing each card with the one before it is enough as long as cards() runs from left
        // to right; a card out of that order would fail here too.
        EXPECT_GT(cards[i]->worldBox().minX(), cards[i - 1]->worldBox().maxX()) << "card " << i;
    }
}

TEST(MissingNumber, EachDropFarFromHomeIsRecordedAsTheEggsWouldShowIt) {
    Eggs eggs("en-US\t2\t1\t1\t12,13,?,15\tNA\t14\nen-US\t2\t1\t2\t1,2,?\tNA\t3\n");
    MissingNumberScene& game = eggs.game();
    Egg& egg = *game.questionEgg();
    // The 2 is wrong for 14 but is still recorded, with "_" for the empty slot. The next record
    // reads "_9" and not "29", which shows that a wrong card does not stay in its slot.
    carry(eggs, cardOf(game, "2"), *egg.slotFrame(0));
    EXPECT_EQ(eggs.lastUserAnswer(), "[12, 13, 2_, 15]");
    eggs.game();
    carry(eggs, cardOf(game, "9"), *egg.slotFrame(1));
    EXPECT_EQ(eggs.lastUserAnswer(), "[12, 13, _9, 15]");
    eggs.game();
    carry(eggs, cardOf(game, "1"), *egg.slotFrame(0));
    EXPECT_EQ(eggs.lastUserAnswer(), "[12, 13, 1_, 15]");
    eggs.game();
    const NumberCard& five = cardOf(game, "5");
    // A drop 90 units from home adds no record, while the one 400 units away adds the fourth,
    // after those of 2, 9 and 1. It repeats "1_" because the 5 fills nothing.
    eggs.drag(five.worldBox().middle(), five.worldBox().middle() + Vec2(0, 90));  // near home
    eggs.game();
    eggs.drag(five.worldBox().middle(), five.worldBox().middle() + Vec2(0, 400));
    EXPECT_EQ(eggs.lastUserAnswer(), "[12, 13, 1_, 15]");
    EXPECT_THAT(eggs.answers(), SizeIs(4));
    EXPECT_THAT(
        eggs.journal().recordLines("game_Peek_Answer").front(),
        testing::HasSubstr("/MissingNumber/level-2-1/work-0, [12, 13, 2_, 15], [12, 13, 14, 15]"));

    eggs.game();
    carry(eggs, cardOf(game, "4"), *egg.slotFrame(1));
    // Input goes off once the egg is solved. The second wait asks for the new index and for input
    // to be back on, so a next problem that could not be played would fail.
    eggs.waitUntil([&] { return !input().isEnabled(); }, "the celebration");
    eggs.waitUntil([&] { return game.problemIndex() == 1 && input().isEnabled(); },
                   "the next problem");
}

TEST(MissingNumber, FiveWrongDropsOnAnEmptyPairOfSlotsShowTheSecondDigit) {
    Eggs eggs("en-US\t2\t1\t1\t12,13,?,15\tNA\t14\n");
    MissingNumberScene& game = eggs.game();
    Egg& egg = *game.questionEgg();
    // A drop that a cancel cut short counts for nothing.
    const Vec2 grip = cardOf(game, "4").worldBox().middle();
    // The finger goes down and moves over the slot but is never lifted; the cancel takes the place
    // of the drop.
    eggs.down(0, grip);
    eggs.move(0, egg.slotFrame(0)->worldBox().middle());
    eggs.cancel(0);
    eggs.game();
    EXPECT_EQ(game.wrongDrops(), 0);
    EXPECT_THAT(eggs.answers(), ElementsAre());
    for (int drop = 1; drop <= 5; ++drop) {
        // Checked before each drop, the fifth included, so the digit cannot have appeared after
        // four.
        EXPECT_EQ(egg.getNumberShowing(1), "_");
        carry(eggs, cardOf(game, "4"),
              *egg.slotFrame(0));  // a digit of the answer, in the wrong slot
        eggs.game();
    }
    EXPECT_EQ(egg.getNumberShowing(1), "4");
    // Showing the digit also sets the count back to 0.
    EXPECT_EQ(game.wrongDrops(), 0);
    EXPECT_FALSE(egg.isSolved());
    // Slot 1 was filled by the help, so the single card for slot 0 completes 14.
    carry(eggs, cardOf(game, "1"), *egg.slotFrame(0));
    EXPECT_TRUE(egg.isSolved());
}

TEST(MissingNumber, ACancelledCardGoesHomeUnrecorded) {
    Eggs eggs("en-US\t2\t1\t1\t100,?,120\t130,110,105\t110\n");
    MissingNumberScene& game = eggs.game();
    EXPECT_THAT(game.cards(), SizeIs(3));
    NumberCard& card = cardOf(game, "130");
    // Home is noted before the finger goes down, as the card's position changes while it is held.
    const Vec2 home = card.position();
    eggs.down(0, card.worldBox().middle());
    eggs.move(0, game.questionEgg()->slotFrame(0)->worldBox().middle());
    eggs.cancel(0);
    eggs.game();
    EXPECT_EQ(card.position(), home);
    EXPECT_THAT(eggs.answers(), ElementsAre());
    // The table has a single row, so this one right card ends the level. The cancelled card before
    // it must not keep the level from completing, nor make it complete twice.
    carry(eggs, cardOf(game, "110"), *game.questionEgg()->slotFrame(0));
    eggs.dismissCompletePopup();
    EXPECT_THAT(eggs.journal().recordLines("game_End_Complete"), SizeIs(1));
}

}  // namespace
