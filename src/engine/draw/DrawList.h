// The record of one frame: what the painter was told, in drawing order and in window pixels.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/Color.h"
#include "engine/Brush.h"
#include "engine/draw/Image.h"
#include "engine/draw/Projection.h"

struct DrawList;

// Each pixel has a stencil level: the number of stencils that it lies within.
struct StencilUse {
    enum class Step {
        Draw,   // colours the pixels of `level`
        Claim,  // colours the pixels of `level` that a shape covers enough, and takes them one up
        Raise,  // takes pixels of `level` one up
        Lower,  // takes pixels of `level` one down
        Reset,  // takes pixels above `level` back to it
    };

    Step step = Step::Draw;
    int level = 0;
    float alphaThreshold = 1;

    bool operator==(const StencilUse&) const = default;
    bool colours() const { return step == Step::Draw || step == Step::Claim; }
};

struct MeshVertex {
    glm::vec3 pixel;
    Vec2 texCoord;
    Color color;

    bool operator==(const MeshVertex&) const = default;
};

// Either a rectangle, plain or of an image, or a mesh: a shape, or the bent picture of a sheet.
struct DrawCommand {
    Rect source;
    glm::mat3 toPixels{1};
    std::shared_ptr<Image> image;
    int imageRevision = 0;  // the image store's: changes when the image's pixels do

    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
    std::shared_ptr<DrawList> sheet;

    Color color;
    Brush brush;
    StencilUse stencil;
    PixelRect clip;
    PixelRect bounds;  // all that it may touch, within the clip
    float layer = 0;
    // Window pixels to one of the image's, when all of a group are to use one copy of it; 0
    // takes it from `toPixels`.
    float density = 0;

    bool isMesh() const { return vertexCount > 0; }
};

// How finely the command shows its image: the window pixels that one of the image's covers.
inline float densityOf(const DrawCommand& command) {
    return command.density > 0 ? command.density : densityOf(command.toPixels);
}

struct DrawList {
    std::vector<DrawCommand> commands;
    std::vector<MeshVertex> vertices;

    void clear();
    std::span<const MeshVertex> verticesOf(const DrawCommand& command) const;
    // Adds a plain rectangle of pixels.
    void fill(const PixelRect& pixels, Color color, StencilUse stencil = {});
};

// A few areas, which do not overlap, outside which the two lists draw the same.
std::vector<PixelRect> changedAreas(const DrawList& before, const DrawList& after);
