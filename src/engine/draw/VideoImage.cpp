/*
 * Decodes a video up to the time asked for and converts the newest frame to RGBA. render calls
 * catchUp, which pulls frames from the reader and keeps a reference to the last one. After the end
 * of the video that frame goes on being shown.
 */
#include "engine/draw/VideoImage.h"

#include "engine/media/MediaLibraries.h"

#include <cstring>

#include "engine/Files.h"

namespace {
// The converter writes whole blocks of pixels, and leaves out one that does not fit into its row.
constexpr int kBlockPixels = 16;

// A video image is made only from a reader, so while one lives the libraries are open.
const MediaLibraries& av() {
    return *mediaLibraries();
}
}  // namespace

VideoImage::VideoImage(std::unique_ptr<MediaReader> reader, std::string path)
    : Image(Kind::Video, {1, 1}),
      reader_(std::move(reader)),
      path_(std::move(path)),
      frame_(av().av_frame_alloc()) {}

VideoImage::~VideoImage() {
    av().sws_freeContext(converter_);
    av().av_frame_free(&frame_);
}

void VideoImage::catchUp() {
    // Read once, so that the target stays put while another thread may set the time.
    const double due = time_;
    // frameTime_ starts at -1, so even time 0 decodes a first frame.
    while (!hasEnded_ && frameTime_ < due) {
        const AVFrame* next = reader_->nextFrame();
        hasEnded_ = !next;
        if (hasEnded_) {
            // A width of 0 means that no frame ever came; an ordinary end is not reported.
            if (frame_->width == 0) files::reportMissing(path_, "its picture cannot be decoded");
            break;
        }
        // av_frame_ref expects an empty target, and the old picture would leak without this.
        av().av_frame_unref(frame_);
        av().av_frame_ref(frame_, next);
        frameTime_ = reader_->frameTime();
    }
}

Bitmap VideoImage::render(float) {
    catchUp();
    const int width = frame_->width;
    const int height = frame_->height;
    if (width == 0) return {};
    // The converter is reused while size and format stay the same, and otherwise replaced.
    converter_ =
        av().sws_getCachedContext(converter_, width, height, AVPixelFormat(frame_->format), width,
                                  height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!converter_) return {};

    const Rect whole{{}, size()};
    Bitmap bitmap{width, height, std::move(spare_), whole, whole};
    // Rounds up to whole blocks: a width of 100 gives rows of 112 pixels.
    const int rowPixels = (width + kBlockPixels - 1) / kBlockPixels * kBlockPixels;
    bitmap.pixels.resize(std::size_t(rowPixels) * height);
    std::uint8_t* planes[AV_NUM_DATA_POINTERS] = {
        reinterpret_cast<std::uint8_t*>(bitmap.pixels.data())};
    const int strides[AV_NUM_DATA_POINTERS] = {rowPixels * int(sizeof(Color))};
    av().sws_scale(converter_, frame_->data, frame_->linesize, 0, height, planes, strides);
    // Closes the gaps between rows: at width 100, row 1 moves from pixel 112 to 100. Going from
    // the top down, no row is overwritten before it has moved, but a row may overlap its own
    // target, hence memmove.
    for (std::size_t row = 1; rowPixels != width && row < std::size_t(height); ++row) {
        std::memmove(&bitmap.pixels[row * width], &bitmap.pixels[row * rowPixels],
                     width * sizeof(Color));
    }
    return bitmap;
}
