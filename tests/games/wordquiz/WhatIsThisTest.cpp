/*
 * Checks the picture quiz, first the reading of its table and then the game played by taps. The
 * table tests hand text to the reader and look at the problems it keeps and the complaints it
 * makes. The game tests build rows of words, start a level from them and follow the cards through
 * deal, wrong answer, flip and end. Taps count only while the layer takes them, so most tests wait
 * for the cards before each tap, and some tap early on purpose. What was spoken and recorded is
 * read from the journal.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "engine/Scene.h"
#include "games/wordquiz/WhatIsThisPlayer.h"
#include "toolkit/CompletePopup.h"

namespace {

using namespace whatisthis_player;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kTablePath[] = "games/whatisthis/whatisthis.tsv";
constexpr char kSheetPath[] = "games/whatisthis/sounds/durations.tsv";
// Sixteen columns: four for the problem, then text, picture, sound and length for each of three
// cards. Complaints count columns from 1, so the level is column 2 and the length of the answer
// column 8.
const std::string kHeader =
    "language\tlevel\tmode\tproblem\tanswer\tanswer pic\tanswer sound\tanswer sound duration\t"
    "wrong answer 1\twrong answer 1 pic\twrong answer 1 sound\twrong answer 1 sound duration\t"
    "wrong answer 2\twrong answer 2 pic\twrong answer 2 sound\twrong answer 2 sound duration";

// Words of the pack: each card shows the word, its picture and says it.
std::string row(int level, const std::vector<std::string>& words, std::string mode = "Word") {
    // The first word is both problem and answer, the others are wrong answers. A missing word
    // still gets its four empty cells, so a row always has sixteen: cat and dog fill twelve and
    // leave the last four empty.
    std::vector<std::string> cells{"en-US", std::to_string(level), mode, words[0]};
    for (std::size_t index = 0; index < 3; ++index) {
        const std::string word = index < words.size() ? words[index] : "";
        const std::string picture = word.empty() ? "" : word + ".png";
        cells.insert(cells.end(), {word, picture, word, ""});
    }
    return fmt::format("{}\n", fmt::join(cells, "\t"));
}

// Starts a level on the given rows, placed below the header. The sheet gives the lengths of sounds
// by name; debug is set by the test that uses Skip.
struct Game : Rig {
    explicit Game(const std::string& rows, int level = 3, bool debug = false,
                  const std::string& sheet = "")
        : Rig({.debug = debug,
               .files = {{kTablePath, kHeader + "\n" + rows}, {kSheetPath, sheet}}}) {
        startAfresh("WhatIsThis", level);
    }
};

int problemsOf(const std::string& text, int level = 1) {
    const WhatIsThisLevels read = readWhatIsThisTable(text);
    const auto found = read.levels.find(level);
    // A level without an entry counts as 0 problems.
    return found == read.levels.end() ? 0 : int(found->second.size());
}

TEST(WhatIsThisTable, TheHeaderIsTheFirstLineOrACommentRightBeforeTheData) {
    Rig rig;
    const std::string data = row(1, {"cat", "dog"});
    EXPECT_EQ(problemsOf(kHeader + "\n" + data), 1);
    EXPECT_EQ(problemsOf("#" + kHeader + "\n" + data), 1);
    // Of two comment lines, the one that touches the data is the header. The empty line at the end
    // adds no problem.
    EXPECT_EQ(problemsOf("# a note\n#" + kHeader + "\n" + data + "\n"), 1);
    // The note is taken for the header, so the header line is data that names nothing.
    EXPECT_EQ(problemsOf("# a note\n" + kHeader + "\n" + data), 0);
    // A commented header before an empty line is a comment: the data line becomes the header.
    EXPECT_EQ(problemsOf("#" + kHeader + "\n\n" + data), 0);
}

TEST(WhatIsThisTable, AColumnThatTheHeaderLacksReadsTheFirstAndLengthensTheRows) {
    Rig rig;
    std::string header = kHeader;
    for (const char* gone : {"\twrong answer 2", "\twrong answer 2 pic"}) {
        // Erasing the text column first is safe for the search, since its name also begins the
        // names of the columns after it and the first match is the column itself.
        header.erase(header.find(gone), std::string_view(gone).size());
    }
    // The first cell names a picture of the pack, so that it makes a card of its own.
    const std::string cells = "hen.png\t1\tWord\tcat\tcat\tcat.png\tcat\t\tdog\tdog.png\tdog\t\t\t";
    const WhatIsThisLevels read =
        readWhatIsThisTable(header + "\n" + cells + "\n" + cells + "\n" + cells + "\t\t\n");
    EXPECT_THAT(rig.complaints(), ElementsAre(HasSubstr(".tsv:3: the row has fewer cells")));
    ASSERT_EQ(read.levels.at(1).size(), 2u);
    for (const WhatIsThisData& problem : read.levels.at(1)) {
        ASSERT_EQ(problem.cardCount(), 3);
        EXPECT_EQ(problem.wrongAnswers[0].text, "dog");
        // Both lacking columns, text and picture, fall back to the first cell of the row, where
        // the language would stand.
        EXPECT_EQ(problem.wrongAnswers[1].text, "hen.png");
        EXPECT_EQ(problem.wrongAnswers[1].image, "hen.png");
    }
}

TEST(WhatIsThisTable, RowsThatCannotBePlayedAreReportedAndLeftOut) {
    Rig rig;
    const std::string rows = "en-US\t1\tWord\tcat\n" + row(1, {"cat", "cat"}) +
                             row(1, {"cat", "unicorn"}) +
                             "en-US\t1\tWord\tcat\tcat\t\tcat\t\t\t\t\t\t\t\t\t\n" +
                             "en-US\t3\tWord\tx\ta big\\ncat\tcat.png\tcat\t1.5\t\t\t\t\t\t\t\t\n";
    const WhatIsThisLevels read = readWhatIsThisTable(kHeader + "\n" + rows);
    EXPECT_THAT(rig.complaints(),
                ElementsAre(HasSubstr(".tsv:2: the row has fewer cells"),
                            HasSubstr(".tsv:3: a wrong answer is the answer"),
                            HasSubstr(".tsv:4: the picture WhatIsThis/Images/unicorn.png"),
                            HasSubstr(".tsv:5: the answer has no picture")));
    // All rows of level 1 were refused, so the level has no entry at all, not an empty one.
    EXPECT_FALSE(read.levels.contains(1));
    const WhatIsThisData& problem = read.levels.at(3).at(0);
    // The cell holds a backslash and an n, which the reader turns into a line break.
    EXPECT_EQ(problem.answer.text, "a big\ncat");
    EXPECT_FLOAT_EQ(problem.answer.duration, 1.5f);
    EXPECT_EQ(problem.cardCount(), 1);
    // The numbers run up to the highest level that has rows, including levels without any.
    EXPECT_THAT(read.levelNumbers(), ElementsAre(1, 2, 3));
}

TEST(WhatIsThisTable, ALevelOrLengthThatIsNotWhollyANumberIsReported) {
    Rig rig;
    const std::string card = "cat\tcat.png\tcat\t";
    // The card text ends just before its length, so whatever follows it is that cell. A number
    // with letters after it is refused in either column and its row dropped, while blanks around
    // 1.25 do no harm.
    const std::string rows = "en-US\t2x\tWord\tx\t" + card + "\t\t\t\t\t\t\t\t\n" +
                             "en-US\t2\tWord\tx\t" + card + "1.5s\t\t\t\t\t\t\t\t\n" +
                             "en-US\t\tWord\tx\t" + card + " 1.25 \t\t\t\t\t\t\t\t\n";
    const WhatIsThisLevels read = readWhatIsThisTable(kHeader + "\n" + rows);
    EXPECT_THAT(rig.complaints(), ElementsAre(HasSubstr(".tsv:2: column 2 holds \"2x\""),
                                              HasSubstr(".tsv:3: column 8 holds \"1.5s\"")));
    EXPECT_FALSE(read.levels.contains(2));
    // An empty level is level 0.
    EXPECT_FLOAT_EQ(read.levels.at(0).at(0).answer.duration, 1.25f);
}

TEST(WhatIsThis, EachTapIsRecordedWithTheChosenAndTheRightSlot) {
    Game game(row(3, {"cat", "dog", "pig"}) + row(3, {"hen", "fox"}));
    std::vector<std::string> expected{"game_Begin(WhatIsThis, 3, )"};
    // Must be called before the tap it describes, because it reads the problem number from the
    // layer, and a right answer moves that on. Problems count from 1 here.
    const auto answer = [&](int chosen, int right) {
        expected.push_back(
            fmt::format("game_Peek_Answer(WhatIsThis, /WhatIsThis/level-3-0/work-{}, {}, {})",
                        find<WhatIsThisLayer>()->problemNumber(), chosen, right));
    };
    for (int problem = 1; problem <= 2; ++problem) {
        WhatIsThisLayer& layer = waitForCards(game);
        answer(wrongSlot(layer), layer.correctSlot());
        tapSlot(game, wrongSlot(layer));
        waitForCards(game);
        answer(layer.correctSlot(), layer.correctSlot());
        tapSlot(game, layer.correctSlot());
        game.waitUntil([&] { return layer.problemNumber() > problem || layer.hasEnded(); }, "more");
    }
    game.dismissCompletePopup();
    expected.push_back("game_End_Complete(WhatIsThis, 3, ");
    const auto lines = game.journal().recordLines();
    // Two taps for each of two problems, with the begin and the end, make six lines. The sizes are
    // asserted first, so that the loop below cannot run past the expected ones.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Only the beginnings are compared, because the closing line goes on after the level with
        // a value that is not fixed here.
        EXPECT_THAT(lines[index], testing::StartsWith(expected[index]));
    }
}

TEST(WhatIsThis, TheCardsAreDealtInTheLayoutOfTheProblem) {
    const float middle = 1280;
    struct Case {
        std::string row;
        std::vector<Vec2> homes;  // by slot
    };
    // Picture cards stand side by side, 835 apart for three and 1112 for two; a single one keeps
    // the left place of a pair. Sentence cards lie one above the other, and a single one goes to
    // the middle between the two heights.
    const std::vector<Case> cases{
        {row(3, {"cat", "dog", "pig"}), {{middle - 835, 348}, {middle, 348}, {middle + 835, 348}}},
        {row(3, {"cat", "dog"}), {{middle - 556, 348}, {middle + 556, 348}}},
        {row(3, {"cat"}), {{middle - 556, 348}}},
        {row(3, {"cat", "dog"}, "ChooseSentense"), {{middle, 241}, {middle, 455}}},
        {row(3, {"cat"}, "ChooseSentense"), {{middle, 348}}},
    };
    for (const Case& test : cases) {
        Game game(test.row);
        WhatIsThisLayer& layer = waitForCards(game);
        // All slots are visited, so that a card without an answer is also seen to be hidden. Only
        // dealt cards have a home to compare.
        for (int slot = 0; slot < WhatIsThisLayer::kSlotCount; ++slot) {
            const STDownCard& card = *layer.answerCard(slot);
            const bool isDealt = slot < int(test.homes.size());
            EXPECT_EQ(card.isVisible(), isDealt) << test.row;
            if (isDealt) {
                EXPECT_EQ(card.position(), test.homes[slot]) << test.row;
            }
        }
        const bool isSentence = test.row.find("ChooseSentense") != std::string::npos;
        EXPECT_EQ(layer.answerCard(0)->cardType(),
                  isSentence ? WhatIsThisCard::kText : WhatIsThisCard::kPicture);
    }
}

TEST(WhatIsThis, TheOtherCardsTurnOverAboutTheAxisOfTheirKind) {
    for (const std::string mode : {"Word", "ChooseSentense"}) {
        Game game(row(3, {"cat", "dog"}, mode));
        WhatIsThisLayer& layer = waitForCards(game);
        const STDownCard& other = *layer.answerCard(wrongSlot(layer));
        tapSlot(game, layer.correctSlot());
        game.wait(0.5f);
        const bool isPicture = mode == "Word";
        // Half a second is enough for the turn to be complete: pictures turn about the upright
        // axis, sentences about the level one. The front is then hidden and the back shown, while
        // the right card is enlarged instead.
        EXPECT_EQ(other.rotation3D(), isPicture ? Vec3(0, 180, 0) : Vec3(180, 0, 0)) << mode;
        EXPECT_FALSE(other.child(isPicture ? "ImageNode" : "textNode")->isVisible());
        EXPECT_TRUE(other.child(isPicture ? "ImageBackNode" : "textBackNode")->isVisible());
        EXPECT_FLOAT_EQ(layer.answerCard(layer.correctSlot())->scale(), isPicture ? 1.1f : 1.05f);
    }
}

TEST(WhatIsThis, AQuestionOfTwoLinesIsSetSmallerAndFromTheLeft) {
    Game game("en-US\t3\tWord\tx\ta big\\ncat\tcat.png\tcat\t\tdog\tdog.png\tdog\t\t\t\t\t\n" +
              row(3, {"cat", "dog"}));
    WhatIsThisLayer& layer = waitForCards(game);
    std::vector<float> scales;
    for (int problem = 0; problem < 2; ++problem) {
        const Label* question = nullptr;
        // More than one label may bear this name, so the one whose ancestors are all visible is
        // taken. It is looked up anew for each problem.
        for (Label* candidate : findAll<Label>()) {
            if (candidate->name() == "label1" && candidate->isVisibleWithAncestors())
                question = candidate;
        }
        ASSERT_TRUE(question);
        scales.push_back(question->scale());
        EXPECT_EQ(question->style().align, question->lineCount() > 1 ? Align::Left : Align::Center);
        tapSlot(game, layer.correctSlot());
        waitForCards(game);
    }
    // The order in which the two problems come is not assumed, so the scales are compared as a
    // set.
    EXPECT_THAT(scales, testing::UnorderedElementsAre(1.0f, testing::FloatEq(0.8333333f)));
}

TEST(WhatIsThis, AWrongCardCoversTheQuestionAsLongAsItIsSpoken) {
    std::string rows = row(3, {"cat", "dog"});
    // The row gives no length for its sounds, so the sheet decides: 3.5 seconds for dog, the only
    // wrong answer.
    Game game(rows, 3, false, "dog\t00:00:03.50\ncat\t00:00:01.00\n");
    WhatIsThisLayer& layer = waitForCards(game);
    tapSlot(game, wrongSlot(layer));
    EXPECT_THAT(game.journal().spoken(), ElementsAre("dog"));
    game.wait(1);
    EXPECT_EQ(layer.wrongCard()->position(), layer.wrongCard()->homePosition());
    // This makes 3.3 seconds since the tap, still within the 3.5 of the sound. The next wait
    // brings it to 3.7, when taps count again and the card has left.
    game.wait(2.3f);
    EXPECT_FALSE(layer.takesTaps());
    game.wait(0.4f);
    EXPECT_TRUE(layer.takesTaps());
    EXPECT_GT(layer.wrongCard()->position().y, 1800);

    // A short answer still waits two seconds, and one without a sound says nothing.
    Game silent("en-US\t3\tWord\tcat\tcat\tcat.png\tcat\t\tdog\tdog.png\t\t0.5\t\t\t\t\n");
    WhatIsThisLayer& other = waitForCards(silent);
    tapSlot(silent, wrongSlot(other));
    // The row gives 0.5 seconds, but the cards are still closed at 1.9 and open at 2.1.
    silent.wait(1.9f);
    EXPECT_FALSE(other.takesTaps());
    silent.wait(0.2f);
    EXPECT_TRUE(other.takesTaps());
    EXPECT_THAT(silent.journal().spoken(), IsEmpty());
}

TEST(WhatIsThis, TapsWhileCardsMoveAreIgnored) {
    Game game(row(3, {"cat", "dog"}) + row(3, {"hen", "fox"}));
    WhatIsThisLayer& layer = waitForCards(game);
    const int right = layer.correctSlot();
    // Only the first of these three taps may count; a repeated right answer and a wrong one
    // afterwards leave a single answer line.
    tapSlot(game, right);
    tapSlot(game, right);
    tapSlot(game, wrongSlot(layer));
    game.wait(2.5f);  // the flip has ended, and the cards leave
    tapSlot(game, right);
    EXPECT_EQ(game.journal().answerLines().size(), 1u);

    // Slot 0 is dealt last.
    game.waitUntil([&] { return layer.problemNumber() == 2 && layer.answerCard(1)->isVisible(); },
                   "the deal");
    tapSlot(game, 1);
    EXPECT_EQ(game.journal().answerLines().size(), 1u);

    waitForCards(game);
    tapSlot(game, layer.correctSlot());
    game.waitUntil([&] { return layer.hasEnded(); }, "the end");
    tapSlot(game, layer.correctSlot());  // before the popup is up
    EXPECT_FALSE(CompletePopup::isUp());
    EXPECT_EQ(game.journal().answerLines().size(), 2u);
}

TEST(WhatIsThis, ASentenceIsNeverSeenOnACardThatIsStillFadingIn) {
    Game game(row(3, {"cat", "dog"}, "ChooseSentense") + row(3, {"hen", "fox"}, "ChooseSentense"));
    WhatIsThisLayer& layer = waitForCards(game);
    tapSlot(game, layer.correctSlot());
    game.waitUntil([&] { return layer.problemNumber() == 2; }, "the next problem");
    const auto shownSentence = [](STDownCard* card) {
        return findIf<Label>([](const Label&) { return true; }, card);  // only a visible one
    };
    int faintFrames = 0;
    // Counts the cards that show a sentence before they have reached full opacity.
    const auto countFaint = [&] {
        for (int slot = 0; slot < 2; ++slot) {
            STDownCard* card = layer.answerCard(slot);
            if (card->opacity() < kOpaque && shownSentence(card)) ++faintFrames;
        }
    };
    // The comma makes each poll count first and then answer whether the deal is over, so the cards
    // are looked at throughout the fade.
    game.waitUntil([&] { return countFaint(), layer.takesTaps(); }, "the deal");
    EXPECT_EQ(faintFrames, 0);
    // Without this, the count above would also be 0 if no sentence ever appeared.
    for (int slot = 0; slot < 2; ++slot) {
        EXPECT_EQ(layer.answerCard(slot)->opacity(), kOpaque) << "taps wait for the last card";
        EXPECT_TRUE(shownSentence(layer.answerCard(slot)));
    }
}

TEST(WhatIsThis, SkipEndsEachProblemOnce) {
    Game game(row(3, {"cat", "dog"}) + row(3, {"hen", "fox"}) + row(3, {"pig", "bat"}), 3, true);
    WhatIsThisLayer& layer = waitForCards(game);
    tapSlot(game, layer.correctSlot());
    // The first problem is already answered here. Neither this Skip nor the next may use up
    // problem 2, which is why the numbers gathered below begin with 2.
    game.tap(findText("Skip"));
    game.tap(findText("Skip"));  // during the deal of the next problem
    std::vector<int> numbers;
    while (!layer.hasEnded()) {
        waitForCards(game);
        // The wait also returns when the game ends, and then there is no problem left to note or
        // skip.
        if (layer.hasEnded()) break;
        numbers.push_back(layer.problemNumber());
        game.tap(findText("Skip"));
    }
    EXPECT_THAT(numbers, ElementsAre(2, 3));
    game.dismissCompletePopup();
    EXPECT_EQ(game.journal().records("game_End_Complete").size(), 1u);
    // The single answer is the tap on the first problem; skipping records none.
    EXPECT_EQ(game.journal().answerLines().size(), 1u);
}

TEST(WhatIsThis, ALevelWithoutRowsIsAnError) {
    // The table has rows for level 3 only, and level 2 is started.
    Game game(row(3, {"cat", "dog"}), 2);
    game.waitForErrorScreen();
}

}  // namespace
