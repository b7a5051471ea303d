/*
 * Tests the place value game in two ways: its rules as plain functions, and its scene in play on a
 * table that each test writes for itself. A scene test builds its rows, hands them to a Game,
 * which starts level 4 at once, waits for the board and moves drops with the player's gestures.
 * The outcome is read from the scene's counts and from the rig's journal of sounds and records. A
 * gesture aims at where a drop is at that moment, so a test waits for the board first unless it
 * means to act while things still move.
 */
#include <gmock/gmock.h>

#include "games/placevalue/PlaceValuePlayer.h"

namespace {

using namespace placevalue_player;
using namespace zavedorovu::placevalue;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kTablePath[] = "games/placevalue/placevalue_level.tsv";
constexpr char kSolveSound[] = "Common/Sounds/Effect/SFX_Counting_Win.m4a";

// Starts level 4 of a table of these rows.
struct Game : Rig {
    // The level is started within the constructor, so the rows must be complete by then. They have
    // to name level 4, as row() does, or the game ends on its error screen.
    explicit Game(const std::string& rows, bool debug = false)
        : Rig({.debug = debug, .files = {{kTablePath, rows}}}) {
        startAfresh("PlaceValue", 4);
    }

    // The records from "work-" on, without the path before it. "work-0, 22, 21)" is the first
    // board, the value that the move made and the answer; the bracket is the end of the record
    // itself. A record that lacks "work-" makes substr throw, as find then gives npos.
    std::vector<std::string> moves() {
        std::vector<std::string> lines;
        for (const std::string& line : journal().recordLines("game_Peek_Answer")) {
            lines.push_back(line.substr(line.find("work-")));
        }
        return lines;
    }
    long solves() { return std::ranges::count(journal().sounds(), kSolveSound); }
};

// The cells run problem, answer, start, while the arguments begin with the answer: row(21, 12)
// ends in 1, 21, 12. Problems count from 1 here, but boards count from 0 in the scene and its
// records.
std::string row(int answer, int start, int problem = 1) {
    return fmt::format("en-US\t4\t1\t{}\t{}\t{}\n", problem, answer, start);
}

// Index 6 of the hundreds is the second drop of the second row, as 6 = 5 + 1, so it stands one
// column further right than index 0 and one row lower.
TEST(PlaceValueRules, DropsSitInRowsOfFiveTensInARowAndOnesInAColumn) {
    const Size drop{20, 10};
    EXPECT_EQ(slotOf(Kind::Hundreds, 0, 100, 1000, drop), Vec2(169, 489));
    EXPECT_EQ(slotOf(Kind::Hundreds, 6, 100, 1000, drop), Vec2(391, 247));
    EXPECT_EQ(slotOf(Kind::Tens, 9, 100, 1000, drop), Vec2(770, 490));
    EXPECT_EQ(slotOf(Kind::Ones, 2, 100, 1000, drop), Vec2(200, 147));
}

// In these cases a drop is refused just when the value with it would pass 999. A hundred onto 899
// makes 999 and may enter, a ten onto 890 carries to 900, but a ten onto 990 or a one onto 999
// would make 1000.
TEST(PlaceValueRules, FullTanksRefuseWhatCouldCarryPast999) {
    struct Case {
        Kind kind;
        Counts counts;
        bool refused;
    };
    const Case cases[] = {
        {Kind::Hundreds, {9, 0, 0}, true}, {Kind::Hundreds, {8, 9, 9}, false},
        {Kind::Tens, {8, 9, 0}, false},    {Kind::Tens, {9, 9, 0}, true},
        {Kind::Ones, {9, 9, 8}, false},    {Kind::Ones, {9, 9, 9}, true},
    };
    for (const auto& [kind, counts, refused] : cases) {
        EXPECT_EQ(isRefused(kind, counts), refused) << counts.value() << " " << int(kind);
    }
}

// A rest of -1 means that nothing follows the hundreds: 200 is read as 200 alone, 205 as 200 and
// 5. Zero also has no rest, so its hundreds of 0 are all there is to read.
TEST(PlaceValueRules, TheAnswerIsReadAsItsHundredsAndTheRest) {
    struct Case {
        int answer, hundreds, rest;
    };
    for (const auto& [answer, hundreds, rest] :
         {Case{205, 200, 5}, Case{200, 200, -1}, Case{47, 0, 47}, Case{6, 0, 6}, Case{0, 0, -1}}) {
        const ReadAnswer read = readAnswer(Counts::of(answer));
        EXPECT_EQ(read.hundreds, hundreds) << answer;
        EXPECT_EQ(read.rest, rest) << answer;
    }
}

// Each one stands on its step of the column as wide as keeps the column in the middle of its
// glass, and lower than the step by a gap that a finger tells (3 pixels at 1024 x 768).
TEST(PlaceValue, NineOnesStandApartInTheMiddleOfTheirGlass) {
    constexpr float kLeastGap = 7;
    Game game(row(0, 9));
    PlaceValueScene& board = waitForBoard(game);
    const Rect tank = findNamed("tank1")->boundingBox();
    const std::vector<WaterDropTankPiece*>& ones = board.piecesOf(Kind::Ones);
    ASSERT_EQ(ones.size(), 9u);
    for (std::size_t index = 0; index < ones.size(); ++index) {
        SCOPED_TRACE(index);
        const Rect drop = ones[index]->boundingBox();
        EXPECT_NEAR(drop.midX(), tank.midX(), 1);
        // The column rises with the index. The lower edge of a drop is measured from the upper
        // edge of the one before it, so the first has nothing to be measured from.
        if (index > 0) {
            EXPECT_GE(drop.minY(), ones[index - 1]->boundingBox().maxY() + kLeastGap);
        }
    }
}

// The drops close up behind one taken out; a second taken out before they have done so leaves
// them on their slots all the same.
TEST(PlaceValue, DropsTakenOutQuicklyLeaveTheRestOnTheirSlots) {
    Game game(row(100, 400));
    PlaceValueScene& board = waitForBoard(game);
    takeOut(game, Kind::Hundreds);
    // After 0.1 s the rest are still closing up, which is the case to test. The full second after
    // the next drop lets them come to rest before their places are compared.
    game.wait(0.1f);
    takeOut(game, Kind::Hundreds);
    game.wait(1);
    ASSERT_EQ(board.piecesOf(Kind::Hundreds).size(), 2u);
    for (const WaterDropTankPiece* drop : board.piecesOf(Kind::Hundreds)) {
        EXPECT_EQ(drop->position(), drop->layPosition());
    }
}

TEST(PlaceValue, EveryMoveIsRecordedWithTheValueItMade) {
    // The first board goes from 12 to 22 to 21 and clears, and the second goes from 2 to 1 to 0.
    // The drop over the wrong tank leaves no record, so four moves are expected.
    Game game(row(21, 12) + row(0, 2, 2));
    PlaceValueScene& board = waitForBoard(game);
    EXPECT_TRUE(findText("Hundreds") && findText("Tens") && findText("Ones"));
    pour(game, Kind::Ones, Kind::Tens);  // over the wrong tank: back on the land
    waitForBoard(game);
    EXPECT_EQ(board.value(), 12);
    pour(game, Kind::Tens, Kind::Tens);
    waitForBoard(game);
    takeOut(game, Kind::Ones);
    // The game's own player finishes the second board: 2 against an answer of 0 is an excess of 2,
    // so it takes a one out twice.
    game.play();
    EXPECT_THAT(game.moves(), ElementsAre("work-0, 22, 21)", "work-0, 21, 21)", "work-1, 1, 0)",
                                          "work-1, 0, 0)"));
    EXPECT_EQ(game.solves(), 2);
}

// A carry that goes on into a second one is judged once, when the hundred has landed.
TEST(PlaceValue, NinetyNineAndOneMakeAHundredOnce) {
    Game game(row(100, 99) + row(5, 0, 2));
    PlaceValueScene& board = waitForBoard(game);
    pour(game, Kind::Ones, Kind::Ones);
    EXPECT_FALSE(board.takesMoves());
    // The record is there before the carry has run, and already holds 99 + 1 = 100.
    EXPECT_THAT(game.moves(), ElementsAre("work-0, 99, 100)")) << "logged with the old value";

    // The ten that jumps to its tank, and its sign, pass in front of the plates; before it
    // jumps, its sign lies below its tank's count rather than on its digits.
    const auto signClearOfItsCount = [](const Node& drop, const std::string& plate) {
        return !drop.child("indication")->worldBox().intersects(findNamed(plate)->worldBox());
    };
    // The front ten is the one just made of ten ones. It has yet to jump, so its sign is compared
    // with the count of the ones' tank.
    WaterDropTankPiece& ten = *board.piecesOf(Kind::Tens).front();
    EXPECT_GT(ten.zOrder(), findNamed("tank10Text")->zOrder());
    EXPECT_TRUE(ten.child("indication")->isVisible());
    EXPECT_TRUE(signClearOfItsCount(ten, "tank1Text"));

    // No drop can be picked while the carries run, not even the one that jumps.
    const Vec2 jumping = board.piecesOf(Kind::Tens).front()->worldBox().middle();
    // Both gestures fall into the carries and must come to nothing. The count of exactly 100 and
    // the single record further down show that they did.
    game.trace({jumping, {200, 200}});
    pour(game, Kind::Tens, Kind::Tens);
    game.waitUntil([&] { return !board.piecesOf(Kind::Hundreds).empty(); }, "the carried hundred");
    EXPECT_TRUE(signClearOfItsCount(*board.piecesOf(Kind::Hundreds).front(), "tank10Text"));
    game.waitUntil([&] { return board.isCleared(); }, "the hundred");
    EXPECT_TRUE(findNamed("tank100Text")) << "the hundreds plate is shown, to pour";
    EXPECT_EQ(board.counts().value(), 100);
    EXPECT_EQ(board.piecesOf(Kind::Hundreds).size(), 1u);
    EXPECT_TRUE(board.piecesOf(Kind::Tens).empty() && board.piecesOf(Kind::Ones).empty());
    // Time for a second verdict, should there be one. The first board is still up afterwards, so
    // the sounds and records counted are its own.
    game.wait(3);
    EXPECT_EQ(game.solves(), 1);
    EXPECT_THAT(game.moves(), ElementsAre("work-0, 99, 100)"));
    EXPECT_EQ(board.currentProblem(), 0);
    game.waitUntil([&] { return board.currentProblem() == 1; }, "the next board");
    EXPECT_EQ(board.value(), 0);
}

// A tenth ones drop onto nine tens: the voice of 10 at once, of the tens' 100 as the ten lands at
// 1.0 s, of the new hundred at 1.5 s, and of the hundreds' 100 as it lands at 2.5 s.
TEST(PlaceValue, ACarryIntoASecondCarryKeepsItsTimeline) {
    // With 105 as the answer, the 100 that the carries make does not clear the board, and the
    // carries can be timed by themselves.
    Game game(row(105, 99));
    waitForBoard(game);
    pour(game, Kind::Ones, Kind::Ones);
    game.wait(3);
    std::vector<std::string> voices;
    // The number after the plus counts sixtieths of a second from the first voice: +60 is 1.0 s,
    // +90 is 1.5 s and +150 is 2.5 s. Other sounds in between are left out.
    for (const std::string& sound : game.journal().soundsFrom("NumberVoice/D_10.m4a")) {
        if (sound.starts_with("NumberVoice/")) voices.push_back(sound);
    }
    EXPECT_THAT(voices, ElementsAre("NumberVoice/D_10.m4a +0", "NumberVoice/D_100.m4a +60",
                                    "NumberVoice/D_100.m4a +90", "NumberVoice/D_100.m4a +150"));
}

TEST(PlaceValue, AClearedBoardTakesNoMoreMovesNorSkips) {
    Game game(row(1, 0) + row(3, 0, 2), /*debug=*/true);
    PlaceValueScene& board = waitForBoard(game);
    pour(game, Kind::Ones, Kind::Ones);
    // 0 + 1 is the answer without a carry, so the board is judged at the drop and no wait is
    // needed. The two drags and the skip that follow must all leave it as it is.
    EXPECT_TRUE(board.isCleared());
    game.trace({board.piecesOf(Kind::Ones).front()->worldBox().middle(), {200, 200}});
    game.trace({board.landDropOf(Kind::Tens)->worldBox().middle(),
                board.tankArea(Kind::Tens)->worldBox().middle()});
    game.tap(findText("Skip"));
    EXPECT_EQ(board.value(), 1);
    EXPECT_EQ(game.solves(), 1);
    EXPECT_THAT(game.moves(), ElementsAre("work-0, 1, 1)"));

    // A cleared board takes no moves, so this returns only with the second board. There the first
    // skip fills in the 3 and the second finds the board cleared, which keeps the solves at one
    // for each board.
    waitForBoard(game);
    game.tap(findText("Skip"));
    game.tap(findText("Skip"));
    EXPECT_EQ(board.value(), 3);
    EXPECT_EQ(game.solves(), 2);
    game.dismissCompletePopup();
    EXPECT_EQ(game.journal().records("game_End_Complete").size(), 1u);
}

TEST(PlaceValue, ACancelledDropGoesBackAndAnotherCanBeHeld) {
    Game game(row(0, 2));
    PlaceValueScene& board = waitForBoard(game);
    const WaterDropTankPiece& drop = *board.piecesOf(Kind::Ones).front();
    const Vec2 slot = drop.position();
    game.down(1, drop.worldBox().middle());
    game.move(1, {300, 300});
    game.cancel(1);
    // No time passes between the cancel and this check, so the drop has to be back at once. Taking
    // out a one afterwards shows that the cancelled touch no longer holds anything.
    EXPECT_EQ(drop.position(), slot);
    EXPECT_FALSE(drop.isHeld());
    EXPECT_TRUE(game.moves().empty());
    takeOut(game, Kind::Ones);
    EXPECT_THAT(game.moves(), ElementsAre("work-0, 1, 0)"));
}

TEST(PlaceValue, AFullTankRefusesADrop) {
    Game game(row(0, 990));
    PlaceValueScene& board = waitForBoard(game);
    // A ten would make 1000 and a hundred 1090, so both go back without a record. A one makes 991
    // and is let in, though the tens and hundreds are full.
    pour(game, Kind::Tens, Kind::Tens);
    pour(game, Kind::Hundreds, Kind::Hundreds);
    waitForBoard(game);
    EXPECT_EQ(board.value(), 990);
    EXPECT_TRUE(game.moves().empty());
    pour(game, Kind::Ones, Kind::Ones);
    EXPECT_EQ(board.value(), 991);
}

TEST(PlaceValue, BadRowsAreSkippedAndALevelWithoutAnyIsAnError) {
    {
        // The first row's answer passes 999, the second starts below zero and the third lacks its
        // last cell. Only the fourth is played, from 0 to 7 in seven ones, hence seven moves.
        Game game(row(1000, 0) + row(5, -1, 2) + "en-US\t4\t1\t3\t5\n" + row(7, 0, 4));
        EXPECT_THAT(game.complaints(), ElementsAre(HasSubstr(".tsv:1: "), HasSubstr(".tsv:2: "),
                                                   HasSubstr(".tsv:3: ")));
        game.play();
        EXPECT_EQ(game.moves().size(), 7u);
    }
    // No row at all, only a bad row, and a good row of another level: each leaves level 4 without
    // a board.
    for (const std::string& rows :
         {std::string(), row(1000, 0), std::string("en-US\t3\t1\t1\t5\t0")}) {
        Game game(rows);
        game.waitForErrorScreen();
    }
}

}  // namespace

namespace {

TEST(PlaceValue, TheLastBoardEndsThePlayOnceThoughItIsLeftAsItSlides) {
    Game game(row(1, 0));
    waitForBoard(game);
    pour(game, Kind::Ones, Kind::Ones);
    game.waitUntil([] { return findClass("CompletePopup"); }, "the closing popup");
    // Cleared with the popup already up, so the one record counted at the end was made after this
    // point. The wait of 5 s leaves room for a second one to show.
    game.journal().clear();
    game.wait(0.7f);
    game.back();
    game.wait(5);
    EXPECT_FALSE(findClass("CompletePopup"));
    EXPECT_EQ(game.journal().records("game_End_Complete").size(), 1u);
}

}  // namespace
