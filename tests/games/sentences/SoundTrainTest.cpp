/*
 * Tests the sound train in two layers: the SoundTrainRules tests call the table reader, the layout
 * and the judgement directly, while the SoundTrain tests run the scene on the rig with rows
 * written in the test. A played test starts afresh at level 2 and, before it touches anything,
 * waits for the cards of problem 0. What a gesture did is then read from the cards, the cars and
 * the answer lines of the journal.
 */
#include <gmock/gmock.h>

#include "base/Random.h"
#include "games/sentences/SoundTrainPlayer.h"
#include "toolkit/FireworksEffect.h"

namespace {

using namespace soundtrain_player;
using namespace zavedorovu::soundtrain;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kTablePath[] = "soundtrain/soundtrain_levels.tsv";

std::vector<std::string> wordsOf(const std::vector<SoundTrainLevelStruct>& problems) {
    std::vector<std::string> words;
    for (const auto& problem : problems) words.push_back(problem.sounds);
    return words;
}

TEST(SoundTrainRules, RowsAreReadWithoutBlanksInSmallLettersAndBadOnesAreLeftOut) {
    SoundTrainProblemBank bank;
    // Of the seven cells, the first two are level and count and the last three are pieces; the "x"
    // and "y" between them do not reach the word. Blanks go and capitals turn small, so " S h "
    // becomes "sh", and the empty cell before "i p" leaves no gap: "sh,ip". The numbers in the
    // complaints are lines of this text, counted from 1, with the line that starts with # counted
    // too.
    const std::string table =
        "3\t2\tx\ty\tc\tat\t\n"
        "3\t2\t\t\t S h \t\ti p\n"
        "#3\t2\t\t\tno\t\t\n"
        "\t\t\t\t\t\t\n"
        "3\t2\t\t\t\t\t\n"
        "3\t2\t\t\ta,b\t\t\n"
        "3\t2\tshort\n"
        "5\t1\t\t\tz\t\t\n";
    testing::internal::CaptureStderr();
    auto words = wordsOf(bank.loadDataFrom(table, 3));
    const std::string complaints = testing::internal::GetCapturedStderr();
    // The bank may hand the rows out in another order than the table's, so both sides are compared
    // sorted.
    std::sort(words.begin(), words.end());
    EXPECT_THAT(words, ElementsAre("c,at", "sh,ip"));
    EXPECT_THAT(complaints, HasSubstr(":5: the word has no pieces"));
    EXPECT_THAT(complaints, HasSubstr(":6: a piece holds \",\""));
    EXPECT_THAT(complaints, HasSubstr(":7: a row needs 7 cells"));
    EXPECT_EQ(ReplaceAll("c,a,t", ",", ""), "cat");
    EXPECT_EQ(getJoinString({"c", "a", "t"}), "c,a,t");
    EXPECT_EQ(getJoinString({}), "");
    // Empty parts are dropped, at the ends as well as between two commas.
    EXPECT_THAT(split(",a,,b,", ','), ElementsAre("a", "b"));
}

TEST(SoundTrainRules, APlayTakesTheLevelsCountOfDifferentRows) {
    std::string table;
    for (const char* piece : {"a", "b", "c", "d", "e", "f"}) {
        table += fmt::format("2\t4\t\t\t{}\t\t\n", piece);
    }
    // Four of six rows are drawn. Several seeds are tried because a repeated row would turn up
    // only in some draws.
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        zavedorovu::Random::seed(seed);
        auto words = wordsOf(SoundTrainProblemBank().loadDataFrom(table, 2));
        ASSERT_EQ(words.size(), 4u);
        // std::unique finds only equal neighbours, so the words must be sorted first; getting
        // end() back means that none was repeated.
        std::sort(words.begin(), words.end());
        EXPECT_EQ(std::unique(words.begin(), words.end()), words.end());
    }
    // A count of 0 and a level without rows, here 3, both throw rather than give an empty play.
    EXPECT_THROW(SoundTrainProblemBank().loadDataFrom("2\t0\t\t\ta\t\t\n", 2), std::out_of_range);
    EXPECT_THROW(SoundTrainProblemBank().loadDataFrom(table, 3), std::out_of_range);
}

TEST(SoundTrainRules, GeneratedProblemsAreFiveWordsOfTheLevel) {
    Json::Value list;
    // Levels are keys in text form. Level 4 has six words, one more than is drawn, and level 5 has
    // no key, which gives an empty list and no exception.
    for (const char* word : {"a", "b", "c", "d", "e", "f"}) list["4"].append(word);
    const Json::Value drawn = SoundTrainProblemBank::generateProblemsFrom(list, 4)["words"];
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(SoundTrainProblemBank::generateProblemsFrom(list, 5)["words"].size(), 0u);
}

TEST(SoundTrainRules, TheTrainIsCentredWhenItHasArrived) {
    const TrainLayout one{2560, {"cat"}};
    EXPECT_FLOAT_EQ(cardX({"cat"}, 0, 2560), 1280);
    // The locomotive is 677 wide, the gap 50 and the car for "cat" 450, 1177 in all. Centred on
    // 2560, the train runs from 691.5 to 1868.5; equal margins make the two edges add up to the
    // width, and the tolerance of 1 leaves room for rounding.
    EXPECT_FLOAT_EQ(one.length(), 677 + 50 + 450);
    const float front = one.getLocomotiveArriveX() - 677 / 2.0f;
    const float back = one.getTrainArriveX(0) + 450 / 2.0f;
    EXPECT_NEAR(front + back, 2560, 1);

    const TrainLayout three{2560, {"c", "a", "t"}};
    // Cards of one letter are 210 wide with 120 between them, so their middles lie 330 apart and
    // the first of three stands one such step left of the centre. Cars of one letter are 372 wide,
    // with the gap of 50 between them.
    EXPECT_FLOAT_EQ(cardX({"c", "a", "t"}, 0, 2560), 1280 - 330);
    EXPECT_FLOAT_EQ(three.getTrainArriveX(1) - three.getTrainArriveX(0), 372 + 50);
    EXPECT_FLOAT_EQ(wordFontSize("hello"), 95);
}

TEST(SoundTrainRules, LongCardsKeepTheGapOfShortOnes) {
    // A card of two letters is wider: at the pitch of short cards, "tr" and "ee" read as one card.
    const std::vector<std::string> row = {"tr", "ee", "s"};
    EXPECT_FLOAT_EQ(cardX(row, 1, 2560) - cardX(row, 0, 2560), 320 + 120);
    // The step between two middles is half of each card plus the gap: 160 + 120 + 105 = 385. The
    // whole row is 1090 wide, from 735 to 1825, and those edges again add up to 2560.
    EXPECT_FLOAT_EQ(cardX(row, 2, 2560) - cardX(row, 1, 2560), 320 / 2.0f + 120 + 210 / 2.0f);
    const float left = cardX(row, 0, 2560) - 320 / 2.0f, right = cardX(row, 2, 2560) + 210 / 2.0f;
    EXPECT_FLOAT_EQ(left + right, 2560);
}

TEST(SoundTrainRules, AJudgementNamesEmptyAndWrongCars) {
    // The first list is the word, the second what the cars hold. Car 0 holds "a" where "c" belongs
    // and is wrong; car 1 is empty, which is written as "_" and keeps the word unsolved but does
    // not make the car a wrong one.
    const Judgement some = judge({"c", "a", "t"}, {"a", "", "t"});
    EXPECT_EQ(some.userAnswer, "a_t");
    EXPECT_EQ(some.correctAnswer, "cat");
    EXPECT_THAT(some.wrongCars, ElementsAre(0));
    EXPECT_FALSE(some.allFilled || some.isSolved());
    EXPECT_TRUE(judge({"sh", "ip"}, {"sh", "ip"}).isSolved());
}

// The helpers look the scene's nodes up again at each call. Where a word has the same piece twice,
// card() cannot tell the two cards apart.
struct Game : Rig {
    explicit Game(const std::string& rows) : Rig({.files = {{kTablePath, rows}}}) {
        startAfresh("SoundTrain", 2);
    }
    static SoundTrain& car(int index) { return *find<SoundTrainScene>()->trains().at(index); }
    static SoundCard& card(const std::string& piece) {
        return *findIf<SoundCard>([&](const SoundCard& card) { return card.type() == piece; });
    }
};

TEST(SoundTrain, EveryDropIsRecordedAndWrongCardsGoHome) {
    Game game("2\t2\t\t\tc\ta\tt\n2\t2\t\t\td\to\tg\n");
    waitForCards(game, 0);
    // A miss shakes the scene; the landscape reaches far enough that no edge of it shows.
    const Rect land = findPicture("_train_sound_bg")->worldBox();
    EXPECT_LE(land.minX(), -FireworksEffect::kMissSwing + 1);
    EXPECT_GE(land.maxX(), winSize().width + FireworksEffect::kMissSwing - 1);
    // Either row may come first, so the letters are taken from the word on show. No letter occurs
    // twice in "cat" or "dog", so card() finds the one that is meant.
    const std::string word = find<SoundTrainScene>()->word();
    const std::string first(1, word[0]);
    const std::string second(1, word[1]);
    load(game, Game::card(second), Game::car(0));
    EXPECT_FALSE(Game::card(second).isOnTrain());
    EXPECT_EQ(Game::card(second).position(), Game::card(second).homePosition);
    load(game, Game::card(first), Game::car(0));
    EXPECT_TRUE(Game::card(first).isOnTrain());
    game.drag(Game::card(second).worldBox().middle(), {200, 100});  // far from every car
    EXPECT_THAT(game.journal().sounds(), testing::Contains("Common/Sounds/Effect/BlockMiss.m4a"));

    const std::string path = "level-2-0/work-0";
    const std::string correct = ", " + word;
    // Each drop leaves a line, even one that hits no car. For "cat" they read "a__, cat", "c__,
    // cat" and "c__, cat": the wrong card is still counted on its car in the first, and the miss
    // repeats the state before it.
    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(answerLine("SoundTrain", path, second + "__" + correct),
                            answerLine("SoundTrain", path, first + "__" + correct),
                            answerLine("SoundTrain", path, first + "__" + correct)));
}

TEST(SoundTrain, ACardDroppedOnAFullCarTakesItsPlace) {
    Game game("2\t1\t\t\tp\to\tp\n");
    waitForCards(game, 0);
    std::vector<SoundCard*> ps;
    for (SoundCard* card : find<SoundTrainScene>()->cards()) {
        if (card->type() == "p") ps.push_back(card);
    }
    ASSERT_EQ(ps.size(), 2u);
    SoundCard* p1 = ps[0];
    SoundCard* p2 = ps[1];
    load(game, *p1, Game::car(0));
    load(game, *p2, Game::car(2));
    load(game, *p2, Game::car(0));
    EXPECT_EQ(Game::car(0).loadedCard, p2);
    EXPECT_EQ(Game::car(2).loadedCard, p1);       // it made way onto the car that p2 had left
    load(game, Game::card("o"), Game::car(2));    // from the row: the one that made way goes home
    EXPECT_EQ(Game::car(2).loadedCard, nullptr);  // and o is wrong there
    EXPECT_FALSE(p1->isOnTrain() || Game::card("o").isOnTrain());
    // Four drops give four lines; a card that makes way adds none of its own.
    EXPECT_EQ(game.journal().answerLines().size(), 4u);
}

TEST(SoundTrain, AWholeWordDrivesOffOnceAndACancelledCardIsNotJudged) {
    Game game("2\t1\t\t\tsh\tip\t\n");
    waitForCards(game, 0);
    // The card is over its right car when the touch is cancelled, so only the cancelling can keep
    // it from being loaded and judged.
    game.down(0, Game::card("ip").worldBox().middle());
    game.move(0, loadPointOf(Game::car(1)));
    game.cancel(0);
    game.waitUntil([] { return Game::card("ip").actionCount() == 0; }, "the card at home");
    EXPECT_EQ(Game::card("ip").position(), Game::card("ip").homePosition);
    EXPECT_THAT(game.journal().answerLines(), ElementsAre());

    load(game, Game::card("sh"), Game::car(0));
    // Raw touches take the place of load here, so that the word is found solved as soon as the
    // finger lifts, with no wait for the cards to rest.
    game.down(1, Game::card("ip").worldBox().middle());
    game.move(1, loadPointOf(Game::car(1)));
    game.up(1);
    EXPECT_TRUE(find<SoundTrainScene>()->isSolved());
    game.dismissCompletePopup();
    EXPECT_EQ(game.journal().answerLines().size(), 2u);
    EXPECT_EQ(game.journal().records("game_End_Complete").size(), 1u);
}

TEST(SoundTrain, OneCardMovesAtATimeWithItsMiddleUnderTheFinger) {
    Game game("2\t1\t\t\tc\ta\tt\n");
    waitForCards(game, 0);
    SoundCard& held = Game::card("a");
    SoundCard& other = Game::card("c");
    // The card is gripped off its middle by 20 and 10, yet after the move its middle lies under
    // the finger: the offset of the grip is not kept.
    game.down(0, held.worldBox().middle() + Vec2{20, 10});
    const Vec2 above = held.worldBox().middle() + Vec2{0, 150};
    game.move(0, above);
    EXPECT_LT(held.worldBox().middle().distance(above), 0.5f);

    // While finger 0 holds a card, finger 1 makes a complete drag to the right car. It must
    // neither move its card nor leave an answer, and the first drag must still be able to finish.
    game.down(1, other.worldBox().middle());
    game.move(1, loadPointOf(Game::car(0)));
    game.up(1);
    EXPECT_EQ(other.position(), other.homePosition);
    EXPECT_THAT(game.journal().answerLines(), ElementsAre());

    game.move(0, loadPointOf(Game::car(1)));
    game.up(0);
    EXPECT_EQ(Game::car(1).loadedCard, &held);
    EXPECT_EQ(game.journal().answerLines().size(), 1u);
}

TEST(SoundTrain, TheCarsHopOneAfterTheOther) {
    Game game("2\t1\t\t\tc\ta\tt\n");
    waitForCards(game, 0);
    const float rest = Game::car(0).position().y;
    game.act([] { find<SoundTrainScene>()->trainJump(); });
    // At 0.25 seconds the first car is up and the second has not stirred; at 0.65 the second is up
    // as well.
    game.wait(0.25f);
    EXPECT_GT(Game::car(0).position().y, rest);
    EXPECT_EQ(Game::car(1).position().y, rest);
    game.wait(0.4f);
    EXPECT_GT(Game::car(1).position().y, rest);
}

TEST(SoundTrain, ALevelWithNothingToPlayIsAnError) {
    // These are the two cases in which loadDataFrom throws: a count of 0, and rows for level 3
    // only while the game starts at level 2.
    for (const char* rows : {"2\t0\t\t\ta\t\t\n", "3\t1\t\t\ta\t\t\n"}) {
        Game game(rows);
        game.waitForErrorScreen();
    }
}

}  // namespace
