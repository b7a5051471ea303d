/*
 * Checks the sentence maker's table, its card widths and the layout of its tray, then plays it in
 * a rig with rows written by the test. A game built here has started level 2 and waited for the
 * first cards. The tests carry cards with the player's gestures and judge where they lie, how wide
 * the blanks are and which answers the journal holds. The last test plays the game's own levels to
 * the end and checks the sentences on the way.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "games/sentences/SentenceMakerPlayer.h"
#include "games/sentences/sentencemaker/Layout.h"

namespace {

using namespace sentencemaker_player;
using namespace zavedorovu::sentencemaker;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kTablePath[] = "sentencemaker/sentencemaker.tsv";

// The cells of one row, already split: the words are the fourth, the extra words the fifth. The
// sentence has a space at each end, so that trimming shows.
std::vector<std::string> cells(const std::string& words, const std::string& extras = "") {
    return {"en-US", "2", "1", words, extras, "p.png", " The sentence. "};
}

std::string row(int level, int number, const std::string& words, const std::string& extras = "",
                const std::string& language = "en-US") {
    std::string sentence = words;
    std::replace(sentence.begin(), sentence.end(), '/', ' ');
    return fmt::format("{}\t{}\t{}\t{}\t{}\tnone.png\t{}.\n", language, level, number, words,
                       extras, sentence);
}

TEST(SentenceMakerRules, RowsAreReadIntoBlanksAndExtraWords) {
    // The slashes divide, so "big dog" stays one card, and the empty pieces between and after
    // slashes are dropped. A comma inside quotes belongs to the extra word.
    const ProblemData problem = ProblemData::parse(cells("The/big dog//runs/", "a, \"b,c\""));
    EXPECT_THAT(problem.words,
                ElementsAre(Word{"The", true}, Word{"big dog", true}, Word{"runs", true}));
    EXPECT_THAT(problem.extraWords, ElementsAre("a", "b,c"));
    EXPECT_EQ(problem.sentence, "The sentence.");
    EXPECT_THAT(ProblemData::parse(cells("dog].")).words,
                ElementsAre(Word{"dog", true}, Word{".", false}));

    // A different ProblemData, from the SentenceMaker namespace: it takes three cells, and
    // brackets mark the blanks while the other words stand fixed. In the type tested above, each
    // piece between slashes is a blank.
    const auto older = SentenceMaker::ProblemData::parse({"", "The [cat] sat [mat].", "hat"});
    EXPECT_THAT(older.words, ElementsAre(Word{"The", false}, Word{"cat", true}, Word{"sat", false},
                                         Word{"mat", true}, Word{".", false}));
    EXPECT_THAT(older.extraWords, ElementsAre("hat"));

    // Sound names are in small letters and without marks, and the double space yields no empty
    // name.
    EXPECT_THAT(getRefinedWordSoundName("The cat  sat."),
                ElementsAre("the.wav", "cat.wav", "sat.wav"));
}

TEST(SentenceMakerRules, CardsAreWholeStepsWideAndTwoTrayRowsHoldThem) {
    // Widths go in steps of 16: 300 gives 400, or 25 steps, and one unit more of text already
    // takes the 26th.
    EXPECT_EQ(cardWidthFor(300), 400);
    EXPECT_EQ(cardWidthFor(301), 416);

    const Rect tray{{530, -120}, {1600, 400}};
    // The tray reaches from 530 to 2130. With gaps of 20 the third card starts at 1970, still
    // inside, and may stick out on the right; the fourth would start at 2690 and begins the next
    // row, 138 lower.
    const auto places = trayPlaces({700, 700, 700, 100}, tray);
    EXPECT_THAT(places,
                ElementsAre(Vec2{530, 280}, Vec2{1250, 280}, Vec2{1970, 280}, Vec2{530, 142}));
    // Each row is centred on the tray, the short last one too.
    EXPECT_THAT(centredRows(places, {700, 700, 700, 100}, 1280),
                ElementsAre(Vec2{210, 280}, Vec2{930, 280}, Vec2{1650, 280}, Vec2{1230, 142}));
    // Cards that the table lets in lie in two rows, in whatever order the tray deals them.
    std::vector<float> widths{200, 300, 500, 600, 600, 700};  // 3,020 with their gaps
    // The widths are written in ascending order, which next_permutation needs in order to reach
    // all arrangements before it returns false.
    do {
        std::set<float> rows;
        for (const Vec2& place : trayPlaces(widths, tray)) rows.insert(place.y);
        ASSERT_EQ(rows.size(), 2u) << testing::PrintToString(widths);
    } while (std::next_permutation(widths.begin(), widths.end()));

    const auto wide = [](const std::string&) { return 700.0f; };
    // Four cards take 4 * 720 = 2880 with their gaps, and five take 3600. The complaint names
    // 3200, twice the tray's width of 1600.
    EXPECT_EQ(trayFault(ProblemData::parse(cells("a/b/c/d")), wide), "");
    EXPECT_THAT(trayFault(ProblemData::parse(cells("a/b/c/d/e")), wide), HasSubstr("3200"));
}

TEST(SentenceMakerRules, TheTableKeepsTheFirstOfAKeyAndPlaysInNumberOrder) {
    const auto width = [](const std::string&) { return 200.0f; };
    testing::internal::CaptureStderr();
    // The third row repeats number 1 and loses to "a". The last two are faulty, so their levels 4
    // and 5 do not raise the highest level of English, which stays 2. Levels are counted by
    // language.
    const ProblemTable table(row(2, 2, "b") + row(2, 1, "a") + row(2, 1, "again") +
                                 row(3, 1, "x", "", "sw-TZ") + "en-US\t4\t1\t\t\tp\tq\n" +
                                 "en-US\t5\t1\tshort\n",
                             width);
    const std::string complaints = testing::internal::GetCapturedStderr();
    const auto level = table.problemsOf("en-US", 2);
    ASSERT_EQ(level.size(), 2u);
    EXPECT_EQ(level[0].words[0].text, "a");
    EXPECT_EQ(level[1].words[0].text, "b");
    EXPECT_EQ(table.maxLevel("en-US"), 2);
    EXPECT_EQ(table.maxLevel("sw-TZ"), 3);
    EXPECT_THAT(complaints, HasSubstr(":5: the sentence has no blanks"));
    EXPECT_THAT(complaints, HasSubstr(":6: a row needs 7 cells"));
}

struct Game : Rig {
    explicit Game(const std::string& rows) : Rig({.files = {{kTablePath, rows}}}) {
        startAfresh("SentenceMaker", 2);
        waitForCards(*this, 1);
    }
    // Looks the blank up afresh at each call. The index counts from 0, and one past the last blank
    // throws.
    static GreenDashedRect& blank(int index) {
        return *find<SentenceMakerScene>()->blanks().at(index);
    }
};

TEST(SentenceMaker, EveryDropIsRecordedAndOnlyTheRightCardStays) {
    Game game(row(2, 1, "I/run", "we") + row(2, 2, "Go"));
    place(game, *freeCard("we"), Game::blank(0));
    EXPECT_FALSE(freeCard("we")->isSnapped());
    // A wrong card goes back to its place in the tray, and the blank it had widened returns to its
    // default width.
    EXPECT_EQ(freeCard("we")->position(), freeCard("we")->originPos());
    EXPECT_EQ(Game::blank(0).width(), GreenDashedRect::kDefaultWidth);
    game.drag(freeCard("I")->worldBox().middle(), {100, 1700});
    place(game, *freeCard("I"), Game::blank(0));
    EXPECT_TRUE(Game::blank(0).wordItem && Game::blank(0).wordItem->isSnapped());
    place(game, *freeCard("run"), Game::blank(1));
    // Filling the last blank starts the solving at once; the player then waits for it to end and
    // goes on with the second sentence.
    EXPECT_TRUE(find<SentenceMakerScene>()->isSolving());
    game.play();
    const std::string path = "level-2-0/work-1";
    // A drop on no blank is recorded with None as its answer. The worksheet in the path is 0,
    // since this table has no column for one.
    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(answerLine("SentenceMaker", path, "'we', 'I'"),
                            answerLine("SentenceMaker", path, "'I', None"),
                            answerLine("SentenceMaker", path, "'I', 'I'"),
                            answerLine("SentenceMaker", path, "'run', 'run'"),
                            answerLine("SentenceMaker", "level-2-0/work-2", "'Go', 'Go'")));
    EXPECT_THAT(game.journal().spoken(), testing::Contains("I run."));
}

// A wide card over the first blank widens it; where it is let go, that blank shrinks back, and
// the second blank slides back under the finger. It must not take the card.
TEST(SentenceMaker, TheBlankUnderTheFingerIsTheOneBeforeAnyWidthChanges) {
    Game game(row(2, 1, "cat/hippopotamuses"));
    WordItem& card = *freeCard("hippopotamuses");
    // The blank takes the width of the card, so half of it is more than 250. That keeps the point
    // 250 right of its middle inside the widened blank.
    ASSERT_GT(card.width(), 500);
    const GreenDashedRect& first = Game::blank(0);
    game.down(0, card.worldBox().middle());
    game.move(0, first.worldBox().middle());
    // The middle is read again here, after the first move has widened the blank.
    game.move(0, first.worldBox().middle() + Vec2{250, 0});
    EXPECT_EQ(first.width(), card.width());
    game.up(0);
    EXPECT_FALSE(card.isSnapped());
    EXPECT_EQ(Game::blank(1).wordItem, nullptr);
    // The drop is judged against "cat", the answer of the first blank, though the second would
    // have taken this card.
    EXPECT_THAT(
        game.journal().answerLines(),
        ElementsAre(answerLine("SentenceMaker", "level-2-0/work-1", "'hippopotamuses', 'cat'")));
}

// The cards in no blank, as one row: where its middle lies, and the gaps between its cards.
struct TrayRow {
    Vec2 middle;
    std::set<float> gaps;
};

TrayRow trayRow() {
    std::vector<WordItem*> cards;
    for (WordItem* card : findAll<WordItem>()) {
        if (!card->blank) cards.push_back(card);
    }
    // Sorted from left to right, so that neighbours in the list are neighbours in the tray. At
    // least one card must be free, as the ends of the list are read below.
    std::ranges::sort(cards, {}, [](const WordItem* card) { return card->position().x; });
    TrayRow row{
        .middle = {
            (cards.front()->position().x + cards.back()->position().x + cards.back()->width()) / 2,
            cards.front()->position().y - kCardHeight / 2}};
    for (std::size_t index = 1; index < cards.size(); ++index) {
        EXPECT_EQ(cards[index]->position().y, cards.front()->position().y);
        // Equal gaps fall together in the set, so an evenly spaced row holds a single value.
        row.gaps.insert(cards[index]->position().x - cards[index - 1]->position().x -
                        cards[index - 1]->width());
    }
    return row;
}

TEST(SentenceMaker, TheTrayClosesUpWhenACardLeavesItAndMakesRoomWhenOneComesBack) {
    Game game(row(2, 1, "I/run", "we, they"));
    const TrayRow full = trayRow();
    EXPECT_EQ(full.middle, Vec2(1280, 221)) << "on the middle of the tray picture's face";
    place(game, *freeCard("I"), Game::blank(0));
    // Gives the remaining cards time to slide together before they are measured.
    game.wait(0.5f);
    EXPECT_EQ(trayRow().middle, full.middle);
    EXPECT_EQ(trayRow().gaps, full.gaps);
    WordItem& taken = *Game::blank(0).wordItem;
    game.drag(taken.worldBox().middle(), {100, 1700});  // out of its blank, onto empty paper
    game.wait(0.5f);
    // The card was taken out of its blank and dropped on no other, so it belongs to the tray again
    // and the row has to look as it did with all four cards.
    EXPECT_EQ(taken.position(), taken.originPos());
    EXPECT_EQ(trayRow().middle, full.middle);
    EXPECT_EQ(trayRow().gaps, full.gaps);
}

TEST(SentenceMaker, OneCardIsHeldAtATimeAndACancelledOneIsLetGo) {
    Game game(row(2, 1, "I/run"));
    game.down(0, freeCard("I")->worldBox().middle());
    // The second finger comes down while the first holds a card, and the card under it must not be
    // picked up.
    game.down(1, freeCard("run")->worldBox().middle());
    EXPECT_FALSE(freeCard("run")->isHeld());
    const Vec2 home = freeCard("I")->originPos();
    game.move(0, {1280, 700});
    game.cancel(0);
    game.up(1);
    // A cancel has to give the turn back as a drop does; otherwise no card could be picked up
    // afterwards, as the placing below does.
    EXPECT_FALSE(find<SentenceMakerScene>()->turn().isTaken());
    EXPECT_EQ(freeCard("I")->position(), home);
    EXPECT_THAT(game.journal().answerLines(), ElementsAre());
    place(game, *freeCard("run"), Game::blank(1));
    EXPECT_TRUE(freeCard("I") && Game::blank(1).wordItem);
}

TEST(SentenceMaker, ACardsBlankFormIsAnOutlineOfWholeDots) {
    Game game(row(2, 1, "I/run"));
    const Ref<WordItem> card = create<WordItem>();
    card->initBlank("cat");
    EXPECT_EQ(card->width(), WordItem::widthFor("cat"));
    // Both sides are 22 plus whole steps of 16: 166 = 22 + 9 * 16 and 134 = 22 + 7 * 16. The asked
    // 160 by 128 grows to the next whole step, and 22 by 22 needs none.
    EXPECT_EQ(GreenDottedRect::create({160, 128})->contentSize(), Size(166, 134));
    EXPECT_EQ(GreenDottedRect::create({22, 22})->contentSize(), Size(22, 22));
}

TEST(SentenceMaker, ALevelWithoutSentencesIsAnErrorAndAMissingTableOfLengthsIsSaid) {
    {
        // The inner braces end this rig before the next one is built.
        Rig game({.files = {{kTablePath, row(3, 1, "I/run")}}});
        game.startAfresh("SentenceMaker", 2);
        game.waitForErrorScreen();
    }
    Rig game({.files = {{kTablePath, row(2, 1, "I/run")}},
              .hidden = {"sentencemaker/word_sound_duraion_en.json"},
              .toleratesMissingFiles = true});
    game.startAfresh("SentenceMaker", 2);
    // Neither the hidden table of word lengths nor the picture that the row names keeps the cards
    // from coming; both are told of in the alerts.
    waitForCards(game, 1);
    EXPECT_THAT(game.journal().alerts(),
                ElementsAre("Error: Cannot be Parsed : SentenceMaker/word_sound_duraion_en.json",
                            "Image does not exist.: SentenceMaker/images/none.png"));
}

// The cards come once the sentence has been spoken: a length that no voice takes is left out.
TEST(SentenceMaker, ASentenceLengthBeyondAnyVoiceIsSaidAndNotWaitedOut) {
    // A number far too large, a negative one and a number written as text are each refused. The
    // good length of "We go." beside them draws no complaint.
    for (const char* length : {"1e38", "-1", "\"99999\""}) {
        Rig game({.files = {{kTablePath, row(2, 1, "I/run")},
                            {"sentencemaker/sentence_sound_duraion.json",
                             fmt::format("{{\"I run.\": {}, \"We go.\": 1.5}}", length)}}});
        game.startAfresh("SentenceMaker", 2);
        waitForCards(game, 1);
        EXPECT_THAT(game.complaints(),
                    ElementsAre(HasSubstr("sentence_sound_duraion.json: the length of \"I run.\"")))
            << length;
    }
}

// With its cards in place the sentence grows wider than its blanks; even the longest of the pack
// must still lie on the page, on the narrowest window.
TEST(SentenceMaker, EveryFullSentenceOfThePackLiesOnThePage) {
    // This rig is needed only to list the levels and is gone before the first one is played.
    const auto levels = [] {
        const Rig lister;
        return playableLevels().at("SentenceMaker");
    }();
    ASSERT_FALSE(levels.empty());
    for (const PlayableLevel& level : levels) {
        Rig rig({.width = 1024, .height = 768});
        rig.startAfresh("SentenceMaker", level.level);
        std::set<std::string> checked;
        int problems = 0;
        // The condition never holds, so the level is played to its end; it serves to look at the
        // scene while the play goes on.
        rig.playUntil([&] {
            const auto* scene = find<SentenceMakerScene>();
            // The sentence is entered into the set only while it is being solved, when its blanks
            // should be full. Later frames of the same solving find it there and skip the check.
            if (!scene || !scene->isSolving() ||
                !checked.insert(scene->problem().sentence).second) {
                return false;
            }
            problems = scene->problemCount();
            const Rect page = scene->sketchbook()->worldBox();
            for (const GreenDashedRect* blank : scene->blanks()) {
                if (!blank->wordItem) {
                    ADD_FAILURE() << scene->problem().sentence << ": an empty blank";
                    continue;
                }
                const Rect card = blank->wordItem->worldBox();
                EXPECT_TRUE(page.minX() < card.minX() && card.maxX() < page.maxX())
                    << scene->problem().sentence << ": " << blank->answer;
            }
            return false;
        });
        // Shows that no sentence went by unseen. Sentences are told apart by their text, so a
        // level that held the same one twice would fail this count.
        EXPECT_EQ(checked.size(), std::size_t(problems)) << "level " << level.level;
    }
}

}  // namespace
