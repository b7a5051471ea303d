/*
 * Loads trees and timelines from node files and checks their contents, how damaged files are
 * reported, and what a playing timeline does to the tree. SetUp() puts the tank file and its
 * pictures in place before each test. The tree and the timeline are loaded separately from the
 * same file: the timeline is run as an action on the tree's root and finds the nodes that it moves
 * by their names. The names of files that could not be used gather in "missing", which tests of
 * good files expect to be empty.
 */
#include "engine/DrawingFixture.h"
#include "engine/Label.h"
#include "engine/NodeFile.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A tank: a picture, a target label, a circle holding a count label, and a corner of its area.
constexpr const char* kTank = R"({
  "name": "tank",
  "children": [
    {"kind": "sprite", "name": "sprite", "picture": "red.png", "at": [0, 0]},
    {"kind": "label", "name": "text", "text": "3", "font": "arial", "fontSize": 30,
     "textColor": "#102030", "at": [0, 60], "opacity": 0},
    {"kind": "sprite", "name": "spriteCircle", "picture": "red.png", "at": [40, 40],
     "scale": 0.5, "visible": false,
     "children": [{"kind": "label", "name": "text", "text": "", "fontSize": 24}]},
    {"name": "nodeBoundaryLT", "at": [-30, 25]}
  ],
  "timeline": {
    "length": 60,
    "ranges": {"ani1": [0, 40], "rest": [40, 60]},
    "tracks": {
      "sprite": {"position": [[0, [0, 0]], [30, [60, 30]]],
                 "scale": [[0, 1], [30, [2, 3]]],
                 "picture": [[20, "blue.png"]]},
      "text": {"opacity": [[0, 0], [60, 255]], "visible": [[0, true], [45, false]]},
      "spriteCircle/text": {"rotation": [[0, 0, "in"], [60, 90]]},
      "notInTheTree": {"opacity": [[0, 0]]}
    }
  }
})";

}  // namespace

class NodeFileTest : public DrawingFixture {
protected:
    // An override replaces the base's SetUp(), so that has to be called here, before anything is
    // added. Both pictures have the same size, so a sprite keeps its size when the timeline swaps
    // them.
    void SetUp() override {
        DrawingFixture::SetUp();
        addPicture("red.png", 20, 10, [](int, int) { return Color::Red; });
        addPicture("blue.png", 20, 10, [](int, int) { return Color::Blue; });
        addFile("tank.nodes", kTank);
    }

    Node* addTank(Vec2 at = {100, 100}) {
        // The capital T is deliberate: the file was added as "tank.nodes", and names are matched
        // whatever their case.
        return scene->add(loadNodeFile("Tank.nodes"), {.at = at});
    }
};

TEST_F(NodeFileTest, GivesItsDirectChildrenByNameAndKind) {
    Node* tank = addTank();
    EXPECT_EQ(tank->name(), "tank");
    EXPECT_EQ(tank->child<Sprite>("sprite")->contentSize(), Size(20, 10));
    // Two labels are called "text". This must be the tank's own, not the one inside spriteCircle,
    // which is reached through its parent below.
    auto* target = tank->child<Label>("text");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->text(), "3");
    EXPECT_EQ(target->fontSize(), 30);
    EXPECT_EQ(target->style().font, "arial");
    EXPECT_EQ(target->textColor(), Color(0x10, 0x20, 0x30));
    EXPECT_EQ(target->opacity(), 0);
    EXPECT_EQ(tank->child("nodeBoundaryLT")->position(), Vec2(-30, 25));

    auto* circle = tank->child<Sprite>("spriteCircle");
    EXPECT_FALSE(circle->isVisible());
    EXPECT_EQ(circle->scale(), 0.5f);
    EXPECT_EQ(circle->child<Label>("text")->fontSize(), 24);

    // The name exists but belongs to a sprite, so asking for a label gives null, just as an
    // unknown name does on the next line.
    EXPECT_FALSE(tank->child<Label>("sprite"));
    EXPECT_FALSE(tank->child("textPhase2"));
    EXPECT_FALSE(tank->child("nodeBoundaryLT")->child("text")) << "only direct children";
    EXPECT_THAT(missing, ElementsAre());
}

TEST_F(NodeFileTest, IsReadOnceAndEachTreeIsItsOwn) {
    Node* first = addTank();
    // The second tank must come from what was kept of the first reading; reading the file again
    // would fail.
    pack.write("tank.nodes", "changed and no longer readable");
    Node* second = addTank();
    ASSERT_TRUE(second);
    second->child<Label>("text")->setText("7");
    EXPECT_EQ(first->child<Label>("text")->text(), "3");
    EXPECT_NE(first->child("sprite"), second->child("sprite"));
    EXPECT_THAT(missing, ElementsAre());
}

TEST_F(NodeFileTest, AMissingOrDamagedFileGivesNothingAndIsReportedOnce) {
    // Pairs a damaged text with words that its report must contain. A fault in the tree also stops
    // the timeline from loading, and a fault in the timeline stops the tree.
    const std::pair<std::string, std::string> damaged[] = {
        {"not JSON", "not JSON"},
        {R"([1, 2])", "not a JSON object"},
        {R"({"children": [{"kind": "button"}]})", "unknown kind"},
        {R"({"children": [{"at": [1]}]})", "pair of numbers"},
        {R"({"children": [{"kind": "label", "textColor": "red"}]})", "colour"},
        {R"({"timeline": {"tracks": {"": {"opacity": [[10, 0], [5, 255]]}}}})", "out of order"},
        {R"({"timeline": {"tracks": {"": {"opacity": [[0, 0, "wobbly"]]}}}})", "unknown easing"},
        {R"({"timeline": {"length": 10, "ranges": {"ani1": [0, 20]}}})", "within the timeline"},
        {R"({"timeline": {"tracks": {"": {"opacity": [[1e38, 0]]}}}})", "beyond 65536"},
    };
    std::vector<std::string> causes;
    testing::internal::CaptureStderr();
    for (const auto& [text, cause] : damaged) {
        // Every text gets a name of its own, damaged0 to damaged8. Files are read once, so a
        // shared name could give the result of an earlier text.
        const std::string name = "damaged" + std::to_string(causes.size()) + ".nodes";
        addFile(name, text);
        EXPECT_FALSE(loadNodeFile(name)) << text;
        EXPECT_FALSE(Timeline::load(name)) << text;
        causes.push_back(cause);
    }
    EXPECT_FALSE(loadNodeFile("none.nodes"));
    // Ends the capture begun above and hands over what was logged, so it must come after the last
    // load that is checked.
    const std::string log = testing::internal::GetCapturedStderr();
    for (const std::string& cause : causes) EXPECT_THAT(log, HasSubstr(cause));
    // The nine damaged files are each asked for twice but reported once, and "none.nodes" makes
    // ten.
    EXPECT_EQ(missing.size(), std::size(damaged) + 1);
    EXPECT_EQ(missing.back(), "none.nodes");
}

TEST_F(NodeFileTest, ATimelinePlaysOnceFromFrameZeroOnATreeOfItsFile) {
    Node* tank = addTank();
    const Ref<Timeline> timeline = Timeline::load("tank.nodes");
    EXPECT_EQ(timeline->length(), 60);
    EXPECT_EQ(timeline->duration(), 1.0f);
    EXPECT_EQ(timeline->range("ani1").start, 0);
    EXPECT_EQ(timeline->range("ani1").end, 40);
    // Sixty frames make one second, so the range from 40 to 60 lasts 20 / 60 s.
    EXPECT_FLOAT_EQ(timeline->range("rest").seconds(), 20.0f / 60);
    EXPECT_FALSE(timeline->hasRange("ani2"));
    // An unknown range is an empty one at 0, not an error; hasRange() tells the two apart.
    EXPECT_EQ(timeline->range("ani2").end, 0);

    auto* sprite = tank->child<Sprite>("sprite");
    auto* target = tank->child<Label>("text");
    auto* count = tank->child("spriteCircle")->child("text");
    // The first key at (0, 0) must win over this place. Starting from (5, 5) would give x = 32.5
    // at frame 15 and not 30.
    sprite->setPosition({5, 5});
    // The file has a track for "notInTheTree", which no node matches; the others must play all the
    // same.
    tank->run(timeline->play());
    play(15.0f / 60);
    // Frame 15 is halfway between the keys at 0 and 30: half of (60, 30), and a scale halfway from
    // 1 to 2. The picture changes at frame 20, so it is still red.
    EXPECT_EQ(sprite->position(), Vec2(30, 15));
    EXPECT_EQ(sprite->scaleX(), 1.5f);
    EXPECT_EQ(sprite->picture(), "red.png");
    play(15.0f / 60);
    EXPECT_EQ(sprite->scaleY(), 3.0f);
    EXPECT_EQ(sprite->picture(), "blue.png");
    // Frame 30 of 60 gives 255 / 2 = 127.5. The rotation has the easing "in", which turns one half
    // into one quarter: 90 / 4 = 22.5.
    EXPECT_NEAR(target->opacity(), 128, 1);
    EXPECT_NEAR(count->rotation(), 22.5f, 0.01f) << "a quarter of the way, eased in";
    EXPECT_TRUE(target->isVisible());

    play(0.5f);
    EXPECT_EQ(tank->actionCount(), 0) << "once";
    EXPECT_EQ(target->opacity(), 255);
    // Visibility jumps at its key, frame 45, and is not blended.
    EXPECT_FALSE(target->isVisible());
    EXPECT_EQ(count->rotation(), 90);

    sprite->setPosition({0, 0});
    play(1);
    EXPECT_EQ(sprite->position(), Vec2(0, 0)) << "a finished timeline lets go";
}

TEST_F(NodeFileTest, ATimelineStartsAtAFrameLoopsAndGoesWithItsNode) {
    Node* tank = addTank();
    const Ref<Timeline> timeline = Timeline::load("tank.nodes");
    auto* sprite = tank->child<Sprite>("sprite");

    tank->run(timeline->play("rest"));
    play(1.0f / 60);
    // The range starts at frame 40, past the last position key at 30, so one frame is enough to
    // put the sprite where that key has it.
    EXPECT_EQ(sprite->position(), Vec2(60, 30));
    // Stopped so that two timelines do not move the same nodes at once.
    tank->stopAllActions();

    tank->run(timeline->play(0, Looping::Forever));
    play(75.0f / 60);
    // 75 frames are one round of 60 and 15 more, so x is 60 * 15 / 30 = 30 again.
    EXPECT_NEAR(sprite->position().x, 30, 0.01f) << "frame 15 of the second round";

    // Takes away a node that the timeline is moving; the loop must go on without it. The plain
    // pointer is not to be used after this.
    sprite->removeFromParent();
    play(1.0f / 60);
    // A loop never ends by itself, so if the running action owned the tank, the tank would live
    // for ever. The weak reference shows that it goes once it has left the scene.
    const Weak<Node> looping(tank);
    tank->removeFromParent();
    play(1);
    EXPECT_FALSE(looping) << "nothing holds on to it";
}

TEST_F(NodeFileTest, DrawsItsPicturesWhereTheTimelineMovesThem) {
    addFile("drop.nodes", R"({"children": [
        {"kind": "sprite", "name": "drop", "picture": "red.png", "at": [0, 0]}],
      "timeline": {"tracks": {"drop": {
        "position": [[0, [0, 0]], [60, [0, -60]]],
        "picture": [[0, "red.png"], [30, "blue.png"]],
        "opacity": [[0, 255], [50, 255], [60, 0]]}}}})");
    Node* drop = scene->add(loadNodeFile("drop.nodes"), {.at = {100, 150}});
    expectPixels({{{100, 150}, Color::Red}, {{100, 120}, Color::Black}});

    drop->run(Timeline::load("drop.nodes")->play());
    play(0.5f);
    // At frame 30 the drop has gone half of its 60 down, from 150 to 120, and has turned blue. The
    // picture is 10 high, so it no longer touches its old place.
    expectPixels({{{100, 150}, Color::Black}, {{100, 120}, Color::Blue}});
    play(0.5f);
    // The drop has arrived at 90, but its opacity has fallen to 0, so the background shows.
    expectPixels({{{100, 90}, Color::Black}});
    EXPECT_THAT(missing, ElementsAre());
}
