/*
 * Turns a draw list into batches of triangles, separately for each area to be drawn. `findPieces`
 * goes through the commands from front to back and leaves out what opaque rectangles in front
 * hide. `gather` takes the remaining pieces from back to front, gives each a batch, and then
 * writes the vertices batch by batch. `pieces_`, `covers_`, `gatherings_` and `nextPiece_` serve
 * one area at a time, while `batches_` and `vertices_` grow over all the areas of a `build`.
 */
#include "engine/draw/Batcher.h"

#include <ranges>

namespace {

// Hiding less than this is not worth the up to four rectangles that a cut makes.
constexpr int kPixelsWorthACut = 96 * 96;
constexpr std::size_t kMostCovers = 24;
// How far back a command may look for a batch to join, and how many of the pieces drawn since it
// may be held against the command before it gives up and starts a batch of its own.
constexpr std::size_t kBatchesLookedBack = 8;
constexpr int kMostOverlapChecks = 128;

bool meet(const PixelRect& a, const PixelRect& b) {
    return !a.within(b).isEmpty();
}

bool drawsColor(const DrawCommand& command) {
    return command.stencil.colours();
}

bool isUprightRectangle(const DrawCommand& command) {
    return !command.isMesh() && isUpright(command.toPixels);
}

// Without the clear border that was trimmed off its texture.
Rect shownSource(const DrawCommand& command, const GpuTexture* texture) {
    return texture ? command.source.overlap(texture->area()) : command.source;
}

// The pixels in which an upright rectangle leaves nothing of what was there.
PixelRect replacedPixels(const DrawCommand& command, const GpuTexture* texture) {
    if (!isUprightRectangle(command) || !drawsColor(command)) return {};
    const Brush& brush = command.brush;
    if (brush.blend == Blend::Opaque) return command.bounds;
    // A shader may give any alpha, so it cannot be counted on to hide what is behind.
    if (brush.blend != Blend::Normal || brush.shader || command.color.a != kOpaque) return {};
    if (!texture) return command.bounds;

    const Rect opaque = command.source.overlap(texture->opaque());
    return hasArea(opaque) ? pixelsAround(command.toPixels, opaque) : PixelRect{};
}

Program programFor(const DrawCommand& command) {
    const bool masks = !drawsColor(command);
    if (command.image || command.sheet) {
        if (masks) return Program::PictureMask;
        return command.brush.grey ? Program::GreyPicture : Program::Picture;
    }
    if (command.stencil.step == StencilUse::Step::Claim) return Program::ShapeClaim;
    if (command.isMesh()) return masks ? Program::ShapeMask : Program::Shape;
    return Program::Plain;
}

// With premultiplied colours, one blend function serves all the modes.
Color premultiplied(Color color, Blend blend) {
    if (blend == Blend::Silhouette) return Color::Black.withAlpha(color.a);
    // Additive keeps the scaled colour but gets an alpha of 0, so a premultiplied blend adds it
    // and takes nothing from what was there.
    const auto scaled = [&](int value) { return value * color.a / kOpaque; };
    return {scaled(color.r), scaled(color.g), scaled(color.b),
            blend == Blend::Additive ? 0 : color.a};
}

Vec2 texCoordOf(Vec2 source, const GpuTexture* texture) {
    if (!texture) return {};
    // The texture holds only `area`: if that starts at 10 and is 40 wide, a source x of 30 becomes
    // 0.5.
    const Rect& area = texture->area();
    return {(source.x - area.minX()) / area.size.width,
            (source.y - area.minY()) / area.size.height};
}

}  // namespace

void Batcher::build(const DrawList& list, std::span<const PixelRect> areas,
                    const PixelRect& window) {
    window_ = window;
    batches_.clear();
    vertices_.clear();
    for (const PixelRect& area : areas) {
        findPieces(list, area);
        gather(list, area);
    }
}

// Gives each piece of the area its batch, back to front, and then the batches their vertices.
void Batcher::gather(const DrawList& list, const PixelRect& area) {
    const std::size_t firstOfArea = batches_.size();
    gatherings_.clear();
    // The pieces of a batch form a chain of indices: 5, 4 and 2 are kept as `firstPiece` 5,
    // `nextPiece_[5]` 4 and `nextPiece_[4]` 2, and -1 ends it.
    nextPiece_.assign(pieces_.size(), -1);
    for (int index = int(pieces_.size()) - 1; index >= 0; --index) {
        const Piece& piece = pieces_[index];
        const std::size_t batch = gatheringFor(piece, stateOf(piece, area), firstOfArea);
        Gathering& gathering = gatherings_[batch - firstOfArea];
        gathering.bounds = gathering.bounds.united(piece.pixels);
        if (gathering.lastPiece < 0) {
            gathering.firstPiece = index;
        } else {
            nextPiece_[gathering.lastPiece] = index;
        }
        gathering.lastPiece = index;
    }

    // Only now is it settled which pieces a batch holds, and its vertices must lie in one run.
    for (std::size_t batch = firstOfArea; batch < batches_.size(); ++batch) {
        batches_[batch].firstVertex = int(vertices_.size());
        for (int index = gatherings_[batch - firstOfArea].firstPiece; index >= 0;
             index = nextPiece_[index]) {
            const Piece& piece = pieces_[index];
            if (!piece.command->isMesh()) addRectangle(piece);
            for (const MeshVertex& vertex : list.verticesOf(*piece.command)) {
                addVertex(vertex.pixel, vertex.texCoord,
                          premultiplied(vertex.color, Blend::Normal));
            }
        }
        batches_[batch].vertexCount = int(vertices_.size()) - batches_[batch].firstVertex;
    }
}

// The batch that the piece, drawn after all that is gathered, joins: the last if it has the
// piece's state, or an earlier one of that state if nothing in the batches after it overlaps the
// piece, or else a new one.
std::size_t Batcher::gatheringFor(const Piece& piece, const BatchState& state,
                                  std::size_t firstOfArea) {
    const std::size_t count = batches_.size();
    if (count > firstOfArea && batches_.back().state == state) return count - 1;

    int checksLeft = kMostOverlapChecks;
    // With 20 batches, 3 of them from earlier areas, this is 12: the last batch was tried above,
    // and the loop tries 18 down to 12, eight in all. Batches of earlier areas stay out of reach.
    const std::size_t earliest =
        std::max(firstOfArea, count > kBatchesLookedBack ? count - kBatchesLookedBack : 0);
    for (std::size_t later = count; later > earliest + 1; --later) {
        // Joining batch 18 draws the piece before batch 19, so 19 must be clear of it first. The
        // whole search shares one budget of checks.
        if (overlaps(gatherings_[later - 1 - firstOfArea], piece.pixels, checksLeft)) break;
        if (batches_[later - 2].state == state) return later - 2;
    }
    batches_.push_back({state});
    gatherings_.emplace_back();
    return count;
}

// Answers true too when it has run out of checks.
bool Batcher::overlaps(const Gathering& gathering, const PixelRect& pixels, int& checksLeft) const {
    if (!meet(gathering.bounds, pixels)) return false;
    for (int index = gathering.firstPiece; index >= 0; index = nextPiece_[index]) {
        // Giving up costs at most an extra batch, while a wrong no would break the drawing order.
        if (--checksLeft < 0 || meet(pieces_[index].pixels, pixels)) return true;
    }
    return false;
}

void Batcher::findPieces(const DrawList& list, const PixelRect& area) {
    pieces_.clear();
    covers_.clear();
    for (const DrawCommand& command : std::views::reverse(list.commands)) {
        PixelRect pixels = command.bounds.within(area);
        if (pixels.isEmpty()) continue;
        const GpuTexture* texture = command.image ? &images_.textureOf(*command.image) : nullptr;
        if (texture) {
            const Rect source = shownSource(command, texture);
            if (!hasArea(source)) continue;
            pixels = pixels.within(pixelsAround(command.toPixels, source));
        }

        const PixelRect replaced = replacedPixels(command, texture).within(pixels);
        const Piece piece{&command, texture, pixels,
                          replaced == pixels || command.brush.blend == Blend::Opaque};
        // What only writes the stencil skips all covers and stays uncut, since other commands may
        // depend on it even where it is hidden.
        addUncovered(piece, drawsColor(command) ? 0 : covers_.size());

        // A cover of the whole area is kept even beyond the limit, as it hides everything behind
        // it.
        const bool isWorthKeeping = replaced == area || (replaced.area() >= kPixelsWorthACut &&
                                                         covers_.size() < kMostCovers);
        // With a stencil level, the mask may hold back some of the pixels, so the rectangle is no
        // sure cover. Adding it after its own piece keeps it from hiding itself.
        if (isWorthKeeping && command.stencil.level == 0) covers_.push_back(replaced);
    }
}

void Batcher::addUncovered(const Piece& piece, std::size_t firstCover) {
    const PixelRect& all = piece.pixels;
    if (all.isEmpty()) return;
    for (std::size_t index = firstCover; index < covers_.size(); ++index) {
        const PixelRect hole = all.within(covers_[index]);
        if (hole == all) return;
        // Meshes and turned rectangles are dropped when wholly hidden but never cut, as upright
        // strips would not fit their shape.
        if (hole.area() < kPixelsWorthACut || !isUprightRectangle(*piece.command)) continue;

        // Strips below and above at full width, then left and right of the hole. For 400 by 300
        // with a hole of 200 by 100 at (100, 100), that is 400 by 100 twice and 100 by 100 twice:
        // 120000 pixels less 20000. Empty strips fall away in the call.
        for (const PixelRect& rest : {PixelRect{all.left, all.bottom, all.right, hole.bottom},
                                      PixelRect{all.left, hole.top, all.right, all.top},
                                      PixelRect{all.left, hole.bottom, hole.left, hole.top},
                                      PixelRect{hole.right, hole.bottom, all.right, hole.top}}) {
            addUncovered({piece.command, piece.texture, rest, piece.isOpaque}, index + 1);
        }
        return;
    }
    pieces_.push_back(piece);
}

// Pieces share a batch only if all of this is equal. Hence a command that draws no colour leaves
// out its shader, which would only split batches.
BatchState Batcher::stateOf(const Piece& piece, const PixelRect& area) const {
    const DrawCommand& command = *piece.command;
    // Upright rectangles are cut to size, so that a change of clip does not end their batch.
    BatchState state{.program = programFor(command),
                     .shader = drawsColor(command) ? command.brush.shader.get() : nullptr,
                     .blends = !piece.isOpaque && drawsColor(command),
                     .stencil = command.stencil,
                     .scissor = isUprightRectangle(command) ? area : area.within(command.clip)};
    if (command.sheet) state.texture = sheetTextures_(*command.sheet);
    if (piece.texture) state.texture = piece.texture->nameFor(densityOf(command));
    return state;
}

void Batcher::addRectangle(const Piece& piece) {
    const DrawCommand& command = *piece.command;
    const glm::mat3& toPixels = command.toPixels;
    Rect source = shownSource(command, piece.texture);
    // An upright rectangle may have been cut, so its source is worked back from its pixels: at
    // scale 2 and offset 100, a left edge of 300 and a width of 50 come from source x 100 and
    // width 25. Others keep their whole source and rely on the scissor.
    if (isUpright(toPixels)) {
        const PixelRect& pixels = piece.pixels;
        source = {(pixels.left - toPixels[2].x) / toPixels[0].x,
                  (pixels.bottom - toPixels[2].y) / toPixels[1].y, pixels.width() / toPixels[0].x,
                  pixels.height() / toPixels[1].y};
    }
    const auto corners = cornersOf(source);
    const Color color = premultiplied(command.color, command.brush.blend);
    for (int index : {0, 1, 2, 0, 2, 3}) {
        addVertex(project(toPixels, corners[index]), texCoordOf(corners[index], piece.texture),
                  color);
    }
}

void Batcher::addVertex(glm::vec3 pixel, Vec2 texCoord, Color color) {
    // The point is homogeneous, and w is passed on undivided so that the GPU divides and
    // interpolates in perspective. With w at 1 and a window 1280 wide, pixel 640 becomes 0 and
    // 1280 becomes 1.
    const float w = pixel.z;
    const glm::vec4 position{2 * pixel.x / window_.right - w, 2 * pixel.y / window_.top - w, 0, w};
    vertices_.push_back({position, texCoord, color});
}
