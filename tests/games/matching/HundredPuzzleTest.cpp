#include <gmock/gmock.h>

#include <set>

#include "base/Random.h"
#include "engine/Sprite.h"
#include "games/matching/HundredPuzzlePlayer.h"
#include "rig/Search.h"
#include "toolkit/Fonts.h"
#include "toolkit/Reach.h"
#include "toolkit/ZaveDorovuBackButton.h"

namespace {

using namespace hundredpuzzle;
using namespace hundredpuzzle_player;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

std::set<int> allCells(const std::vector<Cells>& pieces) {
    std::set<int> cells;
    for (const Cells& piece : pieces) cells.insert(piece.begin(), piece.end());
    return cells;
}

TEST(HundredPuzzleCuts, EachLevelCutsTheChartItsOwnWayAndNoCellTwice) {
    zavedorovu::Random::seed(3);
    const std::tuple<int, std::size_t, std::size_t> levels[] = {
        // level, pieces, cells
        {3, 10, 100}, {4, 10, 100}, {5, 17, 85},    {6, 20, 20}, {8, 17, 68},
        {10, 50, 50}, {11, 50, 50}, {13, 100, 100}, {14, 0, 0},  {0, 0, 0}};
    for (const auto& [level, pieces, cells] : levels) {
        const std::vector<Cells> cut = cutChart(level);
        EXPECT_EQ(cut.size(), pieces) << level;
        EXPECT_EQ(allCells(cut).size(), cells) << level;
    }
    EXPECT_THAT(cutChart(3).front(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(cutChart(4).front(), ElementsAre(0, 10, 20, 30, 40, 50, 60, 70, 80, 90));
    EXPECT_EQ(cutChart(6).back(), Cells{99});
    EXPECT_EQ(cutChart(10).front(), Cells{1});  // the number 2
}

TEST(HundredPuzzleCuts, DrawnShapesAreConnectedAndStayOffTakenCells) {
    zavedorovu::Random::seed(4);
    for (const int level : {1, 2, 7, 12}) {
        const std::vector<Cells> cut = cutChart(level);
        std::size_t cells = 0;
        for (const Cells& piece : cut) cells += piece.size();
        EXPECT_EQ(allCells(cut).size(), cells) << level;
        EXPECT_LE(cut.size(), level == 12 ? 45u : 8u) << level;
    }
    for (const Cells& shape : cutChart(1)) {
        EXPECT_LE(shape.size(), 6u);
        for (std::size_t i = 1; i < shape.size(); ++i) {
            const bool touchesEarlier =
                std::ranges::any_of(shape.begin(), shape.begin() + i, [&](int cell) {
                    const int d = std::abs(cell - shape[i]);
                    return d == 10 || (d == 1 && cell / 10 == shape[i] / 10);
                });
            EXPECT_TRUE(touchesEarlier);
        }
    }
    Taken taken{};
    taken.fill(true);
    taken[55] = false;
    EXPECT_TRUE(pickCross(taken).empty());
    EXPECT_TRUE(pickRect(taken, 2, 1).empty());
    EXPECT_EQ(pickRect(taken, 1, 1), Cells{55});
    EXPECT_EQ(answerText({3, 4, 13}), "[3, 4, 13, ]");
}

struct Game : Rig {
    explicit Game(int level, RigOptions options = {}) : Rig(std::move(options)) {
        startAfresh("HundredPuzzle", level);
        journal().clear();
    }
    HundredPuzzleScene& scene() { return waitForPieces(*this); }
};

std::string answer(int level, int work, std::string_view answers) {
    return answerLine("HundredPuzzle", fmt::format("level-{}-0/work-{}", level, work), answers);
}

TEST(HundredPuzzle, ALetGoNearItsPlaceIsADropAndThenASnapAndNearerItSnapsWhileHeld) {
    Game game(3);
    // The piece drawn last lies above all others.
    HundredPiece& first = *loosePieces(game.scene()).back();
    drag(game, first, {50, 0});
    EXPECT_TRUE(first.isSnapped());
    HundredPiece& second = *loosePieces(game.scene()).back();
    drag(game, second, {0, -200});
    EXPECT_FALSE(second.isSnapped());
    HundredPiece& third = *loosePieces(game.scene()).back();
    game.down(0, third.worldBox().middle());
    game.move(0, third.parent()->toWorld(third.targetPosition() +
                                         third.contentSize().middle() * third.placeScale()));
    EXPECT_TRUE(third.isSnapped());
    game.up(0);

    const auto row = [](const HundredPiece& piece) { return answerText(piece.cells()); };
    const auto work = [&](const HundredPiece& piece) { return piece.cells().front() / 10; };
    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(answer(3, work(first), row(first) + ", None"),
                            answer(3, work(first), row(first) + ", " + row(first)),
                            answer(3, work(second), row(second) + ", None"),
                            answer(3, work(third), row(third) + ", " + row(third))));
    EXPECT_THAT(game.journal().sounds(),
                Each(testing::Ne("Common/Sounds/Effect/SFX_Counting_Win.m4a")));
}

// A loose piece left on the chart never hides under the pieces put in place after it.
TEST(HundredPuzzle, LoosePiecesLieAbovePiecesInPlaceAndFixedCells) {
    Game game(6);
    const std::vector<HundredPiece*> pieces = game.scene().pieces();
    drag(game, *pieces[1], Vec2(-1, 0) * (138.0f * 1));  // onto the place of the number 5
    drag(game, *pieces[0]);
    const auto drawn = findAll<HundredPiece>();
    const auto at = [&](const HundredPiece* piece) {
        return std::ranges::find(drawn, piece) - drawn.begin();
    };
    EXPECT_TRUE(pieces[0]->isSnapped());
    EXPECT_FALSE(pieces[1]->isSnapped());
    EXPECT_GT(at(pieces[1]), at(pieces[0]));
    for (const HundredPiece* piece : drawn) {
        if (piece->isSnapped()) {
            EXPECT_LT(at(piece), at(pieces[1]));
        }
    }
}

// Whole rows are wider than the room beside the chart, and a hundred numbers more than it holds:
// they wait there smaller, none over the chart or another, all a margin inside the window. Only
// rows and columns, too wide for the room, show their numbers smaller than the least size of text,
// and come nearer the edges to show them larger.
TEST(HundredPuzzle, EveryPieceStartsInsideTheWindowBesideTheChartAndClearOfTheOthers) {
    for (const auto& [width, height] :
         {std::pair{1280, 720}, {1280, 900}, {1024, 768}, {1920, 1080}}) {
        for (const int level : {1, 3, 4, 12, 13}) {
            Game game(level, {.width = width, .height = height});
            const std::string where = fmt::format("{}x{} level {}", width, height, level);
            const Rect chart = findPicture(HundredPuzzleScene::kBoard)->worldBox();
            const std::vector<HundredPiece*>& pieces = game.scene().pieces();
            EXPECT_THAT(crowding({pieces.begin(), pieces.end()}, {chart}), testing::IsEmpty())
                << where;
            const Rect room = Rect{{}, winSize()}.grown(-40);  // in window units
            for (const HundredPiece* piece : pieces) {
                const Rect box = piece->worldBox();
                EXPECT_TRUE(room.contains(box.origin) && room.contains(box.at(Anchor::TopRight)))
                    << where;
                EXPECT_GE(std::min(box.size.width, box.size.height), kLeastTouchSize) << where;
                EXPECT_GE(piece->scale() * HundredPiece::kNumberSize, kSmallestTextSize) << where;
            }
        }
    }
}

// Picked up, a piece shown smaller takes the size of its place around the finger; a cancelled
// touch puts it back as it waited.
TEST(HundredPuzzle, APieceThatWaitsSmallerGrowsUnderTheFingerAndShrinksBackWhenCancelled) {
    Game game(13, {.width = 1024, .height = 768});
    HundredPiece& piece = *game.scene().pieces().front();
    const Rect waiting = piece.worldBox();
    ASSERT_LT(piece.scale(), 0.9f);
    game.down(0, waiting.middle());
    EXPECT_EQ(piece.scale(), piece.placeScale());
    EXPECT_NEAR(piece.worldBox().middle().distance(waiting.middle()), 0, 0.5f);
    game.move(0, waiting.middle() + Vec2(-40, 0));
    game.cancel(0);
    EXPECT_NEAR(piece.worldBox().origin.distance(waiting.origin), 0, 0.5f);
    EXPECT_NEAR(piece.worldBox().size.width, waiting.size.width, 0.5f);
    // Let go away from its place, it lies there at full size, also after a touch cancelled.
    drag(game, piece, {-400, 0});
    game.wait(0.2f);
    game.down(0, piece.worldBox().middle());
    game.cancel(0);
    EXPECT_EQ(piece.scale(), piece.placeScale());
    drag(game, piece);
    EXPECT_TRUE(piece.isSnapped());
    EXPECT_EQ(piece.scale(), piece.placeScale());
}

// An upright domino of the numbers 4 and 14 lies with its lower cell on the place of 14.
TEST(HundredPuzzle, APieceIsAsLargeAsItsCellsAndBelongsWhereItsLowerLeftCellIs) {
    Game game(3);
    auto domino = create<HundredPiece>();
    domino->setPieces({3, 13});
    EXPECT_EQ(domino->contentSize(), Size(138, 276));
    EXPECT_EQ(domino->baseCell(), 13);
    const Node* four = findPicture(HundredPiece::numberFrame(4), domino.get());
    const Node* fourteen = findPicture(HundredPiece::numberFrame(14), domino.get());
    ASSERT_TRUE(four && fourteen);
    EXPECT_EQ(four->position() - fourteen->position(), Vec2(0, 138));

    const HundredPiece& row = *game.scene().pieces()[2];  // the numbers 21 to 30
    EXPECT_EQ(row.baseCell(), 20);
    EXPECT_EQ(row.targetPosition(), game.scene().cellCorner(20));
    const float scale = game.scene().chartScale();
    const Vec2 rows = game.scene().cellCorner(20) - game.scene().cellCorner(90);
    EXPECT_NEAR(rows.distance(Vec2(0, 7 * 138) * scale), 0, 0.01f);
    EXPECT_EQ(game.scene().cellCorner(90), findPicture(HundredPuzzleScene::kBoard)->position() +
                                               HundredPuzzleSceneSpace::kChartOffset * scale);
}

// Measured at the piece's lower-left corner, in the window: within 50 of an edge it slides back,
// and then as far as keeps all of it 32 inside the window (16 pixels at 1280 x 900) and out from
// under the back arrow, which it then stands just below.
TEST(HundredPuzzle, APieceLetGoFarFromItsPlaceStaysUnlessItLiesAtTheEdgeOfTheWindow) {
    constexpr float kBelowTheArrow = -1;
    const std::tuple<Vec2, Vec2> drops[] = {
        // where the corner is let go, where it comes to rest
        {{10, 600}, {50, 600}},
        {{52, 600}, {52, 600}},
        {{1400, 1790}, {1400, 1800 - 32 - 138}},
        {{60, 1500}, {60, kBelowTheArrow}},
    };
    for (auto [dropped, rests] : drops) {
        Game game(6);
        if (rests.y == kBelowTheArrow)
            rests.y = find<ZaveDorovuBackButton>()->worldBox().minY() - 138;
        HundredPiece& piece = *game.scene().pieces().front();
        const Vec2 grip = piece.worldBox().middle() - piece.worldBox().origin;
        game.trace({piece.worldBox().middle(), dropped + grip});
        game.wait(0.2f);
        EXPECT_FALSE(piece.isSnapped());
        EXPECT_NEAR(piece.worldBox().origin.distance(rests), 0, 0.5f) << dropped.x;
        EXPECT_THAT(game.journal().answerLines(), ElementsAre(answer(6, 0, "[4, ], None")));
    }
}

TEST(HundredPuzzle, TheEmptyChartIsFilledWhenTheLastPieceIsInPlace) {
    Game game(9);
    const std::size_t loose = loosePieces(game.scene()).size();
    EXPECT_THAT(findAll<HundredPiece>(), SizeIs(loose));
    while (!loosePieces(game.scene()).empty()) drag(game, *loosePieces(game.scene()).back());
    EXPECT_THAT(findAll<HundredPiece>(), SizeIs(loose + 100 -
                                                allCells([&] {
                                                    std::vector<Cells> cells;
                                                    for (auto* p : game.scene().pieces())
                                                        cells.push_back(p->cells());
                                                    return cells;
                                                }())
                                                    .size()));
    EXPECT_EQ(game.journal().sounds().back(), "Common/Sounds/Effect/SFX_Counting_Win.m4a");
    // Away from the empty room where the pieces waited, the chart stands in the middle.
    game.wait(1);
    const Rect chart = findPicture(HundredPuzzleScene::kBoard)->worldBox();
    const float chartMiddle =
        game.scene().gameNode().toWorld(game.scene().cellCorner(0) + Vec2(5 * 138, 0)).x;
    EXPECT_NEAR(chartMiddle, winSize().width / 2, 1);
    EXPECT_GT(chart.minX(), 0);
    game.dismissCompletePopup();
}

TEST(HundredPuzzle, ALevelWithoutACutShowsTheErrorScreen) {
    Rig game;
    game.start("HundredPuzzle", 14);
    game.waitForErrorScreen();
}

TEST(HundredPuzzle, EveryTenPiecesInTurnShowAllTenColours) {
    Game game(13);
    const std::vector<HundredPiece*> pieces = game.scene().pieces();
    ASSERT_EQ(pieces.size(), 100u);
    for (std::size_t ten = 0; ten < 100; ten += 10) {
        std::set<std::tuple<int, int, int>> colours;
        for (std::size_t i = ten; i < ten + 10; ++i) {
            const Color colour = pieces[i]->children()[2]->children().front()->color();
            colours.insert({colour.r, colour.g, colour.b});
        }
        EXPECT_EQ(colours.size(), 10u) << ten;
    }
}

// Two waiting pieces of one colour side by side, or one above the other, read as one piece. Rows
// of waiting pieces stand at most 72 apart, and the pieces of a row 24 or 8.
TEST(HundredPuzzle, NoTwoNeighboursWaitInOneColour) {
    const auto colour = [](const HundredPiece& piece) {
        const Color c = piece.children()[2]->children().front()->color();
        return std::tuple{c.r, c.g, c.b};
    };
    const auto waitingBox = [](const HundredPiece& piece) {
        const Rect tiles = piece.tilesBox();
        return Rect(piece.position() + tiles.origin * piece.scale(), tiles.size * piece.scale());
    };
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 900}, {1920, 1080}}) {
        for (int level = 1; level <= 13; ++level) {
            for (const std::uint32_t seed : {1u, 2u, 3u}) {
                Game game(level, {.width = width, .height = height, .seed = seed});
                const std::vector<HundredPiece*>& pieces = game.scene().pieces();
                for (std::size_t a = 0; a < pieces.size(); ++a) {
                    for (std::size_t b = a + 1; b < pieces.size(); ++b) {
                        if (colour(*pieces[a]) != colour(*pieces[b])) continue;
                        const Rect one = waitingBox(*pieces[a]);
                        const Rect other = waitingBox(*pieces[b]);
                        const float apartX =
                            std::max(one.minX(), other.minX()) - std::min(one.maxX(), other.maxX());
                        const float apartY =
                            std::max(one.minY(), other.minY()) - std::min(one.maxY(), other.maxY());
                        const bool beside =
                            (apartY < 0 && apartX < 72) || (apartX < 0 && apartY < 72);
                        EXPECT_FALSE(beside) << fmt::format(
                            "{}x{} level {} seed {}: {} and {}", width, height, level, seed,
                            answerText(pieces[a]->cells()), answerText(pieces[b]->cells()));
                    }
                }
            }
        }
    }
}

// A hundred loose pieces are drawn in a few calls only while every picture of them, numbers
// included, comes from one texture.
TEST(HundredPuzzle, EveryTileAndNumberIsAFrameOfOneSheet) {
    Game game(13);
    std::set<const Texture*> textures;
    int numbers = 0;
    for (const HundredPiece* piece : game.scene().pieces()) {
        for (const Ref<Node>& layer : piece->children()) {
            for (const Ref<Node>& tile : layer->children()) {
                auto* sprite = dynamic_cast<Sprite*>(tile.get());
                ASSERT_TRUE(sprite && sprite->frame());
                textures.insert(sprite->frame()->texture.get());
                numbers += sprite->frame()->name.find("_number_") != std::string::npos;
            }
        }
    }
    EXPECT_EQ(textures.size(), 1u);
    EXPECT_EQ(numbers, 100);
    HundredPiece& piece = *game.scene().pieces()[41];
    EXPECT_NE(findPicture(HundredPiece::numberFrame(42), &piece), nullptr);
}

}  // namespace
