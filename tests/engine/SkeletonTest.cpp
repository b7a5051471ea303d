/*
 * Registers skeleton files, builds armatures from them and plays their movements, checking poses,
 * draw results and the moment a movement ends. A registration has to be alive when an armature is
 * created by name, so the tests make one first and keep it to the end of their scope. The handler
 * set in addCroc() writes finished movements into the diary, and read() hands over what has been
 * written since the last call. Movements are measured in frames, sixty to the second.
 */
#include "engine/DrawingFixture.h"
#include "engine/Skeleton.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A red body with a blue jaw that opens, a nod that loops, and a movement that lasts no time.
constexpr const char* kFigure = R"({
  "parts": [
    {"name": "body", "picture": "red.png", "z": 0},
    {"name": "jaw", "parent": "body", "picture": "blue.png", "anchor": [0, 0.5], "at": [20, 0],
     "z": 1},
    {"name": "eye", "parent": "body", "at": [0, 30], "visible": false}
  ],
  "movements": {
    "open": {"length": 30, "blend": 10,
             "tracks": {"jaw": {"rotation": [[0, 0], [30, -90]],
                                "opacity": [[0, 255], [30, 155]]},
                        "eye": {"visible": [[14, true]]}}},
    "idle": {"length": 20, "loop": true,
             "tracks": {"body": {"position": [[0, [0, 0], "out"], [10, [0, 10]], [20, [0, 0]]]}}},
    "snap": {"tracks": {"jaw": {"z": [[0, -1]]}}}
  }
})";

}  // namespace

class SkeletonTest : public DrawingFixture {
protected:
    // Only writes the files. Nothing is registered here, so a test can also see what happens
    // without a registration.
    void SetUp() override {
        DrawingFixture::SetUp();
        addPicture("red.png", 40, 40, [](int, int) { return Color::Red; });
        addPicture("blue.png", 40, 10, [](int, int) { return Color::Blue; });
        addFile("Croc/Croc.skeleton", kFigure);
    }

    Armature* addCroc() {
        // Without a registration create() gives null, which addIfAny() passes on instead of adding
        // it.
        Armature* croc = scene->addIfAny(Armature::create("Croc"), {.at = {100, 100}});
        if (croc)
            croc->onMovementComplete([this](Armature& armature, const std::string& movement) {
                // The handler changes the armature while it is being told of an ending: "open"
                // leads into "snap", and "snap" takes the armature off the scene. The second test
                // runs after play("snap"), so `movement` must still say "open" by then, or the
                // armature would be removed a movement too early.
                diary.push_back(movement);
                if (movement == "open") armature.play("snap");
                if (movement == "snap") armature.removeFromParent();
            });
        return croc;
    }
};

TEST_F(SkeletonTest, TheStoreKeepsAFileUnderItsStemUntilEachRegistrationLetsGo) {
    EXPECT_FALSE(Armature::create("Croc"));
    {
        SkeletonRegistration first("croc/croc.SKELETON");
        ASSERT_TRUE(first);
        EXPECT_TRUE(skeletons().has("croc"));
        // A second registration of the same file. remove() takes back just one of the two, so the
        // armature can still be created until `first` goes at the end of the block.
        EXPECT_TRUE(skeletons().add("Croc/Croc.skeleton"));
        skeletons().remove("Croc/Croc.skeleton");
        EXPECT_TRUE(Armature::create("croc"));
    }
    EXPECT_FALSE(skeletons().has("croc"));
    EXPECT_FALSE(Armature::create("croc"));

    SkeletonRegistration named("Croc/Croc.skeleton");
    EXPECT_TRUE(skeletons().has("Croc"));
    EXPECT_FALSE(skeletons().has("Frog"));
    EXPECT_THAT(missing, ElementsAre());
}

TEST_F(SkeletonTest, AMissingOrDamagedFileIsNotKeptAndIsReported) {
    // Each text goes with a piece of the message it must cause, so a file refused for the wrong
    // reason fails too.
    const std::pair<std::string, std::string> damaged[] = {
        {"{", "not JSON"},
        {R"({"movements": {}})", "no list of parts"},
        {R"({"parts": [{"name": "jaw", "parent": "head"}, {"name": "head"}]})",
         "before its parent"},
        {R"({"parts": [{"name": "a"}, {"name": "a"}]})", "no name of its own"},
        {R"({"parts": [{"name": "a"}], "movements": {"in": {"tracks": {"b": {}}}}})",
         "not there: b"},
        {R"({"parts": [{"name": "a"}], "movements": {"in": {"loop": 1}}})", "loop"},
        {R"({"parts": [{"name": "a"}], "movements": {"in": {"length": 1e38}}})", "beyond 65536"},
    };
    // Standard error is captured around all the bad files at once, and the causes are looked up in
    // the collected log afterwards.
    testing::internal::CaptureStderr();
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        const std::string path = addFile("Bad" + std::to_string(i) + ".skeleton", damaged[i].first);
        EXPECT_FALSE(SkeletonRegistration(path)) << damaged[i].first;
        EXPECT_FALSE(skeletons().has("Bad" + std::to_string(i)));
    }
    EXPECT_FALSE(skeletons().add("Frog/Frog.skeleton"));
    const std::string log = testing::internal::GetCapturedStderr();
    for (const auto& [text, cause] : damaged) EXPECT_THAT(log, HasSubstr(cause));
    // One report for each damaged file and one for Frog, which was never written.
    EXPECT_EQ(missing.size(), std::size(damaged) + 1);

    addFile("Still.skeleton", R"({"parts": [{"name": "a"}]})");
    const SkeletonRegistration still("Still.skeleton");
    EXPECT_FALSE(skeletons().has("Still")) << "an armature without movements";
    EXPECT_FALSE(Armature::create("Still"));
}

TEST_F(SkeletonTest, AnArmatureIsANodeOfPartsThatATypeTestFinds) {
    const SkeletonRegistration registration("Croc/Croc.skeleton");
    Armature* croc = addCroc();
    ASSERT_TRUE(croc);
    croc->setName("armature");
    scene->add(create<Node>(), {.name = "plain"});
    EXPECT_EQ(scene->child<Armature>("armature"), croc);
    // There is a child of that name, but it is a plain Node, so asking for an Armature gives null.
    EXPECT_FALSE(scene->child<Armature>("plain"));
    EXPECT_EQ(croc->armatureName(), "Croc");
    EXPECT_EQ(croc->part("jaw")->parent(), croc->part("body"));
    EXPECT_EQ(croc->part("jaw")->position(), Vec2(20, 0));
    EXPECT_FALSE(croc->part("eye")->isVisible());
    EXPECT_FALSE(croc->part("tail"));
    EXPECT_FALSE(croc->isPlaying());
    // An unknown movement is refused and leaves nothing playing.
    EXPECT_FALSE(croc->play("dance"));
    EXPECT_EQ(croc->movement(), "");
}

TEST_F(SkeletonTest, AMovementBlendsInEndsOnceAndItsHandlerMayMoveOnOrRemoveIt) {
    const SkeletonRegistration registration("Croc/Croc.skeleton");
    Armature* croc = addCroc();
    Node* jaw = croc->part("jaw");
    // A pose away from the movement's own start of 0, so that the blend has something to start
    // from.
    jaw->setRotation(-40);

    ASSERT_TRUE(croc->play("open"));
    EXPECT_TRUE(croc->isPlaying());
    // At frame 5 of 30 the track is at -90 x 5 / 30 = -15, and 5 of the 10 blend frames are over:
    // halfway between -40 and -15 is -27.5.
    play(5.0f / 60);
    // Half blended, from -40 towards the movement's -15.
    EXPECT_NEAR(jaw->rotation(), -27.5f, 0.01f);
    play(10.0f / 60);
    // Frame 15: the blend is over and the track alone counts, -90 x 15 / 30. The opacity has gone
    // from 255 halfway to 155, and the eye appeared at frame 14.
    EXPECT_NEAR(jaw->rotation(), -45, 0.01f);
    EXPECT_TRUE(croc->part("eye")->isVisible());
    EXPECT_NEAR(jaw->opacity(), 205, 1);
    EXPECT_THAT(read(), ElementsAre());

    // Thirty frames of sixtieths of a second fall a hair short of half a second: it ends on the
    // thirtieth all the same, and not a frame before.
    play(14.0f / 60);
    EXPECT_TRUE(croc->isPlaying());
    EXPECT_THAT(read(), ElementsAre());
    play(1.0f / 60);
    EXPECT_EQ(jaw->rotation(), -90);
    EXPECT_THAT(read(), ElementsAre("open"));
    // The handler has already started "snap" within the same frame, and its key at frame 0 puts
    // the jaw behind the body.
    EXPECT_EQ(croc->movement(), "snap");
    EXPECT_EQ(jaw->zOrder(), -1);

    // "snap" has no length, so it ends on the very next frame.
    play(1.0f / 60);
    EXPECT_THAT(read(), ElementsAre("snap"));
    // The scene is asked, as `croc` may be gone once the scene no longer holds it.
    EXPECT_FALSE(scene->child<Armature>("Croc")) << "removed by its handler";
}

// The end of a movement is due as everything timed is, within 1e-5 s: 1.5e-5 s short of it, though
// within a thousandth of a frame, is not yet the end.
TEST_F(SkeletonTest, AMovementEndsWithinTheSchedulersToleranceAndNoSooner) {
    const SkeletonRegistration registration("Croc/Croc.skeleton");
    Armature* croc = addCroc();
    croc->play("open");
    stage().step(30.0f / 60 - 1.5e-5f);
    EXPECT_TRUE(croc->isPlaying());
    EXPECT_THAT(read(), ElementsAre());
    // 1.5e-5 s were left and now 5e-6 s are, which is within the tolerance, so the movement ends
    // without quite reaching half a second.
    stage().step(1e-5f);
    EXPECT_THAT(read(), ElementsAre("open"));
}

TEST_F(SkeletonTest, ALoopingMovementGoesOnWithoutEndingAndStopsWithItsScene) {
    const SkeletonRegistration registration("Croc/Croc.skeleton");
    Armature* croc = addCroc();
    Node* body = croc->part("body");
    croc->play("idle");
    play(25.0f / 60);
    // Frame 5 is halfway from 0 to 10. Eased "out", half the time gives 1 - 0.5 x 0.5 = 0.75 of
    // the way, hence 7.5.
    EXPECT_NEAR(body->position().y, 7.5f, 0.01f) << "frame 5 of the second round";
    EXPECT_TRUE(croc->isPlaying());
    play(10);
    // Ten seconds are thirty more rounds, and none of them counts as an ending.
    EXPECT_THAT(read(), ElementsAre());

    croc->removeFromParent();
    scene->add(croc);
    play(5.0f / 60);
    EXPECT_NE(body->position().y, 0) << "it goes on when it is put back";
}

TEST_F(SkeletonTest, DrawsItsPartsInTheirPose) {
    const SkeletonRegistration registration("Croc/Croc.skeleton");
    Armature* croc = addCroc();
    // The body covers 80 to 120. The jaw hangs by the middle of its left edge 20 to the right of
    // the body's centre, so it covers x from 120 to 160.
    expectPixels({{{100, 100}, Color::Red}, {{135, 100}, Color::Blue}, {{100, 135}, Color::Black}});

    croc->play("open");
    play(0.5f);
    // Turned by -90 about that edge, the jaw now points up from {120, 100}. Its blue is 155
    // because the opacity reached at the end of "open" stays, although "snap" has begun: that
    // movement only sets the order.
    expectPixels(
        {{{135, 100}, Color::Black}, {{110, 100}, Color::Red}, {{120, 135}, Color(0, 0, 155)}});
    croc->setOpacity(0);
    expectPixels({{{100, 100}, Color::Black}, {{120, 135}, Color::Black}});
    EXPECT_THAT(missing, ElementsAre());
}
