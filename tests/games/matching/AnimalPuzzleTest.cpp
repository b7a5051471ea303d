/*
 * Checks the animal puzzle from its level table up to the closing popup. The table test hands rows
 * straight to readPuzzles and compares the reports in logLines. The others start a Rig at a level,
 * drag or skip pieces, and then look at the nodes on the screen or at the journal of answers and
 * speech. Game puts kTable in place of the game's table, so its tests know beforehand which pieces
 * there are, while the two layout tests run on the pack's own levels in several window shapes.
 * Pieces slide out first, so a test waits until they are movable before it drags them.
 */
#include <gmock/gmock.h>

#include "engine/ClippingNode.h"
#include "engine/TextureCache.h"
#include "games/matching/AnimalPuzzlePlayer.h"
#include "rig/Search.h"
#include "rig/WindowShapes.h"
#include "support/BareApp.h"
#include "toolkit/ZaveDorovuBackButton.h"

namespace {

using namespace animalpuzzle_player;
using namespace AnimalPuzzle;
using testing::ElementsAre;
using testing::StartsWith;

// Must be the path the game reads its levels from, since RigOptions::files replaces a file by its
// path.
constexpr char kTablePath[] = "games/animalpuzzle/animalpuzzle_levels.tsv";

// Two puzzles of level 3 in two languages, and one of level 17, all of the cat's two halves.
const char kTable[] =
    "en-US\t3\t0\tcat\tCat/\tboard_2x1.png\t2\tx\tThe cat sits on the grass.\n"
    "0\tpiece_2x1_0_0\t0\t0\tx\tx\n"
    "# a comment is no row\n"
    "0\tpiece_2x1_1_0\t1203.5\t0\tx\tx\n"
    "sw-TZ\t3\t0\tcat\tCat/\tboard_2x1.png\t1\tstencil.png\tThe cat sits on the grass.\n"
    "0\tpiece_2x1_0_0\t0\t0\tpiece_2x1_1_0depth\tpiece_2x1_1_0shadow\n"
    "en-US\t17\t0\tcat\tCat/\tboard_2x1.png\t2\tx\tThe cat sits on the grass.\n"
    "0\tpiece_2x1_0_0\t0\t0\tx\tx\n"
    "0\tpiece_2x1_1_0\t1203.5\t0\tx\tx\n";

struct AnimalTables : BareApp {};

TEST_F(AnimalTables, PuzzlesKeepTheirPiecesAndBadOnesAreReportedAndLeftOut) {
    const auto puzzles =
        readPuzzles("t.tsv", std::string(kTable) +
                                 "en-US\t4\t0\tcat\tCat/\tboard_2x1.png\t0\tx\tNo.\n"
                                 "en-US\t4\t0\tcat\tCat/\tboard_2x1.png\t1\tx\n"
                                 "0\tpiece\t0\t0\tx\tx\n"
                                 "en-US\t4\t0\tcat\tCat/\tboard_2x1.png\t1\tx\tNo.\n"
                                 "0\tpiece\t1e38\t0\tx\tx\n"
                                 "en-US\t4\t0\tcat\tCat/\tboard_2x1.png\t1\tx\tNo.\n"
                                 "0\tpiece\t0\t-5000\tx\tx\n"
                                 "en-US\t4\t0\tcat\tCat/\tboard_2x1.png\t2\tx\tNo.\n"
                                 "0\tpiece\n"
                                 "0\tpiece\t0\t0\tx\tx\n"
                                 "en-US\t4\t0\tcat\tCat/\tboard_2x1.png\t3\tx\tNo.\n"
                                 "0\tpiece\t0\t0\tx\tx\n");
    // The three puzzles of kTable remain; none of level 4 does. ASSERT stops here otherwise, as
    // the lines below index into the list.
    ASSERT_EQ(puzzles.size(), 3u);
    // An x in the depth or shadow cell stands for the piece's own name with "depth" or "shadow"
    // added. A name written there is kept: the one piece of puzzles[1] is piece_2x1_0_0, yet its
    // depth is piece_2x1_1_0depth.
    EXPECT_THAT(puzzles[0].depthNames, ElementsAre("piece_2x1_0_0depth", "piece_2x1_1_0depth"));
    EXPECT_THAT(puzzles[0].shadowNames, ElementsAre("piece_2x1_0_0shadow", "piece_2x1_1_0shadow"));
    EXPECT_FLOAT_EQ(puzzles[0].positions[1].first, 1203.5f);
    EXPECT_THAT(puzzles[1].depthNames, ElementsAre("piece_2x1_1_0depth"));
    EXPECT_EQ(puzzles[1].stencil, "stencil.png");
    // ElementsAre fixes the number and order of the reports too, so a puzzle reported twice would
    // fail.
    EXPECT_THAT(logLines,
                ElementsAre(StartsWith("t.tsv:10: a puzzle needs a count"),
                            StartsWith("t.tsv:11: a puzzle row needs nine cells"),
                            "t.tsv:14: the piece has its place off the board, so the "
                            "puzzle of line 13 is left out",
                            StartsWith("t.tsv:16: the piece has its place"),
                            StartsWith("t.tsv:18: the piece row has fewer than six cells"),
                            StartsWith("t.tsv:20: its pieces run past the end")));
}

struct Game : Rig {
    explicit Game(int level, RigOptions options = {}) : Rig(withTable(std::move(options))) {
        startAfresh("AnimalPuzzle", level);
        // What the start itself records is dropped, so a test can compare the whole journal with
        // what it caused.
        journal().clear();
    }
    // Static, because it runs before the Rig base is built. It overwrites any table a test has set
    // under the same path; a test with its own table therefore uses Rig directly.
    static RigOptions withTable(RigOptions options) {
        options.files[kTablePath] = kTable;
        return options;
    }
    AnimalPuzzleScene& scene() { return waitForPieces(*this); }
};

// The answers are the index of the piece and that of the place it was let go on, or None away from
// its place.
std::string answer(int level, int work, std::string_view answers) {
    return answerLine("AnimalPuzzle", fmt::format("level-{}-0/work-{}", level, work), answers);
}

TEST(AnimalPuzzle, BothLanguagesPuzzlesArePlayedAndEachLetGoIsRecorded) {
    Game game(3);
    AnimalPuzzleScene& scene = game.scene();
    EXPECT_EQ(scene.puzzleCount(), 2);
    AnimalPiece& second = *scene.pieces()[1];
    // The same piece is let go 300 below its place and stays loose, then 79 beside it and snaps.
    // Both are recorded, as "1, None" and "1, 1".
    drag(game, second, {0, -300});
    EXPECT_FALSE(second.isSnapped());
    drag(game, second, {79, 0});
    EXPECT_TRUE(second.isSnapped());
    drag(game, *scene.pieces()[0]);
    game.waitUntil([&] { return scene.currentPuzzle() == 1; }, "the second puzzle");
    // The pieces are fetched anew, because the second puzzle brings its own single piece.
    drag(game, *waitForPieces(game).pieces()[0]);
    game.dismissCompletePopup();
    EXPECT_THAT(game.journal().spoken(), testing::Each("The cat sits on the grass."));
    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(answer(3, 0, "1, None"), answer(3, 0, "1, 1"), answer(3, 0, "0, 0"),
                            answer(3, 1, "0, 0")));
}

// The frame that shows the next puzzle would otherwise wait for its pictures.
TEST(AnimalPuzzle, TheNextPuzzlesPicturesAreLoadedWhileTheLastOneIsPraised) {
    constexpr char kStencil[] = "AnimalPuzzle/elephant/stencil.png";
    RigOptions options;
    // The first puzzle has one piece, so a single drag solves it. Only the second names a stencil,
    // so that picture can enter the cache only on the second's account.
    options.files[kTablePath] =
        "en-US\t3\t0\tcat\tCat/\tboard_2x1.png\t1\tx\tThe cat sits on the grass.\n"
        "0\tpiece_2x1_0_0\t0\t0\tx\tx\n"
        "en-US\t3\t0\telephant\telephant/\tboard_4x1.png\t1\tstencil.png\tThe elephant.\n"
        "0\tpiece_4x1_0_0\t0\t0\tx\tx\n";
    Rig game(options);
    game.startAfresh("AnimalPuzzle", 3);
    AnimalPuzzleScene& scene = waitForPieces(game);
    EXPECT_FALSE(textureCache().contains(kStencil));
    drag(game, *scene.pieces()[0]);
    // The puzzle number has already moved on and the stencil is in the cache, but no node shows it
    // yet: the loading came before the change of picture.
    EXPECT_EQ(scene.currentPuzzle(), 1);
    EXPECT_TRUE(textureCache().contains(kStencil));
    EXPECT_FALSE(findPicture("stencil.png"));
}

TEST(AnimalPuzzle, APuzzleWithoutAStencilShowsItsDepthFromLevel17) {
    for (const auto& [level, shows] : {std::pair{3, false}, {17, true}}) {
        Game game(level);
        // The depth is recognised by its ClippingNode, the only kind of node looked for under the
        // board. The cast is there because findIf takes a root that is not const, and nothing is
        // changed through it.
        const ClippingNode* depth = findIf<ClippingNode>([](auto&) { return true; },
                                                         const_cast<Node*>(&game.scene().board()));
        EXPECT_EQ(depth != nullptr, shows) << level;
    }
}

TEST(AnimalPuzzle, SkipPutsOnePieceInPlaceATap) {
    Game game(17, {.debug = true});
    const auto& pieces = game.scene().pieces();
    game.tap(findText("Skip")->worldBox().middle());
    EXPECT_TRUE(pieces[0]->isSnapped());
    EXPECT_FALSE(pieces[1]->isSnapped());
    game.tap(findText("Skip")->worldBox().middle());
    EXPECT_TRUE(pieces[1]->isSnapped());
    // With both pieces in place a third tap has nothing left to skip, and must not add a third
    // answer line.
    game.tap(findText("Skip")->worldBox().middle());
    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(answer(17, 0, "0, 0"), answer(17, 0, "1, 1")));
    game.dismissCompletePopup();
}

// Before the pieces have slid out, a skipped piece stays in its place.
TEST(AnimalPuzzle, APieceSkippedBeforeItSlidesOutStaysInPlace) {
    Game game(17, {.debug = true});
    // Not scene(), which would wait until the pieces are movable, and by then the moment under
    // test is over.
    const AnimalPuzzleScene& scene = game.waitFor<AnimalPuzzleScene>();
    ASSERT_FALSE(scene.pieces().empty());
    ASSERT_FALSE(scene.pieces()[0]->isMovable());
    game.tap(findText("Skip")->worldBox().middle());
    const AnimalPiece& piece = *scene.pieces()[0];
    const Vec2 place = piece.position();
    // Long enough for a slide still under way to carry the piece off, were it not held in its
    // place.
    game.wait(5);
    EXPECT_TRUE(piece.isSnapped());
    EXPECT_FALSE(piece.isMovable());
    EXPECT_LT(piece.position().distance(place), 0.01f);
    EXPECT_EQ(piece.scale(), 1);
}

constexpr float kEdgeMargin = 60;  // in window units

// The pack's puzzles of two, eight and sixteen pieces: once slid out, every piece waits in the
// window, a margin inside its edges, clear of the frame, the back button and the others.
TEST(AnimalPuzzle, ThePiecesWaitBesideAndBelowTheBoardClearOfItAndOfEachOther) {
    for (const auto& [width, height] : kShapes) {
        // Levels 1, 9 and 17 have two, eight and sixteen pieces, in that order.
        for (const int level : {1, 9, 17}) {
            Rig game({.width = width, .height = height});
            game.startAfresh("AnimalPuzzle", level);
            const AnimalPuzzleScene& scene = waitForPieces(game);
            const Rect frame = findPicture("ap_boardframe.png")->worldBox();
            const Rect back = findIf<ZaveDorovuBackButton>([](auto&) { return true; })->worldBox();
            const std::vector<AnimalPiece*>& pieces = scene.pieces();
            const std::string where = fmt::format("{}x{} level {}", width, height, level);
            EXPECT_THAT(crowding({pieces.begin(), pieces.end()}, {frame, back}), testing::IsEmpty())
                << where;
            for (const AnimalPiece* piece : pieces) {
                // The piece's scale times its parent's, so that shrinking the whole board counts
                // against the limit as well.
                EXPECT_GE(piece->scale() * piece->parent()->scale(), 0.2f) << where;
                const Rect box = piece->worldBox();
                EXPECT_GE(std::min(box.minX(), box.minY()), kEdgeMargin) << where;
                EXPECT_LE(box.maxX(), winSize().width - kEdgeMargin) << where;
            }
        }
    }
}

// The solved picture's word stays in sight under the closing popup, clear of its button, also
// where the board was shown smaller to leave room for many pieces.
TEST(AnimalPuzzle, TheLastWordStandsClearOfThePopupsButton) {
    for (const auto& [width, height] : kShapes) {
        for (const int level : {1, 17}) {
            Rig game({.width = width, .height = height});
            game.startAfresh("AnimalPuzzle", level);
            // The checks sit in a callback, so without this flag the test would pass even if the
            // popup never came.
            bool looked = false;
            game.setWatcher([&](Moment moment) {
                // Other moments are passed over, since the button looked for below belongs to the
                // popup.
                if (moment != Moment::Popup) return;
                const Rect word = findPicture("ap_wordplate.png")->worldBox();
                const Rect button = findNamed("done")->worldBox();
                EXPECT_FALSE(word.intersects(button)) << width << "x" << height << " " << level;
                EXPECT_GE(word.minY(), kEdgeMargin);
                looked = true;
            });
            game.play();
            EXPECT_TRUE(looked);
        }
    }
}

}  // namespace
