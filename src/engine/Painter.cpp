/*
 * Walks a node tree and turns what its nodes paint into a list of draw commands, with places
 * already in window pixels. Nodes call back into the painter during the walk, and each shape
 * passes through one recording step that applies the current clip and stencil and drops what
 * cannot be seen. Clips, stencils and sheets form a stack of scopes that must be closed in the
 * reverse order of opening. Stencils nest by level: a shape raises its pixels by one, the content
 * is confined to that level, and closing resets them. Layers are sorted after the walk.
 */
#include "engine/Painter.h"

#include <algorithm>

#include <glm/matrix.hpp>
#include <limits>

#include "engine/ClippingNode.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/SheetMesh.h"

namespace {

using StencilStep = StencilUse::Step;

// Sorts after every lower layer, so what has it is drawn last in its list.
constexpr float kTopLayer = std::numeric_limits<float>::max();
constexpr float kWholePixel = 0.99f;
constexpr float kMostTiles = 10000;

// kOpaque counts as one here, so multiplying by full white changes nothing.
Color multiplied(Color a, Color b) {
    return {a.r * b.r / kOpaque, a.g * b.g / kOpaque, a.b * b.b / kOpaque, a.a * b.a / kOpaque};
}

// From the image's space, where y points down, to the node's.
glm::mat3 placing(const ImagePatch& patch) {
    const Size from = patch.source.size;
    const Size to = patch.place.size;
    glm::mat3 matrix(0);
    Vec2 corner;  // where the source's origin goes
    // A rotated patch swaps the axes: the source's x runs along the node's y, and its y along the
    // node's x, so its origin goes to the bottom left corner.
    if (patch.rotated) {
        matrix[0].y = to.height / from.width;
        matrix[1].x = to.width / from.height;
        corner = patch.place.at(Anchor::BottomLeft);
    } else {
        matrix[0].x = to.width / from.width;
        matrix[1].y = -to.height / from.height;
        corner = patch.place.at(Anchor::TopLeft);
    }
    // The third column is still zero at this point, so `project` applies the scale alone.
    // Subtracting the scaled origin makes the source's own corner, not the image's, land on the
    // place.
    matrix[2] = glm::vec3(corner.x, corner.y, 1) - project(matrix, patch.source.origin);
    return matrix;
}

// Text is sharpest when its pixels fall on the window's.
void snapToPixels(glm::mat3& toPixels) {
    // Rounding the offset of a turned or tilted matrix would not line its pixels up, so those are
    // left alone.
    if (!isUpright(toPixels)) return;
    toPixels[2].x = std::round(toPixels[2].x);
    toPixels[2].y = std::round(toPixels[2].y);
}

PixelRect boundsOf(std::span<const MeshVertex> vertices) {
    std::vector<glm::vec3> points(vertices.size());
    std::ranges::transform(vertices, points.begin(), &MeshVertex::pixel);
    return pixelsAround(points);
}

PixelRect boundsOf(std::span<const DrawCommand> commands) {
    PixelRect bounds;
    for (const DrawCommand& command : commands) bounds = bounds.united(command.bounds);
    return bounds;
}

// The sort has to be stable: commands on the same layer overlap in the order in which they were
// painted.
void sortByLayer(std::span<DrawCommand> commands) {
    if (std::ranges::is_sorted(commands, {}, &DrawCommand::layer)) return;
    std::ranges::stable_sort(commands, {}, &DrawCommand::layer);
}

}  // namespace

struct Painter::State {
    // Where commands go and what confines them. Clips and sheets each open a scope.
    struct Scope {
        // Not owned: it belongs to the Painter's caller or to `sheet` below.
        DrawList* list;
        PixelRect clip;
        StencilUse stencil;
        const Node* stencilNode = nullptr;  // not to be drawn
        std::shared_ptr<DrawList> sheet;
    };

    Viewport viewport;
    PixelRect scenePixels;
    glm::mat4 projection;
    std::vector<Scope> scopes;

    // The reference holds until a scope is opened or closed, since the vector may move its
    // elements. Code that lets nodes paint has to ask again afterwards.
    Scope& scope() { return scopes.back(); }
    // Starts as a copy of the current scope, so clips narrow and stencil levels build on what
    // surrounds them.
    Scope& openScope() { return scopes.emplace_back(Scope(scope())); }
    bool isStencilling() { return scope().stencil.step != StencilStep::Draw; }
    // A threshold of 1 or more makes the full outline of a shape count, whatever its picture's
    // alpha.
    bool ignoresAlpha() { return isStencilling() && scope().stencil.alphaThreshold >= 1; }
};

Painter::Painter(DrawList& list, const Viewport& viewport)
    : state_(std::make_unique<State>(State{viewport, viewport.pixels(), viewport.projection()})) {
    state_->scopes.push_back({.list = &list, .clip = state_->scenePixels});
}

Painter::~Painter() = default;

// Sorts just the commands added by this call, so a tree painted earlier into the same list stays
// underneath whatever its layers.
void Painter::paintTree(const Node& root) {
    auto& commands = state_->scope().list->commands;
    const std::size_t first = commands.size();
    visit(root);
    sortByLayer(std::span(commands).subspan(first));
}

void Painter::darken(float darkness) {
    const int alpha = int(std::clamp(darkness, 0.0f, 1.0f) * kOpaque);
    if (alpha > 0) state_->scope().list->fill(state_->scenePixels, Color::Black.withAlpha(alpha));
}

// A skipped node takes its whole subtree with it, and its beforePaint and afterPaint are passed
// over together, so scopes that they open and close stay paired.
void Painter::visit(const Node& node) {
    if (!node.isVisible() || &node == state_->scope().stencilNode) return;

    node.beforePaint(*this);
    auto child = node.children().begin();
    const auto end = node.children().end();
    // Relies on children being sorted by z order: the first that is not negative ends the part
    // behind the node.
    for (; child != end && (*child)->zOrder() < 0; ++child) visit(**child);
    node.paint(*this);
    for (; child != end; ++child) visit(**child);
    node.afterPaint(*this);
}

glm::mat3 Painter::toPixels(const Node& node) const {
    return toPixels(node.worldTransform());
}

// Leaves out the z column, because content lies at z 0 in its node, and the z row, because pixels
// have no depth. The w row stays, as perspective needs it.
glm::mat3 Painter::toPixels(const glm::mat4& toWorld) const {
    const auto column = [&](int index) {
        const glm::vec4 projected = state_->projection * toWorld[index];
        return glm::vec3(projected.x, projected.y, projected.w);
    };
    return {column(0), column(1), column(3)};
}

DrawCommand Painter::commandFor(const Node& node, Color color) const {
    return {.toPixels = toPixels(node),
            .color = multiplied(color, node.displayedColor()),
            .layer = node.globalZOrder()};
}

// Every shape that a node paints comes through here. The image and matrix must be set before, as
// the bounds are worked out from them.
void Painter::record(DrawCommand&& command) {
    const State::Scope& scope = state_->scope();
    // A stencil's shape has to be in the list before the content that it confines, so its own
    // layer is ignored.
    if (state_->isStencilling()) command.layer = 0;
    // Must come before the alpha test below, so that a fully transparent node still counts as part
    // of the shape.
    if (state_->ignoresAlpha()) {
        command.image = nullptr;
        command.color = Color::White;
    }
    // What is drawn out of turn comes when the clips of its ancestors have ended.
    const bool inTurn = command.layer == 0;
    command.clip = inTurn ? scope.clip : state_->scenePixels;
    command.stencil = inTurn ? scope.stencil : StencilUse{};

    const PixelRect reach = command.isMesh() ? boundsOf(scope.list->verticesOf(command))
                                             : pixelsAround(command.toPixels, command.source);
    // Bounds are cut to the clip, so closing a clip or measuring a stencil covers no more pixels
    // than were reachable.
    command.bounds = reach.within(command.clip);
    if (command.color.a == 0 || command.bounds.isEmpty()) return;
    scope.list->commands.push_back(std::move(command));
}

void Painter::fillRect(const Node& node, const Rect& rect, Color color) {
    DrawCommand command = commandFor(node, color);
    command.source = rect;
    record(std::move(command));
}

void Painter::drawImage(const Node& node, const std::shared_ptr<Image>& image,
                        const ImagePatch& patch, const Brush& brush) {
    // `placing` divides by the source's width and height.
    if (!hasArea(patch.source)) return;
    if (brush.repeats) return drawTiles(node, image, patch, brush);

    DrawCommand command = commandFor(node, patch.color);
    command.source = patch.source;
    // From here on the matrix leads from the image's space, not the node's, to pixels, which
    // matches the source set above.
    command.toPixels *= placing(patch);
    command.image = image;
    command.brush = brush;
    if (patch.aboveAll) command.layer = kTopLayer;
    if (image->kind() == Image::Kind::Text) snapToPixels(command.toPixels);
    record(std::move(command));
}

// The copies carry their own way to the world, so the node gives just its colour and layer, not
// its place.
void Painter::drawCopiesInWorld(const Node& node, const std::shared_ptr<Image>& image,
                                const ImagePatch& patch, std::span<const WorldCopy> copies,
                                const Brush& brush) {
    if (!hasArea(patch.source) || copies.empty()) return;
    const glm::mat3 worldToPixels = toPixels(glm::mat4(1));
    const glm::mat3 toNode = placing(patch);
    DrawCommand model = commandFor(node, Color::White);
    // All take the copy of the image that the largest needs, so that they are drawn together.
    for (const WorldCopy& copy : copies) {
        model.density = std::max(model.density, densityOf(worldToPixels * copy.toWorld * toNode));
    }
    for (const WorldCopy& copy : copies) {
        DrawCommand command = model;
        command.source = patch.source;
        command.toPixels = worldToPixels * copy.toWorld * toNode;
        command.color = multiplied(copy.color, model.color);
        command.image = image;
        command.brush = brush;
        record(std::move(command));
    }
}

void Painter::drawTiles(const Node& node, const std::shared_ptr<Image>& image,
                        const ImagePatch& patch, Brush brush) {
    // Each tile goes back through drawImage, which would otherwise call this method again without
    // end.
    brush.repeats = false;
    const Size tile = image->size();
    const Rect& source = patch.source;
    // Tiles are counted from the image's origin: with tiles 10 wide and a source from 5 to 25,
    // `first.x` is 0 and there are 3 columns, cut to 5-10, 10-20 and 20-25.
    const Vec2 first{std::floor(source.minX() / tile.width),
                     std::floor(source.minY() / tile.height)};
    const float columns = std::ceil(source.maxX() / tile.width) - first.x;
    const float rows = std::ceil(source.maxY() / tile.height) - first.y;
    const glm::mat3 toNode = placing(patch);

    for (int index = 0; index < std::min(columns * rows, kMostTiles); ++index) {
        // Goes row by row: with 3 columns, index 4 is column 1 of row 1.
        const Vec2 origin = tile.at(first + Vec2(std::fmod(index, columns), int(index / columns)));
        const Rect part = Rect(origin, tile).overlap(source);
        const glm::vec3 low = project(toNode, {part.minX(), part.maxY()});
        const glm::vec3 high = project(toNode, {part.maxX(), part.minY()});
        drawImage(node, image,
                  {.source = {part.origin - origin, part.size},
                   .place = {low.x, low.y, high.x - low.x, high.y - low.y},
                   .color = patch.color},
                  brush);
    }
}

void Painter::drawTriangles(const Node& node, std::span<const Vertex> vertices) {
    if (vertices.empty()) return;
    DrawCommand command = commandFor(node, Color::White);
    auto& recorded = state_->scope().list->vertices;
    // An index and not a pointer, because the list's vertices move as more are added. Vertices are
    // stored in pixels with the node's colour already in them.
    command.firstVertex = recorded.size();
    command.vertexCount = vertices.size();
    for (const Vertex& vertex : vertices) {
        recorded.push_back({project(command.toPixels, vertex.position), vertex.texCoord,
                            multiplied(vertex.color, command.color)});
    }
    record(std::move(command));
}

// Keeps a translucent shape from looking darker where its triangles overlap, by letting a pixel be
// taken once. The mesh is recorded the plain way first and then replaced if it needs this.
void Painter::drawTrianglesAsOneCoat(const Node& node, std::span<const Vertex> vertices) {
    DrawList& list = *state_->scope().list;
    const std::size_t count = list.commands.size();
    drawTriangles(node, vertices);
    // Either the mesh was dropped as invisible or it is itself a stencil's shape, where the order
    // of steps must stay as recorded.
    if (list.commands.size() == count || state_->isStencilling()) return;
    DrawCommand shape = list.commands.back();
    const auto isOpaque = [](const MeshVertex& vertex) { return vertex.color.a == kOpaque; };
    // Opaque triangles hide their overlaps anyway. A shape on a layer of its own has left the
    // scope's stencil behind, so it stays a plain mesh.
    if (std::ranges::all_of(list.verticesOf(shape), isOpaque) || shape.layer != 0) return;

    // The inside first, so that no soft edge takes a pixel that another triangle would fill.
    list.commands.pop_back();
    for (const float leastCoverage : {kWholePixel, 0.0f}) {
        shape.stencil = {StencilStep::Claim, shape.stencil.level, leastCoverage};
        list.commands.push_back(shape);
    }
    // Gives the claimed pixels back to the surrounding level, so that whatever is painted next can
    // use them.
    list.fill(shape.bounds, Color::White, {StencilStep::Reset, shape.stencil.level});
}

void Painter::pushClipRect(const Node& node, const Rect& rect) {
    const glm::mat3 matrix = toPixels(node);
    // An upright rectangle is fully described by its pixel clip. A turned one needs its shape in
    // the stencil as well, except within another stencil's shape, where its bounding rectangle has
    // to do.
    const bool needsStencil = !isUpright(matrix) && !state_->isStencilling();
    State::Scope& scope = state_->openScope();
    scope.clip = scope.clip.within(pixelsAround(matrix, rect));
    if (!needsStencil) return;

    // The rectangle is drawn at the outer level, and the content then at one more: inside level 1,
    // pixels go from 1 to 2, and popClip sets them back to 1.
    scope.stencil.step = StencilStep::Raise;
    fillRect(node, rect);
    scope.stencil = {.level = scope.stencil.level + 1};
}

void Painter::pushStencil(const Node& node, const Node& stencil, const StencilOptions& options) {
    // A copy, because opening a scope may move the original.
    const State::Scope outer = state_->scope();
    const int level = outer.stencil.level;
    if (state_->isStencilling()) {  // a stencil's own clipping is passed over
        // Opened even so, because the matching popClip will close one.
        state_->openScope().stencilNode = &stencil;
        return;
    }

    // Inverted, the whole clip is raised first and the shape then lowers its own pixels again,
    // which leaves just those outside it at the raised level.
    if (options.inverted) outer.list->fill(outer.clip, Color::White, {StencilStep::Raise, level});
    const std::size_t firstOfShape = outer.list->commands.size();
    state_->openScope().stencil =
        options.inverted ? StencilUse{StencilStep::Lower, level + 1, options.alphaThreshold}
                         : StencilUse{StencilStep::Raise, level, options.alphaThreshold};
    paintStencil(node, stencil);

    State::Scope& scope = state_->scope();
    scope.stencil = {.level = level + 1};
    scope.stencilNode = &stencil;
    if (options.inverted) return;
    // Content can show just where the shape is, so a shape that left no commands leaves an empty
    // clip and nothing is drawn. An inverted stencil returns before this, as its content lies
    // outside the shape.
    scope.clip = boundsOf(std::span(outer.list->commands).subspan(firstOfShape));
}

// Places the stencil as if it were a child of `node`, even when it hangs elsewhere or nowhere.
// Undoing its real parent's world transform leaves its own one, which then follows the node's. The
// projection carries this change and is put back afterwards.
void Painter::paintStencil(const Node& node, const Node& stencil) {
    const glm::mat4 projection = state_->projection;
    if (stencil.parent() != &node) {
        state_->projection *= node.worldTransform();
        if (stencil.parent())
            state_->projection *= glm::inverse(stencil.parent()->worldTransform());
    }
    visit(stencil);
    state_->projection = projection;
}

void Painter::popClip() {
    const State::Scope inner = state_->scope();
    state_->scopes.pop_back();
    const int level = state_->scope().stencil.level;
    // Clips that were pure pixel rectangles did not raise the level and leave nothing to reset.
    if (inner.stencil.level > level) {
        inner.list->fill(inner.clip, Color::White, {StencilStep::Reset, level});
    }
}

// Starts without the surrounding clip and stencil: they apply to the warped sheet as a whole, when
// endSheet records it in the outer scope.
void Painter::beginSheet() {
    const auto sheet = std::make_shared<DrawList>();
    state_->scopes.push_back({.list = sheet.get(), .clip = state_->scenePixels, .sheet = sheet});
}

void Painter::endSheet(const Warp& warp) {
    // Takes a share in the sheet before its scope goes, which would otherwise destroy the list.
    DrawCommand command{.sheet = state_->scope().sheet};
    state_->scopes.pop_back();
    if (command.sheet->commands.empty()) return;
    sortByLayer(command.sheet->commands);

    const auto mesh = sheetMesh(boundsOf(command.sheet->commands), state_->viewport, warp);
    // Asked for after the pop, so the mesh goes into the list that surrounds the sheet.
    auto& recorded = state_->scope().list->vertices;
    command.firstVertex = recorded.size();
    command.vertexCount = mesh.size();
    recorded.insert(recorded.end(), mesh.begin(), mesh.end());
    record(std::move(command));
}
