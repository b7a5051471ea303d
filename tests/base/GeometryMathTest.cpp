/*
 * Checks rectangles, the text forms of values, and angle and curve functions against results that
 * can be worked out by hand. AARect and Rect are tested apart because they treat edges and
 * negative sizes by their own rules.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "base/AARect.h"
#include "base/DarkMagicMath.h"
#include "base/Repr.h"

namespace {

using Math = zavedorovu::DarkMagicMath;

TEST(AARect, ANegativeSizeReachesBackFromTheOrigin) {
    // Covers x from 6 to 10 and y from 10 to 16, with the origin at the right edge.
    const AARect rect(10, 10, -4, 6);
    EXPECT_EQ(rect.area(), 24);
    EXPECT_TRUE(rect.contains({6, 16}));
    EXPECT_FALSE(rect.contains({11, 12}));
    // x is shared from 6 to 8 and y from 10 to 12.
    EXPECT_EQ(rect.intersection({0, 0, 8, 12}), AARect(6, 10, 2, 2));
    // Only the edge x = 10 is shared, and that counts as nothing in common.
    EXPECT_EQ(rect.intersection({10, 10, 5, 5}), AARect::zero());
    // A zero rectangle is not skipped in a union: it pulls the result out to the point (0, 0).
    EXPECT_EQ(rect.union_(AARect::zero()), Rect(0, 0, 10, 16));
    EXPECT_EQ(rect.__repr__(),
              "AARect(origin: Vec2(x: 10, y: 10), size: Size(width: -4, height: 6))");
}

TEST(Repr, NamesEachTypeAndNestsTheFormsOfItsParts) {
    using zavedorovu::repr;
    // Floats show six significant digits, and text stands without quotes, so an empty string
    // leaves the parentheses empty.
    const std::pair<std::string, std::string> cases[] = {
        {repr(Size(2560, 1800)), "Size(width: 2560, height: 1800)"},
        {repr(Rect(10, 20, 30, 40)),
         "Rect(origin: Vec2(x: 10, y: 20), size: Size(width: 30, height: 40))"},
        {repr(Vec3(0.5f, 1e-07f, -2)), "Vec3(x: 0.5, y: 1e-07, z: -2)"},
        {repr(Color(255, 0, 9)), "Color(r: 255, g: 0, b: 9, a: 255)"},
        {repr(true), "bool(true)"},
        {repr(1234567.0f), "float(1.23457e+06)"},
        {repr(""), "std::string()"},
        {repr(std::string("(a, b)")), "std::string((a, b))"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Rect, EdgesCountAsInsideSoRectanglesThatTouchIntersect) {
    const Rect rect(0, 0, 10, 10);
    EXPECT_TRUE(rect.contains({10, 10}) && rect.contains({0, 5}));
    EXPECT_FALSE(rect.contains({10.01f, 5}));
    EXPECT_TRUE(rect.intersects({10, 10, 5, 5}));
    EXPECT_FALSE(rect.intersects({10.01f, 0, 5, 5}));
}

TEST(Rect, TheOverlapIsWhatTwoHaveInCommonAndHasNoAreaWhereTheyDoNotMeet) {
    const Rect rect(0, 0, 10, 10);
    // x runs from 6 to 14 and is cut at 10, y from -2 to 2 and is cut at 0, which leaves 4 by 2
    // and the area of 8 below.
    EXPECT_EQ(rect.overlap({6, -2, 8, 4}), Rect(6, 0, 4, 2));
    EXPECT_EQ(rect.overlap({2, 2, 3, 3}), Rect(2, 2, 3, 3));
    // Touching rectangles keep the length of the shared edge, while separate ones get 0 both ways
    // and never a negative size.
    EXPECT_EQ(rect.overlap({10, 0, 5, 5}).size, Size(0, 5));
    EXPECT_EQ(rect.overlap({20, 20, 5, 5}).size, Size(0, 0));
    EXPECT_FLOAT_EQ(rect.overlapArea({6, -2, 8, 4}), 8);
    EXPECT_FLOAT_EQ(rect.overlapArea({12, 0, 5, 5}), 0);
}

TEST(DarkMagicMath, AnglesWrapAroundTheirCentre) {
    constexpr float kPi = std::numbers::pi_v<float>;
    // The result differs from the angle by whole turns and lies within half a turn of the centre:
    // 7 - 6.2832 = 0.7168.
    EXPECT_NEAR(Math::NormalizedAngle(7, 0), 0.7168, 1e-4);
    EXPECT_NEAR(Math::NormalizedAngle(kPi, 0), -kPi, 1e-4);
    EXPECT_NEAR(Math::NormalizedAngle(0, 10), 12.566, 1e-3);
    EXPECT_NEAR(Math::NormalizedAngle(0, kPi), 0, 1e-6);
    // An angle half a turn from the centre may come out at either end: here at the upper one, but
    // at the lower one for kPi around 0.
    EXPECT_NEAR(Math::NormalizedAngle(-2 * kPi, kPi), 2 * kPi, 1e-6);
    // Floats of this size lie thousands of turns apart, so only the range can be checked and not a
    // certain angle.
    EXPECT_NEAR(Math::NormalizedAngle(1e12f, 0), 0, kPi);  // soon, however far
    EXPECT_NEAR(Math::NormalizedAngle(-3e30f, 1), 1, kPi);
}

TEST(DarkMagicMath, Curves) {
    // Evenly spaced points make the curve a straight line, so a quarter of the way from 1 to 2 is
    // 1.25.
    EXPECT_FLOAT_EQ(Math::CatmullRom(0.f, 1.f, 2.f, 3.f, 0.25f), 1.25f);
    EXPECT_FLOAT_EQ(Math::CubicBezier(0.f, 0.f, 1.f, 1.f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Math::CubicBezierTangential(0.f, 0.f, 1.f, 1.f, 0.5f), 1.5f);
    // The tangent at the start is half the way from the first point to the third, (6, 3). The
    // normal is that turned by a right angle, with its length kept.
    EXPECT_EQ(Math::CatmullRomNormal({0, 0}, {6, 0}, {12, 6}, {30, 6}, 0), Vec2(3, -6));
    // Alpha is the weight of the first point: 0.25 * 8 = 2 and 0.75 * 4 = 3.
    EXPECT_EQ(Math::MidpointWithAlpha({8, 0}, {0, 4}, 0.25f), Vec2(2, 3));
}

}  // namespace
