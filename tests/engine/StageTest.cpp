/*
 * Checks how the stage changes scenes: what nodes are told and in which order, with and without a
 * fade, and what becomes of input, time scale, width and failures on the way. Nodes and callbacks
 * write into the fixture's diary. A change that is asked for waits for the next frame, so the
 * tests step the stage before they look for its effects.
 */
#include <thread>

#include "engine/StageFixture.h"

namespace {

class Diarist : public Node {
public:
    Diarist(std::vector<std::string>& diary, std::string name) : diary_(diary) { setName(name); }

    std::function<void()> entering;
    int resumes = 0;

private:
    // Without the base, as a scene may do that only resumes its sounds.
    void resume() override { ++resumes; }
    void onEnter() override {
        write("enter");
        if (entering) entering();
    }
    void onEntranceFinished() override { write("shown"); }
    void onExitStarted() override { write("leaving"); }
    void onExit() override { write("exit"); }
    void write(const std::string& event) { diary_.push_back(name() + " " + event); }

    std::vector<std::string>& diary_;
};

class StageTest : public StageFixture {
protected:
    // Nested, as the touch logger nests the scenes that it wraps.
    Ref<Scene> sceneNamed(const std::string& name) {
        return sceneWith(sceneWith(create<Diarist>(diary, name)));
    }
};

TEST_F(StageTest, EachShowingTellsEveryDescendantOnce) {
    stage().push(sceneNamed("a"));
    EXPECT_TRUE(stage().isChangePending());
    EXPECT_EQ(read(), Diary{});
    stage().step();
    EXPECT_EQ(read(), (Diary{"a enter", "a shown"}));

    stage().push(sceneNamed("b"), 0.5f);
    // Half a second is 30 frames, and the fade is still open after them: both scenes stay on stage
    // until the 31st frame, which brings the exit and the shown together.
    play(0.5f);
    EXPECT_EQ(read(), (Diary{"a leaving", "b enter"}));
    stage().step();
    EXPECT_EQ(read(), (Diary{"a exit", "b shown"}));

    stage().pop();
    stage().step();
    EXPECT_EQ(read(), (Diary{"b leaving", "b exit", "a enter", "a shown"}));
}

TEST_F(StageTest, PopAndPushInOneFrameBothCountAndAnEmptyStackEnds) {
    stage().push(sceneNamed("a"));
    stage().step();
    read();
    stage().pop(0.5f);
    stage().push(sceneNamed("b"));
    stage().step();
    EXPECT_EQ(read(), (Diary{"a leaving", "a exit", "b enter", "b shown"}));
    // The first scene and b. Had the pop been lost to the push, a would still lie between them and
    // the depth would be 3.
    EXPECT_EQ(stage().depth(), 2);

    stage().popToRoot();
    stage().pop();
    stage().step();
    EXPECT_TRUE(stage().isEnding());
}

TEST_F(StageTest, ChangeDuringAFadeCutsItShort) {
    stage().push(sceneNamed("a"), 1);
    play(0.2f);
    // This comes 12 frames into a fade of 60. That fade is finished early, so a is shown before it
    // is told to leave.
    stage().replace(sceneNamed("b"), 0.5f);
    play(1);
    EXPECT_EQ(read(), (Diary{"a enter", "a shown", "a leaving", "b enter", "a exit", "b shown"}));
}

TEST_F(StageTest, EnteringMayAddAndRemoveChildrenAndAnOverriddenResumeStillRuns) {
    const auto parent = create<Diarist>(diary, "parent");
    parent->add(create<Diarist>(diary, "old"));
    // By now old has entered, since children enter before their parent. It is removed before the
    // entrance is finished, so it leaves and exits without having been shown.
    parent->entering = [&] {
        parent->removeAllChildren();
        parent->add(create<Diarist>(diary, "child"));
    };
    parent->pause();
    parent->after(0, note("timer"));
    scene->add(parent);
    stage().step();
    EXPECT_EQ(read(), (Diary{"old enter", "parent enter", "old leaving", "old exit", "child enter",
                             "child shown", "parent shown", "timer"}));
    EXPECT_EQ(parent->resumes, 1);
}

TEST_F(StageTest, InAFadeTheIncomingSceneTicksButHearsNothingUntilTheEnd) {
    const auto next = create<Scene>();
    int frames = 0;
    next->everyFrame([&](Seconds) { ++frames; });
    next->listen({.began = [this](const Touch&) { return diary.push_back("touch"), true; }});
    next->listenToKeys({.released = note("key")});
    // No line of this test switches input on again, so the touch and the key at the end also show
    // that the change of scene did.
    input().setEnabled(false);
    stage().replace(next, 1);
    play(0.5f);
    EXPECT_NEAR(frames, 30, 1);
    tap({});
    input().keyUp(Key::Back);
    EXPECT_EQ(read(), Diary{});
    play(0.55f);
    tap({});
    input().keyUp(Key::Back);
    EXPECT_EQ(read(), (Diary{"touch", "key"}));
}

TEST_F(StageTest, CoveredSceneWaitsAndNothingIsLeftSwitchedOff) {
    scene->run(sequence(wait(0.5f), note("action")));
    scene->listenToKeys({.released = note("key")});
    scene->listen({.began = [](const Touch&) { return true; }, .cancelled = note("cancelled")});
    input().touch(TouchPhase::Began, 0, {});
    input().setEnabled(false);
    stage().setTimeScale(2);

    stage().push(create<Scene>());
    // Longer than the action's wait, yet the action must not run, as a covered scene stands still.
    play(1);
    input().keyUp(Key::Back);
    EXPECT_EQ(read(), Diary{"cancelled"});
    EXPECT_EQ(stage().timeScale(), 1);

    stage().pop(0.2f);
    play(0.1f);
    // Six frames into a fade of 12 this key goes unheard, so the diary ends with one key and not
    // two.
    input().keyUp(Key::Back);
    play(1);
    input().keyUp(Key::Back);
    EXPECT_EQ(read(), (Diary{"action", "key"}));
}

TEST_F(StageTest, EachSceneKeepsTheWidthThatItWasBuiltFor) {
    const Size first = winSize();
    stage().setWindowAspect(2);
    EXPECT_EQ(create<Layer>()->contentSize(), first);

    stage().fitToWindow();
    stage().push(create<Scene>());
    stage().step();
    // The width is the height times the aspect: 1800 times 2 here, and 1800 times 1.5 below, where
    // the limit cuts the aspect of 2.
    EXPECT_EQ(winSize(), Size(3600, 1800));
    stage().pop();
    stage().step();
    EXPECT_EQ(winSize(), first);

    stage().setAspectLimits(1, 1.5f);
    EXPECT_EQ(winSize(), Size(2700, 1800));
}

TEST_F(StageTest, SceneThatThrowsRunsNoFurther) {
    stage().setFailureHandler([&](const std::exception& failure) {
        diary.push_back(failure.what());
        stage().replace(create<Scene>());
    });
    const auto broken = create<Diarist>(diary, "a");
    // Thrown while entering, so a is never shown and its timer never runs, but it still leaves and
    // exits once the handler replaces the scene.
    broken->entering = [] { throw std::runtime_error("no table"); };
    broken->after(0, note("timer"));
    stage().push(sceneWith(broken), 0.5f);
    play(1);
    EXPECT_EQ(read(), (Diary{"a enter", "no table", "a leaving", "a exit"}));
}

TEST_F(StageTest, CallFromAnotherThreadRunsInTheNextFrame) {
    // Joined before the diary is read, so the call is posted by then and only waits for a frame.
    std::thread([&] { runOnMainThread(note("posted")); }).join();
    EXPECT_EQ(read(), Diary{});
    stage().step();
    EXPECT_EQ(read(), Diary{"posted"});
}

}  // namespace
