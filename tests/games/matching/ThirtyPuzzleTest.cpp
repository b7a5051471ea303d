#include <gmock/gmock.h>

#include "games/matching/ThirtyPuzzlePlayer.h"
#include "rig/Search.h"
#include "rig/WindowShapes.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/Reach.h"

namespace {

using namespace thirtypuzzle_player;
using testing::ElementsAre;
using testing::StartsWith;

constexpr char kTablePath[] = "thirtypuzzle/thirtypuzzle_levels.tsv";

const char kTable[] =
    "1\t1\t1,2,3,4,5,6,7,8,9,10\t3\tN\t2\n"
    "1\t2\t1,2,3,4,5,6,7,8,9,10\t7,10\tN\t2\n"
    "1\t3\t1,2,3,4,5,6,7,8,9,10\t2\tN\t2\n"
    "2\t1\t1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\t5, 17\t Y\t3\n"
    "2\t2\t1,2,3\t9\tY\t3\n"  // no answer on the board
    "2\t3\t1,1,3\t1\tY\t3\n"  // a number twice
    "2\t4\t1,2,3\t1\tY\n"     // short
    "2\t5\t1,2,3\t1\tY\t0\n"  // nothing to play
    "4\t1\t101,102,103\t102\tN\t1\n";

struct Game : Rig {
    explicit Game(int level, RigOptions options = {}) : Rig(withTable(std::move(options))) {
        startAfresh("ThirtyPuzzle", level);
        journal().clear();
    }
    static RigOptions withTable(RigOptions options) {
        options.files[kTablePath] = kTable;
        return options;
    }
    ThirtyPuzzleScene& scene() { return waitForBoard(*this); }
    Piece& button(int number) {
        for (Piece* button : scene().pieces()) {
            if (button->number() == number) return *button;
        }
        throw Stuck(fmt::format("no button {}", number));
    }
};

std::string answer(int level, int work, std::string_view answers) {
    return answerLine("ThirtyPuzzle", fmt::format("level-{}-0/work-{}", level, work), answers);
}

TEST(ThirtyPuzzleTable, ALevelIsPlayedInOrderOrShuffledAndCutToItsCount) {
    Rig rig(Game::withTable({}));
    auto& bank = ThirtyPuzzle::ProblemBank::getInstance();
    EXPECT_THAT(bank.getLevels(), ElementsAre(1, 2, 3, 4));
    const auto first = bank.loadData(1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].answers, "3");
    EXPECT_EQ(first[1].answers, "7,10");
    const auto second = bank.loadData(2);
    ASSERT_EQ(second.size(), 1u);  // the bad rows are left out
    EXPECT_THAT(second[0].answerNumbers(), ElementsAre(5, 17));
    EXPECT_EQ(second[0].random, "Y");
    EXPECT_THAT(rig.complaints(),
                testing::Contains(StartsWith("ThirtyPuzzle/ThirtyPuzzle_Levels.tsv:5: no answer")));
}

TEST(ThirtyPuzzleTable, TheLevelsAreThoseOfTheTableAsItIsNow) {
    {
        Rig rig({.files = {{kTablePath, "55\t1\t1,2,3\t1\tN\t1\n"}}});
        EXPECT_EQ(ThirtyPuzzle::ProblemBank::getInstance().getLevels().size(), 55u);
    }
    Rig rig(Game::withTable({}));
    EXPECT_THAT(ThirtyPuzzle::ProblemBank::getInstance().getLevels(), ElementsAre(1, 2, 3, 4));
}

TEST(ThirtyPuzzle, AButtonLetGoWithin120OfItsHoleDropsInAndOneFurtherIsAMiss) {
    Game game(2);
    Piece& five = game.button(5);
    drag(game, five, {121, 0});
    EXPECT_FALSE(five.isPlaced());
    drag(game, five, {0, 119});
    EXPECT_TRUE(five.isPlaced());
    game.wait(0.4f);
    EXPECT_EQ(five.position(), five.answerPos());
    EXPECT_EQ(five.zOrder(), 5);
    drag(game, game.button(17));
    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(answer(2, 0, "5, None"), answer(2, 0, "5, 5"), answer(2, 0, "17, 17")));
}

// Let go at an edge or under the back arrow, it slides back to where a finger can take it: all of
// it inside the window's margin and clear of the arrow and the dots.
TEST(ThirtyPuzzle, AButtonLetGoOutOfReachComesBackWithinIt) {
    for (const Vec2 at : {Vec2{50, 1700}, {130, 1499}, {2550, 30}, {1280, 1790}}) {
        Game game(1);
        Piece& three = game.button(3);
        const Node& area = *three.parent();
        game.trace({three.worldBox().middle(), area.toWorld(at)});
        game.wait(0.2f);
        const Rect box = three.worldBox();
        EXPECT_TRUE(reachableArea(game.scene()).grown(0.5f).overlap(box) == box) << at.x;
        for (const Rect& cover : frameCovers(game.scene())) {
            EXPECT_EQ(box.overlapArea(cover), 0) << at.x;
        }
    }
}

// The board keeps as much of the window beside it at every shape as at 1280 x 900.
TEST(ThirtyPuzzle, TheBoardKeepsAMarginAtTheWindowsSides) {
    constexpr float kLeastMargin = 0.04f;  // of the window's width
    for (const auto& [width, height] : kShapes) {
        Game game(2, {.width = width, .height = height});
        game.scene();
        const Rect board = findPicture("boards_image_20board")->worldBox();
        EXPECT_GE(board.minX(), kLeastMargin * winSize().width) << width << "x" << height;
        EXPECT_LE(board.maxX(), (1 - kLeastMargin) * winSize().width) << width << "x" << height;
    }
}

// 17 waits loose beside the hole of 5; when 5 drops in, it makes room by moving down.
TEST(ThirtyPuzzle, AButtonPutInPushesTheLooseOnesNearItDown) {
    Game game(2);
    Piece& five = game.button(5);
    Piece& seventeen = game.button(17);
    game.trace({seventeen.worldBox().middle(),
                seventeen.parent()->toWorld(five.answerPos() + Vec2(150, 0))});
    game.wait(0.4f);
    const Vec2 beside = seventeen.position();
    drag(game, five);
    EXPECT_TRUE(five.isPlaced());
    EXPECT_FALSE(seventeen.isPlaced());
    EXPECT_NEAR(seventeen.position().distance(beside - Vec2(0, 320)), 0, 0.5f);
}

// A window wider than the game, and ten loose buttons in a band that they can fill: each button
// starts in the window, clear of the others and no lower than the band, whose foot is 200 above
// the game's. A button that found no room in it came to lie on the window's foot.
TEST(ThirtyPuzzle, TheLooseButtonsStartInTheWindowAndApart) {
    constexpr float kBandFoot = 200;
    for (const auto& [width, height] : kShapes) {
        for (const unsigned seed : {1u, 2u, 3u}) {
            Rig game({.width = width, .height = height, .seed = seed});
            game.startAfresh("ThirtyPuzzle", 11);
            const std::vector<Piece*> loose = looseButtons(waitForBoard(game));
            for (const Piece* button : loose) {
                const Rect box = button->worldBox();
                const std::string where =
                    fmt::format("{}x{} seed {} button {}", width, height, seed, button->number());
                EXPECT_TRUE(liesInWindow(*button)) << where;
                EXPECT_GE(button->position().y, kBandFoot) << where;
                for (const Piece* other : loose) {
                    if (other == button) continue;
                    EXPECT_GE(other->worldBox().middle().distance(box.middle()), box.size.width)
                        << where << " and " << other->number();
                }
            }
        }
    }
}

// Every number, fixed or loose, has its hole at its place, drawn under the buttons.
TEST(ThirtyPuzzle, EachNumberHasAHoleAtItsPlace) {
    Game game(2);
    ThirtyPuzzleScene& scene = game.scene();
    const Node& board = scene.gameNode();
    const std::vector<Node*> drawn = visibleNodes();
    const auto drawnAt = [&](const Node* node) { return std::ranges::find(drawn, node); };
    std::vector<Node*> holes;
    for (Node* node : drawn) {
        if (node->name() == "hole") holes.push_back(node);
    }
    ASSERT_EQ(holes.size(), scene.pieces().size());
    for (const Piece* button : scene.pieces()) {
        const Vec2 place = board.toWorld(button->answerPos());
        const auto hole = std::ranges::find_if(holes, [&](const Node* hole) {
            return hole->worldBox().middle().distance(place) < 0.5f;
        });
        ASSERT_NE(hole, holes.end()) << button->number();
        EXPECT_LT(drawnAt(*hole), drawnAt(button)) << button->number();
    }
}

TEST(ThirtyPuzzle, NumbersPastAHundredAreSetSmaller) {
    Game game(4);
    EXPECT_NEAR(findText("101")->contentSize().height, findText("102")->contentSize().height, 1);
    EXPECT_LT(findText("101")->contentSize().height, 180);  // 140 points would be taller
}

// Skip solves the board at once, but never the next one before it has come, nor one past the last.
TEST(ThirtyPuzzle, SkipDoesNothingWhileTheNextBoardOrTheEndingIsOnItsWay) {
    Game game(1, {.debug = true});
    ThirtyPuzzleScene& scene = game.scene();
    const auto skip = [&] { game.tap(findText("Skip")->worldBox().middle()); };
    skip();
    skip();
    EXPECT_EQ(scene.problemIndex(), 1);
    game.waitUntil([&] { return !scene.isMovingOn(); }, "the second board");
    skip();
    skip();
    EXPECT_EQ(scene.problemIndex(), 2);
    game.dismissCompletePopup();
}

}  // namespace
