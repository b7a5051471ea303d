// What nodes paint with. It only records: the window compares the record with the last frame's and
// draws what has changed. Places are in the space of the node that is named, and all colours are
// multiplied by that node's displayed colour and opacity.
#pragma once

#include <functional>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <memory>
#include <span>

#include "engine/Brush.h"
#include "engine/Vertex.h"

class Image;
class Node;
struct DrawCommand;
struct DrawList;
struct StencilOptions;
struct Viewport;

// A rectangle of an image, measured from its top-left corner, and where it goes.
struct ImagePatch {
    Rect source;
    Rect place;            // a negative width or height mirrors it
    bool rotated = false;  // the source lies turned a quarter clockwise
    Color color;
    bool aboveAll = false;  // over every node of the scene, and unclipped
};

class Painter {
public:
    // Lifts a point of the world off the screen's plane.
    using Warp = std::function<Vec3(Vec2 world)>;

    Painter(DrawList& list, const Viewport& viewport);
    ~Painter();

    // A scene, or the overlay, with all its descendants.
    void paintTree(const Node& root);
    // Black over all that was painted so far, from 0 to 1.
    void darken(float darkness);

    void fillRect(const Node& node, const Rect& rect, Color color = Color::White);
    void drawImage(const Node& node, const std::shared_ptr<Image>& image, const ImagePatch& patch,
                   const Brush& brush = {});
    // Copies of one patch, each carried into the world's space by its own matrix rather than put in
    // the node's, and tinted by its own colour: for what a node has let go of, such as particles.
    // The node still gives its displayed colour, its clip and its global z-order.
    struct WorldCopy {
        glm::mat3 toWorld;
        Color color;
    };
    void drawCopiesInWorld(const Node& node, const std::shared_ptr<Image>& image,
                           const ImagePatch& patch, std::span<const WorldCopy> copies,
                           const Brush& brush = {});
    void drawTriangles(const Node& node, std::span<const Vertex> vertices);
    // For a shape of one colour: if it is see-through, it is no denser where it overlaps itself.
    void drawTrianglesAsOneCoat(const Node& node, std::span<const Vertex> vertices);

    // For `beforePaint`; `afterPaint` ends each with a `popClip`.
    void pushClipRect(const Node& node, const Rect& rect);
    void pushStencil(const Node& node, const Node& stencil, const StencilOptions& options);
    void popClip();

    // What is painted between these two is drawn as one sheet, bent by `warp`.
    void beginSheet();
    void endSheet(const Warp& warp);

private:
    struct State;

    void visit(const Node& node);
    void paintStencil(const Node& node, const Node& stencil);
    void drawTiles(const Node& node, const std::shared_ptr<Image>& image, const ImagePatch& patch,
                   Brush brush);
    glm::mat3 toPixels(const Node& node) const;
    glm::mat3 toPixels(const glm::mat4& toWorld) const;
    DrawCommand commandFor(const Node& node, Color color) const;
    void record(DrawCommand&& command);

    std::unique_ptr<State> state_;
};
