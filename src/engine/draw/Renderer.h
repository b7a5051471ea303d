// Draws the stage into a canvas, and of each frame only what differs from the last.
// It needs a current OpenGL ES 3 context for all its life.
#pragma once

#include <optional>

#include "engine/Window.h"
#include "engine/draw/Pipeline.h"

class Scene;

class Renderer {
public:
    Renderer(const PixelRect& window, bool decodesAhead);

    void resize(const PixelRect& window);
    void invalidate() { previous_.clear(); }
    // Where the scene on show lies in the window.
    Viewport viewport() const;

    DrawStats draw(ImageStore::Haste haste);
    void rehearseNextState() { pipeline_.rehearseNextState(); }
    void copyToWindow() { pipeline_.copyToWindow(*canvas_); }
    Screenshot readPixels() const;
    // Of the part of the canvas within `area`; empty where they do not meet.
    Screenshot readPixels(const WindowArea& area) const;

private:
    struct Sheet {
        std::unique_ptr<Canvas> canvas;
        std::shared_ptr<DrawList> content;
    };

    Viewport viewportOf(const Scene* scene) const;
    void expectComingScene();
    void record();
    void drawSheets(const DrawList& list, std::size_t& count);
    void dropSheetsBeyond(std::size_t count);
    unsigned textureOf(const DrawList& sheet) const;
    void drawList(const DrawList& list, std::span<const PixelRect> areas, const Canvas& canvas);

    ImageStore images_;
    Pipeline pipeline_;
    Batcher batcher_;
    std::optional<Canvas> canvas_;
    std::vector<Sheet> sheets_;
    DrawList list_;
    DrawList previous_;
    DrawStats stats_;
};
