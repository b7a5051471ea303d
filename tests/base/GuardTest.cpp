/*
 * Tests three small helpers: a guard that runs a function at the end of its scope, a function
 * wrapper whose copies can be recognised by a tag, and a timer that leaves out pauses.
 */
#include <gtest/gtest.h>

#include "base/PlayTimer.h"
#include "base/ScopeGuard.h"
#include "base/TaggedFunction.h"

namespace {

TEST(ScopeGuard, ExitsOnceUnlessDismissedOrNeverEntered) {
    int exits = 0;
    const auto exit = [&] { ++exits; };
    {
        ScopeGuard kept(exit);
        ScopeGuard dismissed(exit);
        dismissed.dismiss();
        // Entering calls the empty function and throws from the constructor, so there is no guard
        // to destroy and the exit function must not run.
        EXPECT_THROW({ ScopeGuard failing(nullptr, exit); }, std::bad_function_call);
        EXPECT_EQ(exits, 0);
    }
    EXPECT_EQ(exits, 1);
}

TEST(TaggedFunction, OnlyCopiesShareATag) {
    const auto twice = [](int n) { return 2 * n; };
    TaggedFunction<int(int)> first = twice;
    TaggedFunction<int(int)> second = twice;
    TaggedFunction<int(int)> copy = first;
    EXPECT_EQ(copy(4), 8);
    EXPECT_EQ(copy.tag, first.tag);
    EXPECT_NE(second.tag, first.tag);
    // Resetting gives up the tag of the copy alone; the first function keeps its own.
    copy.tag.reset();
    EXPECT_NE(copy.tag, first.tag);
}

TEST(PlayTimer, LeavesOutPauses) {
    double now = 100;
    // The clock reads a local variable by reference, so the source must be taken out again before
    // the test returns.
    Clock::setSource([&] { return now; });
    PlayTimer timer;
    timer.start();
    now += 1;
    timer.pause();
    now += 10;
    timer.resume();
    now += 2;
    // 1 second before the pause and 2 after it; the 10 between do not count.
    EXPECT_EQ(timer.stop(), 3);
    Clock::setSource(nullptr);
}

}  // namespace
