/*
 * Checks the moving-insects game at two depths. The table and depot tests read text into works and
 * levels or look at key frames, with no scene running. The others start a rig whose level table is
 * replaced by a few rows, drive the play with taps, drags and waits, and read the outcome from the
 * scene, the journal of sounds and records, and the complaints about the table. Touches depend on
 * timing, since a card can be chosen only at certain moments, so the play tests wait for the cards
 * before a touch that is meant to count.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "games/counting/MovingInsectsPlayer.h"
#include "games/counting/countfield/Insect.h"
#include "rig/WindowShapes.h"
#include "toolkit/CompletePopup.h"

namespace {

using namespace moving_insects_player;
using namespace zavedorovu::movinginsects;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
namespace countfield = zavedorovu::countfield;

// Starts level 4 of a table of these rows.
struct Game : Rig {
    // A row reads level, sheet, work, operator and the two numbers, so "4 2 1 PLUS 1 1" is work 1
    // of sheet 2. Rows must belong to level 4, the one that is started here.
    explicit Game(const std::string& rows)
        : Rig({.files = {{"games/movinginsects/movinginsects_levels.tsv", rows}}}) {
        startAfresh("MovingInsects", 4);
    }

    // The index is also the answer that the card gives, so card(5) answers 5. The reference holds
    // only as long as the scene keeps that card.
    static Card& card(int number) { return *find<MovingInsectsScene>()->cards()[number]; }
    // Where a card rests, as a middle point: slot(2) is at 146 + 252 * 2 = 650 across. Tests aim
    // here and not at the card, so that a touch stays put when the card has moved.
    static Vec2 slot(int number) { return {146 + 252 * number, 205}; }
    static bool isInItsSlot(int number) {
        return card(number).position().distance(slot(number)) < 0.1f;
    }
    // The size is cast to int so that it compares with plain numbers without a mix of signs.
    int answerCount() { return int(journal().answerLines().size()); }

    // The question mark is a picture and no label, so it is looked up apart and put last: labels
    // that join to "3+2=" give "3+2=?" once it is up.
    static std::string sum() {
        std::string shown;
        for (const Label* label : findAll<Label>(find<GameBoard>())) shown += label->text();
        return findPicture("question_mark") ? shown + "?" : shown;
    }

    // From left to right: 'a' and 'b' for the two looks, and '.' for a shadow.
    static std::string field() {
        // The map sorts by x, which gives the order from left to right whatever order the sprites
        // are found in. Two sprites at exactly the same x would count as one.
        std::map<float, char> byPlace;
        for (const Sprite* sprite : findAll<Sprite>(find<CountField>())) {
            const auto isFrom = [&](const char* folder) {
                return sprite->picture().find(folder) != std::string::npos;
            };
            // A sprite that is fully transparent can't be seen, so it must not count as an insect
            // or take the place of one.
            if (sprite->opacity() == 0) continue;
            // Shadows are told first: a picture whose path holds both marks counts as a shadow,
            // not as the second look.
            byPlace[sprite->position().x] = isFrom("Shadows") ? '.' : isFrom("_Prime") ? 'b' : 'a';
        }
        std::string row;
        for (const auto& [x, sign] : byPlace) row += sign;
        return row;
    }
};

// Reads what follows the three ids in a row: the operator or keyword, then the numbers if there
// are any.
MainWork workOf(const std::string& text) {
    std::istringstream in(text);
    return MainWork::fromInputStream(in);
}

// With both numbers at least 1, the smallest sum is 1 + 1 = 2 and the smallest difference 0. The
// set drops repeats and sorts the digits, so 2000 draws shrink to one string of the answers that
// came up.
TEST(MovingInsectsTable, RandomWorksCoverAllThatTheCardsCanAnswer) {
    zavedorovu::Random::seed(1);
    const auto answersTo = [](const char* keyword) {
        std::map<std::string, std::set<char>> byOperator;
        for (int trial = 0; trial < 2000; ++trial) {
            const MainWork work = workOf(keyword);
            EXPECT_EQ(work.Answer, work.Op == "+" ? work.LHS + work.RHS : work.LHS - work.RHS);
            EXPECT_GE(std::min(work.LHS, work.RHS), 1);
            // One character for an answer is enough only from 0 to 9; an answer out of that range
            // gives some other sign and fails the comparison below.
            byOperator[work.Op].insert(char('0' + work.Answer));
        }
        std::string all;
        for (const auto& [op, digits] : byOperator) {
            all += op + std::string(digits.begin(), digits.end());
        }
        return all;
    };
    EXPECT_EQ(answersTo("RANDOM_PLUS"), "+23456789");
    EXPECT_EQ(answersTo("RANDOM_MINUS"), "-012345678");
    // A keyword that isn't known, a name in the wrong case and no text at all draw from both
    // operators. The map puts "+" ahead of "-", hence the order of the expected string.
    for (const char* other : {"RANDOM", "Plus", ""}) {
        EXPECT_EQ(answersTo(other), "+23456789-012345678");
    }
}

TEST(MovingInsectsTable, GapsAreEmptyAndAnEmptySheetIsNeverDrawn) {
    LevelData data;
    // The first record is level 2, sheet 3, work 2, which is 3 + 4. The second ends after its ids
    // and so leaves work 1 of the same sheet without an operator.
    std::istringstream in("2 3 2 PLUS 3 4  2 3 1");
    in >> data;
    // The end is one past the last level, so level 3 is already out of range, while level 1, which
    // no record names, exists and is empty.
    EXPECT_EQ(data.endLevelID(), 3);
    EXPECT_THROW(data.levelByID(3), std::out_of_range);

    int sheetID = 0;
    EXPECT_THROW(data.levelByID(1).randomSheet(&sheetID), std::out_of_range);
    // The sheets below 3 exist only as gaps. A single draw might miss them by luck, so the draw is
    // repeated.
    for (int trial = 0; trial < 20; ++trial) {
        const MainSheet& sheet = data.levelByID(2).randomSheet(&sheetID);
        EXPECT_EQ(sheetID, 3);
        EXPECT_NE(sheet.workByID(1).Op, "") << "a record cut short is a random work";
        EXPECT_EQ(sheet.workByID(2).Answer, 7);
    }
}

TEST(MovingInsectsDepot, TheSumIsSpokenABeatAWordAndWhatMovesFillsTheRestOfABeat) {
    using Depot = MainDepot;
    // A beat lasts 1.12 seconds and the words begin at 0, 1.12, 2.24 and so on. What moves starts
    // 0.3 of a beat later, which is 0.336 seconds, and ends with its beat: group B runs from 2.24
    // + 0.336 = 2.576 to 3.36.
    const std::vector<std::pair<KeyFrame, std::pair<float, float>>> keys = {
        {Depot::keyForPrelude(), {0, 1.12f}},         {Depot::keyForGroupA(), {0.336f, 1.12f}},
        {Depot::keyForLeftExpr(), {1.12f, 2.24f}},    {Depot::keyForOperator(), {2.24f, 3.36f}},
        {Depot::keyForGroupB(), {2.576f, 3.36f}},     {Depot::keyForRightExpr(), {3.36f, 4.48f}},
        {Depot::keyForCardAppear(), {3.696f, 4.48f}}, {Depot::keyForEquals(), {4.48f, 5.6f}},
        {Depot::keyForCardOpen(), {4.816f, 5.6f}},    {Depot::keyForQuestionMark(), {5.6f, 6.72f}},
    };
    for (const auto& [key, times] : keys) {
        EXPECT_NEAR(key.beginTime(), times.first, 1e-5);
        EXPECT_NEAR(key.endTime(), times.second, 1e-5);
    }
    // Progress beyond 1 isn't held at the end: the frame lasts 0.784 seconds, and 3.696 + 2 *
    // 0.784 = 5.264.
    EXPECT_NEAR(KeyFrame(3.696f, 4.48f).interpolate(2), 5.264, 1e-5);
}

TEST(MovingInsects, ACardShowsTheFaceThatItsTurnBringsForward) {
    Game game("4 1 1 PLUS 1 1");
    const auto card = create<Card>();
    const auto showsFrontAt = [&](float degrees) {
        card->setRotation3D({0, degrees, 0});
        return card->showsFront();
    };
    // Whole turns drop out, and the front shows up to 90 degrees inclusive and again from just
    // past 270. So 450 counts as 90 and shows the front, -90 counts as 270 and shows the back, and
    // -271 counts as 89.
    const std::vector<std::pair<float, bool>> turns = {
        {0, true},   {90, true},  {90.5f, false}, {-180, false}, {270, false}, {270.5f, true},
        {360, true}, {450, true}, {-90, false},   {-269, false}, {-271, true},
    };
    for (const auto& [degrees, front] : turns) EXPECT_EQ(showsFrontAt(degrees), front) << degrees;

    // The last turn above was -271, so the front is the face to come back. Hiding the card must
    // hide both faces, and showing it must bring back the one that its turn calls for.
    card->setVisible(false);
    const auto faces = findAll<zavedorovu::Button>(card.get());
    EXPECT_TRUE(std::ranges::none_of(faces, &Node::isVisible));
    card->setVisible(true);
    EXPECT_TRUE(card->showsFront());
}

TEST(MovingInsects, WorksThatNoCardAnswersAreReadAsTheyStandAndSkipped) {
    EXPECT_EQ(workOf("MINUS 5 7").Answer, -2);
    // The cards answer 0 to 9. The first two rows give -2 and 10; the next two give 2 and 1, which
    // cards could answer, but have a negative number and huge ones. Only 12 - 3 = 9 is left to
    // play.
    Game game(
        "4 1 1 MINUS 5 7\n4 1 2 PLUS 5 5\n4 1 3 PLUS -1 3\n4 1 4 MINUS 2000000000 1999999999\n"
        "4 1 5 MINUS 12 3\n");
    EXPECT_THAT(game.complaints(), ElementsAre(HasSubstr(".tsv:1: "), HasSubstr(".tsv:2: "),
                                               HasSubstr(".tsv:3: "), HasSubstr(".tsv:4: ")));
    // The indicator has one letter for each work that is left after the skipping: "c" is the
    // current one, and "o" one that is done.
    EXPECT_EQ(find<ProgressIndicator>()->status(), "c");
    EXPECT_EQ(find<MovingInsectsScene>()->work().Answer, 9);
}

TEST(MovingInsects, TheInsectsActOutTheSumWhileItIsSpoken) {
    Game game("4 1 1 PLUS 3 2\n4 1 2 MINUS 5 2\n");
    // Forgets the sounds of the start, so that the list below begins with the sum.
    game.journal().clear();
    // After 2 seconds the first number is being spoken, and its time ends at 2.24. After 4 the
    // second one is, from 3.36 to 4.48, so both checks fall well inside a beat.
    game.wait(2);
    EXPECT_EQ(Game::sum(), "3");
    EXPECT_EQ(Game::field(), "aaa");
    game.wait(2);
    EXPECT_EQ(Game::sum(), "3+2");
    EXPECT_EQ(Game::field(), "aaabb");
    waitForCards(game);
    EXPECT_EQ(Game::sum(), "3+2=?");
    EXPECT_THAT(game.journal().sounds(),
                ElementsAre("NumberVoice/D_3.m4a", "NumberVoice/Plus.m4a", "NumberVoice/D_2.m4a",
                            "NumberVoice/Equals.m4a", "MovingInsects/Sounds/card_birth.m4a"));

    game.tap(Game::card(5));
    game.waitUntil([] { return Game::sum() == "5-"; }, "the next sum");
    // For 5 - 2 the field starts with all five insects, and the two to be taken away already have
    // the second look. Once they have gone, their shadows keep the places.
    EXPECT_EQ(Game::field(), "aaabb");
    waitForCards(game);
    EXPECT_EQ(Game::field(), "aaa..");
}

TEST(MovingInsects, EveryChoiceIsRecordedAndNoCardAnswersWhileAnotherIsJudged) {
    Game game("4 2 1 PLUS 1 1\n4 2 2 MINUS 3 3\n");
    // At 4.6 seconds the cards have appeared, which ends at 4.48, but begin to open only at 4.816.
    // The tap on the right answer must therefore leave no record.
    game.wait(4.6f);
    game.tap(Game::slot(2));  // still face down
    waitForCards(game);
    game.tap(Game::slot(7));
    // This is the right card, tapped while the wrong one is still being judged. It must be
    // ignored, or the records would show the work solved too early.
    game.tap(Game::slot(2));
    waitForCards(game);
    EXPECT_TRUE(Game::isInItsSlot(7));
    game.tap(Game::slot(2));
    waitForCards(game);
    // A drag chooses as a tap does: 3 - 3 = 0, so card 0 is pulled away from its slot.
    game.drag(Game::slot(0), Game::slot(4));
    game.waitFor<CompletePopup>();
    game.wait(0.2f);
    EXPECT_EQ(find<ProgressIndicator>()->status(), "oo");
    game.dismissCompletePopup();

    // A record ends with the card chosen and then the right answer, so "7, 2" is a wrong choice
    // and "2, 2" a right one.
    const std::string answer = "game_Peek_Answer(MovingInsects, /MovingInsects/level-4-2/";
    EXPECT_THAT(game.journal().recordLines(),
                ElementsAre("game_Begin(MovingInsects, 4, )", answer + "work-1, 7, 2)",
                            answer + "work-1, 2, 2)", answer + "work-2, 0, 0)",
                            StartsWith("game_End_Complete(MovingInsects, 4, ")));
}

// Work 2 is dropped because 5 + 5 = 10 has no card. The second work played must still be logged as
// work-3, its number in the table, and not by its place in the play. Both works left have the
// answer 2, so one slot serves the loop.
TEST(MovingInsects, AfterASkippedRecordTheLogKeepsTheTablesWorkNumbers) {
    Game game("4 1 1 PLUS 1 1\n4 1 2 PLUS 5 5\n4 1 3 MINUS 3 1\n");
    ASSERT_THAT(game.complaints(), ElementsAre(HasSubstr(".tsv:2: ")));
    for (int work = 0; work < 2; ++work) {
        waitForCards(game);
        game.tap(Game::slot(2));
    }
    game.waitFor<CompletePopup>();
    game.dismissCompletePopup();

    const std::string answer = "game_Peek_Answer(MovingInsects, /MovingInsects/level-4-1/";
    EXPECT_THAT(
        game.journal().recordLines(),
        ElementsAre("game_Begin(MovingInsects, 4, )", answer + "work-1, 2, 2)",
                    answer + "work-3, 2, 2)", StartsWith("game_End_Complete(MovingInsects, 4, ")));
}

// A held card is chosen once it is more than 40 from where it was taken: 40 does nothing, 41
// records an answer. Card 5 is wrong for 1 + 1, so the work stays and the same card can be tried
// again.
TEST(MovingInsects, AFingerThatHasChosenACardNeitherMovesNorChoosesItAgain) {
    Game game("4 1 1 PLUS 1 1");
    waitForCards(game);
    game.down(1, Game::slot(5));
    game.move(1, Game::slot(5) + Vec2{0, 40});
    EXPECT_EQ(game.answerCount(), 0);
    game.move(1, Game::slot(5) + Vec2{0, 41});
    EXPECT_EQ(game.answerCount(), 1);

    waitForCards(game);
    // The finger has been down since before the choice. Its later moves must not pull the card
    // that has gone back, and lifting it must not count as a tap.
    game.move(1, Game::slot(5) + Vec2{0, 100});
    game.up(1);
    EXPECT_EQ(game.answerCount(), 1);
    EXPECT_TRUE(Game::isInItsSlot(5));
    game.tap(Game::slot(5));
    EXPECT_EQ(game.answerCount(), 2);
}

TEST(MovingInsects, AHeldCardLocksTheOthersAndGoesBackWhenItsTouchIsCancelled) {
    Game game("4 1 1 PLUS 1 1");
    waitForCards(game);
    game.down(1, Game::slot(5));
    // A shift of 30 is short of the distance that chooses, so the card is held and undecided. The
    // tap that follows is on the right answer and would be recorded if the held card didn't lock
    // the others.
    game.move(1, Game::slot(5) + Vec2{0, 30});
    game.tap(Game::slot(2));
    EXPECT_FALSE(Game::isInItsSlot(5));
    game.cancel(1);
    // The way back takes time, so the slot can be checked only once the card is still.
    waitForCards(game);
    EXPECT_TRUE(Game::isInItsSlot(5));
    EXPECT_EQ(game.answerCount(), 0);
}

TEST(MovingInsects, ACardThatIsChosenInTheMiddleOfItsFlipEndsFaceUp) {
    Game game("4 1 1 PLUS 1 1");
    // The front shows as soon as the turn passes the halfway point, while the card is still
    // turning. A choice that cut the flip short would leave it tilted, which the zero rotation at
    // the end rules out.
    game.waitUntil([] { return Game::card(5).showsFront(); }, "the flip");
    game.down(1, Game::slot(5));
    game.up(1);
    ASSERT_EQ(game.answerCount(), 1);
    waitForCards(game);
    EXPECT_EQ(Game::card(5).rotation3D(), Vec3());
}

// Each kind in the field of the game at 16:10 and 4:3, with as many as the cards can count. Each
// spot may lie up to 30 from its place on the zigzag, and neighbours may come that much nearer.
TEST(MovingInsects, InsectsOfEveryKindLieApartFromTheirNeighboursAndAboveTheBoard) {
    constexpr float kScatter = 30;
    for (const auto& [width, height] : kShapes) {
        Rig rig({.width = width,
                 .height = height,
                 .files = {{"games/movinginsects/movinginsects_levels.tsv", "4 1 1 PLUS 5 4"}}});
        rig.startAfresh("MovingInsects", 4);
        const CountField& played = rig.waitFor<CountField>();
        std::set<countfield::InsectType> seen;
        // A field picks its kind at random, so fields are made until ten kinds have turned up. The
        // limit of 200 keeps a kind that never comes from looping for good; the count after the
        // loop then fails.
        for (int field = 0; field < 200 && seen.size() < 10; ++field) {
            CountField& ground = *played.parent()->add(
                create<CountField>(), {.at = played.position(), .size = played.contentSize()});
            // This kind has been measured already, so the field goes before any insects are put on
            // it.
            if (!seen.insert(ground.type()).second) {
                ground.removeFromParent();
                continue;
            }
            // Five and four make nine, the highest answer on a card. The wait after it outlasts
            // the half second given here, so that the insects are measured once they have settled.
            ground.appendGroups(5, 4, 0.5f);
            rig.wait(0.6f);
            std::vector<Rect> boxes;
            for (const auto* insect : findAll<countfield::Insect>(&ground)) {
                const Sprite& shown = *insect->activeSprite();
                boxes.push_back(
                    Rect::around(shown.position(), shown.contentSize() * shown.scale()));
            }
            // Sorted by their middles, neighbours on the field are neighbours in the list, so
            // comparing each box with the one before it is enough.
            std::ranges::sort(boxes, {}, &Rect::midX);
            const std::string kind = nameOf(ground.type());
            for (const Rect& box : boxes) {
                EXPECT_GE(box.minY(), 0) << kind << " behind the board at " << width;
                EXPECT_LE(box.maxY(), ground.contentSize().height) << kind << " at " << width;
            }
            for (std::size_t next = 1; next < boxes.size(); ++next) {
                // Both boxes are shrunk by 30.5 on every side, so they may overlap by up to 61
                // before it counts: 30 of scatter for each insect, and a little for rounding.
                const Rect a = boxes[next - 1].grown(-kScatter - 0.5f);
                const Rect b = boxes[next].grown(-kScatter - 0.5f);
                EXPECT_FALSE(a.intersects(b)) << kind << " over its neighbour at " << width;
            }
            ground.removeFromParent();
        }
        EXPECT_EQ(seen.size(), 10u);
    }
}

// The insects change kind from sum to sum, and the cockroach has lost a frame: the play goes to the
// "Error" screen when its sum comes, and the game keeps no card of the layout that it threw away.
TEST(MovingInsects, AnInsectFrameLostHalfwayLeavesNoCardBehind) {
    const std::string table =
        "4 1 1 PLUS 1 1\n4 1 2 PLUS 2 1\n4 1 3 PLUS 1 2\n4 1 4 PLUS 2 2\n"
        "4 1 5 PLUS 3 1\n4 1 6 PLUS 1 3\n4 1 7 PLUS 3 2\n4 1 8 PLUS 2 3\n";
    // Counts the seeds that reach the error after a solved sum. If none did, the check for
    // leftover cards would never have met the case in the test's name.
    int stoppedHalfway = 0;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        Rig rig({.seed = seed,
                 .files = {{"games/movinginsects/movinginsects_levels.tsv", table}},
                 .hidden = {"games/numbertrace/objects/cockroach/cockroach_out_0001.png",
                            "games/numbertrace/objects/cockroach_prime/cockroach_out_0001.png"},
                 .toleratesMissingFiles = true});
        rig.startAfresh("MovingInsects", 4);
        rig.waitUntil([&] { return rig.showsErrorScreen() || find<MovingInsectsScene>(); },
                      "the game or the error screen");
        // The lost frame was needed by the first sum, so there is no scene to look at.
        if (rig.showsErrorScreen()) continue;
        // The reference keeps the scene alive after the error screen has replaced it, so that its
        // cards can still be read at the end.
        const Ref<MovingInsectsScene> game = find<MovingInsectsScene>();
        int solved = 0;
        while (!rig.showsErrorScreen() && !find<CompletePopup>()) {
            // The usual wait for the cards knows nothing of the error screen, which may come up
            // instead of them, so the same conditions are spelled out here with that way out.
            rig.waitUntil(
                [&] {
                    return rig.showsErrorScreen() ||
                           (!game->cards().empty() &&
                            std::ranges::all_of(game->cards(), &Card::showsFront) &&
                            std::ranges::all_of(game->cards(), [](const Card* card) {
                                return card->TouchEnabled.value && card->actionCount() == 0;
                            }));
                },
                "the cards or the error screen");
            if (rig.showsErrorScreen()) break;
            rig.tap(game->cards()[game->work().Answer]);
            rig.waitUntil(
                [&] {
                    return rig.showsErrorScreen() || find<CompletePopup>() ||
                           !game->cards()[game->work().Answer]->TouchEnabled.value;
                },
                "the answer to be judged");
            // Gives the game time to move on, so that the next round doesn't take the cards of the
            // solved sum for new ones.
            rig.wait(3);
            ++solved;
        }
        // This seed played to the end without needing the lost frame, so it has nothing to show.
        if (!rig.showsErrorScreen()) continue;
        if (solved > 0) ++stoppedHalfway;
        EXPECT_THAT(game->cards(), testing::IsEmpty()) << "seed " << seed;
    }
    EXPECT_GT(stoppedHalfway, 0);
}

}  // namespace
