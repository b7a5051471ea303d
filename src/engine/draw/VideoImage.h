// The picture of a video at a given time, as an image one unit square. Frames are decoded only when
// a window asks for them.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/draw/Image.h"
#include "engine/media/MediaReader.h"

struct SwsContext;

class VideoImage : public Image {
public:
    VideoImage(std::unique_ptr<MediaReader> reader, std::string path);
    ~VideoImage() override;

    // In seconds; it only goes forward.
    void setTime(double time) { time_ = time; }

    bool isOutdated() const override { return !hasEnded_ && frameTime_ < time_; }
    Bitmap render(float density) override;
    void recycle(Bitmap bitmap) override { spare_ = std::move(bitmap.pixels); }

private:
    void catchUp();

    std::unique_ptr<MediaReader> reader_;
    std::string path_;
    AVFrame* frame_;  // the newest
    SwsContext* converter_ = nullptr;
    std::vector<Color> spare_;
    std::atomic<double> time_ = 0;
    double frameTime_ = -1;
    bool hasEnded_ = false;
};
