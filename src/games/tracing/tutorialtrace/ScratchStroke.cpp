/*
 * Builds the sprites of one stroke and switches between them as the pen index changes. The marks
 * drawn by the scratch methods go into a stencil that cuts holes into a second copy of the cover.
 * They can be seen only while the stroke is current.
 */
#include "games/tracing/tutorialtrace/ScratchStroke.h"

namespace zavedorovu::tutorialtrace {
namespace {

constexpr float kStencilMargin = 1.02f;  // of the stroke's size, so that a mark at the edge counts
constexpr int kCircleSegments = 200;
constexpr Color kScratchColor{255, 0, 255};

}  // namespace

void ScratchStroke::init(const std::string& topImage, const std::string& bottomImage, int passed,
                         int current, int coming) {
    zOrderPassed = passed;
    zOrderCurrent = current;
    zOrderComing = coming;
    // Without pictures the pointers stay null and no callback is set, so the stroke never follows
    // the pen.
    if (topImage.empty() && bottomImage.empty()) return;

    bottomSprite = add(Sprite::create(bottomImage));
    const Size size = bottomSprite->contentSize();
    setContentSize(size);
    bottomSprite->setPosition(middle());

    // The stencil lies in the stroke's own coordinates.
    auto stencil = create<ZaveDorovuDrawNode>();
    stencil->setContentSize(size * kStencilMargin);
    scratchStencil = stencil.get();
    // The clipping is inverted: the cover shows where the stencil is empty, and each mark opens a
    // hole onto the bottom sprite.
    scratchClipper = add(ClippingNode::create(stencil, {.inverted = true}), {.size = size});
    scratchClipper->add(Sprite::create(topImage), {.at = middle()});
    topSprite = add(Sprite::create(topImage), {.at = middle()});

    // Called on each change of the pen index, and once directly below for the state at the start.
    traceIndex.callback = [this](const tracefield::TraceIndex& index) { showState(index); };
    showState(traceIndex.value);
}

void ScratchStroke::showState(const tracefield::TraceIndex& current) {
    const tracefield::TraceString& text = traceString.value;
    const tracefield::TraceIndex begin = strokeIndex.value.indexForStrokeBegin(text);
    const tracefield::TraceIndex end = strokeIndex.value.indexForStrokeEnd(text);
    // The begin belongs to the stroke and the end does not: a pen exactly at the end makes it
    // passed.
    state_ = current < begin ? State::Coming : current < end ? State::Current : State::Passed;
    if (topSprite) topSprite->setVisible(state_ == State::Coming);
    if (scratchClipper) scratchClipper->setVisible(state_ == State::Current);
    if (bottomSprite) bottomSprite->setVisible(state_ != State::Coming);
    setZOrder(state_ == State::Coming    ? zOrderComing
              : state_ == State::Current ? zOrderCurrent
                                         : zOrderPassed);
}

void ScratchStroke::scratchCircle(Vec2 centre, float radius) {
    if (!scratchStencil) return;
    scratchStencil->drawDot(centre, radius, kScratchColor);
}

void ScratchStroke::scratchSegments(std::span<const Vec2> points, float width) {
    if (!scratchStencil) return;
    scratchStencil->drawSegments(points, width, kScratchColor);
}

}  // namespace zavedorovu::tutorialtrace
