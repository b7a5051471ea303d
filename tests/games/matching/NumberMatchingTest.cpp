/*
 * Plays the number matching game with simulated fingers and checks what it logs, speaks and draws.
 * Most tests build a small level table from strings of digits, hand it to the rig in place of the
 * game's own, and start the level with an empty journal. Cards are then looked up by pair and
 * side, and gestures aim at the middle of their boxes in world coordinates. Results are read from
 * the journal, from the cards' scale and position, or from the text on the stage.
 */
#include <gmock/gmock.h>

#include "engine/Stage.h"
#include "games/matching/NumberMatchingPlayer.h"
#include "rig/Search.h"
#include "toolkit/GameFrame.h"

namespace {

using namespace numbermatching_player;
using testing::ElementsAre;

constexpr char kTablePath[] = "numbermatching/numbermatching_levels.tsv";

// Worksheet 2 of the level, each problem of pairs of a numeral and as many dots.
std::string tableOf(int level, const std::vector<std::string>& problems) {
    // Each string is one problem and each of its characters one pair. At level 3, {"24", "5"}
    // gives three rows: problem 1 with pair 1 for 2 and pair 2 for 4, then problem 2 with pair 1
    // for 5. Pairs count from 1 again in each problem, so a pair number is not the numeral on its
    // cards.
    std::string table;
    for (int problem = 1; const std::string& numbers : problems) {
        for (int pair = 1; const char number : numbers) {
            table +=
                fmt::format("en-US {} 2 {} {} NumberVoice/D_{}.m4a numeral_{}.png dots_{}.png\n",
                            level, problem, pair++, number, number, number);
        }
        ++problem;
    }
    return table;
}

struct Game : Rig {
    Game(int level, const std::vector<std::string>& problems, RigOptions options = {})
        : Rig(withTable(tableOf(level, problems), std::move(options))) {
        // Starting may already write to the journal, so it is emptied afterwards and the tests
        // compare only what their own gestures cause.
        startAfresh("NumberMatching", level);
        journal().clear();
    }

    // Static because it runs while the arguments of the Rig base are still being made, before
    // there is a Game to call it on. The table has to be among the files before the rig starts.
    static RigOptions withTable(const std::string& table, RigOptions options) {
        options.files[kTablePath] = table;
        return options;
    }

    // Waits for the current problem's cards on each call, so asking again after a problem's last
    // pair finds the next problem's cards. A card that is not loose ends the test with Stuck
    // rather than returning something unusable.
    MatchingCard& card(int pair, int side) {
        for (MatchingCard* card : looseCards(waitForCards(*this))) {
            if (card->pairNumber() == pair && card->side() == side) return *card;
        }
        throw Stuck(fmt::format("no card {}.{}", pair, side));
    }
};

TEST(NumberMatching, AnswersAreLoggedUnderItsOwnNameAndTheNumbersAreSpoken) {
    Game game(3, {"24", "5"});
    game.tap(game.card(1, 1).worldBox().middle());  // let go alone
    game.wait(0.6f);
    join(game, game.card(2, 2), game.card(2, 1));
    join(game, game.card(1, 2), game.card(1, 1));
    game.waitUntil([&] { return game.journal().sounds().size() >= 3; }, "the sounds");
    // Pair 2 is joined first, so 4 is spoken before 2, and the solving sound follows the problem's
    // last pair. The lone tap adds no sound.
    EXPECT_THAT(game.journal().sounds(), ElementsAre("NumberVoice/D_4.m4a", "NumberVoice/D_2.m4a",
                                                     NumberMatching::SOLVE_EFFECT_SOUND));
    // The second problem, "5", has a single pair, so this join also finishes the worksheet and
    // brings up the popup.
    join(game, game.card(1, 1), game.card(1, 2));
    game.dismissCompletePopup();

    const auto answer = [](int work, std::string_view answers) {
        return answerLine("NumberMatching", fmt::format("level-3-2/work-{}", work), answers);
    };
    // Lines come in the order of the gestures: the lone tap pairs card 1 with None, then the joins
    // log 2 and 1. The work number rises to 2 with the second problem, whose pair is number 1
    // again.
    EXPECT_THAT(game.journal().answerLines(), ElementsAre(answer(1, "1, None"), answer(1, "2, 2"),
                                                          answer(1, "1, 1"), answer(2, "1, 1")));
}

// The first level's two pairs larger, the fullest boards' five smaller, whatever the level.
TEST(NumberMatching, TheCardsAreDrawnLargerTheFewerPairsLieOnTheBoard) {
    // Each row holds the level, the digits dealt, the scale at rest and the scale while held.
    // Level 2 appears with two pairs and with three, and only the number of pairs changes the
    // result: "12" rests at 1.0 as on level 1, "123" at 0.8.
    for (const auto& [level, numbers, normal, held] : {std::tuple{1, "12", 1.0f, 1.2f},
                                                       {2, "12", 1.0f, 1.2f},
                                                       {2, "123", 0.8f, 0.9f},
                                                       {12, "1234", 0.8f, 0.9f},
                                                       {12, "12345", 0.72f, 0.81f}}) {
        Game game(level, {numbers});
        MatchingCard& card = game.card(1, 1);
        EXPECT_FLOAT_EQ(card.scale(), normal) << numbers;
        game.down(0, card.worldBox().middle());
        // The finger stays down while time passes, so the scale is read on a card that is still
        // held and has had time to grow.
        game.wait(0.2f);
        EXPECT_FLOAT_EQ(card.scale(), held) << numbers;
        game.up(0);
    }
}

// The fullest board, at every shape of window, is dealt with its cards as far apart as a pushed
// card stands from the others, and a card let go on one that is not its partner pushes it so far
// clear of every card that it does not read as touching one.
TEST(NumberMatching, AFullBoardIsDealtAndPushedClearOfEveryCard) {
    for (const auto& [width, height] : {std::pair{1280, 900}, {1024, 768}, {1920, 1080}}) {
        Game game(12, {"12345"}, {.width = width, .height = height});
        // These pointers are used through all four drops. That works because card 1.1 is only
        // dropped on cards of other pairs, so no pair is made and the problem does not change.
        const std::vector<MatchingCard*> cards = looseCards(waitForCards(game));
        const auto expectClear = [&](const MatchingCard& card, const std::string& when) {
            for (const MatchingCard* other : cards) {
                if (other == &card) continue;
                // One unit less than the pushed gap is accepted, which leaves room for rounding in
                // the positions.
                EXPECT_GE(matching_player::gapBetween(card, *other), matching::kPushedGap - 1)
                    << "card " << card.pairNumber() << "." << card.side() << " and "
                    << other->pairNumber() << "." << other->side() << " " << when << " at " << width
                    << " x " << height;
            }
        };
        for (const MatchingCard* card : cards) expectClear(*card, "dealt");

        int pushed = 0;
        for (int pair = 2; pair <= 5; ++pair) {
            MatchingCard& dropped = game.card(1, 1);
            // Positions are taken anew before each drop, as earlier drops have already moved
            // cards. Comparing with the first deal would count old pushes again.
            std::vector<Vec2> before;
            for (const MatchingCard* card : cards) before.push_back(card->position());
            game.trace({dropped.worldBox().middle(), game.card(pair, 2).worldBox().middle()});
            game.wait(matching_player::kPushTime);
            for (std::size_t i = 0; i < cards.size(); ++i) {
                // The dropped card is left out because the finger moved it and it may lie close to
                // others. A shift of less than 1 unit does not count as a push.
                if (cards[i] == &dropped || cards[i]->position().distance(before[i]) < 1) continue;
                ++pushed;
                expectClear(*cards[i], fmt::format("after drop {}", pair));
            }
        }
        // Without this count the test would pass for a window in which no card was ever pushed.
        EXPECT_GT(pushed, 0) << width << " x " << height;
    }
}

// The cards stay within 95 % of the board, from its lower-left corner, and wholly on the screen.
TEST(NumberMatching, ACardLetGoNearTheRightOrTopEdgeStopsShortOfIt) {
    Game game(2, {"12"});
    const auto& board = waitForCards(game).board();
    // Only the coordinate that lies too far out is pulled back: x goes from 2500 to 2342 while y
    // stays 855, and in the next line y goes from 1700 to 1653 while x stays 1216.
    EXPECT_EQ(board.safePointForBoundary({2500, 855}), Vec2(2342, 855));
    EXPECT_EQ(board.safePointForBoundary({1216, 1700}), Vec2(1216, 1653));

    MatchingCard& card = game.card(1, 1);
    const Rect free = freeArea(*stage().runningScene());
    for (const Vec2 edge : {Vec2(2540, 900), Vec2(1216, 1790)}) {
        // The edge points are in board coordinates, but fingers move in world coordinates, hence
        // the conversion. Both points lie beyond the limits of 2342 and 1653, so the card has to
        // come back after it is let go.
        game.trace({card.worldBox().middle(), board.toWorld(edge)});
        game.wait(0.6f);
        EXPECT_LE(card.position().x, 2342.5f);
        EXPECT_LE(card.position().y, 1653.5f);
        EXPECT_TRUE(matching_player::isWithin(card.worldBox(), free)) << edge.x << ", " << edge.y;
    }
}

TEST(NumberMatching, AMissingPictureShowsItsNameAndInDebugModeNoAlertIsRaised) {
    // A plain Rig is used because this row names files that do not follow the pattern of tableOf.
    // The rig must tolerate missing files, or the absent sound and picture could not be tried at
    // all.
    Rig game(Game::withTable("en-US 2 1 1 1 gone.m4a numeral_1.png nothing.png\n",
                             {.debug = true, .toleratesMissingFiles = true}));
    game.startAfresh("NumberMatching", 2);
    waitForCards(game);
    EXPECT_TRUE(game.journal().alerts().empty());
    EXPECT_NE(findText("nothing.png"), nullptr);
}

}  // namespace
