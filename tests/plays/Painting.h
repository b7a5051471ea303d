// What the painter draws of the running scene, read from its own record of a frame rather than
// from the nodes' boxes: the order in which the nodes leave their marks, what part of its box
// a picture covers with pixels that show, and all that a node's marks may touch, also beyond it.
#pragma once

#include <glm/mat3x3.hpp>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Node.h"
#include "engine/draw/DrawList.h"

class Image;

class Painting {
public:
    // A mark that a node's own painting leaves in the window, on the layer of its global z-order.
    struct Mark {
        Node* node;
        float layer;
        std::size_t command;  // in the painter's record
    };

    // The running scene, painted into a record now.
    Painting();

    // In the order of the marks: as the painter walks the tree, and then by global z-order.
    const std::vector<Mark>& marks() const { return marks_; }
    // Each node that leaves a mark, once, where its last mark is painted: the later lies over the
    // earlier.
    std::vector<Node*> order() const;
    // Where the last mark of the node, or of anything that it holds, lies among the marks; -1 when
    // none of them leaves one.
    std::ptrdiff_t lastMarkOf(Node& node) const;
    // In the world, the part of its box that a sprite's picture covers with pixels that are not
    // see-through, as the sprite is placed, turned, flipped and trimmed; the box itself of any
    // other node, and of a sprite that painted no picture. Empty where its picture is clear.
    Rect drawnBoxOf(Node& node) const;
    // In the world, all that the node's own marks may touch, cut by no clip and not by the
    // window's edges either, for what is drawn beyond the window reaches beyond them; none where
    // it leaves none. With `byPixels`, a sprite's picture is held by the box of its pixels that
    // are not see-through, as `drawnBoxOf` holds it, and a mesh by all that it may touch.
    std::optional<Rect> reachOf(Node& node, bool byPixels = false) const;

    // A mark that a sprite left: the part of the image that it painted, and how that is carried
    // into the world. Without an image for a mark that is weighed by the sprite's box.
    struct Picture {
        std::shared_ptr<Image> image;
        Rect source;  // in the image, from its top-left corner
        glm::mat3 toWorld;
        std::size_t command;  // in the painter's record
    };

private:
    std::vector<Mark> marks_;
    std::map<const Node*, std::vector<Picture>> pictures_;
    DrawList list_;
    // What the marks of each node may touch, gathered when first asked for.
    mutable std::optional<std::map<const Node*, Rect>> reaches_;
};

// The nodes of the running scene that leave a mark in the window, in the order of their last marks.
std::vector<Node*> inPaintingOrder();
