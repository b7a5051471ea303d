#include "engine/draw/TextureJob.h"

#include <GLES3/gl3.h>

void TextureJob::decode() {
    std::call_once(decoding_, [this] {
        if (const auto image = image_.lock()) bitmap_ = image->render(density_);
    });
}

void TextureJob::upload() {
    std::call_once(uploading_, [this] {
        texture_ = std::make_unique<GpuTexture>(takeBitmap());
        // Another context may use a texture once it is finished, and delete it once it is unbound.
        glBindTexture(GL_TEXTURE_2D, 0);
        glFinish();
    });
}

Bitmap TextureJob::takeBitmap() {
    decode();
    return std::exchange(bitmap_, {});
}

std::unique_ptr<GpuTexture> TextureJob::takeTexture() {
    upload();
    return std::move(texture_);
}
