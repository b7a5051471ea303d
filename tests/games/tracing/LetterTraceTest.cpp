/*
 * Plays the letter tracing game with tables written by each test, and checks the pack's own table
 * as well. A test starts a level, traces the shown letter and then steps the clock, comparing
 * sounds, answers and nodes at each stop. After a letter comes its bonus, if it has one, and then
 * either the next letter or a button that calls it, depending on the level. Bad tables must end in
 * the error screen or in an alert.
 */
#include "engine/Files.h"
#include "games/tracing/Plays.h"
#include "games/tracing/lettertrace/BonusNode.h"
#include "games/tracing/lettertrace/LetterTraceScene.h"
#include "games/tracing/lettertrace/MainDepot.h"
#include "games/tracing/lettertrace/TrailerNode.h"
#include "toolkit/CompletePopup.h"
#include "tracing/TraceModelFactory.h"

namespace {

using namespace zavedorovu::lettertrace;

// Puts the rows under the path of the level table, replacing any table already in the options and
// keeping everything else in them. The leading remark line must be skipped by the loader.
RigOptions withTable(const std::string& rows, RigOptions options = {}) {
    options.files[kLevelTable.path] = "# a table\n" + rows;
    return options;
}

void traceLetter(Rig& rig) {
    const TraceField& field = rig.waitFor<TraceField>();
    // A field can be found before its letter is fit to be traced; the game's player also waits for
    // full opacity. The pause gives the letter time to appear.
    rig.wait(0.4f);
    gesture::traceAll(rig, field);
}

TEST(LetterTrace, ThePackTakesEveryChildThroughBothAlphabets) {
    // Debug mode makes the game list missing sounds and videos in an alert, so the empty list of
    // alerts at the end means that the pack has them all.
    Rig rig({.debug = true});
    std::set<std::string> onEveryWay;
    for (const auto& [key, sheets] : LevelData::defaultData()) {
        // Worksheets are keyed by number, so the last number equals their count only without a
        // gap: 1, 2, 4 would give 4 against 3.
        EXPECT_EQ(sheets.rbegin()->first, int(sheets.size())) << "a gap in level " << key.second;
        std::map<std::string, std::size_t> sheetsWith;
        for (const auto& [id, sheet] : sheets) {
            for (const Problem& work : sheet) {
                const auto model =
                    zavedorovu::tracefield::TraceModelFactory::glyphWithString(work.letter);
                EXPECT_FALSE(model.strokes().empty()) << "level " << key.second << ", " << id;
                // The bonus sentence says what the letter is for, so its word has to begin with
                // that letter.
                EXPECT_TRUE(!work.hasBonusWork || work.word.starts_with(work.letter)) << work.word;
                // A child gets one worksheet of a level, so a letter is sure to be met only if it
                // is on all of them. The count reaches the number of sheets when the letter stands
                // once on each.
                if (++sheetsWith[work.letter] == sheets.size()) onEveryWay.insert(work.letter);
            }
        }
    }
    // 26 small letters and 26 capitals, gathered over all the levels.
    EXPECT_EQ(onEveryWay.size(), 52u);
    EXPECT_THAT(rig.journal().alerts(), IsEmpty());
}

// The rows stand in reverse, yet T comes first, because works go by their number. T has a video
// but no word, so no bonus holds it up: the next letter comes between 0.4 and 0.6 seconds after
// the last stroke.
TEST(LetterTrace, LogsEveryLiftAndMovesOnByItselfUpToLevelFive) {
    Rig rig(
        withTable("en-US 5 1 2 l lion -\n"
                  "en-US 5 1 1 T - lion.m4v\n"));
    rig.start("LetterTrace", 5);
    traceLetter(rig);
    rig.wait(0.4f);
    EXPECT_EQ(find<TraceField>()->Placeholder.value, "T");
    rig.wait(0.2f);
    EXPECT_EQ(find<TraceField>()->Placeholder.value, "l");
    EXPECT_EQ(find<ProgressIndicator>()->status(), "oc");

    rig.play(Manner::ErrFirst);
    const auto record = [](const char* work, const char* answer) {
        return traceRecord("LetterTrace", std::string("level-5-1/") + work, answer);
    };
    // Each lift logs "middle", the one that completes the letter too, and "end" follows. T has two
    // strokes. The l has one, and the slip that ErrFirst makes before it adds the other "middle".
    EXPECT_THAT(rig.journal().answerLines(),
                ElementsAre(record("work-1", "middle"), record("work-1", "middle"),
                            record("work-1", "end"), record("work-2", "middle"),
                            record("work-2", "middle"), record("work-2", "end")));
}

TEST(LetterTrace, ABonusSaysItsSentenceAndAboveLevelFiveTheChildCallsTheNextLetter) {
    Rig rig(
        withTable("en-US 6 1 1 c cat cat.m4v\n"
                  "en-US 6 1 2 o - -\n"));
    rig.start("LetterTrace", 6);
    rig.journal().clear();
    traceLetter(rig);
    EXPECT_THAT(takeSounds(rig), ElementsAre("c.m4a", "Cards_1.m4a"));
    EXPECT_TRUE(findText("cat", find<BonusNode>()));
    // The traced letter has left the screen while its bonus is shown.
    EXPECT_FALSE(find<TraceField>());
    // The sentence comes one voice at a time, so each step of 1.2 seconds must bring exactly the
    // next.
    for (const char* voice : {"c.m4a", "Is_For.m4a", "cat.m4a"}) {
        rig.wait(1.2f);
        EXPECT_THAT(takeSounds(rig), ElementsAre(voice));
    }

    TrailerNode& trailer = rig.waitFor<TrailerNode>();
    // Far longer than any pause of the game, to show that above level 5 nothing moves on until the
    // button is tapped. The status "o-" says that the second letter has not begun.
    rig.wait(5);
    EXPECT_TRUE(findText("Choose one."));
    EXPECT_EQ(find<ProgressIndicator>()->status(), "o-");
    // The button is named after the letter that comes next: 6f is the byte of o.
    rig.tap(findPicture("Teasers/c_6f.png", &trailer));
    rig.wait(0.4f);
    EXPECT_THAT(takeSounds(rig), ElementsAre("Cards_4.m4a", "Cards_2.m4a", "o.m4a"));
}

TEST(LetterTrace, AMissingVideoStillLeavesTimeForTheWholeSentence) {
    Rig rig(
        withTable("en-US 3 1 1 c cat gone.m4v\n"
                  "en-US 3 1 2 o - -\n"));
    rig.start("LetterTrace", 3);
    traceLetter(rig);
    // Clears the sounds of the tracing, so the c heard below belongs to the sentence. The wait
    // that follows finds the field of o, as the bonus has removed that of c.
    rig.journal().clear();
    EXPECT_EQ(rig.waitFor<TraceField>().Placeholder.value, "o");
    EXPECT_THAT(takeSounds(rig), ElementsAre("c.m4a", "Is_For.m4a", "cat.m4a"));
}

TEST(LetterTrace, AVideoThatIsTooShortTakesItsVoicesWithIt) {
    RigOptions options;
    {
        // The clip is read while a plain rig is up. The block ends that rig before the tested one
        // is built.
        const Rig plain;
        options.files["LetterTrace/BonusVideos/short.mp4"] =
            files::read("common/temp_video_short.mp4");
    }
    Rig rig(
        withTable("en-US 3 1 1 c cat short.mp4\n"
                  "en-US 3 1 2 o - -\n",
                  options));
    rig.start("LetterTrace", 3);
    traceLetter(rig);
    EXPECT_EQ(rig.waitFor<TraceField>().Placeholder.value, "o");
    rig.journal().clear();
    // Long enough for the rest of the sentence to be heard, had it outlived its video. Only the
    // new letter may speak.
    rig.wait(4);
    EXPECT_THAT(takeSounds(rig), ElementsAre("o.m4a"));
}

// Every byte adds "c_" and its hex value, so a gives c_61. A byte above 7f is widened as a
// negative number, which turns e0 into ffffffe0. The picture of z is hidden here, so z gets c_3f,
// the question mark.
TEST(LetterTrace, TeasersAreNamedByTheirBytes) {
    const std::string folder = "LetterTrace/Teasers/";
    RigOptions options{.hidden = {folder + "c_7a.png"}};
    {
        const Rig plain;
        options.files[folder + "c_41c_ffffffe0.png"] = files::read(folder + "c_61.png");
    }
    const Rig rig(options);
    const std::pair<std::string, std::string> teasers[] = {
        {"a", "c_61.png"}, {"A\xe0", "c_41c_ffffffe0.png"}, {"z", "c_3f.png"}, {"", "c_3f.png"}};
    for (const auto& [text, file] : teasers) {
        EXPECT_EQ(MainDepot().createNextButtonTextSprite(text)->picture(), folder + file);
    }
}

TEST(LetterTrace, OnlyTheFirstTwoLevelsAreSigned) {
    for (const int level : {1, 2, 3}) {
        Rig rig({.signLanguage = true});
        rig.start("LetterTrace", level);
        std::vector<std::string> expected;
        // Must give the same worksheet that the game drew, or the expected clips would be those of
        // other letters.
        const auto [id, sheet] = LevelData::defaultData().draw(level);
        for (const Problem& work : sheet) {
            if (level < 3) expected.push_back(LetterTraceScene::getVideoFile(work.letter));
        }
        rig.play();
        std::vector<std::string> shown;
        for (const auto& call : rig.journal().hostCalls("getResourceUri")) {
            shown.push_back(call[0].asString());
            EXPECT_TRUE(files::exists(shown.back())) << shown.back();
        }
        // On level 3 the expected list is empty, so the game may not ask for a single clip there.
        EXPECT_EQ(shown, expected);
    }
    // Only the first letter counts, and a capital shares the clip of its small letter.
    EXPECT_EQ(LetterTraceScene::getVideoFile("Ab"), "Videos/asl_a_hand.mp4");
}

// Works must run from 1 without a gap. A row whose letter cannot be traced is no better than a
// missing one, so the sheets with such a work 2 are refused as well.
TEST(LetterTrace, AWorksheetWithAWorkMissingCannotBePlayed) {
    const char* tables[] = {
        "en-US 3 1 1 c - -\nen-US 3 1 3 o - -\n",  // no work 2
        "en-US 3 1 1 c - -\nen-US 3 1 2 \xc3\xa9 - -\nen-US 3 1 3 o - -\n",
        "en-US 3 1 2 o - -\n",
        "en-US 3 1 1 c - -\nen-US 3 1 2 xylophone.m4v - -\n",
    };
    for (const char* table : tables) {
        Rig rig(withTable(table));
        rig.launch("LetterTrace", 3);
        rig.waitForErrorScreen();
        EXPECT_THAT(rig.journal().answerLines(), IsEmpty()) << table;
        // Leaving from the error screen counts as quitting once, never as completing the game.
        rig.leavePlay();
        EXPECT_THAT(rig.journal().records("game_End_Complete"), IsEmpty());
        EXPECT_EQ(rig.journal().records("game_End_Quit").size(), 1u);
    }

    // Worksheet numbers may have a gap, unlike works: with sheets 1 and 3 given, a sheet 2 is put
    // in between, holding one work without a letter.
    const LevelData data("en-US 4 1 1 a - -\nen-US 4 3 1 b - -\n");
    const auto& sheets = data.sheetsFor("en-US", 4);
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets.at(2).size(), 1);
    EXPECT_EQ(sheets.at(2).problemByID(1).letter, "");
}

TEST(LetterTrace, HasNoLevelsOfOtherLanguagesAndInDebugModeListsWhatIsMissing) {
    Rig rig(
        withTable("sw-TZ 4 1 1 ng ngoma drum.m4v\n"
                  "en-US 2 1 1 a - -\n",
                  {.debug = true}));
    // Level 4 has only a Swahili row, so it is not offered, and launching it below fails. Its row
    // is still searched for missing files.
    EXPECT_THAT(LetterTrace::getCandidateLevelIDs(), ElementsAre(2));
    const auto alerts = rig.journal().hostCalls("showNativeAlert");
    // One alert gathers all that is missing. The test stops here if there is none, since the next
    // lines read its arguments.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0][0], "Error in LetterTrace_Levels.tsv");
    EXPECT_EQ(alerts[0][1],
              "missing sound for letter : [ng] (sw-TZ)\n"
              "missing sound for word : [ngoma] (sw-TZ)\n"
              "missing video : [drum.m4v] (sw-TZ)\n");

    rig.launch("LetterTrace", 4);
    rig.waitForErrorScreen();
}

}  // namespace
