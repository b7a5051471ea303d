// Distances, angles and curves in the plane. Angles are in radians.
#pragma once

#include "base/Geometry.h"

namespace zavedorovu {

struct DarkMagicMath {
    static float DistanceBetweenPoints(Vec2 a, Vec2 b) { return a.distance(b); }
    static float DistanceFromOrigin(Vec2 point) { return point.length(); }
    static float DistanceFromOrigin(Size size) { return Vec2(size.width, size.height).length(); }

    // Of length 1, or zero for what has next to no length.
    static Vec2 Normalized(Vec2 point);
    static Size Normalized(Size size);

    // Alpha 1 gives `a`, alpha 0 gives `b`.
    static Vec2 MidpointWithAlpha(Vec2 a, Vec2 b, float alpha) { return blend(b, a, alpha); }

    // The angle shifted by whole turns to within half a turn of `center`.
    static float NormalizedAngle(float angle, float center = 0);
    static float Atan2OfPoint(Vec2 point);

    // The curves serve floats and points alike. A tangential is the derivative by t; a normal is
    // that turned a quarter clockwise, and keeps its length.

    template <class T>
    static T CubicBezier(T p0, T p1, T p2, T p3, float t) {
        const T a = blend(p0, p1, t);
        const T b = blend(p1, p2, t);
        const T c = blend(p2, p3, t);
        return blend(blend(a, b, t), blend(b, c, t), t);
    }

    template <class T>
    static T CubicBezierTangential(T p0, T p1, T p2, T p3, float t) {
        const float u = 1 - t;
        return ((p1 - p0) * (u * u) + (p2 - p1) * (2 * u * t) + (p3 - p2) * (t * t)) * 3;
    }

    // The uniform segment from `p1` to `p2`.
    template <class T>
    static T CatmullRom(T p0, T p1, T p2, T p3, float t) {
        return CubicBezier(p1, handle(p0, p1, p2), handle(p3, p2, p1), p2, t);
    }

    template <class T>
    static T CatmullRomTangential(T p0, T p1, T p2, T p3, float t) {
        return CubicBezierTangential(p1, handle(p0, p1, p2), handle(p3, p2, p1), p2, t);
    }

    static Vec2 CubicBezierNormal(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
        return -CubicBezierTangential(p0, p1, p2, p3, t).perpendicular();
    }

    static Vec2 CatmullRomNormal(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
        return -CatmullRomTangential(p0, p1, p2, p3, t).perpendicular();
    }

private:
    template <class T>
    static T blend(T from, T to, float t) {
        static_assert(!std::is_integral_v<T>, "write the control values as floats");
        return from * (1 - t) + to * t;
    }

    // The Bezier control value that leaves `point` on the way from `before` to `after`.
    template <class T>
    static T handle(T before, T point, T after) {
        return point + (after - before) / 6;
    }
};

}  // namespace zavedorovu
