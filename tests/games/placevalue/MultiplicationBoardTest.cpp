/*
 * Checks the multiplication board on two levels: the rules that size, place and colour the strings
 * of lamps are called directly with numbers, and the game itself is played through a rig with a
 * small table written in the test. The played tests share one rhythm: wait for the guide, take the
 * front loose string, hang it, and wait for the guide again, since it is hidden while a hung
 * string is counted. Results are read from the nodes on the scene and from the journal of records
 * and sounds. The rules tests that place strings seed the random numbers first, so that each run
 * sees the same draw.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/DrawNode.h"
#include "games/placevalue/MultiplicationBoardPlayer.h"
#include "games/placevalue/multiplicationboard/Rules.h"

namespace {

using namespace multiplicationboard_player;
using namespace zavedorovu::multiplicationboard;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// The rows of a test are handed to the rig under this path, so the game reads them as its level
// table.
constexpr char kTablePath[] = "games/multiplicationboard/multiplicationboard_level.tsv";
constexpr char kSnapSound[] = "Common/Sounds/Effect/putdownamp.m4a";

// Starts level 3 of a table of these rows.
struct Game : Rig {
    // A row holds a language, the level, two more numbers, the lamps on each string, the number of
    // strings and the product: "en-US 3 1 1 2 9 18" is nine strings of two lamps. The second
    // column has to be 3, or the level started here finds no board.
    explicit Game(const std::string& rows, bool debug = false)
        : Rig({.debug = debug, .files = {{kTablePath, rows}}}) {
        startAfresh("MultiplicationBoard", 3);
    }
};

// The record the game writes when a string is picked up. Boards count from zero, so `pick(0)`
// belongs to the first good row of the table.
std::string pick(int board) {
    return fmt::format(
        "game_Peek_Answer(MultiplicationBoard, /MultiplicationBoard/level-3-1/work-{}, , )", board);
}

TEST(MultiplicationBoardRules, LampsCycleThreeColoursOnAnOddStringAndTwoOnAnEvenOne) {
    const auto colours = [](int count) {
        std::vector<std::string> all;
        // Cutting off the first five characters leaves just the letter of the colour.
        for (int i = 0; i < count; ++i) all.push_back(lampColour(count, i).substr(5));
        return all;
    };
    EXPECT_THAT(colours(1), ElementsAre("g"));
    EXPECT_THAT(colours(3), ElementsAre("g", "r", "y"));
    EXPECT_THAT(colours(4), ElementsAre("g", "r", "g", "r"));
    EXPECT_THAT(colours(5), ElementsAre("g", "r", "y", "g", "r"));
}

// A string waits at its own size, at least a fifth of its width from the next, so that each is
// large enough to pick up: only as many wait at once as fit so.
TEST(MultiplicationBoardRules, StringsWaitOnTheFeltSideBySideAtTheirOwnSize) {
    zavedorovu::Random::seed(3);
    const Size nine{124, 1131};
    const Rect felt{1691, 274, 720, 1272};
    // Strings 124 wide stand 148.8 apart, a fifth of their width being left free. Five take 124 +
    // 4 * 148.8 = 719.2 of the 720, and a sixth would need 868.
    EXPECT_EQ(stringsAtOnce(nine, 9, felt.size.width), 5);
    EXPECT_EQ(stringsAtOnce(nine, 3, felt.size.width), 3);
    EXPECT_EQ(stringsAtOnce({800, 200}, 2, felt.size.width), 1) << "one always waits";
    for (const int multiplier : {1, 4, 9}) {
        const int atOnce = stringsAtOnce(nine, multiplier, felt.size.width);
        EXPECT_EQ(waitingScale(nine, atOnce, felt), 1) << multiplier;
        const auto homes = placeStrings(nine, atOnce, felt);
        ASSERT_TRUE(homes) << multiplier;
        ASSERT_EQ(int(homes->size()), atOnce);
        for (std::size_t i = 0; i < homes->size(); ++i) {
            // A home is the middle of its string, so half the size to either side gives the
            // corners that must lie on the felt.
            const Vec2 home = (*homes)[i], half = nine.middle();
            EXPECT_TRUE(felt.contains(home - half) && felt.contains(home + half))
                << multiplier << " strings: one hangs off the felt";
            for (std::size_t j = 0; j < i; ++j) {
                // The hundredth taken off allows for rounding, as the strings may stand at exactly
                // the least distance.
                EXPECT_GE(std::abs((*homes)[j].x - home.x), nine.width * 1.2f - 0.01f)
                    << multiplier << " strings: one stands against another";
            }
        }
    }
    EXPECT_FALSE(placeStrings({118, 1400}, 1, felt)) << "a string longer than the felt";
}

TEST(MultiplicationBoardRules, TheStringBoardIsAsLargeAsItsStringsNeed) {
    zavedorovu::Random::seed(5);
    const Size least{272, 392}, most{720, 1272};
    // The second argument is how many strings wait at once, not the multiplier. Nine of them would
    // need more than the largest width, and the size stops at `most`.
    EXPECT_EQ(feltFor({118, 220}, 1, least, most), least) << "one short string: the least board";
    EXPECT_EQ(feltFor({118, 1160}, 9, least, most), most) << "nine long ones: the largest";
    const Size three = feltFor({118, 600}, 3, least, most);
    EXPECT_GT(three.width, least.width);
    EXPECT_LT(three.width, most.width);
    EXPECT_GT(three.height, 600) << "room to hang at different heights";
    for (const auto& [size, multiplier] : {std::pair{Size{118, 220}, 1},
                                           {Size{118, 600}, 4},
                                           {Size{118, 1160}, 9},
                                           {Size{118, 1160}, 2}}) {
        // The steps build on each other: how many wait is worked out from the largest width, the
        // felt is made for that many, and the scale is then taken from that felt. Placing them at
        // this scale must succeed.
        const int atOnce = stringsAtOnce(size, multiplier, most.width);
        const Rect felt{{0, 0}, feltFor(size, atOnce, least, most)};
        const float scale = waitingScale(size, atOnce, felt);
        EXPECT_TRUE(placeStrings(size * scale, atOnce, felt))
            << multiplier << " strings do not fit the board made for them";
    }
}

TEST(MultiplicationBoardRules, TheSumLeavesLessRoomBetweenTermsTheMoreThereAre) {
    EXPECT_EQ(termGap(1), 80);
    EXPECT_EQ(termGap(9), 0);
    // The five times add up to 6 but the fact takes 5, so the result is not their plain sum.
    EXPECT_FLOAT_EQ(factTime({1, 1, 1, 1, 2}), 5);
}

TEST(MultiplicationBoard, EveryPickIsRecordedUnderItsBoard) {
    Game game("en-US\t3\t1\t1\t2\t2\t4\nen-US\t3\t2\t1\t3\t1\t3\n");
    MultiplicationBoardScene& board = waitForGuide(game);
    EXPECT_EQ(board.guides().size(), 2u);
    // There is a guide for each of the two strings, and only the one whose turn it is can be seen.
    EXPECT_TRUE(board.guides()[0]->isVisible() && !board.guides()[1]->isVisible());
    EXPECT_TRUE(findNamed("boardMultiplicand2") && !findNamed("boardMultiplicand3"));
    EXPECT_TRUE(findNamed("boardMultiplier2") && !findNamed("boardMultiplier1"));

    // Twice let go in the window, then hung: three picks of one string.
    MultiplicationBoardPiece& bulb = firstLooseBulb();
    // A miss is recorded as a pick too, and the string must be back at its home before it is taken
    // again.
    for (int miss = 0; miss < 2; ++miss) {
        game.trace({bulb.worldBox().middle(), {1200, 300}});
        game.waitUntilStill(bulb);
        EXPECT_EQ(bulb.position(), bulb.home());
    }
    hang(game, bulb);
    EXPECT_TRUE(bulb.isSnapped());
    EXPECT_FALSE(board.isCurGuideShown()) << "the first string is being counted";
    // Plays on from the middle of the board: the second string of the first board, then the single
    // string of the second. With the two misses and the string hung above, that makes four picks
    // on board 0 and one on board 1.
    game.play();

    EXPECT_THAT(game.journal().recordLines("game_Peek_Answer"),
                ElementsAre(pick(0), pick(0), pick(0), pick(0), pick(1)));
    EXPECT_THAT(game.journal().sounds(),
                testing::IsSupersetOf({"NumberVoice/D_2.m4a", "NumberVoice/D_4.m4a",
                                       "NumberVoice/Times.m4a", "NumberVoice/Equals.m4a"}));
}

TEST(MultiplicationBoard, TheRunningSumGrowsWithEachString) {
    Game game("en-US\t3\t1\t1\t3\t3\t9\n");
    MultiplicationBoardScene& board = waitForGuide(game);
    // Writes the sum as text, with each label that is not fully opaque in brackets, so "3(+)(3)"
    // is a term that stands and a faint one offered while a string is held.
    const auto row = [] {
        std::string text;
        for (const Label* label :
             findAll<Label>(find<MultiplicationBoardScene>()->expressionRow())) {
            text += label->opacity() == kOpaque ? label->text() : "(" + label->text() + ")";
        }
        return text;
    };
    game.down(1, firstLooseBulb().worldBox().middle());
    EXPECT_EQ(row(), "(3)");
    game.up(1);
    hang(game, firstLooseBulb());
    waitForGuide(game);
    EXPECT_EQ(row(), "3");
    game.down(1, firstLooseBulb().worldBox().middle());
    // Holding a string shows its term ahead of time, and from the second string on a plus sign
    // with it. Cancelling the touch must take both away again.
    EXPECT_EQ(row(), "3(+)(3)");
    game.cancel(1);
    EXPECT_EQ(row(), "3");
    hang(game, firstLooseBulb());
    // The result is shown only for a while: when the next guide glows, "=6" is gone and the sum is
    // open for the third string.
    game.waitUntil([&] { return row() == "3+3=6"; }, "the sum");
    waitForGuide(game);
    EXPECT_EQ(row(), "3+3");
    EXPECT_EQ(board.snappedCount(), 2);
}

// Under its last lamp, at the foot of the string, also under nine lamps: over the last lamp it hid
// a lamp to be counted, and at its head it hid the hook and met the column numbers.
TEST(MultiplicationBoard, TheRunningTotalStandsUnderTheLastLampOfTheStringJustHung) {
    Game game("en-US\t3\t1\t1\t9\t2\t18\n");
    waitForGuide(game);
    MultiplicationBoardPiece& bulb = firstLooseBulb();
    hang(game, bulb);
    game.waitUntil([] { return findNamed("bulbNumber") != nullptr; }, "the running total");
    const Rect plate = findNamed("bulbNumberBack", &bulb)->worldBox();
    // Lamps count from zero, so this is the ninth. The search is kept to the string just hung, as
    // the other one has lamps of the same names.
    const Rect lastLamp = findNamed("bulb8", &bulb)->worldBox();
    // The lowest 11/155 of the lamp's box is left out of the glass. The plate's top has to lie in
    // that strip, which keeps it touching the string without covering the lamp.
    const float glassFoot = lastLamp.minY() + lastLamp.size.height * 11 / 155;
    EXPECT_LE(plate.maxY(), glassFoot) << "the plate lies over the last lamp";
    EXPECT_GE(plate.maxY(), lastLamp.minY()) << "the plate stands away from the string";
    EXPECT_TRUE(plate.contains(findNamed("bulbNumber", &bulb)->worldBox().middle()));
    EXPECT_LT(plate.minY(), findPicture("window.png")->worldBox().minY() + plate.size.height)
        << "this string reaches the foot of the window, as the longest do";
}

// The sum's slate stands under the window, whole: 80 high either side of the sum's line, its top
// lay under the window's frame, which cut it flat.
TEST(MultiplicationBoard, TheSumsSlateStandsWholeUnderTheWindow) {
    Game game("en-US\t3\t1\t1\t3\t3\t9\n");
    waitForGuide(game);
    hang(game, firstLooseBulb());
    waitForGuide(game);
    const auto* slate = dynamic_cast<const DrawNode*>(findNamed("slate"));
    ASSERT_NE(slate, nullptr);
    float top = -1e9f;
    // The height is taken from the vertices drawn, each turned into world coordinates, so that it
    // can be compared with the box of the window.
    for (const Vertex& vertex : slate->vertices()) {
        top = std::max(top, slate->toWorld(vertex.position).y);
    }
    constexpr float kGap = 8;  // in the window's units, about 3 pixels at 1280 x 900
    EXPECT_LT(top + kGap, findPicture("window.png")->worldBox().minY());
}

TEST(MultiplicationBoard, ACancelledStringGoesHome) {
    Game game("en-US\t3\t1\t1\t2\t2\t4\n");
    waitForGuide(game);
    MultiplicationBoardPiece& bulb = firstLooseBulb();
    const Vec2 guide = find<MultiplicationBoardScene>()->getCurGuide()->worldBox().middle();
    game.down(1, bulb.worldBox().middle());
    game.move(1, (bulb.worldBox().middle() + guide) / 2);
    game.cancel(1);
    // Nothing waits between the cancel and this check, while a string let go beside the guide is
    // first given time to come to rest.
    EXPECT_EQ(bulb.position(), bulb.home());
    EXPECT_FALSE(bulb.isSnapped() || bulb.isPicked());
}

// Nine strings do not fit side by side large enough to pick up: five wait, and each one hung is
// followed by another where it was taken from, until every string has waited on the board.
TEST(MultiplicationBoard, StringsThatDoNotFitComeOneByOne) {
    Game game("en-US\t3\t1\t1\t2\t9\t18\n");
    waitForGuide(game);
    const auto waiting = [] {
        std::vector<MultiplicationBoardPiece*> shown;
        for (MultiplicationBoardPiece* bulb : findAll<MultiplicationBoardPiece>()) {
            if (!bulb->isSnapped() && bulb->isVisible()) shown.push_back(bulb);
        }
        return shown;
    };
    ASSERT_EQ(waiting().size(), 5u);
    for (const MultiplicationBoardPiece* bulb : findAll<MultiplicationBoardPiece>()) {
        EXPECT_EQ(bulb->isTouchable(), bulb->isVisible()) << "a string out of sight is picked up";
    }
    MultiplicationBoardPiece& first = firstLooseBulb();
    // Kept before the string is hung, because the next one must turn up at exactly this place.
    const Vec2 from = first.home();
    hang(game, first);
    std::vector<MultiplicationBoardPiece*> now = waiting();
    ASSERT_EQ(now.size(), 5u);
    EXPECT_TRUE(std::ranges::any_of(now, [&](auto* bulb) { return bulb->position() == from; }));
    for (int hung = 1; hung < 9; ++hung) {
        waitForGuide(game);
        hang(game, firstLooseBulb());
        // After this pass 8 - `hung` strings are still loose. Up to `hung` = 3 five of them show,
        // then every string hung leaves one fewer, down to none at 8.
        EXPECT_EQ(waiting().size(), std::size_t(std::min(5, 8 - hung)));
    }
}

// Skip during a count would hang the rest on the guide just filled and end the board twice.
TEST(MultiplicationBoard, SkipWaitsForTheCountAndEndsTheBoardOnce) {
    Game game("en-US\t3\t1\t1\t2\t3\t6\nen-US\t3\t2\t1\t1\t2\t2\n", /*debug=*/true);
    MultiplicationBoardScene& board = waitForGuide(game);
    hang(game, firstLooseBulb());
    game.tap(findText("Skip"));
    // The tap came while the first string was being counted and must change nothing. Once the
    // guide is back, the same tap hangs the two strings left.
    EXPECT_EQ(board.snappedCount(), 1);
    waitForGuide(game);
    game.tap(findText("Skip"));
    EXPECT_EQ(board.snappedCount(), 3);
    // Long enough for the next board to come. Had the first one ended twice, the game would not
    // stand at board 1 with no string hung.
    game.wait(1.5f);
    EXPECT_EQ(board.currentProblem(), 1);
    EXPECT_EQ(board.snappedCount(), 0);
    game.tap(findText("Skip"));
    game.dismissCompletePopup();
    EXPECT_EQ(game.journal().records("game_End_Complete").size(), 1u);
    // Strings hung by Skip leave no pick, so the one hung by hand is all that is recorded.
    EXPECT_THAT(game.journal().recordLines("game_Peek_Answer"), ElementsAre(pick(0)));
}

// From the snap: the lamps 0.2 s on and 0.1 s apart, and the count 0.1 s after the last of them.
TEST(MultiplicationBoard, TheLampsOfASnappedStringKeepTheirTimeline) {
    Game game("en-US\t3\t1\t1\t3\t2\t6\n");
    waitForGuide(game);
    hang(game, firstLooseBulb());
    game.wait(1);
    std::vector<std::string> heard;
    for (const std::string& sound : game.journal().soundsFrom(kSnapSound)) {
        const bool isLamp = sound.find("turnonlamp_") != std::string::npos;
        // Shortens any lamp sound to "lamp" and what follows the first space, its time since the
        // snap. Those times are in sixtieths of a second: 12 is 0.2 s, and the steps of 6 are 0.1
        // s.
        heard.push_back(isLamp ? "lamp" + sound.substr(sound.find(' ')) : sound);
    }
    EXPECT_THAT(heard, ElementsAre(std::string(kSnapSound) + " +0", "lamp +12", "lamp +18",
                                   "lamp +24", "NumberVoice/D_3.m4a +36"));
}

TEST(MultiplicationBoard, BadRowsAreSkippedAndALevelWithoutAnyIsAnError) {
    {
        Game game(
            "en-US\t3\t1\t1\t0\t2\t0\nen-US\t3\t1\t2\t10\t2\t20\nen-US\t3\t1\t3\t2\n"
            "en-US\t3\t1\t4\t2\t1\t2\n");
        // The first row has no lamps on its string, the second has ten and the third is too short.
        // Each is reported by its line, counted from one, and the fourth still makes a board.
        EXPECT_THAT(game.complaints(), ElementsAre(HasSubstr(".tsv:1: "), HasSubstr(".tsv:2: "),
                                                   HasSubstr(".tsv:3: ")));
        game.play();
        EXPECT_EQ(game.journal().recordLines("game_Peek_Answer").size(), 1u);
    }
    // Three ways to have no board at level 3: an empty table, a row with no strings, and a good
    // row that belongs to level 2.
    for (const char* rows : {"", "en-US\t3\t1\t1\t2\t0\t0", "en-US\t2\t1\t1\t2\t2\t4"}) {
        Game game(rows);
        game.waitForErrorScreen();
    }
}

}  // namespace
