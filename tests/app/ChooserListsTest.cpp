// What the developer's level chooser offers for each game, read from a table of the test's own.
#include <gmock/gmock.h>

#include "app/GameTable.h"
#include "core/GameCatalog.h"
#include "support/BareApp.h"

inline void PrintTo(const GameLevel& level, std::ostream* out) {
    *out << level.level << " \"" << level.parameter << '"';
}

namespace {

using testing::ElementsAreArray;

struct ChooserLists : BareApp {
    ChooserLists() {
        addCurriculum("en");
        for (const GameEntry& game : gameTable()) GameCatalog::shared().add(game);
    }
};

GameLevel text(const std::string& levelID) {
    return {.parameter = levelID};
}

std::vector<GameLevel> upTo(int last) {
    std::vector<GameLevel> levels;
    for (int level = 1; level <= last; ++level) levels.push_back({.level = level});
    return levels;
}

struct Case {
    const char* game;
    const char* table;  // empty when the list does not depend on one
    std::string rows;
    std::vector<GameLevel> offered;
};

// The level cell of each row, the rest of which does not count.
std::string rowsOf(const std::string& head, const std::vector<std::string>& levels,
                   const std::string& tail) {
    std::string rows;
    for (const std::string& level : levels) rows += head + level + tail + "\n";
    return rows;
}

TEST_F(ChooserLists, EachGameOffersTheLevelsOfItsOwnRules) {
    const std::string animal = "\t0\tcat\tCat/\tboard.jpg\t1\tx\tA cat.\n0\tpiece\t0\t0\tx\tx";
    const std::string birdTail =
        "\t1\t\ts.m4a\tm.m4a\tsun\tw.m4a\tblue\t1\tmop\tw.m4a\tred\t1\t"
        "sock\tw.m4a\tblue\t1\tmap\tw.m4a\tred\t1";
    const Case cases[] = {
        // The distinct level texts in the order in which they first come, as written.
        {"QuickFacts",
         "Games/quickfacts/quickfacts_level.tsv",
         rowsOf("en-US\t", {"2", "1", "2", "03", "3"}, "\t1\t1\t0\t1\t1\t+\t2\t2"),
         {text("2"), text("1"), text("03"), text("3")}},
        {"Labeling",
         "Games/Labeling/labeling_levels.tsv",
         rowsOf("en-US\t", {"3", "03", "3"}, "\t1\tfarm.png\tcow\t1.1\tcow"),
         {text("3"), text("03")}},
        {"AnimalPuzzle",
         "Games/AnimalPuzzle/AnimalPuzzle_Levels.tsv",
         rowsOf("en-US\t", {"4", "04", "4"}, animal),
         {text("4"), text("04")}},
        {"WordKicker",
         "Games/WordKicker/wordkicker_level.tsv",
         rowsOf("en-US\t", {"3", "03"}, "\t1\t1\ta [b]\ta b\tc\td\te\t0"),
         {text("3"), text("03")}},
        {"SentenceBridge",
         "Games/SentenceBridge/sentencebridge_level.tsv",
         rowsOf("en-US\t", {"3", "03"}, "\t1\t1\tA cat.") +
             rowsOf(" #\t", {"7"}, "\t1\t1\tA cat."),  // only a "#" at its very start is one
         {text("3"), text("03"), text("7")}},
        // The texts "1" up to the table's highest level.
        {"WordMatrix",
         "Games/WordMatrix/wordmatrix_level.tsv",
         "en-US\t3\t1\t1\tb,c\tat,an\n",
         {text("1"), text("2"), text("3")}},
        // A row whose first cell is empty or blank is not used.
        {"BirdPhonics",
         "Games/BirdPhonics/BirdPhonics_level.tsv",
         rowsOf("en\t", {"2"}, birdTail) + rowsOf("\t", {"5"}, birdTail) +
             rowsOf(" \t", {"6"}, birdTail) + rowsOf("en\t", {"1"}, birdTail),
         {{.level = 2}, {.level = 1}}},
        // Fixed ranges, whatever the table holds.
        {"RovurAver", "RovurAver/Rovuraver_Level.tsv", "en-US\t2\t1\t1\tA\t1+1\t-\t-\n", upTo(11)},
        {"ShapeMatching", "", "", upTo(12)},
        {"Comprehension", "", "", upTo(1)},
        {"CompMatching", "", "", upTo(1)},
    };
    for (const auto& [game, table, rows, offered] : cases) {
        SCOPED_TRACE(game);
        if (*table) addFile(table, rows);
        EXPECT_THAT(GameCatalog::shared().levelsOf(game), ElementsAreArray(offered));
    }
}

}  // namespace
