/*
 * Drawing is bracketed: beforePaint pushes the clips that are set, and afterPaint pops as many, so
 * neither may change in between.
 */
#include "engine/ClippingNode.h"

#include "engine/Painter.h"

Ref<ClippingNode> ClippingNode::create(const Rect& rect) {
    const auto node = ::create<ClippingNode>();
    node->setClipRect(rect);
    return node;
}

Ref<ClippingNode> ClippingNode::create(const Ref<Node>& stencil, StencilOptions options) {
    const auto node = ::create<ClippingNode>();
    node->setStencil(stencil);
    node->options_ = options;
    return node;
}

void ClippingNode::setStencil(const Ref<Node>& stencil) {
    // Only a stencil adopted here is taken out; one that lives under another parent stays there.
    if (stencil_ && stencil_->parent() == this) stencil_->removeFromParent(Cleanup::No);
    stencil_ = stencil;
    if (stencil_ && !stencil_->parent()) add(stencil_);
}

void ClippingNode::beforePaint(Painter& painter) const {
    if (rect_) painter.pushClipRect(*this, *rect_);
    if (stencil_) painter.pushStencil(*this, *stencil_, options_);
}

void ClippingNode::afterPaint(Painter& painter) const {
    // Popped in the reverse order of the pushes.
    if (stencil_) painter.popClip();
    if (rect_) painter.popClip();
}
