/*
 * Looks up functions by name in shared libraries at run time, using the C maths library as one
 * that opens and an invented name as one that does not. A failure is kept inside the object and
 * asked for later, so several needs can be stated in a row.
 */
#include "base/LateLibrary.h"

#include <gmock/gmock.h>

#include <cmath>

using testing::HasSubstr;

TEST(LateLibraryTest, FindsTheFunctionsOfALibraryThatOpens) {
    LateLibrary maths("libm.so.6");
    double (*cosine)(double) = nullptr;
    maths.need(cosine, "cos");
    ASSERT_NE(cosine, nullptr);
    EXPECT_EQ(cosine(0), 1);
    EXPECT_TRUE(maths.isComplete());
}

TEST(LateLibraryTest, NamesTheFirstThingThatIsMissing) {
    LateLibrary maths("libm.so.6");
    // Starts out filled, so that the null below shows that a failed need() clears the pointer.
    double (*function)(double) = std::cos;
    maths.need(function, "no_such_function");
    maths.need(function, "another_missing_one");
    EXPECT_EQ(function, nullptr);
    EXPECT_FALSE(maths.isComplete());
    EXPECT_THAT(maths.fault(), HasSubstr("no_such_function"));

    LateLibrary absent("libno-such-library.so.1");
    absent.need(function, "cos");
    EXPECT_EQ(function, nullptr);
    // Both libraries have a fault here, and the order of the arguments decides which is told.
    EXPECT_THAT(firstFault(maths, absent), HasSubstr("no_such_function"));
    EXPECT_THAT(firstFault(absent, maths), HasSubstr("libno-such-library.so.1"));
}
