#include <fmt/ranges.h>

#include "core/CCAppController.h"
#include "core/GameCatalog.h"
#include "engine/Files.h"
#include "engine/NineSlice.h"
#include "engine/Stage.h"
#include "engine/Store.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "menus/BoardRig.h"
#include "menus/choosers/BookChoiceScene.h"
#include "menus/choosers/GradeSelector.h"
#include "menus/choosers/LevelGrid.h"
#include "toolkit/Fonts.h"
#include "toolkit/Reach.h"

using namespace testing;

namespace {

struct Developer : BoardRig {
    explicit Developer(RigOptions options = {})
        : BoardRig({.days = plainDays(1), .course = 'M'}, std::move(options)) {}

    void openChooser(const std::string& gameName) {
        launcher().startGameWithLevelChoice(gameName);
        waitForChooser();
    }

    void waitForChooser() {
        waitUntil([] { return findNamed("levels") || find<BookChoiceScene>(); }, "the chooser");
        settle();
    }

    std::string lastRecord() { return journal().recordLines().back(); }
};

// The rows written out: rows apart by " / ", runs of related levels by " | ", places by ",".
std::string written(const std::vector<LevelRow>& rows) {
    Texts shown;
    for (const LevelRow& row : rows) {
        Texts groups;
        for (const auto& group : row.groups)
            groups.push_back(fmt::format("{}", fmt::join(group, ",")));
        shown.push_back(fmt::format("{}", fmt::join(groups, "|")));
    }
    return fmt::format("{}", fmt::join(shown, " / "));
}

// Only the number of keys in each row.
std::string lengths(const std::vector<LevelRow>& rows) {
    Texts shown;
    for (const LevelRow& row : rows) shown.push_back(std::to_string(row.keys()));
    return fmt::format("{}", fmt::join(shown, " "));
}

Texts plain(int count) {
    Texts levels;
    for (int level = 1; level <= count; ++level) levels.push_back(std::to_string(level));
    return levels;
}

// As the pack's quizzes list them: a mini test and a post test of each number, three special
// tests and two fish tests of each set.
Texts quiz() {
    Texts levels;
    for (int number = 0; number < 10; ++number) {
        levels.push_back(fmt::format("minitest_{}", number));
        levels.push_back(fmt::format("posttest_{}", number));
    }
    for (int number = 1; number <= 3; ++number)
        levels.push_back(fmt::format("specialtest_{}", number));
    for (int set = 1; set <= 10; ++set) {
        for (int test = 1; test <= 2; ++test)
            levels.push_back(fmt::format("fishtest_{}_{}", set, test));
    }
    return levels;
}

// In rows of ten, seventeen text levels lay five, five, four and three to a row, and the two fish
// tests of a set on two rows.
TEST(LevelChooser, SharesEachKindOutEvenlyAndKeepsRelatedLevelsInARow) {
    using Shown = std::string (*)(const std::vector<LevelRow>&);
    struct Case {
        Texts levels;
        int columns;
        Shown shown;  // the whole rows, or only their lengths
        std::string rows;
    };
    const Case cases[] = {
        {plain(4), 10, written, "0|1|2|3"},
        {plain(5), 2, written, "0|1 / 2|3 / 4"},
        {{"MiniTest_0", "PostTest_0", "MiniTest_1", "specialtest_1", "fishtest_1_1",
          "specialtest_2", "PostTest_1"},
         10,
         written,
         "0,1|2 / 3 / 4 / 5 / 6"},
        // Two sets of fish tests of unlike lengths share rows where they can, and take a row each
        // where not, the longer shared out among as few rows as hold it.
        {{"fishtest_1_1", "fishtest_1_2", "fishtest_1_3", "fishtest_2_1", "fishtest_2_2"},
         4,
         written,
         "0,1,2 / 3,4"},
        {{"fishtest_1_1", "fishtest_1_2", "fishtest_1_3", "fishtest_2_1", "fishtest_2_2"},
         2,
         written,
         "0,1 / 2 / 3,4"},
        {plain(17), 10, lengths, "9 8"},
        {plain(17), 6, lengths, "6 6 5"},
        {plain(17), 5, lengths, "5 4 4 4"},
        {plain(23), 10, lengths, "8 8 7"},
        {quiz(), 10, lengths, "10 10 3 10 10"},
        // Pairs go two to a row where three would leave a row of one pair.
        {quiz(), 7, lengths, "4 4 4 4 4 3 4 4 4 4 4"},
        {quiz(), 3, lengths, "2 2 2 2 2 2 2 2 2 2 3 2 2 2 2 2 2 2 2 2 2"},
        // A row is too short for a pair.
        {quiz(), 1, lengths, fmt::format("{}", fmt::join(Texts(43, "1"), " "))},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.shown(levelRows(each.levels, each.columns)), each.rows)
            << fmt::format("{} in {} columns", fmt::join(each.levels, " "), each.columns);
    }

    // Grown into a room, in the design's units, as a chooser of ten levels of one or two digits
    // is below the toggle: ten stood four, three and three at 1280 x 900 and 1024 x 768 for keys
    // 2 and 8 per cent larger, and five and five at 1920 x 1080.
    struct InARoom {
        Texts levels;
        Size room;
        std::string rows;
    };
    const Size key{282, 194};
    const float largest = 200.0f / 120, least = 80.0f / 120;
    const InARoom rooms[] = {
        {plain(10), {2560, 1200}, "5 5"},
        {plain(10), {2400, 1200}, "5 5"},
        {plain(10), {3200, 1200}, "5 5"},
        {plain(12), {2400, 1200}, "4 4 4"},
        {plain(12), {3200, 1200}, "6 6"},
        {plain(17), {2560, 1200}, "6 6 5"},
        // Five to a row would be a fifth smaller.
        {plain(10), {1800, 1200}, "4 3 3"},
    };
    for (const InARoom& each : rooms) {
        EXPECT_EQ(lengths(roomiestRows(each.levels, key, each.room, largest, least)), each.rows)
            << fmt::format("{} levels in {} x {}", each.levels.size(), each.room.width,
                           each.room.height);
    }
}

TEST(LevelChooser, GameTestingLeadsFromEveryGameOfTheCourseToAnyLevel) {
    Developer rig;
    rig.user.gameTestingMode = true;
    const auto& buttons = rig.openGameBoard(0).gameButtons();
    ASSERT_THAT(buttons, SizeIs(26));
    // Within the window's margins, and apart from the neighbours of their row.
    const Rect reach = reachableArea(*stage().runningScene());
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const Rect frame = findNamed("buttonFrame", buttons[index])->worldBox();
        EXPECT_GE(frame.minX(), reach.minX() - 0.5f) << index;
        EXPECT_LE(frame.maxX(), reach.maxX() + 0.5f) << index;
        if (index + 2 < buttons.size()) {
            EXPECT_FALSE(
                frame.intersects(findNamed("buttonFrame", buttons[index + 2])->worldBox()));
        }
    }

    // Its neighbours to the right lie over its middle.
    rig.tap(findNamed("Counting")->worldBox().middle() - Vec2{60, 0});
    rig.waitForChooser();
    EXPECT_TRUE(findText("Choose a level to play (Counting)"));
    rig.tapBoth(*findText(" 3 "), *findText(" 4 "));
    EXPECT_THAT(rig.journal().recordLines("game_Begin"), ElementsAre("game_Begin(Counting, 3, )"));
    rig.waitForGame();
    rig.goBack();
    rig.goBack();
    EXPECT_TRUE(find<GameSelectScene>());
}

// And each leads to a chooser of its levels, but the books, which have a chooser of their own.
TEST(LevelChooser, GameTestingShowsEachGamesOwnPicture) {
    for (const char course : {kLiteracyCourse, kMathCourse}) {
        BoardRig rig({.days = plainDays(1), .course = course});
        rig.user.gameTestingMode = true;
        const auto& buttons = rig.openGameBoard(0).gameButtons();
        std::set<std::string> pictures;
        for (const GameButton* button : buttons) {
            SCOPED_TRACE(button->name());
            EXPECT_EQ(button->normalPicture(), "icons/game_icon_" + button->name() + ".png");
            EXPECT_EQ(button->title(), "") << "a plain frame with the name";
            pictures.insert(files::read(button->normalPicture()));
            const bool isBook = button->name() == "Book" || button->name() == "BookWithQuiz";
            EXPECT_NE(GameCatalog::shared().levelsOf(button->name()).empty(), !isBook);
        }
        EXPECT_EQ(pictures.size(), buttons.size()) << "two games share a picture";
        for (size_t index = 2; index < buttons.size(); ++index) {
            const Rect left = buttons[index - 2]->worldBox(), right = buttons[index]->worldBox();
            EXPECT_LT(left.maxX(), right.minX()) << "buttons of a row overlap";
        }
    }
}

// Shrunk to fit the window, a quiz's forty levels stood too small to read: they keep the least
// size of text, and a finger slides the grid to the last of them.
TEST(LevelChooser, AQuizsManyTextLevelsKeepTheirSizeAndScroll) {
    Developer rig;
    rig.openChooser("EggQuizMath");
    const Node* grid = findNamed("levels");
    for (auto* key : findAll<ui::Button>(findNamed("levels"))) {
        EXPECT_GE(key->titleLabel().fontSize() * grid->scale(), kSmallestTextSize - 0.01f);
    }
    const auto* view = find<ui::ScrollView>();
    ASSERT_TRUE(view);
    Node* last = findText(" fishtest_10_2 ");
    ASSERT_TRUE(last);
    EXPECT_FALSE(view->worldBox().contains(last->worldBox().middle()));
    const Rect box = view->worldBox();
    for (int drags = 0; drags < 10 && !box.contains(last->worldBox().middle()); ++drags) {
        rig.drag({box.maxX() - 50, box.minY() + 50}, {box.minX() + 50, box.maxY() - 50});
        rig.settle();
    }
    ASSERT_TRUE(box.contains(last->worldBox().middle()));
    rig.tap(*last);
    EXPECT_EQ(rig.lastRecord(), "game_Begin(EggQuizMath, 0, fishtest_10_2)");
}

// In rows of ten at the size of a long list, counting's dozen levels lay in the top of the window
// and left its lower two thirds bare: a short list grows into its room, shared out evenly.
TEST(LevelChooser, AShortListFillsItsRoom) {
    Developer rig;
    rig.openChooser("Counting");
    const auto keys = findAll<ui::Button>(findNamed("levels"));
    ASSERT_EQ(keys.size(), 12u);
    const Node* toggle = findText("worksheet all: off");
    ASSERT_TRUE(toggle);
    std::map<float, int> rows;
    Rect grid = keys.front()->worldBox();
    for (ui::Button* key : keys) {
        const Rect box = key->worldBox();
        EXPECT_GT(key->titleLabel().fontSize() * findNamed("levels")->scale(),
                  1.5f * kSmallestTextSize);
        EXPECT_LT(box.maxY(), toggle->worldBox().minY()) << "a key under the toggle";
        ++rows[std::round(box.minY())];
        grid = grid.united(box);
    }
    for (const auto& [y, count] : rows) EXPECT_EQ(count, int(keys.size() / rows.size())) << y;
    const float height = stage().runningScene()->height();
    EXPECT_LT(grid.minY(), height / 3) << "the lower third is bare";
    EXPECT_NEAR(grid.midX(), stage().runningScene()->width() / 2, 1);

    // Grown, they keep clear of the reading game's trigger volume below them.
    std::vector<GameLevel> dozen;
    for (int level = 1; level <= 12; ++level) dozen.push_back({level});
    stage().push(GradeSelector::createChooser("ReadingBird", dozen));
    rig.settle();
    const float volumeTop = find<ui::EditBox>()->worldBox().maxY();
    for (ui::Button* key : findAll<ui::Button>(findNamed("levels"))) {
        EXPECT_GT(key->worldBox().minY(), volumeTop);
    }
}

// Bare on the grass, the trigger volume's "110" read as the end of its label: the field has a
// ground of its own, on which its digits are not drawn white.
TEST(LevelChooser, TheTriggerVolumeLooksLikeAField) {
    Developer rig;
    rig.openChooser("ReadingBird");
    ui::EditBox* field = find<ui::EditBox>();
    ASSERT_TRUE(field);
    const NineSlice* ground = find<NineSlice>(field->parent());
    ASSERT_TRUE(ground);
    const Rect box = ground->worldBox();
    EXPECT_TRUE(box.contains(field->worldBox().at(Anchor::BottomLeft)) &&
                box.contains(field->worldBox().at(Anchor::TopLeft)));
    ASSERT_TRUE(find<Label>(field));
    EXPECT_NE(find<Label>(field)->textColor(), Color::White);
}

// Labeling's level cells are texts, kept as written: "03" and "3" are two choices, each started
// with level 0 and its text.
TEST(LevelChooser, ATextLevelIsStartedAsItIsWritten) {
    const std::string row = "\t1\tfarm_3.png\tcow\t200.1300\tcow\t\n";
    Developer rig(
        {.files = {{"games/labeling/labeling_levels.tsv", "en-US\t3" + row + "en-US\t03" + row}}});
    rig.openChooser("Labeling");
    EXPECT_TRUE(findText(" 3 ") && findText(" 03 "));
    rig.tapText(" 03 ");
    EXPECT_EQ(rig.lastRecord(), "game_Begin(Labeling, 0, 03)");
}

TEST(LevelChooser, TheWorksheetToggleCountsOnlyInDebugMode) {
    Developer rig;
    rig.openChooser("Counting");
    rig.tapText("worksheet all: off");
    rig.tapText("worksheet all: on");
    EXPECT_TRUE(rig.user.worksheetAllMode);

    rig.user.debugMode = true;
    rig.tapText("worksheet all: on");
    EXPECT_FALSE(rig.user.worksheetAllMode);
    EXPECT_TRUE(findText("worksheet all: off"));
}

TEST(LevelChooser, TheTriggerVolumeIsStoredWithALevelUnlessItIsEmpty) {
    Developer rig;
    for (const auto& [shown, typed] : {std::pair{"110", "95"}, {"95", ""}}) {
        stage().push(GradeSelector::createChooser("ReadingBird", {{1}}));
        rig.settle();
        auto* field = find<ui::EditBox>();
        EXPECT_EQ(field->text(), shown);
        field->setText("");
        rig.tap(field);
        rig.type(typed);
        rig.tapText(" 1 ");
        rig.settle();
        EXPECT_EQ(store::getInt("TRIGGER_VOL"), 95);
        rig.leavePlay();  // the level's play has begun
    }
}

TEST(LevelChooser, AnUnknownGameShowsAnEmptyOne) {
    Developer rig({.language = "sw"});
    launcher().startGame("Nonesuch", 1);
    rig.settle();
    EXPECT_TRUE(findText("Chagua kiwango kimoja cha kucheza ()"));
    rig.goBack();
    EXPECT_TRUE(rig.showsNoBoard());
}

TEST(BookChooser, ListsTheBookFoldersInByteOrderAndGivesWayToAPlainBook) {
    Developer rig({.files = {{"books/bookdata/a/bookinfo.csv", ""},
                             {"books/bookdata/a-b/bookinfo.csv", ""},
                             {"books/bookdata/aa/notes.txt", ""}}});
    rig.openChooser("Book");
    Texts titles;
    for (const auto* label : findAll<Label>()) titles.push_back(label->text());
    ASSERT_THAT(titles, SizeIs(Gt(3)));
    EXPECT_THAT(Texts(titles.begin(), titles.begin() + 3), ElementsAre("a-b", "a", "book2"));

    rig.tapText("en_cat");
    EXPECT_EQ(rig.lastRecord(), "book_Begin(en_cat)");
    rig.waitForGame();
    rig.goBack();
    EXPECT_TRUE(rig.showsNoBoard());
}

TEST(BookChooser, ComesBackAfterABookWithItsQuiz) {
    Developer rig;
    rig.openChooser("BookWithQuiz");
    rig.tapText("en_cat");
    EXPECT_THAT(rig.journal().recordLines(), Contains("book_Begin(en_cat)"));
    rig.waitUntil([] { return findClass("BookView"); }, "the book");
    rig.settle();
    rig.goBack();
    rig.waitForChooser();
    rig.wait(1);
    EXPECT_TRUE(findText("en_cat"));
}

}  // namespace
