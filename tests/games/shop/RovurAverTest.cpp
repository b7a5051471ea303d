/*
 * Checks how table rows become problems and how a level picks among them, then plays the mango
 * shop by drags, taps and cancels. The scene tests build their table with row(), start a level on
 * it, and carry cards onto blanks or mangoes into boxes. Between gestures they wait until a card
 * can be picked up, which needs input on, a free turn and cards at rest. What happened is read
 * from the scene, from the journal and, for the bunting, from two screenshots.
 */
#include <gmock/gmock.h>

#include "base/ContentError.h"
#include "engine/Input.h"
#include "engine/Window.h"
#include "games/shop/RovurAverPlayer.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/Fonts.h"
#include "toolkit/ProgressIndicator.h"

namespace {

using namespace rovuraver_player;
using testing::ElementsAre;
using testing::SizeIs;

constexpr char kTablePath[] = "rovuraver/rovuraver_level.tsv";

// Fills the columns for language, level, sheet, a fixed 1, type and expression, and ends with two
// columns of "-". A row written without those last two is left out by readProblems().
std::string row(int level, int sheet, const std::string& type, const std::string& expression) {
    return fmt::format("en-US\t{}\t{}\t1\t{}\t{}\t-\t-\n", level, sheet, type, expression);
}

// Starts level 3 unless told otherwise, so the rows must carry the same level. The tests that tap
// "Skip" turn debug on.
struct Shop : Rig {
    explicit Shop(const std::string& rows, int level = 3, bool debug = false)
        : Rig({.debug = debug, .files = {{kTablePath, rows}}}) {
        startAfresh("RovurAver", level);
    }

    RovurAverScene& game() { return waitForCards(*this); }
    std::vector<std::string> answers() { return journal().recordLines("game_Peek_Answer"); }
};

TEST(RovurAverRules, RowsThatCannotBeShownAreLeftOut) {
    // The four kept are 8+5, 15-7, 3+4+2 and 1+2+3+4. Left out are a lone number, a difference of
    // three numbers, results below or equal to zero, a letter among the digits, and the row that
    // lacks its last columns.
    const std::vector<Problem> problems =
        readProblems(row(1, 1, "ADD", "8+5") + row(1, 1, "SUB", "15-7") +
                     row(1, 1, "ADD", "3+4+2") + row(1, 1, "ADD", "8") + row(1, 1, "SUB", "9-4-1") +
                     row(1, 1, "SUB", "4-7") + row(1, 1, "SUB", "20-20") + row(1, 1, "ADD", "a+2") +
                     row(1, 1, "ADD", "1+2+3+4") + "en-US\t1\t1\t1\tADD\t2+2\n");
    ASSERT_THAT(problems, SizeIs(4));  // a fourth number gets no box, but counts
    EXPECT_EQ(problems[0].answer(), 13);
    EXPECT_EQ(problems[1].answer(), 8);
    EXPECT_EQ(problems[2].answer(), 9);
    EXPECT_EQ(problems[3].answer(), 10);
}

TEST(RovurAverRules, ALevelOfOneSheetPlaysFiveAtRandomAndOtherwiseOneSheetInOrder) {
    std::string rows;
    // Level 1 gets eight problems on one sheet, more than the five it may play. Level 2 gets
    // sheets 1 and 3 with none between, so a choice that counted sheets instead of reading their
    // numbers would show up.
    for (int second = 1; second <= 8; ++second)
        rows += row(1, 1, "ADD", fmt::format("1+{}", second));
    rows += row(2, 1, "ADD", "1+1") + row(2, 3, "ADD", "3+1") + row(2, 3, "ADD", "3+2");
    const std::vector<Problem> all = readProblems(rows);
    EXPECT_THAT(chooseProblems(all, 1).problems, SizeIs(5));
    // Which sheet comes up is left to chance, so each draw is checked against the sheet it
    // reports, and ten draws give both branches a chance to run. On sheet 3 the second problem
    // must still be 3+2, as in the table.
    for (int draw = 0; draw < 10; ++draw) {
        const ChosenProblems chosen = chooseProblems(all, 2);
        if (chosen.worksheet == 1) {
            EXPECT_THAT(chosen.problems, SizeIs(1));
        } else {
            EXPECT_EQ(chosen.worksheet, 3);
            ASSERT_THAT(chosen.problems, SizeIs(2));
            EXPECT_EQ(chosen.problems[1].expression, "3+2");
        }
    }
    // No row has level 4, and a level without problems throws instead of returning an empty
    // choice.
    EXPECT_THROW(chooseProblems(all, 4), ContentError);
}

// The row is as wide as its operands, each sign with one gap, a gap and "=" and the blanks.
TEST(RovurAver, TheSentenceIsSizedByItsWordsAndOneGapASign) {
    Shop shop(row(3, 1, "ADD", "8+5"));
    RovurAverScene& game = shop.game();
    const Node& sentence = *game.blanks().front()->parent();
    const auto& words = sentence.children();
    // The "=" is measured on a label made here with the same font and size, as its width is not
    // taken from the sentence's children.
    const float equals = Label::create("=", {.font = kBoldFont, .size = 220})->width();
    // For 8+5 there are two gaps of 50, one for the plus and one before the "=", and two blanks
    // because 13 has two digits.
    EXPECT_FLOAT_EQ(sentence.width(), words[0]->width() + words[1]->width() + 50 +
                                          words[2]->width() + 50 + equals +
                                          2 * game.blanks().front()->width());
}

TEST(RovurAver, EachJudgedCardIsRecordedAsTheBlanksWouldShowIt) {
    Shop shop(row(3, 2, "ADD", "8+5") + row(3, 2, "ADD", "5+5"));
    RovurAverScene& game = shop.game();
    const auto& blanks = game.blanks();
    ASSERT_THAT(blanks, SizeIs(2));
    // The 5 is wrong for the second digit of 13 and is recorded as "_5". The later "1_" shows that
    // it did not stay, and the 2 dropped 80 units from its home leaves no record at all.
    carry(shop, cardOf(game, "5"), *blanks[1]);
    shop.game();
    NumberCard& two = cardOf(game, "2");
    shop.drag(two.worldBox().middle(), two.worldBox().middle() + Vec2(0, 80));  // near home
    shop.game();
    carry(shop, cardOf(game, "1"), *blanks[0]);
    shop.game();
    carry(shop, cardOf(game, "3"), *blanks[1]);
    EXPECT_THAT(shop.answers(),
                ElementsAre("game_Peek_Answer(RovurAver, /RovurAver/level-3-2/work-0, _5, 13)",
                            "game_Peek_Answer(RovurAver, /RovurAver/level-3-2/work-0, 1_, 13)",
                            "game_Peek_Answer(RovurAver, /RovurAver/level-3-2/work-0, 13, 13)"));
    // Read straight after the drop, without waiting for cards, because the wait would last until
    // the next problem, whose cards can be picked up again.
    EXPECT_FALSE(cardOf(game, "0").isTouchable);  // solved: nothing more can be picked up
    shop.waitUntil([&] { return game.problemIndex() == 1; }, "the next problem");
    EXPECT_EQ(game.answerText(), "10");
}

TEST(RovurAver, TheHintsOfTheTutorialEndWithItsFirstProblem) {
    Shop shop(row(5, 1, "SUB", "15-7") + row(5, 1, "SUB", "12-3"), 5);
    shop.waitFor<RovurAverScene>();
    shop.waitForGame();
    RovurAverScene& game = shop.game();
    EXPECT_NE(game.hand(), nullptr);
    EXPECT_NE(game.firstHint(), nullptr);
    carry(shop, cardOf(game, "8"), *game.blanks().front());
    shop.waitUntil([&] { return game.problemIndex() == 1; }, "the next problem");
    EXPECT_EQ(game.hand(), nullptr);
    EXPECT_EQ(game.firstHint(), nullptr);
    EXPECT_EQ(game.secondHint(), nullptr);
    // The scene's pointers being null does not prove that the hand has left the screen, so the
    // sprites themselves are searched by picture.
    EXPECT_TRUE(std::ranges::none_of(findAll<Sprite>(), [](const Sprite* sprite) {
        return sprite->picture().find("guideHand") != std::string::npos;
    }));
}

TEST(RovurAver, ACancelledMangoOrCardGoesHomeAndTheNextCanBePickedUp) {
    Shop shop(row(3, 1, "ADD", "3+4") + row(3, 1, "ADD", "2+2"));
    RovurAverScene& game = shop.game();
    Mango& mango = *game.mangoes().front();
    const Vec2 home = mango.position();
    shop.down(0, mango.worldBox().middle());
    shop.move(0, mango.worldBox().middle() + Vec2(300, 200));
    shop.cancel(0);
    shop.game();
    EXPECT_EQ(mango.position(), home);
    // A turn that stayed taken would block every later gesture, since waitForCards() holds out for
    // a free one.
    EXPECT_FALSE(game.turn().isTaken());

    NumberCard& card = cardOf(game, "4");
    shop.down(0, card.worldBox().middle());
    // The card is cancelled right over the blank, where lifting the finger would have been a drop.
    // The 4 is also wrong for 7, so a drop judged by mistake would leave a record.
    shop.move(0, game.blanks().front()->worldBox().middle());
    shop.cancel(0);
    shop.game();
    EXPECT_FALSE(game.turn().isTaken());
    EXPECT_THAT(shop.answers(), ElementsAre());
    carry(shop, cardOf(game, "7"), *game.blanks().front());
    EXPECT_TRUE(game.blanks().front()->isFilled);
}

TEST(RovurAver, TenMangoesCloseABoxAndAFullTrayLeaves) {
    Shop shop(row(3, 1, "ADD", "9+2") + row(3, 1, "SUB", "6-2"));
    RovurAverScene& game = shop.game();
    Box& left = *game.boxes()[0];
    Box& right = *game.boxes()[1];
    // In 9+2 the left box holds nine mangoes and the right box two. Moving one over makes ten,
    // which closes the left box.
    Mango& mango = *right.slots[0]->mango;
    carry(shop, mango, left);
    shop.wait(1);
    EXPECT_TRUE(left.isShowCover());
    // The ten under the cover no longer count as mangoes of the scene, so one of the eleven
    // remains.
    EXPECT_THAT(game.mangoes(), SizeIs(1));
    carry(shop, cardOf(game, "1"), *game.blanks()[0]);
    // Both digits of 11 come from the same card, so it has to be back at rest before it is carried
    // again.
    shop.game();
    carry(shop, cardOf(game, "1"), *game.blanks()[1]);
    shop.waitUntil([&] { return game.problemIndex() == 1; }, "the difference");

    shop.game();
    ASSERT_NE(game.tray(), nullptr);
    const float trayX = game.tray()->position().x;
    // Two is the number to take away in 6-2, and it fills the tray. Indexing by the count of
    // mangoes taken relies on those already in the tray keeping their places in the list.
    for (int taken = 0; taken < 2; ++taken) {
        shop.game();
        Box& tray =
            **std::ranges::find_if(game.boxes(), [](const Box* box) { return box->isOnTray; });
        carry(shop, *game.mangoes()[taken], tray);
    }
    shop.wait(1.5f);
    // The tray leaves to the right; its starting place was noted before the first mango went in.
    EXPECT_GT(game.tray()->position().x, trayX + 1000);
}

// The whole play lets a mango lie on the crate that holds it; on another mango it never lies, in a
// crate or carried into the tray, whichever way the crates stand.
TEST(RovurAver, NoMangoLiesOnAnother) {
    const auto overlapping = [](const RovurAverScene& game) {
        std::vector<std::string> found;
        const std::vector<Mango*> mangoes = game.mangoes();
        for (std::size_t a = 0; a < mangoes.size(); ++a) {
            // With b below a, each pair is compared once and no mango with itself.
            for (std::size_t b = 0; b < a; ++b) {
                const Rect one = mangoes[a]->worldBox(), other = mangoes[b]->worldBox();
                const Rect both = one.overlap(other);
                const float least = std::min(one.size.width * one.size.height,
                                             other.size.width * other.size.height);
                // Both sides must be positive first, as two negative ones would multiply to a
                // positive area. Up to a twentieth of the smaller mango is let pass: for boxes of
                // 100 by 100, an overlap of 500 square units is fine and one of 600 is reported.
                if (both.size.width > 0 && both.size.height > 0 &&
                    both.size.width * both.size.height > 0.05f * least)
                    found.push_back(fmt::format("{} on {}", a, b));
            }
        }
        return found;
    };
    for (const std::string type : {"ADD", "SUB"}) {
        Shop shop(row(3, 1, type, type == "ADD" ? "9+8" : "17-6"));
        RovurAverScene& game = shop.game();
        EXPECT_THAT(overlapping(game), testing::IsEmpty()) << type;
        if (type == "SUB") {
            // Five of the six that 17-6 takes away: the tray is as crowded as it gets without
            // being full, and so does not leave before it is checked.
            for (int taken = 0; taken < 5; ++taken) {
                shop.game();
                Box& tray = **std::ranges::find_if(game.boxes(),
                                                   [](const Box* box) { return box->isOnTray; });
                carry(shop, *game.mangoes()[std::size_t(taken)], tray);
            }
            shop.wait(0.5f);
            const Box& tray =
                **std::ranges::find_if(game.boxes(), [](const Box* box) { return box->isOnTray; });
            // Proves that the mangoes did land in the tray; had they gone home instead, the check
            // for overlaps would say nothing about it.
            EXPECT_EQ(std::ranges::count_if(
                          tray.slots, [](const MangoSlot* slot) { return slot->mango != nullptr; }),
                      5);
            EXPECT_THAT(overlapping(game), testing::IsEmpty()) << "in the tray";
        }
    }
}

// A window wider than the game shows more on the right: the tray that has left is out of it all
// the same, and no edge of its plate stays behind.
TEST(RovurAver, AFullTrayLeavesAWideWindowWhole) {
    // Built on a plain Rig because Shop has no way to set the window's size.
    Rig shop({.width = 1920, .height = 1080, .files = {{kTablePath, row(3, 1, "SUB", "6-2")}}});
    shop.startAfresh("RovurAver", 3);
    RovurAverScene& game = waitForCards(shop);
    for (int taken = 0; taken < 2; ++taken) {
        waitForCards(shop);
        Box& tray =
            **std::ranges::find_if(game.boxes(), [](const Box* box) { return box->isOnTray; });
        carry(shop, *game.mangoes()[taken], tray);
    }
    shop.wait(1.5f);
    ASSERT_NE(game.tray(), nullptr);
    // Even the left edge of the tray must be at or past the right edge of the window, so no part
    // of it is still in view.
    EXPECT_GE(game.tray()->worldBox().minX(), winSize().width);
}

// The flags hung from the top corners end above the tray and the closed boxes on the top row, so
// that none of them is cut flat by what stands in front.
TEST(RovurAver, TheBuntingEndsAboveTheBoxes) {
    constexpr float kClearance = 10;
    for (const std::string problem : {"17-13", "14+15"}) {
        Shop shop(row(3, 1, problem.find('-') != std::string::npos ? "SUB" : "ADD", problem));
        const RovurAverScene& game = shop.game();
        // World y grows upwards, so the largest maxY among the boxes and the tray is the height
        // the flags must stay above.
        float highestBox = 0;
        for (const Box* box : game.boxes())
            highestBox = std::max(highestBox, box->worldBox().maxY());
        if (game.tray()) highestBox = std::max(highestBox, game.tray()->worldBox().maxY());

        Node* buntings[] = {findPicture("element_left"), findPicture("element_right")};
        // The boxes' grandparent is hidden for both screenshots, so that nothing in it covers a
        // flag and the pictures differ only by the bunting.
        Node& gameNode = *game.boxes().front()->parent()->parent();
        gameNode.setVisible(false);
        const Screenshot drawn = shop.screenshot();
        for (Node* bunting : buntings) bunting->setVisible(false);
        const Screenshot bare = shop.screenshot();
        int lowestRow = -1;
        for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
            // Pixels run row by row from the top, so the last one that differs gives the lowest
            // row with a flag in it.
            if (drawn.pixels[i] != bare.pixels[i]) lowestRow = int(i) / drawn.width;
        }
        ASSERT_GE(lowestRow, 0) << problem;
        const float perUnit = float(drawn.height) / winSize().height;
        // Turns a row counted from the top into a height from the bottom. At 2 pixels a unit, a
        // lowest row of 199 ends 200 pixels or 100 units down, which is 980 in a window 1080 high.
        EXPECT_GE(winSize().height - float(lowestRow + 1) / perUnit, highestBox + kClearance)
            << problem;
    }
}

// The closing popup comes over the dots of every problem shown answered.
TEST(RovurAver, ASecondSkipIsIgnoredUntilTheNextProblem) {
    Shop shop(row(3, 1, "ADD", "1+1") + row(3, 1, "ADD", "2+1"), 3, /*debug=*/true);
    RovurAverScene& game = shop.game();
    shop.tap(findText("Skip"));
    // Comes at once after the first tap. If it counted as well, it would skip the second problem
    // too, and the index would not rest at 1.
    shop.tap(findText("Skip"));
    shop.wait(2.5f);
    EXPECT_EQ(game.problemIndex(), 1);
    shop.tap(findText("Skip"));
    shop.tap(findText("Skip"));
    shop.waitUntil([] { return findClass("CompletePopup") != nullptr; }, "the closing popup");
    EXPECT_EQ(find<ProgressIndicator>()->status(), "oo");
    shop.dismissCompletePopup();
    // The doubled tap on the last problem must not complete the level twice.
    EXPECT_THAT(shop.journal().recordLines("game_End_Complete"), SizeIs(1));
}

TEST(RovurAver, AMangoOnItsWayHomeWhenTheNextProblemComesLeavesNoInputOff) {
    Shop shop(row(3, 1, "ADD", "3+4") + row(3, 1, "ADD", "2+2"), 3, /*debug=*/true);
    RovurAverScene& game = shop.game();
    const Mango& mango = *game.mangoes().front();
    // The skip goes first, so the change to the next problem is already under way while the mango
    // is held.
    shop.tap(findText("Skip"));
    shop.down(0, mango.worldBox().middle());
    shop.move(0, mango.worldBox().middle() + Vec2(0, 700));
    shop.wait(1.7f);
    shop.up(0);  // it glides home as the next problem is laid out
    shop.waitUntil([&] { return game.problemIndex() == 1; }, "the next problem");
    shop.wait(0.5f);
    // Input must be on again even though the flight home and the change of problem overlapped;
    // left off, the new problem could not be played.
    EXPECT_TRUE(input().isEnabled());
}

}  // namespace
