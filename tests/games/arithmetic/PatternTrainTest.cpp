/*
 * Checks the pattern train's problem bank and then the handling of its boxes. The bank test looks
 * at the patterns, blanks and picture names for each level. The play tests start a level, move
 * boxes either with the player's whole drags or with separate down, move, up and cancel steps, and
 * read the result from the blanks, the boxes and the journal. A blank found before a wrong drop
 * can be used again, since the wrong box leaves it empty.
 */
#include <gmock/gmock.h>

#include "base/Random.h"
#include "games/arithmetic/PatternTrainPlayer.h"
#include "toolkit/CompletePopup.h"

namespace {

using namespace patterntrain_player;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> patternsOf(const Json::Value& set) {
    std::vector<std::string> patterns;
    for (const Json::Value& pattern : set["pattern"]) patterns.push_back(pattern.asString());
    return patterns;
}

TEST(PatternTrainBank, EachLevelHasItsPatternsBlanksAndPictures) {
    zavedorovu::Random::seed(5);
    PatternTrainProblemBank bank;
    // Only the first two patterns of level 1 are fixed; the other three are drawn from the same
    // two, so the draw is repeated.
    for (int trial = 0; trial < 20; ++trial) {
        const auto first = patternsOf(bank.generateProblems(1));
        ASSERT_EQ(first.size(), 5u);
        EXPECT_EQ(first[0], "A-A");
        EXPECT_EQ(first[1], "A-B");
        for (const auto& pattern : first) EXPECT_THAT(pattern, testing::AnyOf("A-A", "A-B"));
    }
    const Json::Value sizes = bank.generateProblems(4);
    EXPECT_EQ(sizes["shape"].asInt(), PatternTrainProblemBank::Size);
    EXPECT_EQ(sizes["blank"].asInt(), PatternTrainProblemBank::EverySlot);
    EXPECT_EQ(bank.generateProblems(5)["shape"].asInt(), PatternTrainProblemBank::AlphabetNumber);
    EXPECT_EQ(bank.generateProblems(3)["blank"].asInt(), PatternTrainProblemBank::OneSlot);
    const Json::Value none = bank.generateProblems(6);
    EXPECT_TRUE(none["pattern"].empty());
    // A level without patterns has no shape member at all, which reads as null.
    EXPECT_TRUE(none["shape"].isNull());

    const auto figures = bank.getShapeVec(PatternTrainProblemBank::Figure);
    EXPECT_EQ(std::set(figures.begin(), figures.end()).size(), 6u);
    auto sized = bank.getShapeVec(PatternTrainProblemBank::Size);
    // The plain name is the beginning of the other two, so sorting puts it first and the two
    // smaller sizes can be compared with it.
    std::sort(sized.begin(), sized.end());
    EXPECT_THAT(sized, ElementsAre(sized[0], sized[0] + "_downscale1", sized[0] + "_downscale2"));
    const auto signs = bank.getShapeVec(PatternTrainProblemBank::AlphabetNumber);
    ASSERT_EQ(signs.size(), 3u);
    // The last character of the name tells the style.
    EXPECT_EQ(signs[0].back(), signs[2].back()) << "all three in one style";
}

struct Game : Rig {
    explicit Game(int level) { startAfresh("PatternTrain", level); }
};

TEST(PatternTrain, TheFirstTrainShowsHowAndEveryDropIsRecorded) {
    Game game(1);
    auto& scene = game.waitFor<PatternTrainScene>();
    // On the first train the box to drag is the one that jumps out, and it can be taken only once
    // it has become touchable.
    game.waitUntil([&] { return scene.tutorialBox() && scene.tutorialBox()->touchable; },
                   "the box that jumps out");
    EXPECT_EQ(scene.answerBoxes().size(), 1u);
    waitForTrain(game);
    put(game, *scene.tutorialBox(), *openBlanks(scene).front());
    game.waitUntil([&] { return scene.currentProblem() == 1; }, "the second train");

    waitForTrain(game);
    EXPECT_EQ(scene.answerBoxes().size(), 6u);  // A and B, each with two spares below
    const Slot& blank = *openBlanks(scene).front();
    // The second train repeats A-B and its open blank is the fourth place, so A is wrong there.
    put(game, *boxFor(scene, "A"), blank);
    waitForTrain(game);
    put(game, *boxFor(scene, "B"), blank);
    // The letters of the whole train are recorded, first as they stand and then as they should be:
    // ABAA against ABAB for the wrong drop, then ABAB twice.
    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre("game_Peek_Answer(PatternTrain, /PatternTrain/level-1-0/work-0, AAAA, "
                            "AAAA)",
                            "game_Peek_Answer(PatternTrain, /PatternTrain/level-1-0/work-1, ABAA, "
                            "ABAB)",
                            "game_Peek_Answer(PatternTrain, /PatternTrain/level-1-0/work-1, ABAB, "
                            "ABAB)"));
}

TEST(PatternTrain, ARightDropBringsASpareAndACancelJudgesNothing) {
    Game game(5);
    auto& scene = waitForTrain(game);
    const auto blanks = openBlanks(scene);
    // At this level every slot of the last car is blank.
    ASSERT_EQ(blanks.size(), scene.freightCars().back()->slots.size());
    const std::string letter = blanks[0]->expectedLetter;
    Box& right = *boxFor(scene, letter);
    // Copied before the drop, because the place is looked at again when another box may be lying
    // there.
    const Vec2 home = right.homePosition;

    // A box that would be wrong is the better test here: had the cancel been taken for a drop, the
    // journal would show it.
    Box& wrong = *boxFor(scene, letter, /*fits=*/false);
    game.down(0, wrong.parent()->toWorld(wrong.position()));
    game.move(0, blanks[0]->toWorld({}));
    game.cancel(0);
    waitForTrain(game);
    EXPECT_EQ(wrong.position(), wrong.homePosition);
    EXPECT_TRUE(game.journal().answerLines().empty());

    put(game, right, *blanks[0]);
    waitForTrain(game);
    const auto atHome = std::count_if(scene.answerBoxes().begin(), scene.answerBoxes().end(),
                                      [&](const Box* box) { return box->position() == home; });
    // Exactly one: the dropped box has left its place and a single spare has moved up into it.
    EXPECT_EQ(atHome, 1) << "a spare of the letter took the box's place";
}

TEST(PatternTrain, OneBoxMovesAtATimeWithItsMiddleUnderTheFinger) {
    Game game(2);
    auto& scene = waitForTrain(game);
    const Slot& blank = *openBlanks(scene).front();
    Box& held = *boxFor(scene, blank.expectedLetter);
    Box& other = *boxFor(scene, blank.expectedLetter, /*fits=*/false);
    const auto inWorld = [](const Box& box) { return box.parent()->toWorld(box.position()); };
    const Vec2 otherPlace = other.position();

    // Pressed away from the middle on purpose; the box must still centre itself under the finger
    // once that moves.
    game.down(0, inWorld(held) + Vec2{30, 20});
    const Vec2 above = inWorld(held) + Vec2{0, 200};
    game.move(0, above);
    EXPECT_LT(inWorld(held).distance(above), 0.5f) << "the box keeps the finger off its middle";
    game.down(1, inWorld(other));
    // The second finger ends right on the blank, so if its box followed, there would be an answer
    // in the journal.
    game.move(1, blank.toWorld(blank.spotPosition));
    game.up(1);
    EXPECT_EQ(other.position(), otherPlace);
    EXPECT_TRUE(game.journal().answerLines().empty());

    game.move(0, blank.toWorld(blank.spotPosition));
    game.up(0);
    // The first finger still holds its box after all this, and its drop is the only one judged.
    EXPECT_EQ(game.journal().answerLines().size(), 1u);
    EXPECT_EQ(blank.box, &held);
}

// The blank's dashed outline would peek out around the rounder corners of a box in it.
TEST(PatternTrain, ABoxInABlankHidesItsOutlineUntilItIsSentBack) {
    Game game(4);
    auto& scene = waitForTrain(game);
    Slot& blank = *openBlanks(scene).front();
    ASSERT_TRUE(blank.spot && blank.spot->isVisible());
    put(game, *boxFor(scene, blank.expectedLetter, /*fits=*/false), blank);
    waitForTrain(game);
    EXPECT_EQ(blank.box, nullptr);
    EXPECT_TRUE(blank.spot->isVisible()) << "a wrong box went home and left the blank bare";

    put(game, *boxFor(scene, blank.expectedLetter), blank);
    // The slot can name its box before the box has become its child, so both are awaited before
    // the outline is checked.
    game.waitUntil([&] { return blank.box && blank.box->parent() == &blank; }, "the box in place");
    EXPECT_FALSE(blank.spot->isVisible());
}

// Under the closing popup the back key is the popup's, which ends the play as completed.
TEST(PatternTrain, TheBackKeyDoesNotQuitAFinishedPlay) {
    Game game(2);
    auto& scene = waitForTrain(game);
    game.playUntil([&] { return CompletePopup::isUp(); });
    // All five trains are done when the popup shows, so the index is one past the last train.
    EXPECT_EQ(scene.currentProblem(), 5);
    game.back();
    // Gives the back key time to take effect; otherwise a late quit record could go unnoticed.
    game.settle();
    EXPECT_EQ(game.journal().records("game_End_Complete").size(), 1u);
    EXPECT_TRUE(game.journal().recordLines("game_End_Quit").empty());
}

TEST(PatternTrain, ALevelWithoutPatternsIsAnError) {
    // The bank has an empty pattern list for this level, so the scene has no train to show.
    Game game(6);
    game.waitForErrorScreen();
}

}  // namespace
