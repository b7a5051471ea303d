/*
 * Checks the number train from its problem bank up to whole plays. The bank test looks at the
 * drawn numbers and answers by themselves. The others start a level, drop pieces with the player's
 * gestures and compare where the pieces end up with what the journal recorded. The journal is
 * cleared where only the following drops matter, and the train must be at rest before positions
 * are compared, because pieces travel home by actions.
 */
#include <gmock/gmock.h>

#include "base/Random.h"
#include "games/arithmetic/NumberTrainPlayer.h"
#include "games/arithmetic/numbertrain/NumberTrainProblemBank.h"

namespace {

using namespace numbertrain_player;
using testing::ElementsAre;
using testing::HasSubstr;

// Takes its argument by value, so the caller's list keeps its order.
std::vector<int> sorted(std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::vector<int> listOf(const Json::Value& list) {
    std::vector<int> numbers;
    for (const Json::Value& number : list) numbers.push_back(number.asInt());
    return numbers;
}

TEST(NumberTrainBank, EachLevelDrawsByItsRule) {
    zavedorovu::Random::seed(3);
    NumberTrainProblemBank bank;
    const Json::Value first = bank.generateParameters(1);
    EXPECT_EQ(first["problemCount"].asInt(), 2);
    // The choices lie in random order and are sorted before comparing, while the answers are
    // compared as they come, since their order is the order of the slots.
    EXPECT_THAT(sorted(listOf(first["problems"][0]["choices"])), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(listOf(first["problems"][0]["answers"]), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(first["problems"][1]["type"].asString(), "largest");
    // Two slots here: the largest number first, then the smallest.
    EXPECT_THAT(listOf(first["problems"][1]["answers"]), ElementsAre(5, 1));

    // The numbers are random, so each rule is tried many times. Level 10 draws five multiples of
    // three in a row, starting at 3 or at 6.
    for (int trial = 0; trial < 50; ++trial) {
        const auto tens = sorted(pickNumbers(10, 0));
        EXPECT_TRUE(tens == std::vector<int>({3, 6, 9, 12, 15}) ||
                    tens == std::vector<int>({6, 9, 12, 15, 18}));
        const auto high = pickNumbers(18, 1);
        // A set drops duplicates, so a size of 5 means that all five numbers differ.
        EXPECT_EQ(std::set<int>(high.begin(), high.end()).size(), 5u);
        EXPECT_GE(*std::min_element(high.begin(), high.end()), 60);
        EXPECT_LE(*std::max_element(high.begin(), high.end()), 100);
        EXPECT_LE(sorted(pickNumbers(17, 0)).back(), 100);
    }
    // Level 19 and level 0 lie outside the rules and give an empty result, not a fallback.
    EXPECT_TRUE(pickNumbers(19, 0).empty());
    EXPECT_EQ(bank.generateParameters(0)["problemCount"].asInt(), 0);
}

struct Game : Rig {
    explicit Game(int level = 1) { startAfresh("NumberTrain", level); }
};

TEST(NumberTrain, EveryDropIsRecordedAsTheSlotsStandAfterIt) {
    Game game;
    auto& scene = waitForTrain(game);
    const auto cars = slotCars(scene);
    put(game, *pieceOf(scene, 1), *cars[0]);
    waitForTrain(game);
    AnswerPiece& far = *pieceOf(scene, 2);
    // The 400 added to y takes the drop well off the slot, so the piece goes home.
    game.drag(far.parent()->toWorld(far.position()), cars[1]->toWorld({156, 231 + 400}));
    waitForTrain(game);
    EXPECT_EQ(far.position(), far.home());
    // Wrong, as the third slot wants 3.
    put(game, *pieceOf(scene, 4), *cars[2]);
    waitForTrain(game);
    EXPECT_FALSE(cars[2]->heldPiece()) << "a wrong number is shaken off at once";
    EXPECT_EQ(pieceOf(scene, 4)->position(), pieceOf(scene, 4)->home());

    // The first list is what the slots hold, the second what they should hold. Only the first
    // changes between drops, so it is left as a placeholder; the format is put together at run
    // time and therefore needs fmt::runtime.
    const std::string record =
        "game_Peek_Answer(NumberTrain, /NumberTrain/level-1-0/work-0, {}, "
        "[1, 2, 3, 4, 5, ])";
    // The drop that missed is recorded too, with the slots unchanged. The last record still shows
    // the 4, so it is written before the wrong piece is shaken off.
    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(fmt::format(fmt::runtime(record), "[1, None, None, None, None, ]"),
                            fmt::format(fmt::runtime(record), "[1, None, None, None, None, ]"),
                            fmt::format(fmt::runtime(record), "[1, None, 4, None, None, ]")));
}

TEST(NumberTrain, SwappedPiecesAreBothSentHomeWithOneFlashAndOneSound) {
    Game game;
    auto& scene = waitForTrain(game);
    const auto cars = slotCars(scene);
    put(game, *pieceOf(scene, 1), *cars[0]);
    waitForTrain(game);
    put(game, *pieceOf(scene, 2), *cars[1]);
    waitForTrain(game);
    game.journal().clear();
    // Piece 2 comes out of the second slot onto the first, which holds piece 1, and the two change
    // places. Now both are wrong.
    put(game, *pieceOf(scene, 2), *cars[0]);
    EXPECT_THAT(game.journal().answerLines(), ElementsAre(HasSubstr("[2, 1, None, None, None, ]")));
    waitForTrain(game);
    EXPECT_FALSE(cars[0]->heldPiece());
    EXPECT_FALSE(cars[1]->heldPiece());
    for (const int number : {1, 2}) {
        EXPECT_EQ(pieceOf(scene, number)->position(), pieceOf(scene, number)->home());
    }
    const auto sounds = game.journal().sounds();
    // Two pieces fail in the same drop, yet the sound is played once and not for each of them.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "NumberTrain/Sounds/ElephantFail.m4a"), 1);
}

TEST(NumberTrain, ACancelledDragPutsThePieceBackAndJudgesNothing) {
    Game game;
    auto& scene = waitForTrain(game);
    const auto cars = slotCars(scene);
    put(game, *pieceOf(scene, 1), *cars[0]);
    waitForTrain(game);
    game.journal().clear();
    AnswerPiece& piece = *pieceOf(scene, 1);
    // First a piece that already sits in a slot: cancelled over another car, it goes back to its
    // slot and not to the ground.
    game.down(0, piece.toWorld(piece.middle()));
    game.move(0, cars[3]->toWorld(cars[3]->slotPoint()));
    game.cancel(0);
    waitForTrain(game);
    EXPECT_EQ(cars[0]->heldPiece(), &piece);
    // Then a piece from the ground, cancelled right over an empty slot, where letting go would
    // have been a drop.
    AnswerPiece& other = *pieceOf(scene, 5);
    game.down(0, other.toWorld(other.middle()));
    game.move(0, cars[1]->toWorld(cars[1]->slotPoint()));
    game.cancel(0);
    waitForTrain(game);
    EXPECT_EQ(other.position(), other.home());
    EXPECT_TRUE(game.journal().answerLines().empty());
}

TEST(NumberTrain, TheLargestNumberAloneIsAskedForOnTheSecondTrain) {
    Game game(18);
    auto& scene = waitForTrain(game);
    // Both conditions are needed: the index can move on while the scene still counts as solved.
    game.playUntil([&] { return scene.currentProblem() == 1 && !scene.isSolved(); });
    waitForTrain(game);
    // An assertion that stops the test, because the first entry is used below.
    ASSERT_EQ(slotCars(scene).size(), 1u);
    const int largest = scene.answers()[0];
    game.journal().clear();
    put(game, *pieceOf(scene, largest), *slotCars(scene)[0]);
    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(fmt::format("game_Peek_Answer(NumberTrain, /NumberTrain/level-18-0/"
                                        "work-1, [{0}, ], [{0}, ])",
                                        largest)));
    game.dismissCompletePopup();
    EXPECT_EQ(game.journal().records("game_End_Complete").size(), 1u);
}

TEST(NumberTrain, ALevelWithoutARuleIsAnError) {
    // pickNumbers gives nothing for level 19, as the bank test shows, so there is no train to
    // build and the error screen has to come up.
    Game game(19);
    game.waitForErrorScreen();
}

}  // namespace
