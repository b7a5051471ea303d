// Draws the stage into a canvas, and of each frame only what differs from the last.
// It needs a current OpenGL ES 3 context for all its life.
#pragma once

#include <array>
#include <optional>

#include "engine/Window.h"
#include "engine/draw/Batcher.h"
#include "engine/draw/Canvas.h"

class Renderer {
public:
    Renderer(const PixelRect& window, bool decodesAhead);
    ~Renderer();

    void resize(const PixelRect& window);
    void invalidate() { previous_.clear(); }
    // Where the scene on show lies in the window.
    Viewport viewport() const;

    DrawStats draw(ImageStore::Haste haste);
    void copyToWindow() const { canvas_->copyToWindow(); }
    Screenshot readPixels() const;

private:
    struct Sheet {
        std::unique_ptr<Canvas> canvas;
        std::shared_ptr<DrawList> content;
    };

    void record();
    void drawSheets(const DrawList& list, std::size_t& count);
    unsigned textureOf(const DrawList& sheet) const;
    void drawList(const DrawList& list, std::span<const PixelRect> areas, const Canvas& canvas);
    void apply(const BatchState& state);

    ImageStore images_;
    Programs programs_;
    Batcher batcher_;
    std::optional<Canvas> canvas_;
    std::vector<Sheet> sheets_;
    DrawList list_;
    DrawList previous_;
    DrawStats stats_;
    unsigned vertexBuffer_ = 0;
    std::array<unsigned, 2> samplers_{};  // without and with mipmaps
};
