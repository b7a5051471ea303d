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
        startAfresh("NumberMatching", level);
        journal().clear();
    }

    static RigOptions withTable(const std::string& table, RigOptions options) {
        options.files[kTablePath] = table;
        return options;
    }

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
    EXPECT_THAT(game.journal().sounds(), ElementsAre("NumberVoice/D_4.m4a", "NumberVoice/D_2.m4a",
                                                     NumberMatching::SOLVE_EFFECT_SOUND));
    join(game, game.card(1, 1), game.card(1, 2));
    game.dismissCompletePopup();

    const auto answer = [](int work, std::string_view answers) {
        return answerLine("NumberMatching", fmt::format("level-3-2/work-{}", work), answers);
    };
    EXPECT_THAT(game.journal().answerLines(), ElementsAre(answer(1, "1, None"), answer(1, "2, 2"),
                                                          answer(1, "1, 1"), answer(2, "1, 1")));
}

TEST(NumberMatching, TheFirstLevelDrawsItsCardsLarger) {
    for (const auto& [level, normal, held] : {std::tuple{1, 1.0f, 1.2f}, {2, 0.8f, 0.9f}}) {
        Game game(level, {"12"});
        MatchingCard& card = game.card(1, 1);
        EXPECT_FLOAT_EQ(card.scale(), normal) << level;
        game.down(0, card.worldBox().middle());
        game.wait(0.2f);
        EXPECT_FLOAT_EQ(card.scale(), held) << level;
        game.up(0);
    }
}

// The cards stay within 95 % of the board, from its lower-left corner, and wholly on the screen.
TEST(NumberMatching, ACardLetGoNearTheRightOrTopEdgeStopsShortOfIt) {
    Game game(2, {"12"});
    const auto& board = waitForCards(game).board();
    EXPECT_EQ(board.safePointForBoundary({2500, 855}), Vec2(2342, 855));
    EXPECT_EQ(board.safePointForBoundary({1216, 1700}), Vec2(1216, 1653));

    MatchingCard& card = game.card(1, 1);
    const Rect free = freeArea(*stage().runningScene());
    for (const Vec2 edge : {Vec2(2540, 900), Vec2(1216, 1790)}) {
        game.trace({card.worldBox().middle(), board.toWorld(edge)});
        game.wait(0.6f);
        EXPECT_LE(card.position().x, 2342.5f);
        EXPECT_LE(card.position().y, 1653.5f);
        EXPECT_TRUE(matching_player::isWithin(card.worldBox(), free)) << edge.x << ", " << edge.y;
    }
}

TEST(NumberMatching, AMissingPictureShowsItsNameAndInDebugModeNoAlertIsRaised) {
    Rig game(Game::withTable("en-US 2 1 1 1 gone.m4a numeral_1.png nothing.png\n",
                             {.debug = true, .toleratesMissingFiles = true}));
    game.startAfresh("NumberMatching", 2);
    waitForCards(game);
    EXPECT_TRUE(game.journal().alerts().empty());
    EXPECT_NE(findText("nothing.png"), nullptr);
}

}  // namespace
