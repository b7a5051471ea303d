/*
 * Tests the word matrix, its stage and sound length tables by themselves and then the running
 * scene. Game puts a stage table and a length for the clear sound in place of the files, starts
 * level 3, waits for the first line of blocks and empties the journal, so the tests begin with
 * blocks that can be dragged. The order of the blocks in a line is not fixed, so most tests read a
 * block's word first and look up the cell from it. The timing tests rest on the clear sound's
 * length, half of which is the pause between two stages.
 */
#include <gmock/gmock.h>

#include "engine/ParticleSystem.h"
#include "games/wordbuilding/WordMatrixPlayer.h"
#include "rig/Search.h"
#include "support/BareApp.h"

namespace {

using namespace wordmatrix_player;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char kTablePath[] = "games/wordmatrix/wordmatrix_level.tsv";
constexpr char kDurationsPath[] = "games/wordmatrix/sound/durations.tsv";

// Each stage's row heads and column heads.
using Stages = std::vector<std::pair<const char*, const char*>>;

// Stages of worksheet 1 of level 3.
std::string tableOf(const Stages& stages) {
    std::string table;
    // Stages are numbered from 1 in the order given: {"b,c", "at"} as the first becomes en-US, 3,
    // 1, 1, b,c and at, with tabs between.
    for (int number = 1; const auto& [rows, columns] : stages) {
        table += fmt::format("en-US\t3\t1\t{}\t{}\t{}\n", number++, rows, columns);
    }
    return table;
}

struct Game : Rig {
    // With the default length of 1.20 seconds the next stage comes 0.6 seconds after the last cell
    // is filled. With debug on, the scene shows the Skip button some tests tap.
    explicit Game(const Stages& stages, bool debug = false,
                  std::string durations = "problem_clear.m4a\t00:00:01.20\n")
        : Rig({.debug = debug,
               .files = {{kTablePath, tableOf(stages)}, {kDurationsPath, std::move(durations)}}}) {
        startAfresh("WordMatrix", 3);
        waitForLine(*this);
        journal().clear();
    }
    WordMatrixScene& game() { return *find<WordMatrixScene>(); }
};

// The work number counts stages from 0, though the table numbers them from 1. The answers are the
// word of the carried block and then that of the cell it was dropped on.
std::string answer(int work, std::string_view answers) {
    return answerLine("WordMatrix", fmt::format("level-3-1/work-{}", work), answers);
}

struct MatrixTables : BareApp {
    MatrixTables() { addCurriculum("en"); }
};

// Row 2 is in another language but joins worksheet 1. Rows 4 to 9 each break one rule: a missing
// column, an empty list of row heads, six row heads, six column heads, and two numbers with a
// letter after them.
TEST_F(MatrixTables, StagesOfEveryLanguageJoinTheirWorksheetAndBadRowsAreReported) {
    addFile(kTablePath,
            "en-US\t3\t1\t1\tb,c\tat,an\n"
            "sw-TZ\t3\t1\t7\tm\tat\n"
            "en-US\t3\t2\t1\tp\tig\n"
            "en-US\t3\t1\t2\tb\n"
            "en-US\t3\t1\t3\t\tat\n"
            "en-US\t3\t1\t4\tb,c,d,f,h,m\tat\n"
            "en-US\t3\t1\t5\tb\tat,an,ag,ap,am,ab\n"
            "en-US\t3\t1\t6x\tb\tat\n"
            "en-US\t3x\t1\t1\tb\tat\n"
            "en-US\t12\t1\t1\tb\tat\n");
    const auto sheets = wordMatrixSheets(3);
    ASSERT_EQ(sheets.size(), 2u);
    ASSERT_EQ(sheets.at(1).size(), 2u);
    // The sixth column of the table, the column heads, is what horizontalWords holds.
    EXPECT_THAT(sheets.at(1)[0].horizontalWords, ElementsAre("at", "an"));
    EXPECT_EQ(sheets.at(1)[1].problemNo, 7);
    EXPECT_THAT(logLines,
                ElementsAre(StartsWith("games/wordmatrix/wordmatrix_level.tsv:4: the row"),
                            StartsWith("games/wordmatrix/wordmatrix_level.tsv:5: column 5"),
                            StartsWith("games/wordmatrix/wordmatrix_level.tsv:6: more than 5"),
                            StartsWith("games/wordmatrix/wordmatrix_level.tsv:7: more than 5"),
                            StartsWith("games/wordmatrix/wordmatrix_level.tsv:8: column 4"),
                            StartsWith("games/wordmatrix/wordmatrix_level.tsv:9: column 2")));
    logLines.clear();
    // The highest level is looked for in the level column only, so of the bad rows just row 9,
    // with its "3x", is reported again. The log was emptied to show this.
    EXPECT_EQ(wordMatrixMaxLevel(), 12);
    EXPECT_THAT(logLines, ElementsAre(StartsWith("games/wordmatrix/wordmatrix_level.tsv:9: ")));
}

TEST_F(MatrixTables, TheLettersSoundsAndOwnSheetsGiveLengthsByTheirNamesAlone) {
    addFile("lettervoice/durations.tsv", "b.m4a\t00:00:00.80\nc.m4a\t00:01:02.00\n");
    addFile("phonicvoice/durations.tsv", "b_sound.m4a\t00:00:00.60\n");
    addFile("wordmatrix/sound/durations.tsv", "bat.m4a\t00:00:03.00\n");
    WordMatrixDurations durations;
    durations.load();
    // The letter b has two lengths, 0.80 as a letter and 0.60 as b_sound. The ending _sound is
    // dropped from the name, and the phonic length wins.
    EXPECT_FLOAT_EQ(durations.at("b"), 0.6f);
    // Only the seconds of the time count: 00:01:02.00 gives 2, not 62.
    EXPECT_FLOAT_EQ(durations.at("c"), 2.0f);
    EXPECT_FLOAT_EQ(durations.at("bat"), 3.0f);
}

TEST(WordMatrix, AWrongCellIsRecordedTwiceAndTheRightOneFillsWithTheWord) {
    Game game(Stages{{"b,c", "at"}, {"p", "ig"}});
    WordMatrixScene& scene = game.game();
    // The board has the cells bat and cat, and either block may come first, so the wrong cell is
    // chosen from the block that is there.
    const std::string first = scene.activeLine()->blocks().front()->word();
    const std::string other = first == "bat" ? "cat" : "bat";
    WordMatrixAnswerBlock& block = blockOf(scene, first);
    const Vec2 home = block.position();
    carry(game, block, cellOf(scene, other));
    // The block needs this time to travel back before its place is compared with its home.
    game.wait(0.3f);
    EXPECT_EQ(block.position(), home);
    carry(game, blockOf(scene, first), cellOf(scene, first));
    // One drop on a wrong cell writes the same line twice, a drop on the right one a single line.
    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(answer(0, first + ", " + other), answer(0, first + ", " + other),
                            answer(0, first + ", " + first)));
    EXPECT_EQ(scene.board()->cells().size(), 1u);
    EXPECT_TRUE(findText(first)) << "the filled cell shows its word";
}

TEST(WordMatrix, TheNextStageComesHalfTheClearSoundLaterAndSkipWaitsForIt) {
    Game game(Stages{{"p", "ig"}, {"b", "ug"}, {"h", "en"}}, /*debug=*/true);
    WordMatrixScene& scene = game.game();
    const WordMatrixBlockBoard* firstBoard = scene.board();
    carry(game, blockOf(scene, "pig"), cellOf(scene, "pig"));
    const double filled = game.now();
    // The stage is already ending when Skip is tapped. If the taps counted, the game would be past
    // stage 1 when the board changes.
    for (int tap = 0; tap < 3; ++tap) game.tap(findText("Skip"));
    game.waitUntil([&] { return scene.board() != firstBoard; }, "the next board");
    EXPECT_NEAR(game.now() - filled, 0.6, 0.05);
    EXPECT_EQ(scene.stageIndex(), 1);
    EXPECT_THAT(game.journal().sounds(),
                testing::Contains("games/wordmatrix/sound/problem_clear.m4a"));
}

TEST(WordMatrix, AStageThatIsSkippedAndThenFilledEndsOnce) {
    Game game(Stages{{"b", "at,an"}, {"p", "ig"}}, /*debug=*/true);
    WordMatrixScene& scene = game.game();
    carry(game, blockOf(scene, "bat"), cellOf(scene, "bat"));
    game.tap(findText("Skip"));
    // The stage has been told to end by Skip, and filling its last cell would end it a second
    // time. It must move on by one stage only, and the whole game must be recorded as complete
    // once.
    carry(game, blockOf(scene, "ban"), cellOf(scene, "ban"));
    game.waitUntil([&] { return scene.stageIndex() == 1 && scene.activeLine(); }, "the next stage");
    EXPECT_FALSE(game.showsErrorScreen());
    game.play();
    EXPECT_EQ(game.journal().records("game_End_Complete").size(), 1u);
}

// The shine of a filled cell lies under the words of every filled cell, and is gone before the
// board stands still: its particles drifted over the words of the cells about it.
TEST(WordMatrix, TheShineOfAFilledCellLiesUnderTheFilledWordsAndIsSoonGone) {
    // Six cells, of which four are filled, so the stage does not end and the board stays while the
    // shine is looked at.
    Game game(Stages{{"b,p", "it,at,ig"}});
    WordMatrixScene& scene = game.game();
    std::vector<std::string> filled;
    for (int cell = 0; cell < 4; ++cell) {
        filled.push_back(waitForLine(game).activeLine()->blocks().front()->word());
        carry(game, blockOf(scene, filled.back()), cellOf(scene, filled.back()));
    }
    // A system that has faded out altogether counts for nothing, even if it still holds particles.
    const auto shining = [] {
        int particles = 0;
        for (const ParticleSystem* system : findAll<ParticleSystem>()) {
            if (system->displayedColor().a > 0) particles += system->particleCount();
        }
        return particles;
    };
    // The waits add up: the shine is looked at 0.05 and 0.2 seconds after the last drop, and has
    // to be gone at 0.45.
    for (const Seconds wait : {0.05f, 0.15f}) {
        game.wait(wait);
        EXPECT_GT(shining(), 0);
        const std::vector<Node*> drawn = visibleNodes();
        // The place in the drawing order: a node that comes earlier lies under those after it. One
        // that is not in the list compares as the last, so a system there would fail the check.
        const auto order = [&](const Node* node) { return std::ranges::find(drawn, node); };
        for (const std::string& word : filled) {
            const Node* label = findText(word);
            ASSERT_TRUE(label) << word;
            for (const ParticleSystem* system : findAll<ParticleSystem>()) {
                EXPECT_LT(order(system), order(label)) << word;
            }
        }
    }
    game.wait(0.25f);
    EXPECT_EQ(shining(), 0);
}

TEST(WordMatrix, AClearPauseShorterThanTheBurstLeavesTheNextStageWhole) {
    // Half of 0.10 seconds is a pause of 0.05, so the next board arrives while the burst of the
    // filled cell is still running. The wait further down outlasts the burst, to show that its end
    // does no harm to the new stage.
    Game game(Stages{{"p", "ig"}, {"b", "ug"}}, /*debug=*/false,
              "problem_clear.m4a\t00:00:00.10\n");
    WordMatrixScene& scene = game.game();
    const WordMatrixBlockBoard* firstBoard = scene.board();
    carry(game, blockOf(scene, "pig"), cellOf(scene, "pig"));
    game.waitUntil([&] { return scene.board() != firstBoard; }, "the next board");
    game.wait(0.3f);
    EXPECT_FALSE(game.showsErrorScreen());
    game.play();
    EXPECT_EQ(game.journal().records("game_End_Complete").size(), 1u);
}

TEST(WordMatrix, TheBoardGrowsByACellForEachRowAndColumnAndEachLineHoldsARow) {
    Size single;
    {
        // The inner block ends the first game before the second one starts; only the size of its
        // board is kept.
        Game game(Stages{{"b", "at"}});
        single = game.game().board()->contentSize();
    }
    Game game(Stages{{"b,c,h", "at,an"}});
    WordMatrixScene& scene = game.game();
    // From one row and one column to three rows and two columns: the extra column adds 368 to the
    // width, the two extra rows add 184 and 204 to the height.
    EXPECT_EQ(scene.board()->contentSize(), single + Size(368, 184 + 204));
    EXPECT_EQ(scene.board()->cells().size(), 6u);
    EXPECT_EQ(scene.activeLine()->getBlockCnt(), 2);
    const auto& blocks = scene.activeLine()->blocks();
    const float width = blocks.front()->width();
    std::vector<float> places;
    for (const WordMatrixAnswerBlock* block : blocks) places.push_back(block->homePosition().x);
    // The blocks stand in a mixed order, so their places are sorted before they are compared.
    std::ranges::sort(places);
    // The homes are the middles of the blocks, with a gap of 38 between them: at a width of 300
    // they are 150 and 488, and the second block begins at 338.
    EXPECT_THAT(places, ElementsAre(width / 2, 38 + width * 1.5f));
}

// Beside a small board the window and the shelf hang on the wall, as far from it on either side,
// whole in the window; a board as wide as the wall leaves no room for them.
TEST(WordMatrix, TheWindowAndTheShelfHangBesideABoardThatLeavesThemRoom) {
    {
        Game game(Stages{{"b", "at"}});
        const Rect board = game.game().board()->worldBox();
        Node* window = findPicture("wordmatrix/window.png");
        Node* shelf = findPicture("wordmatrix/shelf.png");
        ASSERT_TRUE(window && shelf);
        for (const Node* piece : {window, shelf}) {
            EXPECT_TRUE(liesInWindow(*piece));
            EXPECT_FALSE(piece->worldBox().intersects(board));
        }
        EXPECT_NEAR(board.minX() - window->worldBox().maxX(),
                    shelf->worldBox().minX() - board.maxX(), 1);
    }
    // Five column heads are the most a stage may have, which makes this the widest board.
    Game game(Stages{{"p", "at,an,en,it,ot"}});
    EXPECT_EQ(findPicture("wordmatrix/window.png"), nullptr);
    EXPECT_EQ(findPicture("wordmatrix/shelf.png"), nullptr);
}

TEST(WordMatrix, WhileOneBlockIsHeldNoOtherIsTakenAndACancelJudgesNothing) {
    Game game(Stages{{"b", "at,an"}});
    WordMatrixScene& scene = game.game();
    WordMatrixAnswerBlock& first = *scene.activeLine()->blocks().front();
    WordMatrixAnswerBlock& second = *scene.activeLine()->blocks().back();
    const Vec2 home = first.position();
    const Vec2 otherHome = second.position();
    game.down(0, first.worldBox().middle());
    // The first block is held over its own cell, where letting go would be a right answer. The
    // cancel has to send it home without one.
    game.move(0, cellOf(scene, first.word()).worldBox().middle());
    game.down(1, second.worldBox().middle());
    game.move(1, {1280, 600});
    EXPECT_EQ(second.position(), otherHome);
    game.up(1);
    game.cancel(0);
    game.wait(0.3f);
    EXPECT_EQ(first.position(), home);
    EXPECT_EQ(scene.selectedBlock(), nullptr);
    EXPECT_THAT(game.journal().answerLines(), IsEmpty());
}

TEST(WordMatrix, ABlockThatReachesTheEdgeGoesHomeDuringTheDrag) {
    Game game(Stages{{"b", "at"}});
    WordMatrixAnswerBlock& block = *game.game().activeLine()->blocks().front();
    const Vec2 home = block.position();
    game.down(0, block.worldBox().middle());
    game.move(0, {2500, 700});
    // The finger is still down during this wait, so the block goes home because of where it was
    // dragged, not because it was let go. Lifting the finger afterwards must not be judged as a
    // drop.
    game.wait(0.3f);
    EXPECT_EQ(block.position(), home);
    game.up(0);
    EXPECT_THAT(game.journal().answerLines(), IsEmpty());
}

TEST(WordMatrix, AHeadWithNumberedSoundsSaysThemInTurn) {
    Game game(Stages{{"b", "at"}});
    Node* head = findText("b");
    ASSERT_TRUE(head);
    for (int touch = 0; touch < 3; ++touch) {
        game.tap(head->worldBox().middle());
        game.wait(1.5f);
    }
    // There are two sounds for b, so the third touch starts again with the first.
    EXPECT_THAT(game.journal().sounds(),
                ElementsAre("games/wordmatrix/sound/b_01.m4a", "games/wordmatrix/sound/b_02.m4a",
                            "games/wordmatrix/sound/b_01.m4a"));
}

}  // namespace
