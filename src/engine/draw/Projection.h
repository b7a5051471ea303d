// From flat spaces to pixels. A matrix here takes (x, y, 1) to a pixel (x·w, y·w, w), where w
// differs from 1 only for what is turned out of the screen's plane. Pixels count from the bottom.
#pragma once

#include <array>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <span>

#include "base/Geometry.h"
#include "engine/draw/PixelRect.h"

// Where a scene lies in the window: as large as fits, in the middle.
struct Viewport {
    PixelRect window;
    Size scene;

    float pixelsPerUnit() const;
    // The part of the window that the scene fills.
    PixelRect pixels() const;
    Vec2 toWorld(Vec2 pixel) const;
    // From the world to (x·w, y·w, 0, w), with perspective.
    glm::mat4 projection() const;
};

glm::vec3 project(const glm::mat3& toPixels, Vec2 point);
// Counter-clockwise from the rectangle's origin.
std::array<Vec2, 4> cornersOf(const Rect& rect);
// The common part; it has no area when there is none.
bool hasArea(const Rect& rect);

// Whether rectangles stay rectangles along the window's edges.
bool isUpright(const glm::mat3& toPixels);
// Pixels for each unit, in the direction that is stretched most.
float densityOf(const glm::mat3& toPixels);

// The pixels whose centres lie in the box around these points, or around this rectangle.
PixelRect pixelsAround(std::span<const glm::vec3> points);
PixelRect pixelsAround(const glm::mat3& toPixels, const Rect& rect);
