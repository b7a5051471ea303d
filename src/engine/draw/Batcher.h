// Turns draw commands into as few pixels and draw calls as it can: it leaves out what is clear or
// hidden behind something opaque, and joins neighbours that share their texture and state. A
// command also joins an earlier batch of its state when nothing drawn since overlaps it: a row of
// keys, each a slab and its title, takes one draw call for the slabs and one for the titles.
#pragma once

#include <functional>
#include <glm/vec4.hpp>

#include "engine/draw/ImageStore.h"
#include "engine/draw/Programs.h"

struct GpuVertex {
    glm::vec4 position;  // in clip space
    Vec2 texCoord;
    Color color;  // premultiplied
};

struct BatchState {
    Program program = Program::Plain;
    const Shader* shader = nullptr;
    unsigned texture = 0;
    bool blends = true;
    StencilUse stencil;
    PixelRect scissor;

    bool operator==(const BatchState&) const = default;
};

struct Batch {
    BatchState state;
    int firstVertex = 0;
    int vertexCount = 0;
};

class Batcher {
public:
    using SheetTextures = std::function<unsigned(const DrawList& sheet)>;

    Batcher(const ImageStore& images, SheetTextures sheetTextures)
        : images_(images), sheetTextures_(std::move(sheetTextures)) {}

    // Replaces the batches by those that draw `areas` of the list.
    void build(const DrawList& list, std::span<const PixelRect> areas, const PixelRect& window);

    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<GpuVertex>& vertices() const { return vertices_; }

private:
    // A command, or for an upright rectangle a part of it, that can be seen.
    struct Piece {
        const DrawCommand* command;
        const GpuTexture* texture;
        PixelRect pixels;
        bool isOpaque;
    };

    // Of a batch while an area's batches are gathered: what its pieces cover, and the pieces in
    // drawing order, linked through `nextPiece_`.
    struct Gathering {
        PixelRect bounds;
        int firstPiece = -1;
        int lastPiece = -1;
    };

    void findPieces(const DrawList& list, const PixelRect& area);
    void gather(const DrawList& list, const PixelRect& area);
    std::size_t gatheringFor(const Piece& piece, const BatchState& state, std::size_t firstOfArea);
    bool overlaps(const Gathering& gathering, const PixelRect& pixels, int& checksLeft) const;
    void addUncovered(const Piece& piece, std::size_t firstCover);
    BatchState stateOf(const Piece& piece, const PixelRect& area) const;
    void addRectangle(const Piece& piece);
    void addVertex(glm::vec3 pixel, Vec2 texCoord, Color color);

    const ImageStore& images_;
    SheetTextures sheetTextures_;
    PixelRect window_;
    std::vector<Piece> pieces_;  // from the front to the back
    std::vector<PixelRect> covers_;
    std::vector<Gathering> gatherings_;  // one to each batch of the area
    std::vector<int> nextPiece_;
    std::vector<Batch> batches_;
    std::vector<GpuVertex> vertices_;
};
