/*
 * Turns batches into OpenGL ES calls. Each submission refills the one vertex buffer, then sets
 * program, texture, blending, stencil and scissor for each batch before drawing its triangles. The
 * buffer binding, vertex layout and blend function are set once in the constructor and relied on
 * afterwards, so nothing else on this context may change them. Copying to the window and
 * rehearsing take the same path with a single triangle.
 */
#include "engine/draw/Pipeline.h"

#include <GLES3/gl3.h>

namespace {

constexpr GLuint kAllStencilBits = 0xff;

void describeAttribute(Attribute attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Whatever is not a float is normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(GpuVertex),
                          reinterpret_cast<const void*>(offset));
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

GLenum stencilOperation(StencilUse::Step step) {
    switch (step) {
        case StencilUse::Step::Claim:
        case StencilUse::Step::Raise:
            return GL_INCR;
        case StencilUse::Step::Lower:
            return GL_DECR;
        case StencilUse::Step::Reset:
            return GL_REPLACE;
        default:
            return GL_KEEP;
    }
}

void applyStencil(const StencilUse& use) {
    const bool draws = use.colours();
    // A step without colours still has to run its fragments, as they change the stencil, so only
    // the writing of colour is masked.
    glColorMask(draws, draws, draws, draws);
    // With the test off the stencil is not written either, so it stays on for every step but
    // drawing at level 0, which needs no clipping.
    setEnabled(GL_STENCIL_TEST, use.step != StencilUse::Step::Draw || use.level > 0);
    // GL_LESS passes where the level is below the stored value: a reset to level 1 turns 3 into 1
    // and leaves 0 and 1 alone. The other steps need an exact match, so raising from level 1
    // counts a pixel once however many triangles cover it, since it then holds 2.
    glStencilFunc(use.step == StencilUse::Step::Reset ? GL_LESS : GL_EQUAL, use.level,
                  kAllStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, stencilOperation(use.step));
}

using Step = StencilUse::Step;

constexpr StencilUse kClipped{.level = 1};

// In the order in which they are likely to be needed.
const BatchState kUsualStates[] = {
    {.program = Program::Picture, .blends = false},
    {.program = Program::Picture},
    {.program = Program::Plain, .blends = false},
    {.program = Program::Plain},
    {.program = Program::Shape},
    {.program = Program::ShapeClaim, .stencil = {Step::Claim}},
    {.program = Program::Plain, .blends = false, .stencil = {Step::Reset}},
    {.program = Program::Plain, .blends = false, .stencil = {Step::Raise}},
    {.program = Program::ShapeMask, .blends = false, .stencil = {Step::Raise}},
    {.program = Program::PictureMask, .blends = false, .stencil = {Step::Raise}},
    {.program = Program::Picture, .stencil = kClipped},
    {.program = Program::Picture, .blends = false, .stencil = kClipped},
    {.program = Program::Shape, .stencil = kClipped},
    {.program = Program::Plain, .stencil = kClipped},
    {.program = Program::GreyPicture},
};

constexpr PixelRect kRehearsalPixels{.right = 3, .top = 3};  // drivers treat powers of two apart
// The long side runs through (1, 1), so this one triangle covers the whole viewport.
const GpuVertex kCoveringTriangle[] = {{{-1, -1, 0, 1}}, {{3, -1, 0, 1}}, {{-1, 3, 0, 1}}};

Batch covering(BatchState state, const Canvas& picture) {
    state.texture = picture.texture();
    state.scissor = picture.pixels();
    return {.state = state, .vertexCount = std::size(kCoveringTriangle)};
}

}  // namespace

Pipeline::Pipeline() {
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describeAttribute(kPositionAttribute, 4, GL_FLOAT, offsetof(GpuVertex, position));
    describeAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
    describeAttribute(kTexCoordAttribute, 2, GL_FLOAT, offsetof(GpuVertex, texCoord));
    // Expects colours already multiplied by their alpha: half-transparent white is 0.5 in all four
    // channels.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Pipeline::~Pipeline() {
    glDeleteBuffers(1, &vertexBuffer_);
}

void Pipeline::draw(std::span<const Batch> batches, std::span<const GpuVertex> vertices,
                    const Canvas& canvas) {
    canvas.bind();
    submit(batches, vertices);
}

// Not by glBlitFramebuffer, for which a software driver compiles code anew in every run.
void Pipeline::copyToWindow(const Canvas& canvas) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The copy shader fetches the texel with the same coordinates as the window's pixel, so
    // nothing is scaled.
    glViewport(0, 0, canvas.pixels().width(), canvas.pixels().height());
    const Batch batch = covering({.program = Program::Copy, .blends = false}, canvas);
    submit({&batch, 1}, kCoveringTriangle);
}

void Pipeline::submit(std::span<const Batch> batches, std::span<const GpuVertex> vertices) {
    // Giving the buffer new contents as a whole lets the driver use fresh memory instead of
    // waiting for draws that still read the old.
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    for (const Batch& batch : batches) {
        apply(batch.state);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    }
    // glClear obeys both the scissor and the colour mask, so a canvas cleared after this would
    // otherwise keep some of its pixels.
    glDisable(GL_SCISSOR_TEST);
    applyStencil({});
}

void Pipeline::rehearseNextState() {
    if (rehearsed_ == std::size(kUsualStates)) return;
    const Canvas picture(kRehearsalPixels);
    const Batch batch = covering(kUsualStates[rehearsed_++], picture);
    // Draws into a second canvas, because the result of sampling a texture while drawing into it
    // is undefined.
    draw({&batch, 1}, kCoveringTriangle, Canvas(kRehearsalPixels));
    // Waits for the driver, which could otherwise put the work off until a frame that matters.
    glFinish();
}

void Pipeline::apply(const BatchState& state) {
    programs_.use(state.program, state.shader, state.stencil.alphaThreshold);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    setEnabled(GL_BLEND, state.blends);
    applyStencil(state.stencil);
    const PixelRect& scissor = state.scissor;
    glScissor(scissor.left, scissor.bottom, scissor.width(), scissor.height());
}
