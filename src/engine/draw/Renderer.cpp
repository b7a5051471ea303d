/*
 * Records the stage as a list of commands, readies the textures, and redraws on a lasting canvas
 * only the areas where the list differs from the last frame's. Lists nested as sheets are drawn
 * beforehand, each on its own canvas, because the list that holds them uses those canvases as
 * textures. The sheets' contents are kept as well, so an unchanged sheet is not drawn again.
 * Screenshots are read from the main canvas.
 */
#include "engine/draw/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/Painter.h"
#include "engine/Stage.h"
#include "engine/draw/Stopwatch.h"

Renderer::Renderer(const PixelRect& window, bool decodesAhead)
    : images_(decodesAhead),
      batcher_(images_, [this](const DrawList& sheet) { return textureOf(sheet); }) {
    resize(window);
}

void Renderer::resize(const PixelRect& window) {
    canvas_.emplace(window);
    // Their canvases have the old window's size.
    sheets_.clear();
    images_.setWindow(window, window.height() / stage().size().height);
    // The new canvas has none of the last frame's pixels, so a comparison with that frame would
    // leave parts undrawn.
    invalidate();
}

Viewport Renderer::viewport() const {
    return viewportOf(stage().shownScene());
}

Viewport Renderer::viewportOf(const Scene* scene) const {
    // A scene without width or height cannot be scaled to fit, so the stage's size stands in for
    // it.
    const bool hasSize = scene && scene->width() > 0 && scene->height() > 0;
    return {canvas_->pixels(), hasSize ? scene->contentSize() : stage().size()};
}

DrawStats Renderer::draw(ImageStore::Haste haste) {
    const Stopwatch recording;
    expectComingScene();
    record();
    // Replacing the whole value also drops the last frame's draw calls, to which `drawList` adds.
    stats_ = {.batchingMs = recording.milliseconds()};

    // Must come before the comparison: it notes each image's revision in the commands, and without
    // that a picture with new pixels would seem unchanged.
    images_.prepare(list_, haste);
    const Stopwatch comparing;
    const std::vector<PixelRect> areas = changedAreas(previous_, list_);
    stats_.batchingMs += comparing.milliseconds();

    stats_.drawn = !areas.empty();
    if (stats_.drawn) {
        std::size_t sheetCount = 0;
        drawSheets(list_, sheetCount);
        dropSheetsBeyond(sheetCount);
        drawList(list_, areas, *canvas_);
    }
    stats_.isDecoding = images_.isBusy();
    // Happens even when nothing was drawn. The new list becomes the one to compare with, and the
    // older one is emptied for the next recording.
    std::swap(previous_, list_);
    list_.clear();
    return stats_;
}

// The first half of a fade is the time to make the pictures of the scene that follows it.
void Renderer::expectComingScene() {
    const Scene* coming = stage().runningScene();
    if (!coming || coming == stage().shownScene()) return;
    DrawList list;
    Painter(list, viewportOf(coming)).paintTree(*coming);
    images_.expect(list);
}

void Renderer::record() {
    list_.fill(canvas_->pixels(), Color::Black);
    Painter painter(list_, viewport());
    if (const Scene* scene = stage().shownScene()) painter.paintTree(*scene);
    // Darkens what is painted so far, so the overlay that follows keeps its full brightness.
    painter.darken(stage().darkness());
    painter.paintTree(stage().overlay());
}

void Renderer::drawSheets(const DrawList& list, std::size_t& count) {
    for (const DrawCommand& command : list.commands) {
        if (!command.sheet) continue;
        // Inner sheets come first, as the outer one samples them. They also take the lower places:
        // if A holds B, B gets sheet 0 and A sheet 1.
        drawSheets(*command.sheet, count);
        if (count == sheets_.size())
            sheets_.push_back({std::make_unique<Canvas>(canvas_->pixels())});

        // The reference is taken only now, because the recursion and `push_back` can both move the
        // vector's elements.
        Sheet& sheet = sheets_[count++];
        // The new list is stored even if the canvas can stay as it is, since `textureOf` looks for
        // that very object.
        const auto before = std::exchange(sheet.content, command.sheet);
        if (before && changedAreas(*before, *sheet.content).empty()) continue;
        sheet.canvas->clear();
        drawList(*sheet.content, {&canvas_->pixels(), 1}, *sheet.canvas);
    }
}

// One canvas is kept for the next page turn, as making it takes a frame's time.
void Renderer::dropSheetsBeyond(std::size_t count) {
    if (sheets_.size() <= count) return;
    sheets_.resize(std::max<std::size_t>(count, 1));
    // Without content the spare canvas counts as never drawn, so its next use redraws it whatever
    // pixels it still holds.
    if (count == 0) sheets_.front().content.reset();
}

unsigned Renderer::textureOf(const DrawList& content) const {
    const auto holdsIt = [&](const Sheet& sheet) { return sheet.content.get() == &content; };
    // Compares addresses, not contents. The list must already have its sheet, which `drawSheets`
    // sees to before it batches anything that refers to it.
    return std::ranges::find_if(sheets_, holdsIt)->canvas->texture();
}

void Renderer::drawList(const DrawList& list, std::span<const PixelRect> areas,
                        const Canvas& canvas) {
    const Stopwatch batching;
    batcher_.build(list, areas, canvas.pixels());
    stats_.batchingMs += batching.milliseconds();
    stats_.drawCalls += int(batcher_.batches().size());
    pipeline_.draw(batcher_.batches(), batcher_.vertices(), canvas);
}

Screenshot Renderer::readPixels() const {
    const PixelRect canvas = canvas_->pixels();
    return readPixels({.width = canvas.width(), .height = canvas.height()});
}

Screenshot Renderer::readPixels(const WindowArea& area) const {
    const PixelRect canvas = canvas_->pixels();
    // The area counts from the top and the canvas from the bottom: with a canvas 600 high, an area
    // 100 high that starts at 50 covers the rows from 450 to 550.
    const PixelRect part = PixelRect{area.left, canvas.top - area.top - area.height,
                                     area.left + area.width, canvas.top - area.top}
                               .within(canvas);
    if (part.isEmpty()) return {};
    const int width = part.width();
    const int height = part.height();
    std::vector<Color> fromBottom(std::size_t(width) * height);
    // glReadPixels reads from whichever framebuffer is bound, which may still be a sheet's or the
    // window's.
    canvas_->bind();
    glReadPixels(part.left, part.bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                 fromBottom.data());

    Screenshot shot{width, height};
    shot.pixels.reserve(fromBottom.size());
    // The rows arrive from the bottom up, and the screenshot begins with the top one.
    for (int row = height - 1; row >= 0; --row) {
        for (Color pixel : std::span(fromBottom).subspan(std::size_t(row) * width, width)) {
            shot.pixels.push_back(pixel.withAlpha(kOpaque));
        }
    }
    return shot;
}
