/*
 * Tests the word machine on two levels: the level table alone, read by LevelData from text in the
 * test, and the running scene, driven through a rig whose level file is replaced by a few
 * problems. Game writes that file, starts level 2 and empties the journal, so a scene test reads
 * just what its own gestures caused. The scene tests wait for the button before they act or
 * measure, then compare wheels, answer lines, spoken words or drawn pixels with what the problems
 * call for.
 */
#include <gmock/gmock.h>

#include "engine/Window.h"
#include "games/wordbuilding/WordMachinePlayer.h"
#include "rig/Search.h"
#include "rig/WindowShapes.h"
#include "support/BareApp.h"
#include "toolkit/ProgressIndicator.h"

namespace {

using namespace wordmachine_player;
using namespace zavedorovu::wordmachine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char kTablePath[] = "wordmachine/wordmachine_levels.tsv";

// Level 2, worksheet 1, of these problems: type, word and the two pictures.
struct Game : Rig {
    // The table has to be in the options before the Rig base is built from them. The journal is
    // cleared last, so that nothing recorded while the level starts reaches a test.
    explicit Game(const std::vector<std::string>& problems, RigOptions options = {})
        : Rig(withTable(std::move(options), problems)) {
        startAfresh("WordMachine", 2);
        journal().clear();
    }

    static RigOptions withTable(RigOptions options, const std::vector<std::string>& problems) {
        options.files[kTablePath] = tableOf(problems);
        return options;
    }

    static std::string tableOf(const std::vector<std::string>& problems) {
        std::string table;
        for (int number = 1; const std::string& problem : problems) {
            // The table's last column repeats the word, cut out here between the first two spaces.
            // In "LEGIT cat cat.png dog.png" the first space is at 5 and the next at 9, so 3
            // letters are taken from 6. The search for the second space starts at 7 because the
            // one after MADEUP is at 6, and must not be found again.
            const std::string word =
                problem.substr(problem.find(' ') + 1, problem.find(' ', 7) - problem.find(' ') - 1);
            table += fmt::format("en-US 2 1 {} {} {}\n", number++, problem, word);
        }
        return table;
    }

    std::string wheelLetters() const {
        std::string letters;
        for (const LetterWheel* wheel : find<WordMachineScene>()->wheels()) {
            letters += wheel->centerLetter();
        }
        return letters;
    }
};

// The work number is the problem's number in the table, from 1. The answers are the picked picture
// and then the right one, so "dog.png, cat.png" is a wrong pick for cat.
std::string answer(int work, std::string_view answers) {
    return answerLine("WordMachine", fmt::format("level-2-1/work-{}", work), answers);
}

struct WordTables : BareApp {
    WordTables() { addCurriculum("en"); }
};

// Each word is followed by a space, and one that is not of a legit type has a star before it, so a
// made-up word that stayed in a sheet would show as "*zat ".
std::string wordsOf(const Worksheet& sheet) {
    std::string text;
    for (const Problem& problem : sheet)
        text += (problem.legitType() ? "" : "*") + problem.word + " ";
    return text;
}

TEST_F(WordTables, AWorksheetSpellsWordsOfOneLengthAndBadOnesAreLeftOut) {
    const LevelData table("w.tsv",
                          "en-US 1 1 1 LEGIT cat cat.png dog.png cat\n"
                          "en-US 1 1 2 MADEUP zat - - zat\n"
                          "en-US 1 1 3 LEGIT fish fish.png dog.png fish\n"
                          "en-US 1 1 4 legit dog dog.png cat.png dog\n"
                          "en-US 1 1 5 LEGIT do7 dog.png cat.png dog\n"
                          "en-US 1 1 6 LEGIT dog dog.png dog.png dog\n"
                          "en-US 1 1 7 LEGIT ox ox.png dog.png ox\n"
                          "en-US 1 1 9 LEGIT pig pig.png dog.png pig\n"
                          "en-US 1 1 2 LEGIT hen hen.png dog.png hen\n"
                          "en-US 1 0 1 LEGIT cow cow.png dog.png cow\n"
                          "en-US 1 1 8 LEGIT");
    // The sheet follows the problem numbers, not the rows: 1 cat, 2 hen, 9 pig. The later row with
    // number 2 takes the place of zat, and neither of the two is reported.
    EXPECT_EQ(wordsOf(table.sheetsFor("en-US", 1).at(1)), "cat hen pig ");
    // The row of fish is reported last though it stands third: its length is judged against the
    // other words after the rows have been read one by one.
    EXPECT_THAT(logLines,
                ElementsAre(StartsWith("w.tsv:4: the type"), StartsWith("w.tsv:5: \"do7\" is not"),
                            StartsWith("w.tsv:6: the two pictures"), StartsWith("w.tsv:7: \"ox\""),
                            StartsWith("w.tsv:10: "), StartsWith("w.tsv:11: "),
                            StartsWith("w.tsv:3: \"fish\" has not the 3 letters")));
}

TEST_F(WordTables, ALevelOnlyInEnglishIsPlayedInEveryLanguageButListedOnlyInEnglish) {
    const LevelData table("w.tsv",
                          "en-US 3 2 1 LEGIT cat cat.png dog.png cat\n"
                          "sw-TZ 1 1 1 LEGIT paka cat.png dog.png paka\n");
    int sheetID = 0;
    // Level 3 has rows in en-US alone, so its worksheet stands in for sw-TZ, and the number of
    // that sheet, 2, comes back through sheetID.
    EXPECT_EQ(wordsOf(table.randomSheetFor("sw-TZ", 3, sheetID)), "cat ");
    EXPECT_EQ(sheetID, 2);
    EXPECT_THAT(table.levelIDsFor("sw-TZ"), ElementsAre(1));
    EXPECT_THAT(table.levelIDsFor("hi-IN"), IsEmpty());
}

TEST(WordMachine, TheWheelsSpellTheWordAndEveryPickIsRecorded) {
    Game game({"LEGIT cat cat.png dog.png", "MADEUP zat - -", "LEGIT hen hen.png pig.png"});
    WordMachineScene& scene = waitForButton(game);
    spin(game, scene);
    EXPECT_EQ(game.wheelLetters(), "CAT");
    EXPECT_THAT(game.journal().spoken(), ElementsAre("cat"));
    // A wrong pick leaves the cards open, so the same wrong card can be picked twice, and each
    // pick has its own answer line below.
    for (int pick = 0; pick < 2; ++pick) {
        game.tap(scene.wrongCard());
        game.wait(0.3f);
    }
    // The button is kept from before the first tap, so that the second tap goes to the same card.
    // That one must count for nothing: one right answer is recorded, not two.
    const ui::Button* right = scene.rightCard();
    game.tap(right);
    game.tap(right);
    game.wait(0.6f);
    // The word is said once by the wheels and once for the right pick. The wrong picks and the
    // second tap on the right card add nothing.
    EXPECT_THAT(game.journal().spoken(), ElementsAre("cat", "cat"));
    EXPECT_EQ(find<ProgressIndicator>()->status(), "o--");

    spin(game, waitForButton(game));
    EXPECT_EQ(game.wheelLetters(), "ZAT");
    EXPECT_EQ(find<ProgressIndicator>()->status(), "oc-");
    spin(game, waitForButton(game));
    EXPECT_EQ(game.wheelLetters(), "HEN");
    game.tap(scene.rightCard());
    game.dismissCompletePopup();

    // The made-up word asks for no pick and leaves no line, so work 3 follows work 1 directly.
    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(answer(1, "dog.png, cat.png"), answer(1, "dog.png, cat.png"),
                            answer(1, "cat.png, cat.png"), answer(3, "hen.png, hen.png")));
}

TEST(WordMachine, TheWheelsStandInARowThatTheLengthOfTheWordSets) {
    // Each row is centred on x 1280, and its step shrinks with the scale of the wheels: 545 at
    // scale 1 for four letters, 490.5 at 0.9 for five, 436 at 0.8 for six. For fish, 462.5 + 3 *
    // 545 = 2097.5, and the middle of these two is 1280.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"LEGIT fish fish.png dog.png", {462.5f, 1007.5f, 1552.5f, 2097.5f}},
        {"LEGIT horse horse.png dog.png", {299, 789.5f, 1280, 1770.5f, 2261}},
        {"LEGIT rabbit rabbit.png dog.png", {190, 626, 1062, 1498, 1934, 2370}},
    };
    for (const auto& [problem, places] : cases) {
        Game game({problem});
        const auto& wheels = waitForButton(game).wheels();
        ASSERT_EQ(wheels.size(), places.size());
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            EXPECT_NEAR(wheels[i]->position().x, places[i], 0.01f) << problem;
            EXPECT_EQ(wheels[i]->position().y, 1200);
            EXPECT_FLOAT_EQ(wheels[i]->scaleX(), places.size() == 4   ? 1
                                                 : places.size() == 5 ? 0.9f
                                                                      : 0.8f);
        }
    }
}

// The machine keeps as much of the window beside it as the other games' boards, also in a 4:3
// window, where it once stood 24 pixels from the sides, and with the longest row of wheels.
TEST(WordMachine, TheMachineKeepsAMarginAtTheWindowsSides) {
    constexpr float kLeastMargin = 0.04f;  // of the window's width
    for (const char* problem : {"LEGIT cat cat.png dog.png", "LEGIT rabbit rabbit.png dog.png"}) {
        for (const auto& [width, height] : kShapes) {
            Game game({problem}, {.width = width, .height = height});
            waitForButton(game);
            const Rect body = findPicture("wm_body")->worldBox();
            const std::string where = fmt::format("{} at {}x{}", problem, width, height);
            // In a window 2560 units wide the body has to stay between 102.4 and 2457.6.
            EXPECT_GE(body.minX(), kLeastMargin * winSize().width) << where;
            EXPECT_LE(body.maxX(), (1 - kLeastMargin) * winSize().width) << where;
        }
    }
}

// The right card, praised larger, once lifted only its own unscaled height and left its lower
// edge in the slot, a white strip until the next press of the button.
TEST(WordMachine, CardsThatHaveLeftShowNothingInTheirSlots) {
    Game game({"LEGIT cat cat.png dog.png", "LEGIT hen hen.png pig.png"});
    WordMachineScene& scene = waitForButton(game);
    spin(game, scene);
    // The cards are the parents of the buttons. They are taken before the pick, as the scene is
    // asked for its cards only while the turn is open, and they are needed again after it.
    Node* cards[] = {scene.wrongCard()->parent(), scene.rightCard()->parent()};
    game.tap(scene.rightCard());
    waitForButton(game);

    // The same scene is drawn twice, the second time with both cards hidden. Where the two
    // pictures differ, a card was still showing.
    const Screenshot drawn = game.screenshot();
    for (Node* card : cards) card->setVisible(false);
    const Screenshot without = game.screenshot();
    // The pixels lie row by row, so an index gives back its place: in a picture 100 wide, index
    // 250 is x 50, y 2. The message is only put together when the check fails.
    const auto first = std::ranges::mismatch(drawn.pixels, without.pixels).in1;
    const long at = first - drawn.pixels.begin();
    EXPECT_TRUE(first == drawn.pixels.end())
        << "a card shows at x " << at % drawn.width << ", y " << at / drawn.width;
}

// The button was pressed by hand: the player finishes the turn under way and plays on.
TEST(WordMachine, ThePlayerFinishesATurnBegunByHand) {
    // The problems, then the answer lines expected. In the first case the turn begun by hand needs
    // a pick, in the second it ends by itself and the pick comes in the next turn, and in the
    // third it is also the last, so nothing is picked.
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{"LEGIT cat cat.png dog.png", "MADEUP zat - -"}, {answer(1, "cat.png, cat.png")}},
        {{"MADEUP zat - -", "LEGIT cat cat.png dog.png"}, {answer(2, "cat.png, cat.png")}},
        {{"MADEUP zat - -"}, {}},
    };
    for (const auto& [problems, answers] : cases) {
        Game game(problems);
        game.tap(waitForButton(game).machineButton());
        game.wait(1);
        game.play();
        EXPECT_EQ(game.journal().answerLines(), answers) << problems.front();
    }
}

}  // namespace
