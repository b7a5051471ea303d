/*
 * Checks what nodes promise about place, order, opacity, components and lifetime. Most tests
 * change a node and ask it at once, without a frame between, so the answers must follow every
 * change immediately. A step of the stage is needed just where a removed node is let go. Expected
 * places are worked out by hand from position, anchor, scale and turn.
 */
#include "base/ContentError.h"
#include "engine/ClippingNode.h"
#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/StageFixture.h"
#include "engine/ui/Layout.h"

namespace {

using NodeTest = StageFixture;

// For results that pass through sines and cosines, which are seldom exact.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_LT(actual.distance(expected), 0.01f) << actual.x << ", " << actual.y;
}

TEST_F(NodeTest, TurnsClockwiseAboutItsAnchorAndConvertsOffStage) {
    const auto parent = create<Node>();
    parent->apply({.at = {1000, 0}, .scale = 2});
    Node* node =
        parent->add(create<Node>(),
                    {.at = {100, 100}, .anchor = Anchor::Middle, .size = {40, 20}, .rotation = 90});

    // Turned by 90 degrees about its middle at (100, 100), the 40 by 20 node stands 20 wide and 40
    // high.
    expectNear(node->boundingBox().origin, {90, 80});
    // The point is 20 to the right of the middle. Turned clockwise it lies 20 below, at (100, 80)
    // in the parent, which doubles that and adds 1000 to x.
    expectNear(node->toWorld({40, 10}), {1200, 160});
    parent->setX(0);
    expectNear(node->toLocal({200, 160}), {40, 10});
    node->setScale(0);
    // The point is the node's own middle, yet at scale 0 there is no way back from the world into
    // the node, so it contains nothing.
    EXPECT_FALSE(node->contains({200, 200}));
}

TEST_F(NodeTest, LayerIsPlacedByItsCornerAndScaledAboutItsCentre) {
    const Node* layer = scene->add(create<Layer>(), {.at = {10, 0}, .scale = 0.5f});
    // The corner at (10, 0) holds for the unscaled layer of 2560 by 1800, whose centre is (1290,
    // 900). Half the size about that centre starts at (650, 450).
    EXPECT_EQ(layer->boundingBox(), Rect(650, 450, 1280, 900));
}

TEST_F(NodeTest, EachKindHasItsAnchorAndAnchoringKeepsThePlace) {
    const std::pair<Ref<Node>, Vec2> kinds[] = {{create<Node>(), Anchor::BottomLeft},
                                                {ClippingNode::create(Rect{}), Anchor::BottomLeft},
                                                {create<ui::Layout>(), Anchor::BottomLeft},
                                                {create<Sprite>(), Anchor::Middle},
                                                {Label::create("cat"), Anchor::Middle},
                                                {create<ui::Widget>(), Anchor::Middle}};
    for (const auto& [node, anchor] : kinds) {
        EXPECT_EQ(node->anchor(), anchor) << className(typeid(*node));
        // The negative height is kept as the content size, while the bounding box is turned to a
        // positive one.
        node->apply({.at = {10, 20}, .size = {40, -20}});
        node->setAnchor(Anchor::TopRight);
        EXPECT_EQ(node->position(), Vec2(10, 20));
        EXPECT_EQ(node->contentSize(), Size(40, -20));
        // A new anchor leaves the position alone and moves the content instead: the right edge now
        // lies at x = 10, so the box starts at -30.
        EXPECT_EQ(node->boundingBox(), Rect(-30, 20, 40, 20));
    }

    Node* layer = scene->add(ColorLayer::create(Color::Red, {100, 100}), {.at = {10, 0}});
    EXPECT_EQ(layer->boundingBox().origin, Vec2(10, 0));
    layer->setPlacedByCorner(false);
    // Placed by its anchor, the middle, the layer reaches 50 to the left of 10 and 50 below 0.
    EXPECT_EQ(layer->boundingBox().origin, Vec2(-40, -50));
}

TEST_F(NodeTest, SkewLeansTheContent) {
    Node* node = scene->add(create<Node>(), {.size = {10, 10}});
    node->setSkew({45, 0});
    // The tangent of 45 degrees is 1, so a point 10 up moves 10 to the right, and the box grows
    // from 10 to 20 wide.
    expectNear(node->toWorld({0, 10}), {10, 10});
    EXPECT_EQ(node->boundingBox(), Rect(0, 0, 20, 10));
    node->setSkew({0, -45});
    expectNear(node->toWorld({10, 0}), {10, -10});
}

TEST_F(NodeTest, ConversionsAgreeThroughThePerspective) {
    Node* card = scene->add(create<Node>(), {.at = {400, 300}, .size = {200, 300}});
    card->setRotation3D({0, 60, 0});
    // Without perspective a turn about the vertical axis would leave the top edge at 300 + 300 =
    // 600.
    EXPECT_NE(card->toWorld({200, 300}).y, 600);
    expectNear(card->toLocal(card->toWorld({200, 300})), {200, 300});
}

TEST_F(NodeTest, ReorderingPutsAChildLastAmongEqualsAndKeepsItsActions) {
    Node* first = scene->add(create<Node>(), {.name = "twin"});
    Node* top = scene->add(create<Node>(), {.z = 1});
    Node* second = scene->add(create<Node>(), {.name = "twin"});
    first->run(wait(1));

    first->bringToFront();
    // The front is that of the child's own z: "first" passes "second" but stays behind "top" at z
    // = 1. A name shared by two children then finds the one that now comes earlier.
    EXPECT_EQ(scene->children(), (std::vector<Ref<Node>>{second, first, top}));
    EXPECT_EQ(scene->child("twin"), second);
    EXPECT_EQ(first->actionCount(), 1);
}

TEST_F(NodeTest, OpacityCascadesLevelByLevel) {
    Node* top = scene->add(create<Node>(), {.opacity = 51});
    Node* middle = top->add(create<Node>());
    const Node* leaf = middle->add(create<Node>());
    top->setCascadeOpacity(true);
    EXPECT_EQ(middle->displayedColor().a, 51);
    // The top passes its opacity to its children, but the middle node does not pass it on until it
    // is told to cascade as well.
    EXPECT_EQ(leaf->displayedColor().a, 255);
    middle->setCascadeOpacity(true);
    EXPECT_EQ(leaf->displayedColor().a, 51);
}

TEST_F(NodeTest, ComponentsComeAndGoWithTheirNode) {
    struct Part : Component {
        Part(Diary& diary) : Component("part"), diary(diary) {}
        void onAdd() override { diary.push_back("add"); }
        void onEnter() override { diary.push_back("enter"); }
        void onExit() override { diary.push_back("exit"); }
        void onRemove() override { diary.push_back("remove"); }
        Diary& diary;
    };
    const auto node = create<Node>();
    EXPECT_TRUE(node->addComponent(create<Part>(diary)));
    // A second component of the same name is refused and never hears onAdd(), so the diary has one
    // "add".
    EXPECT_FALSE(node->addComponent(create<Part>(diary)));
    EXPECT_EQ(node->component<Part>("part")->owner(), node.get());
    scene->add(node);
    node->removeFromParent();
    // Leaving the stage is an exit, not a removal: the component stays with its node, which the
    // local reference keeps alive.
    EXPECT_EQ(read(), (Diary{"add", "enter", "exit"}));

    Node* onStage = scene->add(create<Node>());
    onStage->addComponent(create<Part>(diary));
    // Taken off a node on stage, a component hears its exit before its removal.
    onStage->removeAllComponents();
    EXPECT_EQ(read(), (Diary{"add", "enter", "exit", "remove"}));
    EXPECT_EQ(onStage->component("part"), nullptr);
}

TEST_F(NodeTest, RemovedNodeLivesToTheEndOfTheFrame) {
    const Weak node = scene->add(create<Node>());
    node->removeFromParent();
    // Code that is still running in this frame may hold a plain pointer to a node that it has just
    // removed.
    EXPECT_TRUE(node);
    stage().step();
    EXPECT_FALSE(node);
}

TEST_F(NodeTest, AddingWhatCouldNotBeMadeIsAContentError) {
    EXPECT_THROW(scene->add(Ref<Node>()), ContentError);
    // For a child that may be absent: null is passed back where add() throws.
    EXPECT_EQ(scene->addIfAny(Ref<Node>()), nullptr);
}

}  // namespace
