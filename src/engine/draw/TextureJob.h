// The making of an image's texture, in two steps. Whoever comes to a step first does it: a
// background thread, or the main thread when it cannot wait.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "engine/draw/GpuTexture.h"

class TextureJob {
public:
    TextureJob(std::weak_ptr<Image> image, float density)
        : image_(std::move(image)), density_(density) {}

    float density() const { return density_; }

    // On any thread.
    void decode();
    // On a thread with a graphics context.
    void upload();

    // The background threads have done all that they are going to.
    void markReady() { isReady_ = true; }
    bool isReady() const { return isReady_; }

    // Either of these ends the job, and first does what is left of it.
    Bitmap takeBitmap();
    std::unique_ptr<GpuTexture> takeTexture();

private:
    std::weak_ptr<Image> image_;
    float density_;
    Bitmap bitmap_;
    std::unique_ptr<GpuTexture> texture_;
    std::once_flag decoding_;
    std::once_flag uploading_;
    std::atomic<bool> isReady_ = false;
};
