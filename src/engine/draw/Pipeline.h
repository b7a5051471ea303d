// Hands batches to the graphics driver.
#pragma once

#include <span>

#include "engine/draw/Batcher.h"
#include "engine/draw/Canvas.h"

class Pipeline {
public:
    Pipeline();
    ~Pipeline();

    void draw(std::span<const Batch> batches, std::span<const GpuVertex> vertices,
              const Canvas& canvas);
    void copyToWindow(const Canvas& canvas);

    // A driver compiles code for each state that it has not met, which can take two frames' time.
    // This draws out of sight in one more of the usual states, until it has met them all.
    void rehearseNextState();

private:
    void submit(std::span<const Batch> batches, std::span<const GpuVertex> vertices);
    void apply(const BatchState& state);

    Programs programs_;
    unsigned vertexBuffer_ = 0;
    std::size_t rehearsed_ = 0;
};
