#include <gmock/gmock.h>

#include <cmath>

#include "engine/Stage.h"
#include "toolkit/EmptyScreen.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Reach.h"
#include "toolkit/touch/Draggable.h"

namespace {

TEST(Reach, APieceComesWhollyIntoTheAreaAndOutFromUnderWhatCoversIt) {
    const Rect area{0, 0, 1000, 800};
    const std::vector<Rect> covers{{0, 700, 100, 100}};  // a back arrow
    const std::tuple<Rect, Vec2> cases[] = {
        {{400, 300, 100, 100}, {0, 0}},      // in view
        {{950, 300, 100, 100}, {-50, 0}},    // out at the right
        {{400, -30, 100, 100}, {0, 30}},     // out at the bottom
        {{300, 750, 100, 100}, {0, -50}},    // out at the top, beside the arrow
        {{50, 650, 100, 100}, {0, -50}},     // under the arrow: down, as near as aside
        {{-40, 760, 100, 100}, {40, -160}},  // out at the corner, and so under the arrow
        {{30, 730, 100, 60}, {70, 0}},       // aside is nearer than down
        {{40, 0, 100, 760}, {60, 0}},        // too tall to go down: aside
    };
    for (const auto& [box, move] : cases) {
        EXPECT_EQ(moveIntoView(box, area, covers), move) << box.minX() << ", " << box.minY();
    }
}

// The frame's keys stand the glass's margin inside the window at every shape, rounded up to a
// whole unit, and 25 inside one so large that the margin is less; the area free of them begins
// below the arrow and the dots.
TEST(GameFrame, ItsKeysStandClearOfTheWindowsSidesAtEveryShape) {
    for (const auto& [width, height] :
         {std::pair{1024, 768}, {1280, 900}, {1920, 1080}, {2560, 1600}}) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        Rig rig({.width = width, .height = height});
        rig.waitForTitle();
        stage().push(create<Scene>());
        rig.settle();
        Node& screen = *stage().runningScene();
        const float margin = std::max(25.0f, std::ceil(windowMarginInWorld()));
        EXPECT_FLOAT_EQ(frameMargin(), margin);
        EXPECT_EQ(margin == 25, height > 1152);
        const Rect inner = Rect({}, winSize()).grown(-margin + 0.01f);
        const Rect arrow = addBackButton(screen)->worldBox();
        ProgressIndicator* dots = addProgressIndicator(screen);
        dots->setMax(5);
        const Rect skip = addTitledSkipButton(screen, "Skip", [] {})->worldBox();
        Rect dotted = dots->worldBox();
        for (const Ref<Node>& dot : dots->children()) dotted = dotted.united(dot->worldBox());
        for (const Rect& key : {arrow, dotted, skip}) {
            EXPECT_TRUE(inner.overlap(key) == key) << key.minX() << ", " << key.minY();
        }
        EXPECT_NEAR(arrow.minX(), margin, 0.01f);
        EXPECT_NEAR(winSize().height - dotted.maxY(), margin, 0.01f);
        EXPECT_LE(freeArea(screen).maxY(), std::min(arrow.minY(), dotted.minY()));
        // Hung by their tops, as spelling hangs them, the dots keep their place one dot's height
        // below the edge where that is clear of the margin, rather than move down by it.
        const Rect hung = addProgressIndicator(screen, Anchor::MiddleTop)->worldBox();
        EXPECT_FLOAT_EQ(hung.maxY(), winSize().height - std::max(hung.size.height, margin));
    }
}

// A window of 1280 x 900 shows the world's 2560 x 1800, and its margin of 16 pixels is 32 there.
// The back arrow stands as far inside its top-left corner, at (32, 1568) to (232, 1768).
struct Frame : EmptyScreen {
    Frame() {
        addBackButton(*screen);
        addProgressIndicator(*screen)->setMax(5);
    }

    Node* addPiece(Vec2 at, Size size = {100, 100}) {
        return screen->add(create<Node>(), {.at = at, .anchor = Anchor::Middle, .size = size});
    }
};

TEST_F(Frame, APieceLetGoOutOfReachIsBroughtBackAndOneWithinReachStays) {
    const std::tuple<Vec2, Size, std::optional<Vec2>> cases[] = {
        {{1200, 800}, {100, 100}, std::nullopt},
        {{47, 800}, {20, 20}, std::nullopt},         // its middle a few units short of 50 in
        {{79, 800}, {100, 100}, Vec2{82, 800}},      // its side a few units short of 32 in
        {{10, 800}, {100, 100}, Vec2{82, 800}},      // its middle 50 in, and then its side 32
        {{2550, 10}, {100, 100}, Vec2{2478, 82}},    // a corner
        {{100, 1600}, {100, 100}, Vec2{100, 1518}},  // under the back arrow
        {{100, 1000}, {100, 1600}, Vec2{282, 968}},  // too tall to go below the arrow
    };
    for (const auto& [at, size, place] : cases) {
        const Node* piece = addPiece(at, size);
        EXPECT_EQ(placeWithinReach(*piece), place) << at.x << ", " << at.y;
    }
}

TEST_F(Frame, TheReachableAreasKeepTheMarginAndTheFreeOneStaysBelowTheFrame) {
    Node* half = screen->add(create<Node>(), {.scale = 0.5f});
    EXPECT_EQ(reachableArea(*half), Rect(64, 64, 2 * 2496, 2 * 1736));
    const Rect free = reachableFreeArea(*half);
    EXPECT_EQ(free.origin, Vec2(64, 64));
    EXPECT_EQ(free.maxX(), 2 * 2528);
    EXPECT_EQ(free.maxY(), 2 * freeArea(*screen).maxY());
    const std::vector<Rect> covers = frameCovers(*half);
    ASSERT_THAT(covers, testing::SizeIs(2));
    for (const Rect& cover : covers) EXPECT_LE(free.maxY(), cover.minY());
}

TEST_F(Frame, OutOfReachAreTheStripsAlongTheSidesAndTheCovers) {
    const std::vector<Rect> out = outOfReach(*screen, {-100, 0, 2800, 1800});
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[2], Rect(-100, 0, 132, 1800));
    EXPECT_EQ(out[3], Rect(2528, 0, 172, 1800));
    EXPECT_EQ(out[4], Rect(-100, 0, 2800, 32));
    EXPECT_EQ(out[5], Rect(-100, 1768, 2800, 32));
    EXPECT_THAT(outOfReach(*screen, {1200, 600, 100, 100}), testing::SizeIs(2));
}

// A piece pulled back glides there; a finger that takes it on the way ends the glide.
TEST_F(Frame, ADraggedPieceIsPulledIntoReachUnlessTakenOnTheWay) {
    Node* piece = addPiece({1200, 800});
    Draggable* drag = nullptr;
    drag = Draggable::attach(*piece, {.onDrop = [&] { drag->pullIntoReach(); }});
    rig.drag({1200, 800}, {2550, 800});
    rig.wait(0.2f);
    EXPECT_EQ(piece->position(), Vec2(2478, 800));

    rig.drag({2478, 800}, {2550, 800});
    rig.down(0, piece->position());
    rig.wait(0.2f);
    rig.move(0, {1800, 800});
    rig.up(0);
    EXPECT_EQ(piece->position(), Vec2(1800, 800));
}

}  // namespace
