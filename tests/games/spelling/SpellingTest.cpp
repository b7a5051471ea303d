/*
 * Checks the spelling game from its bare rules up to whole plays. The rule tests call the ball and
 * slot functions directly, with no game running. The others build a Game, which writes a small
 * level table, starts the level in a rig and then drags balls with the gestures of SpellingPlayer.
 * What happened is read back from the rig's journal (answers, sounds, spoken words) and from the
 * nodes on the screen. Most checks hold only at a certain moment of the play, so a question is
 * waited for before its balls are touched.
 */
#include <gmock/gmock.h>

#include "games/spelling/SpellingPlayer.h"
#include "games/spelling/spelling/WordImage.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/video/SignLanguageVideoPlayer.h"

namespace {

using namespace spelling_player;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

// The rig serves the test's own rows under this path, so the levels played are those that a test
// lists.
constexpr char kTablePath[] = "games/spelling/spelling_levels.tsv";

// Starts level 2, whose worksheet 3 has these problems: word, mask, consonants and vowels.
struct Game : Rig {
    // A problem is given as in "cat *a* 2 0"; the constructor turns the list into a table and
    // starts its level at once, so a test begins with the first question already on its way.
    explicit Game(const std::vector<std::string>& problems, bool signLanguage = false)
        : Rig({.signLanguage = signLanguage, .files = {{kTablePath, tableOf(problems)}}}) {
        start("Spelling", 2);
        // Drops what starting the game has logged. The first word is spoken later than this, so
        // tests still find it in the journal.
        journal().clear();
    }

    // Numbers the problems from 1 in the order given, so the first becomes "en-US 2 3 1 cat *a* 2
    // 0 cat.jpg 1.0". The order of the list is therefore the order of the works.
    static std::string tableOf(const std::vector<std::string>& problems) {
        std::string table;
        for (int number = 1; const std::string& problem : problems) {
            // A problem that names its own picture must also give the number after it, since
            // nothing is appended then. The row with 1e38 uses this to bring a bad value.
            const bool hasPicture = problem.find(".jpg") != std::string::npos;
            table += fmt::format("en-US 2 3 {} {}{}\n", number++, problem,
                                 hasPicture ? "" : " cat.jpg 1.0");
        }
        return table;
    }
};

// The line that one drop leaves. The answers are the letter of the ball, then the same letter if
// the slot took it or None if it did not, as in "t, None".
std::string answer(int work, const std::string& answers) {
    return answerLine("Spelling", fmt::format("level-2-3/work-{}", work), answers);
}

// Joins the letters in sorted order, so that a case need not know in which order the balls lie.
// Capitals sort before small letters.
std::string sortedBalls(const Problem& problem) {
    std::string letters;
    for (const std::string& letter : ballLettersFor(problem)) letters += letter;
    std::ranges::sort(letters);
    return letters;
}

// The last two numbers of a problem are the consonants and vowels wanted in all, the word's own
// included: "cat" with 2 and 1 gets just c, t and a. They never take away a needed letter, as
// "c*t" with 0 and 0 still gets its a. The case with 20 consonants has c and 19 others, which is
// every consonant but the t already in the word.
TEST(SpellingRules, ThePlatformHoldsTheChoiceLettersAndFillsUpWithOthers) {
    const std::pair<Problem, const char*> cases[] = {
        {{"cat", "***", 2, 1}, "act"},
        {{"cat", "c*t", 0, 0}, "a"},
        {{"cat", "c", 0, 5}, "aeiotu"},   // a short mask; every vowel but the word's is extra
        {{"egg", "e**", 0, 0}, "gg"},     // once for each occurrence
        {{"Cat", "*at", 0, 4}, "Ceiou"},  // a capital is neither consonant nor vowel
        {{"cat", "*at", 20, 0}, "b[^aet]{18}z"},
        {{"house", "h*use", 0, 8}, "aaeiioou"},  // two vowels are not enough: all five come in
    };
    for (const auto& [problem, pattern] : cases) {
        EXPECT_THAT(sortedBalls(problem), MatchesRegex(pattern)) << problem.ChoiceMask;
    }
}

TEST(SpellingRules, ABallDropsWhereItCoversSevenTenthsOfTheSmallerBox) {
    const Rect ball{0, 0, 100, 100};
    // The ball covers 70 by 100 of its own 100 by 100, exactly seven tenths, which is enough; one
    // step further, at 69, it is not.
    EXPECT_EQ(slotUnder(ball, {{30, 0, 200, 200}}), 0u);
    EXPECT_EQ(slotUnder(ball, {{31, 0, 200, 200}}), std::nullopt);
    // Here the slot is the smaller box: 35 by 50 is covered, 1750 of 2500, again seven tenths,
    // though it is a small part of the ball.
    EXPECT_EQ(slotUnder(ball, {{65, 0, 50, 50}}), 0u);
    // With two slots in reach the larger overlap wins, 90 against 80. In the next line both are 90
    // and the later slot is given.
    EXPECT_EQ(slotUnder(ball, {{10, 0, 100, 100}, {20, 0, 100, 100}}), 0u);
    EXPECT_EQ(slotUnder(ball, {{10, 0, 100, 100}, {-10, 0, 100, 100}}), 1u);
}

TEST(Spelling, DropsAndReleasesAreRecordedAndTheWordIsSpokenTwice) {
    Game game({"cat *a* 2 0", "egg e 2 0"});
    GameBoard* board = &waitForQuestion(game);
    const Vec2 home = ballOf("t").position();
    // Slot 0 wants a c, so the t must go home. Its voice is then the only sound, without the hit
    // that a right drop makes.
    carry(game, ballOf("t"), *board->slotAtIndex(0));
    game.waitUntilStill(ballOf("t"));
    EXPECT_LT(ballOf("t").position().distance(home), 0.01);
    EXPECT_THAT(game.journal().sounds(), ElementsAre("LetterVoice/t.m4a"));

    carry(game, ballOf("t"), *board->slotAtIndex(2));
    EXPECT_THAT(game.journal().sounds().back(), HasSubstr("card_hit."));
    carry(game, ballOf("c"), *board->slotAtIndex(0));

    // Looks the board up again instead of relying on the one of the solved word.
    board = &waitForQuestion(game);
    EXPECT_EQ(find<ProgressIndicator>()->status(), "oc");
    // The mask "e" is shorter than "egg", so slots 1 and 2 are gaps and two g balls lie ready. The
    // pause lets each ball settle before the next g is looked up.
    for (const size_t slot : {2, 2, 1}) {  // the second time, that slot is full
        carry(game, ballOf("g"), *board->slotAtIndex(slot));
        game.wait(0.2f);
    }
    game.dismissCompletePopup();

    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(answer(1, "t, None"), answer(1, "t, t"), answer(1, "c, c"),
                            answer(2, "g, g"), answer(2, "g, None"), answer(2, "g, g")));
    // Each word is said once when it is asked and once more when it is solved.
    EXPECT_THAT(game.journal().spoken(), ElementsAre("cat", "cat", "egg", "egg"));
}

// Every problem here takes a second to say.
TEST(Spelling, TheWordIsSaidTheBallsFallAndThePlatformRisesInTime) {
    Game game({"cat *a* 1 0", "dog d** 1 1"});
    // The moments at which the host was asked to speak, in order. It reads the journal anew at
    // each call, so the list grows as the play goes on.
    const auto timesSpoken = [&] {
        std::vector<double> times;
        for (const Json::Value& call : game.journal().ofKind("host")) {
            if (call["method"] == "speak") times.push_back(call["t"].asDouble());
        }
        return times;
    };
    // Gives the time at which a condition first holds. If it holds already, the result is simply
    // the present, so the waits below must stand in the order of the events: the c, the platform,
    // then the t.
    const auto timeWhen = [&](const std::function<bool()>& holds, std::string_view what) {
        game.waitUntil(holds, what);
        return game.now();
    };
    const double said = timeWhen([&] { return !timesSpoken().empty(); }, "the word");
    const GameBoard& board = *find<GameBoard>();
    const auto isEmpty = [&](size_t slot) { return board.slotAtIndex(slot)->empty(); };

    constexpr double kFrame = 1.0 / 30;
    // A slot counts as full until its letter has fallen out, so its turning empty marks the fall.
    // The times are allowed to be off by one frame.
    EXPECT_NEAR(timeWhen([&] { return isEmpty(0); }, "the c to fall") - said, 2.3, kFrame);
    EXPECT_NEAR(
        timeWhen([] { return find<Platform>()->opacity() == kOpaque; }, "the platform") - said, 2.4,
        kFrame);
    EXPECT_NEAR(timeWhen([&] { return isEmpty(2); }, "the t to fall") - said, 2.5, kFrame);

    carry(game, ballOf("c"), *board.slotAtIndex(0));
    carry(game, ballOf("t"), *board.slotAtIndex(2));
    // Taken right after the last drop, which solves the word; the next two times are measured from
    // here.
    const double solved = game.now();
    // The third call is the first for "dog"; the second repeated "cat" as the solved word.
    timeWhen([&] { return timesSpoken().size() == 3; }, "the next word");
    const std::vector<double> times = timesSpoken();
    EXPECT_NEAR(times[1] - solved, 0.5, kFrame);
    EXPECT_NEAR(times[2] - solved, 3.6, kFrame);
}

TEST(Spelling, ACancelledDragPutsTheBallBackAndJudgesNothing) {
    // One consonant and no vowel leave c as the only ball, so the picture of the shadow can be
    // looked up without saying whose it is.
    Game game({"cat *at 1 0"});
    waitForQuestion(game);
    const Vec2 home = ballOf("c").worldBox().middle();
    game.down(0, home);
    game.move(0, {300, 900});
    EXPECT_FALSE(findPicture("hole_shadow"));
    game.cancel(0);
    game.wait(0.2f);

    EXPECT_LT(ballOf("c").worldBox().middle().distance(home), 0.01);
    EXPECT_TRUE(findPicture("hole_shadow"));
    EXPECT_THAT(game.journal().answerLines(), IsEmpty());
}

// Waits for the board alone, since waitForQuestion would return only after both letters had
// fallen, too late for this case.
TEST(Spelling, AWordIsNotSolvedWhileOneOfItsBallsIsStillFalling) {
    Game game({"rabbit *abbi* 2 0"});
    GameBoard& board = game.waitFor<GameBoard>();
    int reports = 0;
    // Counts the reports in place of any handler that the board had.
    board.OnAllSlotsFilled = [&] { ++reports; };
    game.waitUntil([&] { return board.slotAtIndex(0)->empty(); }, "the first ball to fall");

    // The t still sits in slot 5, so with slot 0 filled again no slot is empty. That must not pass
    // for a solved word.
    ASSERT_FALSE(board.slotAtIndex(5)->empty());
    board.slotAtIndex(0)->fillSlot();
    EXPECT_EQ(reports, 0);

    game.wait(1);
    carry(game, ballOf("t"), *board.slotAtIndex(5));
    // Filling a slot that is full already must not report the word a second time.
    board.slotAtIndex(5)->fillSlot();
    EXPECT_EQ(reports, 1);
}

TEST(Spelling, FromFiveLettersTheSlotsAreSmallAndTheBallsRideOnThePlatform) {
    Game game({"fish **** 8 1", "horse ***** 3 2"});
    EXPECT_EQ(ballOf("f").opacity(), 0);
    game.waitUntil([] { return ballOf("f").opacity() > 0; }, "the platform");
    // The balls can be seen while they are still below their final height of 264, so they come up
    // with the platform.
    EXPECT_LT(ballOf("f").position().y, 0);

    const GameBoard& board = waitForQuestion(game);
    EXPECT_EQ(board.slotAtIndex(0)->position(), Vec2(219.5, 220));
    // Slot 8 is the ninth and last place: 8 consonants and 1 vowel make nine balls.
    EXPECT_EQ(find<Platform>()->positionForSlotInLocalSpace(8), Vec2(2323, 264));
    EXPECT_NEAR(ballOf("f").position().y, 264, 0.01);

    // With the mask "****" every slot is a gap. Once all are filled, waitForQuestion cannot return
    // for the old board, as it asks for an empty slot.
    for (const BallSlot* slot : findAll<BallSlot>()) carry(game, ballOf(slot->Letter.value), *slot);
    EXPECT_EQ(waitForQuestion(game).slotAtIndex(0)->position(), Vec2(243.5, 220));
}

TEST(Spelling, ThePictureSpeaksWhenItIsSilentAndAFilledSlotSaysItsLetter) {
    Game game({"cat *at 1 0"});
    const GameBoard& board = waitForQuestion(game);
    game.journal().clear();
    // The second tap comes about half a second after the first, while the word is still being
    // said, and is ignored. The third comes after it has ended. So three taps give two rounds,
    // each a blank and then the word.
    for (const Seconds pause : {0.5f, 0.6f, 0.0f}) {
        game.tap(find<WordImage>());
        game.wait(pause);
    }
    // Slot 0 is still a gap and stays silent; slot 1 holds the a.
    game.tap(board.slotAtIndex(0));
    game.tap(board.slotAtIndex(1));

    EXPECT_THAT(game.journal().spoken(), ElementsAre(" ", "cat", " ", "cat"));
    EXPECT_THAT(game.journal().sounds(), ElementsAre("LetterVoice/a.m4a"));
}

TEST(Spelling, ASolvedWordIsSignedOnlyInSignLanguageMode) {
    for (const bool signLanguage : {false, true}) {
        Game game({"cat *at 1 0"}, signLanguage);
        const GameBoard& board = waitForQuestion(game);
        carry(game, ballOf("c"), *board.slotAtIndex(0));
        // The solved word is repeated after half a second, so by now a clip would have begun.
        game.wait(0.6f);
        EXPECT_EQ(find<SignLanguageVideoPlayer>() != nullptr, signLanguage);
        game.dismissCompletePopup();
    }
}

// The rows are refused for a word without a gap, a negative count, a huge count and an endless
// duration. The only good row is the fifth, yet its answer is logged as work-1, so works are
// numbered among the rows that are left.
TEST(Spelling, RowsThatCannotBeSolvedAreSkipped) {
    Game game({"dog dog 1 1", "pig *** -1 1", "hen *** 2000000000 1", "bug *ug 1 1 bug.jpg 1e38",
               "cat *at 1 0"});
    game.play();
    EXPECT_THAT(game.journal().answerLines(), ElementsAre(answer(1, "c, c")));
    EXPECT_THAT(game.complaints(),
                testing::IsSupersetOf(
                    {HasSubstr(".tsv:1: no letter"), HasSubstr(".tsv:2: the counts"),
                     HasSubstr(".tsv:3: the counts"), HasSubstr(".tsv:4: the word must take")}));
}

TEST(Spelling, ALevelWithNothingToSolveShowsTheErrorScreen) {
    EXPECT_TRUE(Game({"dog dog 1 1"}).showsErrorScreen());
}

}  // namespace
