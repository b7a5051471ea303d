/*
 * Feeds small curriculum texts to the reader and to the manager and checks the levels, days and
 * games that result. Broken records show up as log lines with file name and line number, not as
 * exceptions. Other tests cover which language's file is chosen and what debug mode says about
 * unknown games and books. A last one covers the folders of books.
 */
#include <gmock/gmock.h>

#include "core/BookManager.h"
#include "core/CurriculumManager.h"
#include "core/UserManager.h"
#include "engine/MessageBox.h"
#include "support/BareApp.h"

namespace {

using Curriculum = BareApp;

// A level record gives the letter, the number and the count of days, and a day record gives its
// number and its count of games. The text mixes line ends, a comment and a header line to show
// that none of them disturb the reading.
constexpr auto kTwoLevels =
    "a header line\n"
    "level\ten-US\tFirst words\tL\t3\t3\t# a comment\r\n"
    "day\t1\t2\n"
    "game\tSpelling\t1\t-\n"
    "any\tEggQuizMath\t0\tMiniTest_3\n"
    "day\t2\t1\ngame\tEggQuizMath\t0\tMiniTest_3\n"
    "day\t3\t1\ngame\tEggQuizMath\t0\tPostTest_3\n"
    "level\ten-US\tMath\tM\t0\t1\n"
    "day\t1\t3\ngame\tSpelling\t1\t-\ngame\tBook\t0\tlost\ngame\tBook\t0\tlost\n";

TEST_F(Curriculum, ReadsLevelsDaysFlagsAndOrdinals) {
    addCurriculum("en", kTwoLevels);
    const CurriculumManager& curriculum = CurriculumManager::getInstance();
    const LevelCurriculum* level = curriculum.findCurriculum('L', 3);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->categoryName, "First words");
    std::vector<std::pair<bool, bool>> flags;
    for (const DayCurriculum& day : level->days) flags.emplace_back(day.isEggQuiz, day.isMiniTest);
    // The first day also holds a quiz, but beside another game, so it does not count as a quiz
    // day. The other two days hold nothing but their quiz.
    EXPECT_EQ(flags, (decltype(flags){{false, false}, {true, true}, {true, false}}));
    // The ordinal runs on across levels: Spelling at level 1 comes first in level L 3, so this one
    // is its second appearance.
    EXPECT_EQ(curriculum.findCurriculum("en-US_M_0")->days[0].games[0].level1Ordinal, 2);
}

TEST_F(Curriculum, ABrokenRecordIsReportedAndWhatCameBeforeStays) {
    const auto levels = readCurriculum(
        "level\ten-US\tMath\tM\t1\t2000000000\nday\t1\t0\nday\t2\tmany\nlevel\ten-"
        "US\tMath\tM\t2\t0",
        "c.tsv");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].numDays, 1);
    EXPECT_EQ(levels[0].days.size(), 1u);
    EXPECT_THAT(logLines, testing::ElementsAre(testing::StartsWith("c.tsv:3: ")));

    logLines.clear();
    const auto misplaced =
        readCurriculum("level\ten-US\tMath\tM\t1\t2\nday\t1\t0\nweek\t2\t1\n", "d.tsv");
    ASSERT_EQ(misplaced.size(), 1u);
    // The second day has a place in the level although its record was not understood; it just has
    // no games.
    EXPECT_THAT(misplaced[0].days[1].games, testing::IsEmpty());
    EXPECT_THAT(logLines, testing::ElementsAre(testing::StartsWith("d.tsv:3: ")));
}

TEST_F(Curriculum, ALevelGivenTwiceAndADayNumberedOutOfPlaceAreReported) {
    const auto levels = readCurriculum(
        "level\ten-US\tMath\tM\t1\t2\nday\t1\t0\nday\t7\t0\n"
        "level\ten-US\tMore\tM\t1\t1\nday\t1\t0\n",
        "e.tsv");
    // Both faults are only reported: the repeated level is kept as a second entry, and the day
    // keeps the number 7 that it was given.
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].days[1].dayOrdinal, 7);
    EXPECT_THAT(logLines, testing::ElementsAre(testing::StartsWith("e.tsv:3: day 2 is numbered 7"),
                                               testing::StartsWith("e.tsv:4: level en-US_M_1")));
}

TEST_F(Curriculum, SignLanguageModeTakesItsOwnFileWhenThereIsOne) {
    addCurriculum("en", "level\ten-US\tSpoken\tL\t0\t0");
    // The mode is on before the manager is first used, yet the English file answers as long as
    // there is no "sl" file.
    store::setBool("sign_language_mode_on", true);
    CurriculumManager& curriculum = CurriculumManager::getInstance();
    EXPECT_EQ(curriculum.findCurriculum('L', 0)->categoryName, "Spoken");
    addCurriculum("sl", "level\ten-US\tSigned\tL\t0\t0");
    // A file added later is seen only after loading again.
    curriculum.loadData();
    EXPECT_EQ(curriculum.findCurriculum('L', 0)->categoryName, "Signed");
}

TEST_F(Curriculum, AFileThatStandsInForTheHostsIsNamedAndTheLanguageIsLeftAlone) {
    // The host's own file exists but holds no level, and that is enough for another language to
    // stand in.
    addCurriculum("en", "# nothing yet\n");
    addCurriculum("sw", "level\tsw-TZ\tKusoma\tL\t1\t0\n");
    const CurriculumManager& curriculum = CurriculumManager::getInstance();
    EXPECT_THAT(curriculum.fileName(), testing::EndsWith("curriculumdata_sw.tsv"));
    EXPECT_EQ(curriculum.standInLanguageTag(), "sw-TZ");
    EXPECT_EQ(currentLanguageTag(), "en-US");
    EXPECT_TRUE(curriculum.findCurriculum("sw-TZ_L_1"));
}

TEST_F(Curriculum, DebugModeListsEachMissingNameOnce) {
    addCurriculum("en", kTwoLevels);
    std::string shown;
    setMessageBoxHandler([&](const auto& message, const auto& title) { shown += message + title; });
    CurriculumManager& curriculum = CurriculumManager::getInstance();
    currentUser().debugMode = true;
    // The check runs as part of loading, so debug mode must be on before this call.
    curriculum.loadData();
    // EggQuizMath stands in three records, and Spelling and the lost book in two each, but each
    // name is listed once.
    EXPECT_EQ(shown,
              "Wrong curriculum Data"
              "Wrong Game Name\nSpelling\nEggQuizMath\nWrong Book Name\nlost\n");
}

TEST(BookManager, CompletesFoldersAndListsOneLocale) {
    BookManager books;
    books.addBookInfo("b", LanguageManager::EN_US, "old/");
    // The second entry replaces the first of the same name. Its folder gets the slash it lacks,
    // and the picture folder is derived from it because none is given; the book below keeps the
    // one it names.
    books.addBookInfo("b", LanguageManager::EN_US, "new");
    books.addBookInfo("a", LanguageManager::SW_TZ, "a/", "pictures/");
    const std::vector<BookInfo> english = books.getBookVector(LanguageManager::EN_US);
    ASSERT_EQ(english.size(), 1u);
    EXPECT_EQ(english[0].imageFolder, "new/page/");
    EXPECT_EQ(books.findBookInfo("a")->imageFolder, "pictures/");
}

}  // namespace
