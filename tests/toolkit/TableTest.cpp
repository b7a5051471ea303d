/*
 * Checks how text files become worksheets, through LevelTable for records made of loose tokens and
 * RowTable for tab-separated rows, and how games, durations and JSON files are read beside them.
 * Word is the sample problem: it can be read from a stream or a row, and its fault() refuses a
 * word that was read but makes no sense. textOf flattens a worksheet to one line, and logLines
 * holds the complaints, so a test can state both what was kept and what was reported.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "base/ContentError.h"
#include "core/UserManager.h"
#include "support/BareApp.h"
#include "toolkit/DurationSheet.h"
#include "toolkit/GameWrapper.h"
#include "toolkit/JsonFile.h"
#include "toolkit/LevelTable.h"
#include "toolkit/RowTable.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct Word {
    std::string text;
    int length = 0;

    static Word fromInputStream(std::istream& in) {
        Word word;
        in >> word.text >> word.length;
        return word;
    }
    // Columns count from 0 here and from 1 in the log: when numberWithin(4, 1, 9) refuses a 12,
    // the report says "column 5 holds 12".
    static Word fromRow(const Row& row) { return {row.text(3), row.numberWithin(4, 1, 9)}; }
    // An empty string means that the word is good; other text goes into the log after the file
    // name and line.
    std::string fault() const { return length > 0 ? "" : "no letters"; }
};

constexpr TableFormat kOwn{.path = "words.tsv"};
constexpr TableFormat kWithFallback{.path = "words.tsv", .languages = Languages::OwnOrEnglish};
constexpr TableFormat kShared{.path = "words.tsv", .languages = Languages::Shared};
constexpr RowFormat kRows{.path = "words.tsv"};
using Words = LevelTable<Word, kOwn>;

std::string textOf(const BasicWorksheet<Word>& worksheet) {
    std::string text;
    for (const Word& word : worksheet) text += word.text + " ";
    return text;
}

struct Tables : BareApp {
    Tables() { addCurriculum("en"); }
};

TEST_F(Tables, RecordsAreTokensInAnyOrderAndTheLaterOneWins) {
    // A record is language, level, worksheet, problem and then the word. The last one here spans
    // two lines and replaces "old" as problem 1, which puts cat before dog although dog was read
    // first.
    const Words table("en-US 1 1 2 dog 3  en-US 1 1 1 old 3 # a note\nen-US 1 1\n1 cat 3");
    EXPECT_EQ(textOf(table.draw(1).worksheet), "cat dog ");
    EXPECT_THAT(logLines, ElementsAre());
}

TEST_F(Tables, AWorksheetReadsOneNumberedProblemAtATime) {
    std::istringstream in("3 hen 3  1 cat 3  0 dog 3");
    BasicWorksheet<Word> sheet;
    in >> sheet >> sheet;
    // Problem 2 was never given and stays as a blank word between 1 and 3, hence the two spaces.
    EXPECT_EQ(textOf(sheet), "cat  hen ");
    EXPECT_THROW(in >> sheet, std::range_error);
}

TEST_F(Tables, BadRecordsAreReportedAndTheRestIsKept) {
    const Words table(
        "# words\n"
        "en-US 1 1 1 cat 3\n"
        "en-US 1 1 2 short\n"
        "en-US 1 1 3 dog 3\n"
        "en-US one 1 4 hen 3\n"
        "en-US 1 1 5 void 0\n"
        "en-US 1 1 7 pig 3\n"
        "en-US 2 1 1 void 0\n"
        "en-US 1 1 5000 owl 3\n"
        "en-US 1 1 8 cow 3\n"
        "en-US 1 1");
    EXPECT_EQ(textOf(table.draw(1).worksheet), "cat dog pig cow ");
    EXPECT_THAT(table.levelIDsFor("en-US"), ElementsAre(1));
    EXPECT_THAT(
        logLines,
        ElementsAre(StartsWith("words.tsv:3: "), StartsWith("words.tsv:5: "),
                    StartsWith("words.tsv:6: no letters"), StartsWith("words.tsv:8: "),
                    StartsWith("words.tsv:9: problem 5000 is more"), StartsWith("words.tsv:11: ")));
    // A 0 as worksheet or problem number isn't logged and skipped like the faults above: it stops
    // the whole table from loading.
    EXPECT_THROW(Words("en-US 1 0 1 cat 3"), std::range_error);
    EXPECT_THROW(Words("en-US 1 1 0 cat 3"), std::range_error);
}

TEST_F(Tables, EveryWorksheetWithProblemsIsDrawnUnderItsOwnID) {
    const Words table("en-US 1 1 1 one 3  en-US 1 3 1 three 5");
    std::set<std::pair<int, std::string>> drawn;
    // Sixty draws make it next to impossible to miss one of two worksheets if they are equally
    // likely.
    for (int draw = 0; draw < 60; ++draw) {
        const auto [id, worksheet] = table.draw(1);
        drawn.emplace(id, textOf(worksheet));
    }
    EXPECT_THAT(drawn, ElementsAre(std::pair(1, "one "), std::pair(3, "three ")));
}

TEST_F(Tables, LanguagesFallBackOnlyWhereTheFormatSaysSo) {
    const char* text = "en-US 1 1 1 cat 3  en-US 2 1 1 dog 3  sw-TZ 1 1 1 paka 4";
    int id = 0;
    const LevelTable<Word, kWithFallback> lenient(text);
    EXPECT_EQ(textOf(lenient.randomSheetFor("sw-TZ", 1, id)), "paka ");
    // Level 2 has no sw-TZ record, so the English one steps in, yet levelIDsFor below still lists
    // level 1 alone.
    EXPECT_EQ(textOf(lenient.randomSheetFor("sw-TZ", 2, id)), "dog ");
    EXPECT_THAT(lenient.levelIDsFor("sw-TZ"), ElementsAre(1));
    EXPECT_THROW(Words(text).randomSheetFor("sw-TZ", 2, id), std::out_of_range);
    // Shared records carry no language, so the level comes first, and a language named nowhere
    // gets them too.
    EXPECT_THAT((LevelTable<Word, kShared>("4 1 1 cat 3").levelIDsFor("ur-IN")), ElementsAre(4));
}

TEST_F(Tables, RowsKeepTheirOrderAndBadOnesAreReported) {
    const RowTable<Word, kRows> table(
        "en-US\t3\t1\tcat\t3\n"
        "en-US\t3\t1\tlong\t12\n"
        "en-US\t3\t1\tshort\n"
        "en-US\t3x\t1\tdog\t3\n"
        "en-US\t3\t2\ta hen\t4\n"
        "en-US\t3\t1\towl\t3\n");
    EXPECT_THAT(logLines, ElementsAre(StartsWith("words.tsv:2: column 5 holds 12"),
                                      StartsWith("words.tsv:3: column 5 is missing"),
                                      StartsWith("words.tsv:4: column 2")));
    EXPECT_EQ(table.maxLevel(), 3);
    const auto [id, worksheet] = table.drawOneOrAll(3);
    // Either worksheet may be drawn, so the expected text depends on the ID. "a hen" keeps its
    // space because cells end at tabs.
    EXPECT_EQ(textOf(worksheet), id == 1 ? "cat owl " : "a hen ");
    currentUser().debugMode = currentUser().worksheetAllMode = true;
    // With both flags set the whole level comes as one worksheet in file order, so the hen of
    // worksheet 2 stands between the two words of worksheet 1.
    EXPECT_EQ(textOf(table.drawOneOrAll(3).worksheet), "cat a hen owl ");
}

TEST_F(Tables, SharedRowsNeedNoLanguageColumn) {
    static constexpr RowFormat kSharedRows{.path = "words.tsv",
                                           .languages = Languages::Shared,
                                           .languageColumn = RowFormat::kNoColumn};
    EXPECT_EQ(textOf(RowTable<Word, kSharedRows>("-\t3\t1\tcat\t3").draw(3).worksheet), "cat ");
}

TEST(Row, ADecimalIsAFiniteNumber) {
    const Row row({"2.5", "nan", "inf", "2.5s"});
    EXPECT_EQ(row.decimal(0), 2.5f);
    for (const int column : {1, 2, 3}) EXPECT_THROW(row.decimal(column), ContentError) << column;
}

TEST_F(Tables, AWrapperHandsItsSceneADrawnWorksheet) {
    struct WordScene : Scene {
        void init(WorksheetPlay<Word> given) { play = std::move(given); }
        WorksheetPlay<Word> play;
    };
    addFile("words.tsv", "en-US 5 2 1 cat 3");
    const WorksheetGame<WordScene, Words> game(
        5, [] {}, nullptr);
    EXPECT_THAT(game.getCandidateLevelIDs(), ElementsAre(5));
    const auto play = game.createScene()->play;
    EXPECT_EQ(std::tuple(play.LevelID, play.SheetID, textOf(play.worksheet)),
              std::tuple(5, 2, "cat "));
    EXPECT_TRUE(play.OnSuccess && !play.OnFail);
}

TEST(Durations, OnlyAWellFormedLengthIsReadAndAsHundredthsOfItsSecondsPart) {
    // Hours and minutes must be there but add nothing: 00:01:12.05 gives 12.05, not 72.05.
    const std::pair<const char*, Seconds> wellFormed[] = {{"00:00:01.50", 1.5f},
                                                          {"00:01:12.05", 12.05f},
                                                          {"00:00:00.00", 0},
                                                          {" 00:00:02.35\t", 2.35f}};
    for (const auto& [length, seconds] : wellFormed) {
        EXPECT_FLOAT_EQ(secondsOfLength(length), seconds) << length;
    }
    // With 0 as the second argument the text is bare seconds with two decimals: 1.25 is read, 1.5
    // and the clock form are not.
    EXPECT_FLOAT_EQ(secondsOfLength("1.25", 0), 1.25f);

    // The last of these has the right form and is refused for its size.
    const char* malformed[] = {
        "00:00:01.5", "00:00:ab.cd",    "00:00:02", "1.25",        "00:00:01.500", "00:00:-1.50",
        "00::01.50",  "00:00:01.50:00", "",         "00:00:1x.50", "00:00:50.00"};
    for (const char* length : malformed) {
        EXPECT_THROW(secondsOfLength(length), ContentError) << length;
    }
    for (const char* length : {"1.5", "4x", "00:00:01.50", "1.50s", ".50"}) {
        EXPECT_THROW(secondsOfLength(length, 0), ContentError) << length;
    }
}

TEST_F(Tables, ADurationsSheetReportsEachLengthThatItCannotUse) {
    addFile("durations.tsv",
            "a\t00:00:09.00\na\t00:01:12.05\nb\t00:00:01.5\nc \t00:00:01.00\nd\ne\t1.25\n"
            "f\t00:00:50.00\n");
    DurationSheet sheet("durations.tsv");
    sheet.loadDurationsheet();
    // The second "a" replaces the first. Names are matched exactly, so "A" and the "c" stored with
    // a trailing space aren't found, and they get the same 2.5 as the rows that were refused.
    const std::map<std::string, Seconds> expected{{"a", 12.05f}, {"A", 2.5f}, {"b", 2.5f},
                                                  {"c", 2.5f},   {"d", 2.5f}, {"e", 2.5f},
                                                  {"f", 2.5f}};
    for (const auto& [name, length] : expected) {
        EXPECT_FLOAT_EQ(sheet.getDuration(name), length) << name;
    }
    EXPECT_THAT(logLines,
                ElementsAre(HasSubstr("durations.tsv:3: the length \"00:00:01.5\" is not a time"),
                            HasSubstr("durations.tsv:5: the row has 1 cells, not 2"),
                            HasSubstr("durations.tsv:6: the length \"1.25\" is not a time"),
                            HasSubstr("durations.tsv:7: the length is 30 seconds")));
}

TEST_F(Tables, JsonFilesMayHoldComments) {
    addFile("a.json", "// note\n{\"n\": 3}");
    Json::Value value;
    EXPECT_TRUE(zavedorovu::jsonFromFile("a.json", value));
    EXPECT_EQ(value["n"], 3);
    EXPECT_FALSE(zavedorovu::jsonFromFile("b.json", value));
    // A failed read clears what the value held from the file before.
    EXPECT_TRUE(value.isNull());
}

}  // namespace
