/*
 * Follows the life of two singletons, one of which uses the other, through a reset by way of a
 * shared string that their destructors write to.
 */
#include "base/Singleton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string destroyed;

struct Inner {
    ~Inner() { destroyed += "inner "; }
    int value = 0;
};

struct Outer {
    // Creates Inner while Outer is still being built, so Inner is finished first and must be
    // destroyed last.
    Outer() { singleton<Inner>().value = 7; }
    ~Outer() { destroyed += "outer saw " + std::to_string(singleton<Inner>().value) + ", "; }
};

TEST(Singleton, ResetDestroysUsersBeforeWhatTheyUseAndStartsAfresh) {
    singleton<Outer>();
    resetSingletons();
    EXPECT_EQ(destroyed, "outer saw 7, inner ");
    EXPECT_EQ(existingSingleton<Inner>(), nullptr);
    EXPECT_EQ(singleton<Inner>().value, 0);
}

}  // namespace
