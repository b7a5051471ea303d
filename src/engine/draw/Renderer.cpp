#include "engine/draw/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/Painter.h"
#include "engine/Stage.h"
#include "engine/draw/Stopwatch.h"

namespace {

constexpr GLuint kAllStencilBits = 0xff;

void describeAttribute(Attribute attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(GpuVertex),
                          reinterpret_cast<const void*>(offset));
}

void setUpSampler(GLuint sampler, GLint shrinkingFilter) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrinkingFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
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
    glColorMask(draws, draws, draws, draws);
    setEnabled(GL_STENCIL_TEST, use.step != StencilUse::Step::Draw || use.level > 0);
    glStencilFunc(use.step == StencilUse::Step::Reset ? GL_LESS : GL_EQUAL, use.level,
                  kAllStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, stencilOperation(use.step));
}

}  // namespace

Renderer::Renderer(const PixelRect& window, bool decodesAhead)
    : images_(decodesAhead),
      batcher_(images_, [this](const DrawList& sheet) { return textureOf(sheet); }) {
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describeAttribute(kPositionAttribute, 4, GL_FLOAT, offsetof(GpuVertex, position));
    describeAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
    describeAttribute(kTexCoordAttribute, 2, GL_FLOAT, offsetof(GpuVertex, texCoord));

    glGenSamplers(samplers_.size(), samplers_.data());
    setUpSampler(samplers_[false], GL_LINEAR);
    setUpSampler(samplers_[true], GL_LINEAR_MIPMAP_NEAREST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    resize(window);
}

Renderer::~Renderer() {
    glDeleteSamplers(samplers_.size(), samplers_.data());
    glDeleteBuffers(1, &vertexBuffer_);
}

void Renderer::resize(const PixelRect& window) {
    canvas_.emplace(window);
    sheets_.clear();
    images_.setWindow(window, window.height() / stage().size().height);
    invalidate();
}

Viewport Renderer::viewport() const {
    const Scene* scene = stage().shownScene();
    const bool hasSize = scene && scene->width() > 0 && scene->height() > 0;
    return {canvas_->pixels(), hasSize ? scene->contentSize() : stage().size()};
}

DrawStats Renderer::draw(ImageStore::Haste haste) {
    const Stopwatch recording;
    record();
    stats_ = {.batchingMs = recording.milliseconds()};

    images_.prepare(list_, haste);
    const Stopwatch comparing;
    const std::vector<PixelRect> areas = changedAreas(previous_, list_);
    stats_.batchingMs += comparing.milliseconds();

    stats_.drawn = !areas.empty();
    if (stats_.drawn) {
        std::size_t sheetCount = 0;
        drawSheets(list_, sheetCount);
        sheets_.resize(sheetCount);
        drawList(list_, areas, *canvas_);
    }
    std::swap(previous_, list_);
    list_.clear();
    return stats_;
}

void Renderer::record() {
    list_.fill(canvas_->pixels(), Color::Black);
    Painter painter(list_, viewport());
    if (const Scene* scene = stage().shownScene()) painter.paintTree(*scene);
    painter.darken(stage().darkness());
    painter.paintTree(stage().overlay());
}

void Renderer::drawSheets(const DrawList& list, std::size_t& count) {
    for (const DrawCommand& command : list.commands) {
        if (!command.sheet) continue;
        drawSheets(*command.sheet, count);
        if (count == sheets_.size())
            sheets_.push_back({std::make_unique<Canvas>(canvas_->pixels())});

        Sheet& sheet = sheets_[count++];
        const auto before = std::exchange(sheet.content, command.sheet);
        if (before && changedAreas(*before, *sheet.content).empty()) continue;
        sheet.canvas->clear();
        drawList(*sheet.content, {&canvas_->pixels(), 1}, *sheet.canvas);
    }
}

unsigned Renderer::textureOf(const DrawList& content) const {
    const auto holdsIt = [&](const Sheet& sheet) { return sheet.content.get() == &content; };
    return std::ranges::find_if(sheets_, holdsIt)->canvas->texture();
}

void Renderer::drawList(const DrawList& list, std::span<const PixelRect> areas,
                        const Canvas& canvas) {
    const Stopwatch batching;
    batcher_.build(list, areas, canvas.pixels());
    stats_.batchingMs += batching.milliseconds();
    stats_.drawCalls += int(batcher_.batches().size());

    canvas.bind();
    const std::span vertices(batcher_.vertices());
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    for (const Batch& batch : batcher_.batches()) {
        apply(batch.state);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    applyStencil({});
}

void Renderer::apply(const BatchState& state) {
    programs_.use(state.program, state.shader, state.stencil.alphaThreshold);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    glBindSampler(0, samplers_[state.mipmapped]);
    setEnabled(GL_BLEND, state.blends);
    applyStencil(state.stencil);
    const PixelRect& scissor = state.scissor;
    glScissor(scissor.left, scissor.bottom, scissor.width(), scissor.height());
}

Screenshot Renderer::readPixels() const {
    const int width = canvas_->pixels().width();
    const int height = canvas_->pixels().height();
    std::vector<Color> fromBottom(std::size_t(width) * height);
    canvas_->bind();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, fromBottom.data());

    Screenshot shot{width, height};
    shot.pixels.reserve(fromBottom.size());
    for (int row = height - 1; row >= 0; --row) {
        for (Color pixel : std::span(fromBottom).subspan(std::size_t(row) * width, width)) {
            shot.pixels.push_back(pixel.withAlpha(kOpaque));
        }
    }
    return shot;
}
