// The node files and skeletons of the starter pack, played in the app as their games play them.
#include <gmock/gmock.h>

#include "engine/Actions.h"
#include "engine/NodeFile.h"
#include "engine/Skeleton.h"
#include "engine/Stage.h"
#include "engine/Window.h"
#include "rig/Rig.h"

using testing::ElementsAre;

namespace {

// Where feeding time puts its animal, and where the fruit flies to.
constexpr Vec2 kMiddle{1280, 900};
// With y pointing up, the animal is at (1280, 772) and its mouth is looked for at (1280, 1145).
constexpr Vec2 kAnimal = kMiddle + Vec2(0, -128);
constexpr Vec2 kMouth = kMiddle + Vec2(0, 245);
constexpr Seconds kLongestOut = 0.75f;  // the next animal comes in then

const std::vector<std::string> kAnimals{"Croc", "Frog", "Hippo"};
// The order matters: "wrong" follows "idle" and so has to take over from a movement that is still
// running.
const std::vector<std::string> kMovements{"in", "out", "idle", "wrong", "left", "equal", "right"};

// "Croc" gives "FeedingTime/Croc/Croc.skeleton".
std::string fileOf(const std::string& animal) {
    return "FeedingTime/" + animal + "/" + animal + ".skeleton";
}

// The animal's place in feeding time: a node that registers the animal's file while it lives.
class Stand : public Node {
public:
    explicit Stand(const std::string& animal) : registration_(fileOf(animal)) {}

private:
    // Tied to the node's life: the stand has to be made before Armature::create() asks for the
    // animal by name, and the name is gone once the stand is.
    SkeletonRegistration registration_;
};

class PackFiguresTest : public testing::Test {
protected:
    // A scene of its own on top of the title, so that leaving it can be watched.
    Scene* pushScene() {
        rig.waitForTitle();
        const auto scene = create<Scene>();
        stage().push(scene);
        rig.settle();
        // The stage keeps the scene alive, so the pointer is good until the scene is popped.
        return scene.get();
    }

    // Design coordinates are 1800 high with y going up, while the rows of a screenshot go down,
    // hence the flip. In a shot 900 high the scale is 0.5, and the mouth at (1280, 1145) is read
    // at column 640, row 900 - 1 - 572 = 327. A y of 1800 or more would fall outside the shot.
    Color colorAt(Vec2 design) {
        const Screenshot shot = rig.screenshot();
        const float scale = float(shot.height) / 1800;
        return shot.at(int(design.x * scale), shot.height - 1 - int(design.y * scale));
    }

    Rig rig;
};

}  // namespace

TEST_F(PackFiguresTest, EachAnimalMakesEveryMovementOfFeedingTimeAndLeavesWithItsScene) {
    Scene* scene = pushScene();
    // Weak, so that watching the animals does not keep them alive after their scene.
    std::vector<Weak<Node>> made;
    for (const std::string& name : kAnimals) {
        SCOPED_TRACE(name);
        Node* stand = scene->add(create<Stand>(name), {.at = kMiddle});
        ASSERT_TRUE(skeletons().has(name));
        Armature* animal = stand->add(Armature::create(name), {.at = {0, -128}});
        made.emplace_back(animal);
        std::vector<std::string> ended;
        animal->onMovementComplete(
            [&](Armature&, const std::string& movement) { ended.push_back(movement); });

        for (const std::string& movement : kMovements) {
            ASSERT_TRUE(animal->play(movement)) << movement;
            int frames = 0;
            // The limit of 600 frames, ten seconds, is what ends the loop for "idle".
            for (; animal->isPlaying() && frames < 600; ++frames) rig.step();
            if (movement == "idle") {
                EXPECT_TRUE(animal->isPlaying()) << "idles until told otherwise";
            } else {
                // Also proves that an interrupted "idle" reports no end: `ended` is not cleared
                // after it, so a report would still be there when "wrong" is checked.
                EXPECT_THAT(ended, ElementsAre(movement));
                ended.clear();
            }
            if (movement == "out") {
                // 44 frames are 0.733 seconds and pass; 45 are exactly 0.75 and fail.
                EXPECT_LT(frames / 60.0f, kLongestOut);
            }
        }
        // The scene is left while its animals still move. "idle" reports no end, which matters
        // because the callback refers to `ended`, and that lives for one pass of the loop.
        animal->play("idle");
    }

    stage().pop();
    rig.settle();
    rig.step();
    for (const Weak<Node>& animal : made) EXPECT_FALSE(animal);
    for (const std::string& name : kAnimals) EXPECT_FALSE(skeletons().has(name)) << name;
}

TEST_F(PackFiguresTest, AnAnimalOpensItsMouthWhereTheFruitFlies) {
    Scene* scene = pushScene();
    for (const std::string& name : kAnimals) {
        SCOPED_TRACE(name);
        Node* stand = scene->add(create<Stand>(name));
        Armature* animal = stand->add(Armature::create(name), {.at = kAnimal});
        animal->play("idle");
        rig.wait(0.5f);
        const Color shut = colorAt(kMouth);
        // Red must exceed green by more than 40 to count as the open mouth. Testing both sides of
        // the same limit shows that the colour changes at this very point.
        EXPECT_LT(shut.r, shut.g + 40) << "its face, shut";

        animal->play("equal");
        rig.wait(1);
        const Color open = colorAt(kMouth);
        EXPECT_GT(open.r, open.g + 40) << "the inside of its mouth";
        stand->removeFromParent();
    }
}

TEST_F(PackFiguresTest, TheBubblesAndTheWaterDropPlayOnceAndLeaveNothingToSee) {
    Scene* scene = pushScene();
    for (const char* path : {"FishTank/nodeBubble.nodes", "LineMatching/waterdrop.nodes"}) {
        SCOPED_TRACE(path);
        const Ref<Timeline> timeline = Timeline::load(path);
        ASSERT_TRUE(timeline);
        const FrameRange range = timeline->range("ani1");
        EXPECT_EQ(range.start, 0);
        EXPECT_EQ(range.end, timeline->length());
        EXPECT_GT(range.seconds(), 0.5f);
        EXPECT_LT(range.seconds(), 2);

        Node* tree = scene->add(loadNodeFile(path), {.at = kMiddle});
        rig.step();
        const Screenshot before = rig.screenshot();
        // The short wait keeps the action alive for 0.1 seconds past the timeline, so its last
        // frame has been applied when the count drops to 0.
        tree->run(sequence(timeline->play(), wait(0.1f)));
        rig.wait(range.seconds() / 2);
        EXPECT_NE(rig.screenshot().pixels, before.pixels) << "something shows half-way";
        rig.waitUntil([&] { return tree->actionCount() == 0; }, "the end of the timeline");
        EXPECT_EQ(rig.screenshot().pixels, before.pixels) << "and nothing is left at the end";
        tree->removeFromParent();
    }
}
