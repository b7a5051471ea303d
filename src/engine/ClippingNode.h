// A node whose children show only within a rectangle, or within the shape of a stencil node.
// Clipping nodes nest. They clip drawing only, not touches.
#pragma once

#include <optional>

#include "engine/Node.h"

struct StencilOptions {
    // The stencil counts where its alpha exceeds this; at 1, wherever it draws, however faintly.
    float alphaThreshold = 1;
    bool inverted = false;  // the children show outside the stencil
};

class ClippingNode : public Node {
public:
    static Ref<ClippingNode> create(const Rect& rect);
    static Ref<ClippingNode> create(const Ref<Node>& stencil, StencilOptions options = {});

    void setClipRect(const Rect& rect) { rect_ = rect; }
    // In this node's space.
    const std::optional<Rect>& clipRect() const { return rect_; }
    // The stencil lies in this node's space and is not drawn. One without a parent becomes a child,
    // so that its actions run.
    void setStencil(const Ref<Node>& stencil);
    Node* stencil() const { return stencil_.get(); }
    void setAlphaThreshold(float threshold) { options_.alphaThreshold = threshold; }
    void setInverted(bool inverted) { options_.inverted = inverted; }
    bool isInverted() const { return options_.inverted; }

    void beforePaint(Painter& painter) const override;
    void afterPaint(Painter& painter) const override;

private:
    std::optional<Rect> rect_;
    Ref<Node> stencil_;
    StencilOptions options_;
};
