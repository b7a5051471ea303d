/*
 * Checks the reading bird's rules on small texts and tables, then plays the scene in a rig whose
 * level table is built from rows in the test. A scene test starts level 2, may script the child's
 * turns, lets frames pass until the scene reaches a state, and then judges the scene or the rig's
 * journal of sounds, host calls and answers. Some tests call the speech and audio callbacks by
 * hand, to bring a report at a moment that the script would not choose.
 */
#include <gmock/gmock.h>

#include "core/CCAppController.h"
#include "core/UserManager.h"
#include "engine/Stage.h"
#include "games/sentences/ReadingBirdPlayer.h"

namespace {

using namespace readingbird_player;
using namespace ReadingBird;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

constexpr char kTable[] = "games/readingbird/readingbird_levels.tsv";

// One line of the level table, with its six cells. The closing newline lets rows be joined with +,
// so a row's place in the sum is the line number that a complaint names.
std::string row(int level, int sheet, int number, const std::string& text,
                const std::string& sound = "cat.m4a") {
    return fmt::format("en-US\t{}\t{}\t{}\t{}\t{}\n", level, sheet, number, text, sound);
}

TEST(ReadingBirdRules, TextsSetTheTimesAndTheSheetsAreRead) {
    struct Case {
        const char* text;
        bool isShort;
        float silence;
    };
    // Shortness and silence follow different rules: "elephant" is not short, yet 0.3 seconds of
    // silence end it as they end "cat". The underscores of "a_red_hat" do not count as spaces
    // here, so it gets the silence of a single word.
    for (const Case& c : {Case{"cat", true, 0.3f}, Case{"I am a cat", false, 0.8f},
                          Case{"elephant", false, 0.3f}, Case{"a_red_hat", false, 0.3f}}) {
        EXPECT_EQ(isShortText(c.text), c.isShort) << c.text;
        EXPECT_FLOAT_EQ(recordTimesFor(c.text).silence, c.silence) << c.text;
    }
    EXPECT_FLOAT_EQ(recordTimesFor("I am a cat").longest, 8);
    EXPECT_EQ(shownText("a_red_hat"), "a red hat");
    EXPECT_EQ(relativeVolume(40, 0), 40);
    EXPECT_EQ(relativeVolume(60, 120), 30);  // 60 * 60 / 120

    EXPECT_EQ(speechKeyOf("cat.m4a"), "cat");
    EXPECT_EQ(speechKeyOf("cat.wav"), "cat");
    EXPECT_EQ(speechKeyOf("cat.mp3"), "cat.mp3");
    // The first line of a key wins, so the pear is dropped, as is a third cell. A line ends at the
    // line feed alone: the carriage return stays in the text of "cat".
    const auto sheet = readSpeechSheet("apple,apple,red\napple,pear\ncat,the cat\r\n");
    EXPECT_EQ(sheet.at("apple"), "apple");
    EXPECT_EQ(sheet.at("cat"), "the cat\r");
    // Levels come in the order of their first row, unsorted, and the second row of level 3 adds
    // nothing.
    EXPECT_THAT(
        levelsIn(row(3, 1, 1, "a") + row(1, 1, 1, "b") + row(3, 2, 1, "c") + row(2, 1, 1, "d")),
        ElementsAre(3, 1, 2));
}

TEST(ReadingBirdRules, ASoundOutsideItsFolderOrAProblemGivenTwiceIsABadRow) {
    testing::internal::CaptureStderr();
    // Of these six lines only the third survives. The sixth is well formed, but it claims problem
    // 3 of worksheet 1 again, and the first to claim a number keeps it.
    const DrawnRows drawn =
        readLevelRows(row(2, 1, 1, "cat", "/etc/passwd") + row(2, 1, 2, "dog", "../../secret.m4a") +
                          row(2, 1, 3, "sun", "sun.m4a") + "en-US\t2\t1\t4\n" + "en-US\n" +
                          row(2, 1, 3, "sky", "sky.m4a"),
                      2, false);
    const std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_THAT(complaints, HasSubstr(":1: the sound \"/etc/passwd\" is outside"));
    EXPECT_THAT(complaints, HasSubstr(":2: the sound \"../../secret.m4a\" is outside"));
    EXPECT_THAT(complaints, HasSubstr(":4: a row needs 6 cells"));
    EXPECT_THAT(complaints, HasSubstr(":5: a row needs 6 cells"));
    EXPECT_THAT(complaints, HasSubstr(":6: problem 3 of worksheet 1 is given twice"));
    ASSERT_EQ(drawn.rows.size(), 1u);
    EXPECT_EQ(drawn.rows[0].text, "sun");
    // Asking for a level that has no rows throws; it does not return an empty list.
    EXPECT_THROW(readLevelRows(row(3, 1, 1, "a"), 2, false), std::out_of_range);
}

TEST(ReadingBirdRules, ASpeechLineWithoutKeyAndTextIsReported) {
    testing::internal::CaptureStderr();
    const auto sheet =
        readSpeechSheet("cat,the cat\napple\n\nsun,\n,\ndog,a dog\n,the hen\nhen,,a hen\n");
    const std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_THAT(sheet, ElementsAre(Pair("cat", "the cat"), Pair("dog", "a dog")));
    EXPECT_THAT(complaints, HasSubstr("speech.txt:2: "));
    EXPECT_THAT(complaints, HasSubstr("speech.txt:4: "));
    EXPECT_THAT(complaints, HasSubstr("speech.txt:5: "));
    EXPECT_THAT(complaints, HasSubstr("speech.txt:7: "));
    EXPECT_THAT(complaints, HasSubstr("speech.txt:8: "));
    EXPECT_THAT(complaints, Not(HasSubstr(":3:")));
}

struct Game : Rig {
    explicit Game(const std::string& rows, bool debug = false)
        : Rig({.debug = debug, .files = {{kTable, rows}}}) {}
    // Starting is a step of its own, so that a test can change the user's settings after the rig
    // is built and before the game begins.
    Game& starting() {
        startAfresh("ReadingBird", 2);
        return *this;
    }
    // Dereferences whatever is found, so it may be called only while the reading scene is up.
    static const ReadingBirdScene& scene() { return *find<ReadingBirdScene>(); }
};

TEST(ReadingBird, EveryScoreIsRecordedAndTheBirdLooksAsTheScoreSays) {
    Game game(row(2, 1, 1, "cat") + row(2, 1, 2, "I see a dog"));
    game.starting();
    // The second score is the pass mark itself: the answer lines read "12, 30" and "30, 30", and
    // 30 already earns the happy face.
    game.host().child = {ChildTurn::reading(kReadingTime, 12),
                         ChildTurn::reading(kReadingTime, 30)};
    waitForState(game, MAIN_STATE_LISTEN_RECORD);
    EXPECT_EQ(Game::scene().character1State(), CHARACTER1_SPEAK_UNHAPPY);
    // Without this stop in between, the next wait would end at once, on the LISTEN_RECORD state
    // that the bird is still in from the first card.
    waitForState(game, MAIN_STATE_LISTEN_ORIGINAL);
    waitForState(game, MAIN_STATE_LISTEN_RECORD);
    EXPECT_EQ(Game::scene().character1State(), CHARACTER1_SPEAK_HAPPY);
    EXPECT_EQ(Game::scene().shownCardText(), "I see a dog");
    game.dismissCompletePopup();
    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(answerLine("ReadingBird", "level-2-1/work-1", "12, 30"),
                            answerLine("ReadingBird", "level-2-1/work-2", "30, 30")));
    EXPECT_THAT(game.journal().sounds(),
                testing::Contains("Common/Sounds/Effect/Result_RightAnswer.m4a"));
}

TEST(ReadingBird, AChildWhoStaysQuietIsAskedAgainAndThenHearsTheText) {
    // The child is given no turn, so it never speaks: the bird first plays its prompt, then the
    // sound of the card.
    Game game(row(2, 1, 1, "cat", "cat.m4a"));
    game.starting();
    game.dismissCompletePopup();
    std::vector<std::string> played;
    for (const Json::Value& call : game.journal().hostCalls("playAudio")) {
        played.push_back(call[0].asString());
    }
    EXPECT_THAT(played, ElementsAre("localized/Games/ReadingBird/effect/readaloud_en.m4a",
                                    "localized/Games/ReadingBird/sound/cat.m4a"));
    // Silence is no answer: nothing is recorded for the card, and still the game ends as complete.
    EXPECT_THAT(game.journal().answerLines(), ElementsAre());
    EXPECT_EQ(game.journal().records("game_End_Complete").size(), 1u);
}

// From the report that starts a recording: the longest of a word and of a sentence, and the
// silence that ends each, the child being quiet from the first report on.
TEST(ReadingBird, ARecordingEndsOnTheFrameOfItsLimits) {
    Game game(row(2, 1, 1, "cat") + row(2, 1, 2, "I am a cat") + row(2, 1, 3, "dog") +
              row(2, 1, 4, "I see a dog"));
    game.starting();
    // Two turns last 10 seconds, beyond the longest time of a word or a sentence, and two have no
    // sound at all. The first pair thus meets the limit of length, the second the limit of
    // silence.
    game.host().child = {ChildTurn::reading(10, 80), ChildTurn::reading(10, 80),
                         ChildTurn::reading(0, 80), ChildTurn::reading(0, 80)};
    std::vector<long> frames;
    std::optional<long> recordingFrom;
    game.waitUntil(
        [&] {
            const long frame = std::lround(game.now() / Stage::kFrameTime);
            const MAIN_STATE state = Game::scene().mainState();
            if (state == MAIN_STATE_RECORD && !recordingFrom) recordingFrom = frame;
            if (state == MAIN_STATE_STOP_RECORD && recordingFrom) {
                // Taking the start out of the optional counts a recording once, even if
                // STOP_RECORD lasts for several frames, and makes room for the next start.
                frames.push_back(frame - *std::exchange(recordingFrom, std::nullopt));
            }
            return frames.size() == 4;
        },
        "four recordings", 120);
    // At 60 frames a second these are 3 seconds for a word and 8 for a sentence, then 0.3 and 0.8
    // seconds of silence.
    EXPECT_THAT(frames, ElementsAre(180, 480, 18, 48));
}

// A volume that the host sent just before it stopped listening must not start a recording.
TEST(ReadingBird, AVolumeOutsideTheWaitStartsNoRecording) {
    Game game(row(2, 1, 1, "cat") + row(2, 1, 2, "dog"));
    game.starting();
    game.host().child = {ChildTurn::reading(kReadingTime, 80)};
    waitForState(game, MAIN_STATE_LISTEN_ORIGINAL);
    // The report comes by hand while the bird plays the original. Two frames give it time to act,
    // and the last wait shows that the game still moves on to listen again.
    SpeechRecognition::onRecordVolume(RecordingHost::kReadingVolume);
    game.step();
    game.step();
    EXPECT_EQ(Game::scene().mainState(), MAIN_STATE_LISTEN_ORIGINAL);
    waitForState(game, MAIN_STATE_WAIT);
}

// The happy face that follows the end of listening comes a frame late; a poor score that came
// first keeps its own.
TEST(ReadingBird, APoorScoreThatComesAtOnceKeepsItsFace) {
    Game game(row(2, 1, 1, "cat") + row(2, 1, 2, "dog"));
    game.starting();
    game.host().child = {ChildTurn::reading(kReadingTime, 80)};
    game.waitUntil(
        [&] { return !game.journal().hostCalls("onStopListeningAndRecognition").empty(); },
        "the end of listening");
    EXPECT_EQ(Game::scene().character1State(), CHARACTER1_STOP_LISTEN);
    // This score arrives ahead of the scripted 80, right after listening has ended. The three
    // frames that follow let the late happy face come due, so that it would show if it replaced
    // the unhappy one.
    SpeechRecognition::onRecordScore(10);
    for (int frame = 0; frame < 3; ++frame) game.step();
    EXPECT_EQ(Game::scene().mainState(), MAIN_STATE_LISTEN_RECORD);
    EXPECT_EQ(Game::scene().character1State(), CHARACTER1_SPEAK_UNHAPPY);
}

TEST(ReadingBird, WithEveryWorksheetEachRowIsPlayedBeforeTheEnd) {
    Game game(row(2, 1, 1, "cat") + row(2, 1, 2, "dog") + row(2, 2, 1, "sun") + row(2, 2, 2, "hat"),
              /*debug=*/true);
    // Has to be set before the start, when the rows to play are chosen.
    currentUser().worksheetAllMode = true;
    game.starting();
    EXPECT_EQ(Game::scene().problemCount(), 4);
    game.play();
    const auto lines = game.journal().answerLines();
    ASSERT_EQ(lines.size(), 4u);
    // With all worksheets in play the path carries worksheet 0, and the problems are numbered
    // straight through: "hat", the second of worksheet 2, is work-4.
    EXPECT_EQ(lines[3], answerLine("ReadingBird", "level-2-0/work-4", "80, 30"));
}

TEST(ReadingBird, ReportsThatFindNoReadingLayerAreDropped) {
    Game game(row(2, 1, 1, "cat"));
    game.starting();
    game.leavePlay();
    game.act([] { launcher().startGameWithLevelChoice("ReadingBird"); });
    game.settle();
    // The level choice is up and no reading scene exists, so these four reports have no receiver.
    // Getting through the frames without a crash is the main result here.
    SpeechRecognition::onRecordVolume(150);
    SpeechRecognition::onRecordScore(50);
    PlayAudio::onStop();
    PlayAudio::onPlayVolume(100);
    for (int frame = 0; frame < 3; ++frame) game.step();
    EXPECT_FALSE(find<ReadingBirdScene>());
}

TEST(ReadingBird, ALevelWithoutRowsIsAnError) {
    Game game(row(3, 1, 1, "cat"));
    game.startAfresh("ReadingBird", 2);
    game.waitForErrorScreen();
}

}  // namespace
