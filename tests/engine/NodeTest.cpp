#include "base/ContentError.h"
#include "engine/StageFixture.h"

namespace {

using NodeTest = StageFixture;

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_LT(actual.distance(expected), 0.01f) << actual.x << ", " << actual.y;
}

TEST_F(NodeTest, TurnsClockwiseAboutItsAnchorAndConvertsOffStage) {
    const auto parent = create<Node>();
    parent->apply({.at = {1000, 0}, .scale = 2});
    Node* node =
        parent->add(create<Node>(),
                    {.at = {100, 100}, .anchor = Anchor::Middle, .size = {40, 20}, .rotation = 90});

    expectNear(node->boundingBox().origin, {90, 80});
    expectNear(node->toWorld({40, 10}), {1200, 160});
    parent->setX(0);
    expectNear(node->toLocal({200, 160}), {40, 10});
    node->setScale(0);
    EXPECT_FALSE(node->contains({200, 200}));
}

TEST_F(NodeTest, LayerIsPlacedByItsCornerAndScaledAboutItsCentre) {
    const Node* layer = scene->add(create<Layer>(), {.at = {10, 0}, .scale = 0.5f});
    EXPECT_EQ(layer->boundingBox(), Rect(650, 450, 1280, 900));
}

TEST_F(NodeTest, ConversionsAgreeThroughThePerspective) {
    Node* card = scene->add(create<Node>(), {.at = {400, 300}, .size = {200, 300}});
    card->setRotation3D({0, 60, 0});
    EXPECT_NE(card->toWorld({200, 300}).y, 600);
    expectNear(card->toLocal(card->toWorld({200, 300})), {200, 300});
}

TEST_F(NodeTest, ReorderingPutsAChildLastAmongEqualsAndKeepsItsActions) {
    Node* first = scene->add(create<Node>(), {.name = "twin"});
    Node* top = scene->add(create<Node>(), {.z = 1});
    Node* second = scene->add(create<Node>(), {.name = "twin"});
    first->run(wait(1));

    first->bringToFront();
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
    EXPECT_EQ(leaf->displayedColor().a, 255);
    middle->setCascadeOpacity(true);
    EXPECT_EQ(leaf->displayedColor().a, 51);
}

TEST_F(NodeTest, RemovedNodeLivesToTheEndOfTheFrame) {
    const Weak node = scene->add(create<Node>());
    node->removeFromParent();
    EXPECT_TRUE(node);
    stage().step();
    EXPECT_FALSE(node);
}

TEST_F(NodeTest, AddingWhatCouldNotBeMadeIsAContentError) {
    EXPECT_THROW(scene->add(Ref<Node>()), ContentError);
    EXPECT_EQ(scene->addIfAny(Ref<Node>()), nullptr);
}

}  // namespace
