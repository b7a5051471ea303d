#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "base/Angles.h"
#include "base/ContentError.h"
#include "games/wordquiz/WordKickerPlayer.h"
#include "games/wordquiz/wordkicker/WordKickerInfo.h"
#include "rig/Search.h"
#include "toolkit/CompletePopup.h"

namespace {

using namespace wordkicker_player;
using namespace WordKicker;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kWordTable[] = "games/wordkicker/wordkicker_level.tsv";
constexpr char kMathTable[] = "games/vuzuzarira/vuzuzarira_level.tsv";
constexpr char kWordSheet[] = "games/wordkicker/sound/durations.tsv";

// One row of level 3, worksheet 2.
std::string row(const std::string& text, const std::string& speech = "say it", int seconds = 0,
                const std::string& wrongs = "ox\tow\tas") {
    return fmt::format("en-US\t3\t2\t1\t{}\t{}\t{}\t{}\n", text, speech, wrongs, seconds);
}

struct Game : Rig {
    explicit Game(const std::string& rows, const std::string& name = "WordKicker",
                  bool debug = false, const std::string& sheet = "")
        : Rig({.debug = debug,
               .files = {{name == "WordKicker" ? kWordTable : kMathTable, rows},
                         {kWordSheet, sheet}}}) {
        startAfresh(name, 3);
    }
};

TEST(WordKickerTable, TheAnswerComesOutOfItsBracketsAndTheLineBreakOutOfTheText) {
    struct Case {
        std::string cell, text, answer;
        int answerPos, lineBreak;
    };
    for (const Case& test : std::vector<Case>{
             {"I see a [dog]@ in the park", "I see a dog in the park", "dog", 8, 11},
             {"A dog@ runs [fast]", "A dog runs fast", "fast", 11, 5},
             {"@[Run] home", "Run home", "Run", 0, 0},
             {"2 + 3 = [5]", "2 + 3 = 5", "5", 8, -1},
         }) {
        const WordKickerProblemStruct problem = parseProblemText(test.cell);
        EXPECT_EQ(problem.problemText, test.text);
        EXPECT_EQ(problem.answer, test.answer);
        EXPECT_EQ(problem.answerPos, test.answerPos) << test.cell;
        EXPECT_EQ(problem.answerLength, int(test.answer.size()));
        EXPECT_EQ(problem.lineBreakPos, test.lineBreak) << test.cell;
    }
    for (const char* bad : {"no answer", "a ]dog[ here", "an [] gap", "a [do@g] here"}) {
        EXPECT_THROW(parseProblemText(bad), ContentError) << bad;
    }
}

TEST(WordKickerTable, BadRowsAreReportedAndTheRestAreDrawnByLanguageLevelAndWorksheet) {
    Rig rig;
    const std::string text =
        "en-US\t1\t01\t1\tA [cat].\t\tox\tow\tas\t0\n"
        "en-US\t1\t1\t2\tA [cow]@.\t\tox\tow\tcow\t0\n"  // two cards say the answer
        "en-US\t1\t2\t1\tA [hen].\t\tox\tow\tas\n"       // nine cells
        "en-US \t1\t2\t2\tA [pig].\t\tox\tow\tas\t0\n"   // not the language
        "sw-TZ\t01\t2\t3\tA [dog].\t\tox\tow\tas\t0\n"
        "  # a comment\n"
        "en-US\t1\t2\t4\tA dog.\t\tox\tow\tas\t0\n";  // no answer
    const std::vector<KickerRow> rows = readKickerTable("table.tsv", text);
    EXPECT_THAT(rig.complaints(), ElementsAre(HasSubstr("table.tsv:3: the row has fewer"),
                                              HasSubstr("table.tsv:7: the problem has no answer")));
    ASSERT_EQ(rows.size(), 4u);

    // Worksheets 01 and 1 are one; the level cells 01 and 1 are two entries of the list.
    const DrawnProblems drawn = drawProblems(rows, "en-US", 1, false);
    EXPECT_EQ(drawn.worksheet, 1);
    ASSERT_EQ(drawn.problems.size(), 2u);
    EXPECT_EQ(drawn.problems[0].answer, "cat");
    EXPECT_EQ(drawProblems(rows, "sw-TZ", 1, false).problems[0].answer, "dog");
    EXPECT_THROW(drawProblems(rows, "hi-IN", 1, false), ContentError);
    EXPECT_THAT(levelIDsOf(text), ElementsAre("1", "01"));
    EXPECT_THAT(levelIDsOf("en-US\t1\nsw-TZ\t1\nen-US\t2\nen-US\t1\nen-US\t 1\n"),
                ElementsAre("1", "2", " 1"));
}

TEST(WordKickerTable, WithAllWorksheetsEveryWorksheetIsPlayedInTheOrderOfTheTable) {
    Rig rig({.debug = true});
    const std::string text =
        row("A [cat].") + "en-US\t3\t1\t1\tA [dog].\t\tox\tow\tas\t0\n" + row("A [hen].");
    const std::vector<KickerRow> rows = readKickerTable("table.tsv", text);
    std::vector<std::string> answers;
    for (const auto& problem : drawProblems(rows, "en-US", 3, true).problems) {
        answers.push_back(problem.answer);
    }
    EXPECT_THAT(answers, ElementsAre("cat", "dog", "hen"));
}

TEST(WordKickerInfo, TheTwoModesHaveTheirOwnNamesTablesAndFolders) {
    const WordKickerInfo word;
    const VuzuZariraInfo math;
    EXPECT_EQ(word.getSceneName(), "WordKickerScene");
    EXPECT_EQ(math.getGameName(), "VuzuZarira");
    EXPECT_EQ(math.getSceneName(), "VuzuZariraScene");
    EXPECT_EQ(sceneTable(ModeSettings::forType(GAMETYPE_MATH)),
              "Games/vuzuzarira/VuzuZarira_level.tsv");
    EXPECT_EQ(durationsSheet(ModeSettings::forType(GAMETYPE_WORD)),
              "wordkicker/Sound/Durations.tsv");
    EXPECT_EQ(ModeSettings().resourcePath, "WordKicker/");
}

TEST(WordKicker, EachChoiceIsRecordedUnderTheWorkPathOfTheDrawnWorksheet) {
    for (const std::string name : {"WordKicker", "VuzuZarira"}) {
        Game game(row("I see a [cat].") + row("2 + 3 = [5]", "", 0, "4\t6\t7"), name);
        WordKickerScene& scene = waitForChoice(game);
        std::vector<int> wrongs;
        for (int index = 0; index < WordKickerScene::kCardCount; ++index) {
            if (!scene.currentProblem().isAnswer(scene.answerText(index))) wrongs.push_back(index);
        }
        tapCard(game, wrongs[0]);
        waitForChoice(game);
        const int second = wrongs[1];
        tapCard(game, second);
        waitForChoice(game);
        tapCard(game, cardShowing(scene, true));
        game.waitUntil([&] { return scene.currentProblemIndex() == 1; }, "the second problem");
        game.play();
        const std::string path = "/" + name + "/level-3-2/work-";
        const auto lines = game.journal().recordLines("game_Peek_Answer");
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_THAT(lines[0], HasSubstr(name + ", " + path + "1, "));
        EXPECT_THAT(lines[2], testing::EndsWith(path + "1, cat, cat)"));
        EXPECT_THAT(lines[3], testing::EndsWith(path + "2, 5, 5)"));
    }
}

TEST(WordKicker, EveryCardThatShowsTheAnswerIsRight) {
    Game game(row("A [cat].", "", 0, "cat\tow\tas"));
    WordKickerScene& scene = waitForChoice(game);
    std::vector<int> answers;
    for (int index = 0; index < WordKickerScene::kCardCount; ++index) {
        if (scene.answerText(index) == "cat") answers.push_back(index);
    }
    ASSERT_EQ(answers.size(), 2u);
    const int other = scene.card(answers[0]) == scene.correctCard() ? answers[1] : answers[0];
    tapCard(game, other);
    EXPECT_EQ(scene.state(), WordKickerScene::kFinalShot);
    for (int index = 0; index < WordKickerScene::kCardCount; ++index) {
        const bool isAnswer = std::ranges::count(answers, index) > 0;
        EXPECT_THAT(scene.card(index)->picture(),
                    testing::EndsWith(isAnswer ? "card_on_down.png" : "card_off.png"));
    }
    EXPECT_THAT(game.journal().answerLines(), ElementsAre(HasSubstr("work-1, cat, cat)")));
}

TEST(WordKicker, TheProblemAndTheCardsTakeTheSizesOfTheirTexts) {
    const std::string wide = "a very long word indeed";
    Game game(row("I see a [cat].", "I see a cat.") + row("A [dog].", "") +
              row("A [" + wide + "].", "", 0, "ox\tow\tas"));
    WordKickerScene& scene = waitForChoice(game);
    EXPECT_FLOAT_EQ(scene.cardWidth(), 748 + 144);
    game.waitUntil([&] { return !scene.isSpeaking(); }, "the end of the speech");
    EXPECT_TRUE(scene.speakerButton()->isVisible());
    EXPECT_THAT(game.journal().spoken(), ElementsAre("I see a cat."));

    tapCard(game, cardShowing(scene, true));
    waitForChoice(game);
    // Read alone: larger letters, the goalkeeper in the speaker's place, as wide as the cards.
    EXPECT_FALSE(scene.speakerButton()->isVisible());
    const auto* first =
        dynamic_cast<const Label*>(scene.problemTextNode()->children().front().get());
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->fontSize(), 180);
    EXPECT_FLOAT_EQ(scene.balloon()->width(), 2 * scene.cardWidth() + 72);

    tapCard(game, cardShowing(scene, true));
    waitForChoice(game);
    const float widest = 2560 / 2 - 3 * 72 - 36;
    EXPECT_FLOAT_EQ(scene.cardWidth(), widest + 144);
    EXPECT_LE(scene.card(cardShowing(scene, true))->worldBox().maxX(), 2560);
}

TEST(WordKicker, AWrongChoiceFailsTheKickAndTheTimeRunsOn) {
    Game game(row("I see a [cat].", "I see a cat.", 4) + row("A [dog].", "A dog.", 0), "WordKicker",
              true);
    WordKickerScene& scene = waitForChoice(game);
    EXPECT_EQ(textOf(*scene.countdownLabel()), "4");
    // The child sees the time run out too, not only a developer.
    ASSERT_TRUE(scene.timeBar()->isVisibleWithAncestors());
    const auto* left = find<ProgressTimer>(const_cast<Node*>(scene.timeBar()));
    ASSERT_NE(left, nullptr);
    game.wait(2.5f);
    EXPECT_NEAR(left->percentage(), 100 * (4 - 2.5f) / 4, 3);
    tapCard(game, cardShowing(scene, false));
    EXPECT_EQ(scene.state(), WordKickerScene::kWrongAnswer);
    EXPECT_EQ(scene.kicker()->state(), WordKicker_NodeBirdKicker::kKickFail);
    game.waitUntil([&] { return scene.state() != WordKickerScene::kWrongAnswer; }, "the miss");
    // The time ran out during the miss: the answer is shown and the ball rolls away.
    EXPECT_EQ(scene.state(), WordKickerScene::kTimeover);
    EXPECT_EQ(scene.remainingSeconds(), 0);
    EXPECT_EQ(scene.ball()->GetBallPosition_local(), Vec2(0, 0));

    waitForChoice(game);
    EXPECT_EQ(scene.currentProblemIndex(), 1);
    EXPECT_EQ(textOf(*scene.countdownLabel()), "99999");
    EXPECT_FALSE(scene.timeBar()->isVisible());
    game.wait(6);
    EXPECT_EQ(scene.state(), WordKickerScene::kChoosing);
    EXPECT_EQ(game.journal().answerLines().size(), 1u);  // a time-over is not recorded
}

TEST(WordKicker, TheLastShotFliesTheGoalkeeperOffAndThePopupFollows) {
    Game game(row("I see a [cat].", "I see a cat.") + row("A [dog].", "A dog."), "WordKicker", true,
              "I see a cat.\t00:00:01.00\nA dog.\t00:00:04.80\n");
    WordKickerScene& scene = waitForChoice(game);
    game.tap(findText("Skip"));
    EXPECT_THAT(game.journal().answerLines(), ElementsAre(HasSubstr("work-1, cat, cat)")));
    EXPECT_TRUE(scene.state() == WordKickerScene::kFirstShot ||
                scene.state() == WordKickerScene::kSecondShot);
    waitForChoice(game);
    EXPECT_THAT(game.journal().sounds(), testing::Contains("Common/Sounds/Effect/success.m4a"));

    game.journal().clear();
    tapCard(game, cardShowing(scene, true));
    EXPECT_EQ(scene.state(), WordKickerScene::kFinalShot);
    EXPECT_EQ(scene.goalkeeper()->state(), WordKicker_NodeBirdGoalkeeper::kIdle);
    // The shot lasts three seconds; the kicker says the text again, 4 s faster by a fifth.
    game.wait(3.5f);
    EXPECT_FALSE(CompletePopup::isUp());
    EXPECT_EQ(scene.state(), WordKickerScene::kFinalShot);
    game.dismissCompletePopup();
    EXPECT_GT(scene.goalkeeper()->bird()->position().x, 2000);
    EXPECT_THAT(game.journal().sounds(),
                testing::Not(testing::Contains("Common/Sounds/Effect/success.m4a")));
}

// What is painted after a card and meets it, other than the card's own text: what hides a card or
// its text from the child.
std::set<std::string> overTheCards(const WordKickerScene& scene) {
    std::vector<Node*> painting = visibleNodes();
    std::ranges::stable_sort(painting, {}, &Node::globalZOrder);
    const Node* panel = scene.card(0)->parent();
    const auto onPanel = [panel](const Node* node) {
        for (; node; node = node->parent()) {
            if (node == panel) return true;
        }
        return false;
    };
    std::set<std::string> found;
    for (auto card = painting.begin(); card != painting.end(); ++card) {
        if ((*card)->parent() != panel || (*card)->name() != "card") continue;
        for (auto over = card + 1; over != painting.end(); ++over) {
            const bool meets = (*card)->worldBox().overlapArea((*over)->worldBox()) > 0;
            if (meets && !onPanel(*over)) found.insert(pictureOf(**over) + textOf(**over));
        }
    }
    return found;
}

// The cards rise a little past their place as they come in, up to the goal's foot, and the
// goalkeeper flies off over the field at the last shot.
TEST(WordKicker, NothingIsDrawnOverTheCardsAtAnyFrame) {
    Game game(row("I see a [cat].", "I see a cat.") + row("A [dog].", "A dog.") +
                  row("A [hen].", "A hen."),
              "VuzuZarira");
    std::set<std::string> found;
    game.setWatcher([&](Moment moment) {
        const auto* scene = find<WordKickerScene>();
        if (moment == Moment::Frame && scene) found.merge(overTheCards(*scene));
    });
    game.play(Manner::ErrFirst);
    EXPECT_THAT(found, IsEmpty());
}

// While the panels slide and the ball flies, nothing of the play seems to wait for a touch.
TEST(WordKicker, TheCardsAndTheSpeakerTakeTouchesOnlyWhileAChoiceIsTaken) {
    Game game(row("I see a [cat].", "I see a cat.") + row("A [dog].", "A dog."));
    int frames = 0, choosing = 0;
    std::set<std::string> astray;
    game.setWatcher([&](Moment moment) {
        const auto* scene = find<WordKickerScene>();
        if (moment != Moment::Frame || !scene || CompletePopup::isUp()) return;
        ++frames;
        choosing += scene->takesChoices();
        for (int index = 0; index < WordKickerScene::kCardCount; ++index) {
            if (takesTouches(*scene->card(index)) != scene->takesChoices()) astray.insert("card");
        }
        if (takesTouches(*scene->speakerButton()) != scene->takesChoices()) {
            astray.insert("speaker");
        }
    });
    game.play(Manner::ErrFirst);
    EXPECT_THAT(astray, IsEmpty());
    EXPECT_GT(choosing, 0);
    EXPECT_LT(choosing, frames);
}

TEST(WordKicker, TheSpeakerSpeaksAgainButNotWhileItSpeaks) {
    Game game(row("I see a [cat].", "I see a cat."), "WordKicker", false,
              "I see a cat.\t00:00:01.00\n");
    WordKickerScene& scene = waitForChoice(game);
    game.tap(scene.speakerButton());  // hidden while the goalkeeper speaks
    EXPECT_EQ(game.journal().spoken().size(), 1u);
    game.waitUntil([&] { return !scene.isSpeaking(); }, "the end of the speech");
    game.tap(scene.speakerButton());
    EXPECT_EQ(game.journal().spoken().size(), 2u);
    EXPECT_EQ(scene.goalkeeper()->state(), WordKicker_NodeBirdGoalkeeper::kSpeaking);
}

TEST(WordKicker, ALevelWithoutRowsInTheLanguageIsAnErrorThatNamesTheTable) {
    Game game("sw-TZ\t3\t1\t1\tA [cat].\t\tox\tow\tas\t0\n");
    game.waitForErrorScreen();
    EXPECT_THAT(game.complaints(), testing::Contains(HasSubstr("WordKicker_level.tsv has no row")));
}

TEST(WordKickerBall, EachSequenceLastsThreeSecondsAndFadesAtItsEnd) {
    EXPECT_NEAR(wrongAnswerPose(1).ball.x, 400 * std::sin(kQuarterTurn * 0.4375f), 0.01);
    EXPECT_EQ(wrongAnswerPose(1).shadow.y, 0);
    EXPECT_EQ(firstShotPose(2.95f).opacity, 127);
    EXPECT_EQ(straightShotPose(3).opacity, 0);
    EXPECT_EQ(timeoverPose(0.2f).ball, Vec2(0, 0));
}

TEST(WordKickerBall, ATrailShowsDuringItsShotAndIsBackAtFullOpacityAfterIt) {
    Rig rig;
    const Ref<WordKicker_NodeBall> ball = create<WordKicker_NodeBall>();
    ball->createSprites();
    constexpr float kFrame = 1.0f / 60;
    bool hidAt65 = false;
    float t = 0;
    for (; !ball->processBall_correctanswer_1(t, kFrame); t += kFrame) {
        if (t >= 0.95f && t < 1.25f) {
            EXPECT_TRUE(ball->isEffectShown(WordKicker_NodeBall::kTrailA)) << t;
        }
        if (t >= 1.3f && t < 1.5f) hidAt65 = !ball->isEffectShown(WordKicker_NodeBall::kTrailA);
    }
    EXPECT_TRUE(hidAt65);
    EXPECT_GE(t, 3);
    for (t = 0; !ball->processBall_correctanswer_2(t, kFrame); t += kFrame) {
        if (t > 1 && t < 2.9f) {
            EXPECT_TRUE(ball->isEffectShown(WordKicker_NodeBall::kTrailB)) << t;
        }
    }
    EXPECT_FALSE(ball->isEffectShown(WordKicker_NodeBall::kTrailB));
    EXPECT_EQ(ball->ballOpacity(), 0);
    ball->startNewProblem_notmove();
    EXPECT_EQ(ball->GetBallPosition_local(), Vec2(0, 0));
}

}  // namespace
