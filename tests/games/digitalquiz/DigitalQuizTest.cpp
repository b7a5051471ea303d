/*
 * Tests the digital quiz from its rules up to the running scene. The rule, table and saved state
 * tests call their functions directly, on small tables built by row and countRow. The scene tests
 * start a Quiz, a rig whose level table is replaced by the given rows, and drive it with the
 * gestures of the player. They then read the outcome from the journal, the store and the nodes on
 * the stage. Progress is stored under a key made from the test's context, which decides whether a
 * later start shows the popup.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/RichText.h"
#include "engine/Stage.h"
#include "engine/Store.h"
#include "games/digitalquiz/AnswerStages.h"
#include "games/digitalquiz/DigitalQuizPlayer.h"
#include "games/digitalquiz/MainDepot.h"
#include "games/digitalquiz/Rules.h"
#include "toolkit/BigLabel.h"
#include "toolkit/CompletePopup.h"

namespace {

using namespace digitalquiz_player;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kTablePath[] = "games/digitalquiz/digitalquiz_levels.tsv";
constexpr char kHeader[] = "# language level sheet problem label type ...\n";
// Must match the context in which the rig starts the quiz: classroom B, child 1, PreTest.
constexpr char kLaunchedKey[] = "DigitalQuiz_SavedState_sw-TZ_1_1_B_1_PreTest";

// One row of the table, its cells split by tabs.
std::string row(const std::vector<std::string>& cells) {
    std::string line;
    // The tab goes in front of each cell once the line has text, so the first cell must not be
    // empty. That is why empty cells are written as "-".
    for (const std::string& cell : cells) line += (line.empty() ? "" : "\t") + cell;
    return line + "\n";
}

std::string countRow(int id, const std::string& label, const std::string& count,
                     const std::string& type = "COUNT") {
    // The count stands twice, as the right answer and as the first choice. The second choice, "0",
    // is the wrong one, so a count of 0 would leave no wrong answer.
    return row({"sw-TZ", "1", "1", std::to_string(id), label, type, "-", "-", "0", "__NO_SOUND__",
                "__NO_SOUND__", "-", count, count, "0", "-", "-", "-"});
}

LevelData tableOf(const std::string& rows) {
    return LevelData(kHeader + rows);
}

// Each answer record as "problem:choice:result".
std::vector<std::string> answerRecords(Rig& rig) {
    std::vector<std::string> lines;
    for (const Json::Value& entry : rig.journal().ofKind("event")) {
        const Json::Value& record = entry["record"];
        // Other events share the journal, so only those with the quiz's own action are kept, in
        // the order they were logged.
        if (record["action"] != kLogAction) continue;
        lines.push_back(fmt::format("{}:{}:{}", record["ProblemID"].asInt(),
                                    record["StudentChoice"].asString(),
                                    record["Result"].asString()));
    }
    return lines;
}

// The quiz over a table of these rows, started by its name.
struct Quiz : Rig {
    explicit Quiz(const std::string& rows, RigOptions options = {})
        : Rig(withTable(rows, options)) {
        startAfresh("DigitalQuiz", 1);
    }

    // Static, because it runs for the base class's constructor, before there is a Quiz. The table
    // has to be among the files by then, as the body of the constructor starts the quiz.
    static RigOptions withTable(const std::string& rows, RigOptions options) {
        options.files[kTablePath] = kHeader + rows;
        return options;
    }

    // An empty choice stands for the right answer. Other choices are looked for among the text
    // buttons only. A failed ASSERT leaves just this function, and the test that called it goes
    // on.
    void answerWith(const std::string& choice) {
        DigitalQuizScene* quiz = waitForAnswers(*this);
        ASSERT_TRUE(quiz);
        Node* button =
            choice.empty()
                ? answerButton(quiz->problem.value.answer)
                : findIf<AnswerTextButton>([&](auto& b) { return b.text.value == choice; });
        ASSERT_TRUE(button) << choice;
        answer(*this, *quiz, *button);
    }

    void leaveByTheCorner() {
        waitUntil([] { return find<HiddenBackButton>(); }, "the corner button");
        tap(find<HiddenBackButton>());
        waitUntil([this] { return !isPlaying(); }, "the quiz to be left");
        settle();
    }
};

const std::string kThreeCounts =
    countRow(1, "C1", "1") + countRow(2, "C2", "2") + countRow(3, "C3", "3");

TEST(DigitalQuizRules, ClockAndLayout) {
    EXPECT_EQ(clockText(0), "00:00:00");
    // 3725.9 s are 1 h, 2 min and 5.9 s; the fraction is dropped, not rounded.
    EXPECT_EQ(clockText(3725.9f), "01:02:05");
    EXPECT_EQ(clockText(360000), "100:00:00");
    // An hour and a hundred hours of frames, as the scene counts them.
    double clock = 0;
    for (const auto& [frames, text] : {std::pair{216'000, "01:00:00"}, {21'384'000, "100:00:00"}}) {
        for (int frame = 0; frame < frames; ++frame) {
            // The clock runs on from one pair to the next: 216,000 + 21,384,000 frames are 360,000
            // s at 60 a second. As fractions are dropped, a sum that drifted a hair below the hour
            // would show 00:59:59.
            clock = clockAfterFrame(clock, ::Stage::kFrameTime);
        }
        EXPECT_EQ(clockText(clock), text);
    }

    // Three buttons and two gaps take 3 * 428 + 2 * 104 = 1492, which leaves (2560 - 1492) / 2 =
    // 534 on each side. Each next button is 428 + 104 = 532 further right.
    EXPECT_THAT(rowLefts(3, 428, 104, 2560), ElementsAre(534, 1066, 1598));
    EXPECT_THAT(rowLefts(1, 428, 104, 2560), ElementsAre(1066));
    EXPECT_EQ(rowScale(3, 428, 104, 2560), 1);
    // Five large buttons would reach both edges: they shrink to keep the margins.
    const float five = rowScale(5, 428, 104, 2560);
    EXPECT_FLOAT_EQ(5 * 428 * five + 4 * 104 * five, 2560 - 2 * kRowMargin);
    EXPECT_EQ(numberRowStyle(3).size, AnswerSize::Large);
    EXPECT_EQ(numberRowStyle(5).gap, 70);
    EXPECT_EQ(numberRowStyle(10).size, AnswerSize::Small);
    // Without choices of its own, a number row offers all ten digits.
    EXPECT_THAT(numberRowTexts({}), ElementsAre("0", "1", "2", "3", "4", "5", "6", "7", "8", "9"));
}

TEST(DigitalQuizRules, DotsFillRowsOfFiveFromTheTopLeft) {
    const Size dot{100, 100};
    // The dots lie 155 apart, their width and a gap of 55, and a single row is centered: 1280 -
    // 155 = 1125.
    EXPECT_THAT(dotPlaces(3, dot, {1280, 1000}),
                ElementsAre(Vec2{1125, 1000}, Vec2{1280, 1000}, Vec2{1435, 1000}));
    const auto seven = dotPlaces(7, dot, {1280, 1000});
    ASSERT_EQ(seven.size(), 7u);
    // Rows are 130 apart and centered together, so two of them lie 65 above and below 1000. A full
    // row starts two steps of 155 left of the middle.
    EXPECT_EQ(seven[0], (Vec2{1280 - 310, 1065}));
    EXPECT_EQ(seven[5], (Vec2{1280 - 310, 935}));  // under the first of the top row
    // The eleventh dot opens a third row. It keeps the left column of the full rows instead of
    // being centered by itself.
    EXPECT_EQ(dotPlaces(11, dot, {0, 0})[10], (Vec2{-310, -130}));
    EXPECT_THAT(dotPlaces(0, dot, {}), IsEmpty());
    EXPECT_THAT(dotPlaces(-2, dot, {}), IsEmpty());
}

TEST(DigitalQuizRules, GapsInASentenceAreRunsOfTheirOwn) {
    using Run = zavedorovu::digitalquiz::TextRun;
    // Each run ends in a blank, and the gap is a run of its own, marked true so that it can be
    // colored. Neighboring underscores make one gap.
    EXPECT_THAT(questionRuns("7+_=9"), ElementsAre(Run{"7+ "}, Run{"_ ", true}, Run{"=9 "}));
    EXPECT_THAT(questionRuns("_-4=2"), ElementsAre(Run{"_ ", true}, Run{"-4=2 "}));
    EXPECT_THAT(questionRuns("7+3=__"), ElementsAre(Run{"7+3= "}, Run{"__ ", true}));
    EXPECT_THAT(questionRuns("saba"), ElementsAre(Run{"saba "}));
    // The letter takes two bytes in UTF-8, which must stay together in one run.
    EXPECT_THAT(questionRuns("é_"), ElementsAre(Run{"é "}, Run{"_ ", true}));
    EXPECT_THAT(questionRuns(""), IsEmpty());
}

TEST(DigitalQuizRules, ASentenceIsShownWithOneBlankBetweenItsItems) {
    using Run = zavedorovu::digitalquiz::TextRun;
    EXPECT_THAT(evenlySpacedRuns("7+_=9"), ElementsAre(Run{"7 + "}, Run{"_ ", true}, Run{"= 9 "}));
    // Blanks already in the text are not doubled, and a number such as the 10 below is not split
    // into its digits.
    EXPECT_THAT(evenlySpacedRuns("4 5 _ 7"), ElementsAre(Run{"4 5 "}, Run{"_ ", true}, Run{"7 "}));
    EXPECT_THAT(evenlySpacedRuns("10-3 =__"), ElementsAre(Run{"10 - 3 = "}, Run{"__ ", true}));
    EXPECT_THAT(evenlySpacedRuns("saba+é"), ElementsAre(Run{"saba + é "}));
    EXPECT_THAT(evenlySpacedRuns("  "), IsEmpty());
}

TEST(DigitalQuizRules, ATestBegunWithoutAChildShowsNoIdentifier) {
    EXPECT_EQ(shownStudentID("B1"), "B1");
    EXPECT_EQ(shownStudentID("B0"), "B0");
    // "0" is the identifier of a quiz that the host launched by its course alone, as a test
    // further down shows. "B0" still names a child.
    EXPECT_EQ(shownStudentID("0"), "");
}

TEST(DigitalQuizRules, ShufflingGivesEveryOrder) {
    zavedorovu::Random::seed(3);
    std::map<std::string, int> orders;
    for (int trial = 0; trial < 600; ++trial) {
        const auto order = shuffled({"a", "b", "c"});
        ++orders[order[0] + order[1] + order[2]];
    }
    EXPECT_EQ(orders.size(), 6u);
    // Six orders share 600 trials, so each is expected 100 times. Chance alone strays by about 9,
    // so 40 leaves ample room while an order that is clearly favored still fails.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 100, 40) << order;
}

TEST(DigitalQuizTable, CellsHoldBlanksAndChoicesEndAtTheLastOne) {
    // A "-" between choices keeps its place as an empty choice, while those after the last choice
    // are cut off.
    EXPECT_THAT(choicesFromCells({"A", "-", "C", "-", "-"}), ElementsAre("A", "", "C"));
    EXPECT_THAT(choicesFromCells({"-", "-", "-", "-", "-"}), IsEmpty());

    const LevelData table =
        tableOf(row({"sw-TZ", "1", "1", "1", "three words here", "ADD", "x", "y", "2.5", "s.m4a",
                     "-", "-", "4", "A", "-", "C", "-", "-"}));
    const Problem& problem = table.randomSheetFor("sw-TZ", 1).problemByID(1);
    EXPECT_EQ(problem.problemLabel, "three words here");
    EXPECT_EQ(problem.choiceDelay, 2.5f);
    // Only in choices does "-" turn into an empty string; in these cells it is kept as it stands.
    EXPECT_EQ(problem.questionText, "-");
    EXPECT_EQ(problem.buttonSound, "-");
    EXPECT_THAT(problem.choices, ElementsAre("A", "", "C"));
}

TEST(DigitalQuizTable, ProblemsThatCannotBeAnsweredKeepTheirPlaceEmpty) {
    const std::string unknownType = row({"sw-TZ", "1", "1", "2", "X", "TITLE", "-", "-", "0", "-",
                                         "-", "-", "1", "1", "-", "-", "-", "-"});
    const std::string noChoices = row({"sw-TZ", "1", "1", "5", "S", "LETTER_SOUND", "-", "-", "0",
                                       "-", "-", "-", "a", "-", "-", "-", "-", "-"});
    // Answers that would not take taps for ever.
    const std::string endlessWait = row({"sw-TZ", "1", "1", "6", "W", "COUNT", "-", "-", "1e38",
                                         "-", "-", "-", "1", "1", "-", "-", "-", "-"});
    const LevelData table = tableOf(countRow(1, "C1", "1") + unknownType + countRow(4, "C4", "4") +
                                    noChoices + endlessWait);
    const Worksheet& sheet = table.randomSheetFor("sw-TZ", 1);
    // The end is one past the highest id in the table, counting problems that cannot be played. Id
    // 3 has no row at all, yet it can be asked for and is simply not playable.
    EXPECT_EQ(sheet.endProblemID(), 7);
    EXPECT_TRUE(sheet.problemByID(1).isPlayable());
    for (int id : {2, 3, 5, 6}) EXPECT_FALSE(sheet.problemByID(id).isPlayable()) << id;
    EXPECT_EQ(sheet.problemByID(4).problemLabel, "C4");
}

TEST(DigitalQuizTable, EnglishStandsInForTheQuizLanguage) {
    const LevelData table = tableOf(row({"en-US", "1", "1", "1", "E", "COUNT", "-", "-", "0", "-",
                                         "-", "-", "1", "1", "-", "-", "-", "-"}));
    // The language asked for has no rows here, so the English sheet is taken. A level that is
    // missing in both throws.
    EXPECT_EQ(table.randomSheetFor("sw-TZ", 1).problemByID(1).problemLabel, "E");
    EXPECT_THROW(table.randomSheetFor("sw-TZ", 2), std::out_of_range);
    // Problem ids start at 1, and a table with a lower one is refused as a whole.
    EXPECT_THROW(tableOf(countRow(0, "Z", "1")), std::range_error);
}

TEST(DigitalQuizSavedState, KeepsProgressUnderItsContext) {
    store::openInMemory();
    SavedState pre("sw-TZ", 1, 1, "B_2", 1, "PreTest");
    SavedState post("sw-TZ", 1, 1, "B_2", 1, "PostTest");
    EXPECT_EQ(pre.keyFromContext(), "DigitalQuiz_SavedState_sw-TZ_1_1_B_2_1_PreTest");
    EXPECT_TRUE(pre.empty());
    // Making a state, or asking whether it is empty, stores nothing. The key appears with the
    // first update.
    EXPECT_FALSE(store::contains(pre.keyFromContext()));

    pre.updateProblemID(5);
    pre.updateTestClock(73.5f);
    EXPECT_EQ(store::getString(pre.keyFromContext()), "{\"ProblemID\":5,\"TestClock\":73.5}\n");
    // Read through a copy, so the values must survive outside the object that set them. 73.5 has
    // an exact binary form, which allows comparing for equality.
    EXPECT_EQ(SavedState(pre).savedProblemID(), 5);
    EXPECT_EQ(SavedState(pre).savedTestClock(), 73.5f);
    // The two states differ in their course alone, and that is enough to keep their progress
    // apart.
    EXPECT_TRUE(post.empty());

    pre.clear();
    EXPECT_TRUE(pre.empty());
    EXPECT_FALSE(store::contains(pre.keyFromContext()));

    // Valid JSON that is not an object counts as no progress, and reading it also removes it from
    // the store.
    store::setString(pre.keyFromContext(), "[1, 2]");
    EXPECT_TRUE(pre.empty());
    EXPECT_FALSE(store::contains(pre.keyFromContext()));
}

TEST(DigitalQuiz, EveryAnswerIsLoggedAndSaved) {
    Quiz quiz(kThreeCounts);
    quiz.answerWith("0");
    quiz.answerWith("");
    const auto& scene = *find<DigitalQuizScene>();
    EXPECT_EQ(scene.studentID.value, "B1");
    EXPECT_THAT(answerRecords(quiz), ElementsAre("1:0:Wrong", "2:2:Correct"));

    const Json::Value record = quiz.journal().ofKind("event").back()["record"];
    EXPECT_EQ(record["LanguageTag"], "sw-TZ");
    EXPECT_EQ(record["LevelID"], 1);
    EXPECT_EQ(record["WorksheetID"], 1);
    EXPECT_EQ(record["Classroom"], "B");
    EXPECT_EQ(record["StudentNumber"], 1);
    EXPECT_EQ(record["CourseKind"], "PreTest");
    EXPECT_EQ(record["CorrectChoice"], "2");
    EXPECT_GT(record["TestClock"].asDouble(), 0);
    // What is saved is the last problem answered, not the one now on show, which is the third.
    EXPECT_THAT(store::getString(kLaunchedKey), HasSubstr("\"ProblemID\":2"));
}

TEST(DigitalQuiz, ProblemsThatCannotBeAnsweredArePassedOver) {
    const std::string plain = row({"sw-TZ", "1", "1", "2", "P", "WHATEVER", "-", "-", "0", "-", "-",
                                   "-", "1", "1", "-", "-", "-", "-"});
    Quiz quiz(countRow(1, "C1", "1") + plain + countRow(4, "C4", "4"));
    quiz.answerWith("");
    quiz.answerWith("");
    EXPECT_THAT(answerRecords(quiz), ElementsAre("1:1:Correct", "4:4:Correct"));
    // The unknown type is complained about once, not each time that the problem is met. The
    // missing id 3 is passed over too, so the quiz goes from 1 straight to 4.
    EXPECT_EQ(std::ranges::count_if(quiz.complaints(),
                                    [](auto& line) { return line.find("WHATEVER") != line.npos; }),
              1);
}

TEST(DigitalQuiz, FinishingEndsTheAppAndKeepsTheProgress) {
    Quiz quiz(countRow(1, "C1", "1"), {.toleratesMissingFiles = false});
    quiz.answerWith("");
    quiz.dismissCompletePopup();
    quiz.waitUntil([&] { return !quiz.journal().hostCalls("exit").empty(); }, "the app to end");
    // The first argument of the call is the exit code.
    EXPECT_EQ(quiz.journal().hostCalls("exit").front()[0], 0);
    EXPECT_THAT(quiz.journal().hostCalls("logFirebaseEvent_playGame"), IsEmpty());
    // The progress stays after the end. It is how the next start knows that the test has been
    // finished.
    EXPECT_THAT(store::getString(kLaunchedKey), HasSubstr("\"ProblemID\":1"));

    // Started again, the test is finished and can only be left.
    quiz.waitForTitle();
    quiz.start("DigitalQuiz", 1);
    choose(quiz, EraseDataConfirmPopup::kCancelTitle);
    EXPECT_FALSE(findNamed(EraseDataConfirmPopup::kResumeTitle));
    quiz.waitUntil([&] { return !quiz.isPlaying(); }, "the quiz to be left");
    // Finishing logged no play, as the app ended instead. Leaving through the popup logs the one
    // counted here.
    EXPECT_EQ(quiz.journal().hostCalls("logFirebaseEvent_playGame").size(), 1u);
}

TEST(DigitalQuiz, ATestThatWasLeftIsTakenUpOrBegunAgain) {
    // The fourth problem keeps the test unfinished after the three answers given below.
    Quiz quiz(kThreeCounts + countRow(4, "C4", "4"));
    quiz.answerWith("");
    quiz.answerWith("");
    const double clock = find<DigitalQuizScene>()->testClock.value;
    quiz.leaveByTheCorner();

    quiz.start("DigitalQuiz", 1);
    quiz.waitUntil([] { return find<EraseDataConfirmPopup>(); }, "the popup");
    // The popup names the label of the last problem answered, C2, while resuming goes on with the
    // one after it.
    EXPECT_TRUE(findText(eraseMessage("B", 1, "C2", false)));
    choose(quiz, EraseDataConfirmPopup::kResumeTitle);
    DigitalQuizScene* scene = waitForAnswers(quiz);
    EXPECT_EQ(scene->currentProblemID, 3);
    // The clock resumes from its saved value instead of 0. The 2 s leave room for the frames that
    // pass until the answers take taps.
    EXPECT_GE(scene->testClock.value, clock);
    EXPECT_LT(scene->testClock.value, clock + 2);
    quiz.answerWith("");
    quiz.leaveByTheCorner();

    quiz.start("DigitalQuiz", 1);
    choose(quiz, EraseDataConfirmPopup::kEraseTitle);
    EXPECT_EQ(waitForAnswers(quiz)->currentProblemID, 1);
    // Erasing removes the key, and it stays away until an answer is given. The journal is
    // untouched, so the three earlier records are still there.
    EXPECT_FALSE(store::contains(kLaunchedKey));
    EXPECT_THAT(answerRecords(quiz), ElementsAre("1:1:Correct", "2:2:Correct", "3:3:Correct"));
}

TEST(DigitalQuiz, AQuizFromTheHostCanBeLeftEachTime) {
    Quiz quiz(kThreeCounts);
    quiz.leaveByTheCorner();
    for (const char* course : {"Pre-Test", "Post-Test"}) {
        SCOPED_TRACE(course);
        quiz.host().launchString = course;
        // The new launch string is picked up when the app returns to the foreground.
        quiz.background();
        quiz.foreground();
        quiz.waitUntil([] { return find<DigitalQuizScene>(); }, "the quiz");
        // Nothing was answered in the round before, so no progress is stored and no popup stands
        // in the way.
        EXPECT_EQ(waitForAnswers(quiz)->studentID.value, "0");
        quiz.leaveByTheCorner();
        EXPECT_TRUE(findClass("MainScene"));
    }
}

TEST(DigitalQuiz, StagesShowEachKindOfProblem) {
    const std::string sentence = row({"sw-TZ", "1", "1", "1", "S", "ADD", "-", "-", "0",
                                      "__NO_SOUND__", "-", "7+_=9", "2", "-", "-", "-", "-", "-"});
    // The sentence row has an answer but no choices, which is why its stage shows the ten digits
    // in small buttons.
    Quiz quiz(sentence + countRow(2, "C", "7"));
    waitForAnswers(quiz);
    const RichText* text = find<TextToNumberStage>()->questionView;
    ASSERT_TRUE(text);
    std::vector<std::string> runs;
    // The leading colons pick the engine's type, which carries size and color. The quiz has a
    // TextRun too, and the bare name would be ambiguous.
    for (const ::TextRun& run : text->runs()) {
        runs.push_back(run.text + (run.color == MainDepot::highlightFontColor() ? "coral" : ""));
        EXPECT_EQ(run.size, 300);
    }
    EXPECT_THAT(runs, ElementsAre("7 + ", "_ coral", "= 9 "));
    EXPECT_EQ(text->runs().front().color, MainDepot::defaultFontColor());
    EXPECT_EQ(text->position(), (Vec2{1280, 1200}));
    EXPECT_GT(text->width(), 600);  // three glyphs and more at this size
    EXPECT_EQ(findAll<AnswerTextButton>().size(), 10u);
    EXPECT_EQ(findAll<AnswerTextButton>().front()->sizeKind, AnswerSize::Small);
    // Each shows its own answer once, over its button.
    for (const AnswerTextButton* button : findAll<AnswerTextButton>()) {
        ASSERT_EQ(button->children().size(), 2u);
        // Children are kept in drawing order, so the label has to be the last one to show above
        // the button.
        EXPECT_EQ(button->children().front().get(), button->innerButton);
        EXPECT_EQ(button->children().back().get(), static_cast<Node*>(button->textLabel));
        EXPECT_EQ(button->textLabel->label().text(), button->text.value);
    }
    quiz.answerWith("");
    waitForAnswers(quiz);
    EXPECT_EQ(findAll<RedDot>().size(), 7u);
    EXPECT_EQ(findAll<AnswerTextButton>().size(), 2u);
}

// The answers are held for the problem's choice delay from the stage's entrance, which also times
// the question sound, 0.2 s on: counted on the virtual clock, to the frame.
TEST(DigitalQuiz, AnswersAreHeldForTheChoiceDelayToTheFrame) {
    const auto soundRow = [](int id, const std::string& delay, const std::string& sound) {
        return row({"sw-TZ", "1", "1", std::to_string(id), "S", "LETTER_SOUND", "-", "-", delay,
                    sound + ".m4a", "__NO_SOUND__", "-", sound, sound, "x", "-", "-", "-"});
    };
    // Each problem has a sound file of its own. The journal keeps earlier sounds, so a shared name
    // would let the second wait end at once.
    Quiz quiz(soundRow(1, "1.0", "m") + soundRow(2, "2.5", "ba"));
    for (const auto& [sound, delay] : {std::pair{"m", 1.0}, std::pair{"ba", 2.5}}) {
        SCOPED_TRACE(sound);
        const auto isHeard = [&] {
            return std::ranges::any_of(quiz.journal().sounds(), [&](const std::string& file) {
                // The slash makes the whole file name match, not just the end of a longer one.
                return file.ends_with(std::string("/") + sound + ".m4a");
            });
        };
        quiz.waitUntil(isHeard, "the question");
        const double heard = quiz.now();
        quiz.waitUntil(
            [] {
                const auto buttons = findAll<AnswerTextButton>();
                return !buttons.empty() && std::ranges::all_of(buttons, [](auto* button) {
                    return button->enabled.value;
                });
            },
            "the answers");
        // The sound starts 0.2 s after the entrance, so the rest of the delay is 0.8 s or 48
        // frames for the first problem, and 2.3 s or 138 frames for the second. Rounding removes
        // the small errors of the clock's sums.
        EXPECT_EQ(std::lround((quiz.now() - heard) * 60), std::lround((delay - 0.2) * 60));
        quiz.answerWith("");
    }
}

}  // namespace
