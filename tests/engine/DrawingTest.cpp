/*
 * Draws small scenes into the fixture's offscreen window and compares pixels, draw call counts and
 * whole pictures with what order, clipping, blending and batching should give. Probes count from
 * the lower left, while direct reads of a Screenshot count rows from the top. Random scenes are
 * seeded first, so that a failure can be repeated.
 */
#include "base/Random.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/DrawingFixture.h"
#include "engine/GridNode.h"
#include "engine/Label.h"
#include "engine/Painter.h"

class DrawingTest : public DrawingFixture {
protected:
    static Ref<DrawNode> disc(Vec2 centre, float radius) {
        const auto node = create<DrawNode>();
        node->drawDot(centre, radius, Color::White);
        return node;
    }
};

TEST_F(DrawingTest, FollowsLocalAndGlobalOrder) {
    Node* parent = fill(scene, Color::Red, {0, 0, 100, 100});
    fill(parent, Color::Green, {50, 0, 100, 100})->setZOrder(-1);
    fill(parent, Color::Blue, {0, 50, 100, 100})->setGlobalZOrder(1);
    fill(scene, Color::Yellow, {0, 120, 200, 80});
    // Green lies behind its parent where both cover (75, 25). Blue, though a child of red, is
    // drawn after the yellow layer added later, because the global order outranks the tree.
    expectPixels({{{75, 25}, Color::Red}, {{125, 25}, Color::Green}, {{50, 140}, Color::Blue}});
}

TEST_F(DrawingTest, ShapesHaveRoundEnds) {
    auto* shapes = scene->add(create<DrawNode>());
    shapes->drawSegment({50, 150}, {150, 150}, 20, Color::Red);
    shapes->drawSolidRect({10, 10, 50, 50}, Color::Green.withAlpha(128));
    // The end at 50 has radius 20: (33, 150) is 17 away, but (33, 167) is 17 off on both axes,
    // about 24 away. Green at alpha 128 over black leaves 128.
    expectPixels({{{33, 150}, Color::Red},
                  {{33, 167}, Color::Black},
                  {{100, 167}, Color::Red},
                  {{35, 35}, {0, 128, 0}}});
}

// A thick segment is drawn as plain triangles whose texture coordinates round its ends off.
TEST_F(DrawingTest, TrianglesShowOnlyWhereTheirTextureCoordinateIsNoLongerThanOne) {
    // The third member runs from -1 to 1 along the legs. At (60, 60) it is (-0.4, -0.4), length
    // 0.57, and shows; at (20, 20) it is (-0.8, -0.8), length 1.13, and does not.
    const Vertex corners[] = {{{0, 0}, Color::Red, {-1, -1}},
                              {{200, 0}, Color::Red, {1, -1}},
                              {{0, 200}, Color::Red, {-1, 1}}};
    scene->add(create<DrawNode>())->drawTriangles(corners);
    expectPixels({{{60, 60}, Color::Red}, {{20, 20}, Color::Black}, {{100, 5}, Color::Red}});
}

TEST_F(DrawingTest, OneCoatIsEvenWhereItOverlapsAndLeavesNoStencilBehind) {
    struct Coat : DrawNode {
        void paint(Painter& painter) const override {
            painter.drawTrianglesAsOneCoat(*this, vertices());
        }
    };
    for (const Color color : {Color::Green.withAlpha(128), Color::Red.withAlpha(128)}) {
        auto* cross = scene->add(create<Coat>());
        cross->drawSegment({20, 100}, {180, 100}, 20.5f, color);
        cross->drawSegment({100, 20}, {100, 180}, 20.5f, color);
    }
    // Red at half alpha over green of 128 leaves 128 red and 64 green. The crossing at (100, 100)
    // must look like the arms, and the second coat would have gaps if the first left marks in the
    // stencil.
    const Color redOverGreen{128, 64, 0};
    expectPixels(
        {{{40, 100}, redOverGreen}, {{100, 100}, redOverGreen}, {{100, 120}, redOverGreen}});
}

TEST_F(DrawingTest, ATurnedNodeShowsPerspective) {
    fill(scene, Color::Red, {20, 50, 160, 100})->setRotation3D({0, 60, 0});
    const Screenshot shot = window().screenshot();
    // Row 48 is just above the flat rectangle's top edge at row 50. Perspective lifts one side
    // over it and lowers the other, so the mirrored columns differ; a flat squeeze would leave
    // both black.
    EXPECT_NE(shot.at(70, 48), shot.at(130, 48));
    EXPECT_THAT(shot.at(30, 100), Looks(Color::Black));
}

TEST_F(DrawingTest, ClipsToARectangleEvenWhenItIsTurned) {
    auto* clip = scene->add(ClippingNode::create({-40, -40, 80, 80}), {.at = {100, 100}});
    fill(clip, Color::Red, {-100, -100, 200, 200});
    fill(scene, Color::Green, {0, 0, 10, 10});
    expectPixels({{{139, 139}, Color::Red}, {{140, 100}, Color::Black}, {{5, 5}, Color::Green}});
    clip->setRotation(45);
    // Turned by 45 degrees, the corners reach 40 * 1.41 = 57 along the axes, so 50 to the right is
    // inside, while (135, 135) is 49 from the middle in a direction that ends at 40.
    expectPixels({{{135, 135}, Color::Black}, {{150, 100}, Color::Red}, {{5, 5}, Color::Green}});
}

TEST_F(DrawingTest, AStencilCountsByItsAlphaAndMayBeInverted) {
    const auto mask = Sprite::create(addPicture(
        "mask.png", 100, 100, [](int x, int) { return Color::Blue.withAlpha(x < 50 ? 255 : 60); }));
    mask->setPosition({100, 100});
    auto* clip = scene->add(ClippingNode::create(mask));
    // Order -1 puts the content before the clip's own drawing, and it must be clipped all the
    // same.
    fill(clip, Color::Red)->setZOrder(-1);
    const auto expectColors = [&](Color solid, Color faint, Color outside) {
        expectPixels({{{75, 100}, solid}, {{125, 100}, faint}, {{20, 100}, outside}});
    };
    expectColors(Color::Red, Color::Red, Color::Black);
    // The mask's right half has alpha 60 of 255, about 0.24: it counts at the default threshold
    // but not at 0.5.
    clip->setAlphaThreshold(0.5f);
    expectColors(Color::Red, Color::Black, Color::Black);
    clip->setInverted(true);
    expectColors(Color::Black, Color::Red, Color::Red);
}

TEST_F(DrawingTest, StencilsNestEightDeepAndLeaveNothingBehind) {
    Node* inner = scene->add(ClippingNode::create(disc({100, 100}, 90)));
    // With the disc around them the seven holes make eight levels. They sit 20 apart with radius
    // 6, so (110, 100) lies between two of them.
    for (int hole = 0; hole < 7; ++hole) {
        inner =
            inner->add(ClippingNode::create(disc({40 + 20 * hole, 100}, 6), {.inverted = true}));
    }
    fill(inner, Color::Red);
    // A new clip beside the deep one would show leftovers: (107, 27) is 9.9 from its centre,
    // outside radius 8, and must keep the red below.
    fill(scene->add(ClippingNode::create(disc({100, 20}, 8))), Color::Green);
    expectPixels({{{40, 100}, Color::Black},
                  {{160, 100}, Color::Black},
                  {{110, 100}, Color::Red},
                  {{15, 15}, Color::Black},
                  {{100, 20}, Color::Green},
                  {{107, 27}, Color::Red}});
}

TEST_F(DrawingTest, APageTurnsFromItsLowerRightCornerUntilItIsGone) {
    fill(scene, Color::White);
    auto* page = scene->add(create<GridNode>());
    page->add(Sprite::create(addQuarters("page.png", kSide)), {.at = {100, 100}});
    page->run(pageTurn(1));
    play(0.25f);
    expectPixels({{{190, 10}, Color::White}, {{20, 180}, Color::Red}, {{20, 20}, Color::Blue}});
    play(1);
    EXPECT_THAT(window().screenshot().pixels, testing::Each(Color::White));
}

TEST_F(DrawingTest, AFrameThatEqualsTheLastIsNotDrawnAndNeighboursShareADrawCall) {
    addQuarters();
    for (int i = 0; i < 50; ++i) scene->add(Sprite::create("quarters.png"), {.at = {4 * i, 100}});
    Node* outside = scene->add(Sprite::create("quarters.png"), {.at = {-100, 0}});
    auto* shapes = scene->add(disc({50, 50}, 10));
    EXPECT_EQ(window().draw().drawCalls, 3);  // the black ground, the sprites, the disc

    // The sprite moves but stays outside the window, and the disc is rebuilt with the same shape,
    // so the frame equals the last although nodes were touched.
    outside->setY(50);
    shapes->clear();
    shapes->drawDot({50, 50}, 10, Color::White);
    EXPECT_FALSE(window().draw().drawn);
    shapes->setColor(Color::Red);
    EXPECT_TRUE(window().draw().drawn);
}

// As a row of keys, each a slab with its title: the slabs share a draw call, and so do the titles.
TEST_F(DrawingTest, PicturesThatTakeTurnsShareADrawCallWhereTheyDoNotOverlap) {
    const auto square = [this](const std::string& name, int side, Color color) {
        return addPicture(name, side, side, [color](int, int) { return color; });
    };
    const std::string slab = square("slab.png", 20, Color::Red);
    const std::string title = square("title.png", 10, Color::Blue);
    // Slabs of 20 stand 22 apart and so never overlap, which lets all slabs be drawn before all
    // titles although they were added in turns.
    for (int key = 0; key < 8; ++key) {
        scene->add(Sprite::create(slab), {.at = {float(20 + 22 * key), 150}});
        scene->add(Sprite::create(title), {.at = {float(20 + 22 * key), 150}});
    }
    EXPECT_EQ(window().draw().drawCalls, 3);  // the black ground, the slabs, the titles
    expectPixels({{{20, 150}, Color::Blue}, {{12, 150}, Color::Red}, {{174, 150}, Color::Blue}});
}

// Pictures of two textures, strewn over each other: what is drawn later covers what came before,
// however the draw calls are shared out.
TEST_F(DrawingTest, PicturesThatShareADrawCallStillCoverEachOtherInTheirOrder) {
    struct Square {
        int x, y;
        Color color;
    };
    constexpr int kHalf = 10;
    const std::string red =
        addPicture("red.png", 2 * kHalf, 2 * kHalf, [](int, int) { return Color::Red; });
    const std::string blue =
        addPicture("blue.png", 2 * kHalf, 2 * kHalf, [](int, int) { return Color::Blue; });
    for (const int seed : {1, 2, 3}) {
        zavedorovu::Random::seed(seed);
        scene->removeAllChildren();
        std::vector<Square> squares;
        for (int i = 0; i < 60; ++i) {
            const bool isRed = randomChance();
            squares.push_back(
                {randomInt(0, kSide), randomInt(0, kSide), isRed ? Color::Red : Color::Blue});
            scene->add(Sprite::create(isRed ? red : blue),
                       {.at = {float(squares.back().x), float(squares.back().y)}});
        }
        const Screenshot shot = window().screenshot();
        for (int y = 1; y < kSide; y += 3) {
            for (int x = 1; x < kSide; x += 3) {
                Color expected = Color::Black;
                for (const Square& square : squares) {
                    // A pixel counts by its centre, x + 0.5, doubled to stay in whole numbers. For
                    // a square at 50, pixel 40 gives 19 and is in, 39 gives 21 and is out; the
                    // left side is odd, so it never equals 20.
                    if (std::abs(2 * (x - square.x) + 1) < 2 * kHalf &&
                        std::abs(2 * (y - square.y) + 1) < 2 * kHalf) {
                        // No break here: the last square that covers the pixel is the one on top.
                        expected = square.color;
                    }
                }
                ASSERT_THAT(shot.at(x, shot.height - 1 - y), Looks(expected))
                    << "seed " << seed << " at " << x << ", " << y;
            }
        }
    }
}

TEST_F(DrawingTest, AnOpaqueCoverHidesOnlyWhatLiesBehindItsOpaquePart) {
    fill(scene, Color::Red);
    scene->add(Sprite::create(addPicture(
                   "cover.png", 160, 160,
                   [](int x, int) { return Color::Blue.withAlpha(x < 140 ? 255 : 128); })),
               {.at = {100, 100}});
    // The cover spans 20 to 180 and is opaque up to 160. At 170 its half alpha mixes with the red
    // behind, so the red must still be drawn there.
    expectPixels({{{19, 100}, Color::Red},
                  {{20, 100}, Color::Blue},
                  {{100, 180}, Color::Red},
                  {{170, 100}, {127, 0, 128}}});

    fill(scene, Color::Green);
    // Green covers the whole window, so everything behind it is skipped, the ground too.
    EXPECT_EQ(window().draw().drawCalls, 1);
}

TEST_F(DrawingTest, RedrawingOnlyTheChangesGivesTheSamePictureAsRedrawingAll) {
    zavedorovu::Random::seed(1);
    addQuarters();
    Node* clip = scene->add(ClippingNode::create(disc({100, 100}, 70)));
    std::vector<Node*> nodes{clip, fill(scene, Color::Gray, {0, 0, 120, 120})};
    for (Node* parent : {static_cast<Node*>(scene), clip, clip}) {
        nodes.push_back(parent->add(Sprite::create("quarters.png")));
        nodes.push_back(parent->add(Label::create("Ag")));
        nodes.push_back(parent->add(disc({}, 15)));
    }
    const std::vector<std::function<void(Node&)>> changes{
        [](Node& node) {
            node.setPosition({randomFloat(0, 150), randomFloat(0, 150)});
        },
        [](Node& node) { node.setRotation(randomChance() ? 0 : randomFloat(0, 90)); },
        [](Node& node) { node.setVisible(randomChance(0.8f)); },
        [](Node& node) { node.setOpacity(randomChance() ? kOpaque : 100); },
        [](Node& node) { node.bringToFront(); }};
    for (int frame = 0; frame < 200; ++frame) {
        for (int i = 0; i < 2; ++i) randomElement(changes)(*randomElement(nodes));
        // The first picture may reuse what the last frame left; invalidate() then forces a full
        // redraw of the same scene for comparison.
        const Screenshot patched = window().screenshot();
        window().invalidate();
        const auto alike = [](Color a, Color b) { return testing::Matches(Looks(a))(b); };
        const Screenshot whole = window().screenshot();
        ASSERT_TRUE(std::ranges::equal(patched.pixels, whole.pixels,
                                       [&](Color a, Color b) { return a == b || alike(a, b); }))
            << "frame " << frame;
    }
}

TEST_F(DrawingTest, APartOfTheWindowReadsAsThatPartOfTheWhole) {
    addQuarters();
    scene->add(Sprite::create("quarters.png"), {.at = {60, 80}});
    const Screenshot whole = window().screenshot();
    const WindowArea area{.left = 30, .top = 45, .width = 70, .height = 50};
    const Screenshot part = window().screenshot(area);
    ASSERT_EQ(part.width, area.width);
    ASSERT_EQ(part.height, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            ASSERT_EQ(part.at(x, y), whole.at(area.left + x, area.top + y)) << x << ", " << y;
        }
    }
    // An area that reaches past the edge is cut to the window: 10 of the 30 columns remain, and an
    // area that starts at the edge is empty.
    const Screenshot beyond =
        window().screenshot({.left = whole.width - 10, .width = 30, .height = 5});
    EXPECT_EQ(beyond.width, 10);
    EXPECT_TRUE(window().screenshot({.left = whole.width, .width = 5, .height = 5}).pixels.empty());
}

TEST_F(DrawingTest, ASceneBuiltForAnotherWidthIsShownWhole) {
    fill(scene, Color::Red, {-500, -500, 1000, 1000});
    window().resize(400, 200);
    // The 200 wide scene stays centred in 400, from 100 to 300, and its overflow is cut off. In a
    // window 100 wide it shrinks to half, 100 by 100, from y 50 to 150.
    expectPixels({{{99, 100}, Color::Black}, {{100, 100}, Color::Red}, {{300, 100}, Color::Black}});
    window().resize(100, 200);
    expectPixels({{{50, 49}, Color::Black}, {{0, 50}, Color::Red}, {{99, 149}, Color::Red}});
}
