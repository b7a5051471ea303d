// A stretch of a work's timeline, in seconds from the beginning of the work.
#pragma once

#include "base/Geometry.h"

namespace zavedorovu::movinginsects {

class KeyFrame {
public:
    constexpr KeyFrame() = default;
    constexpr KeyFrame(Seconds begin, Seconds end) : begin_(begin), end_(end) {}

    constexpr Seconds beginTime() const { return begin_; }
    constexpr Seconds endTime() const { return end_; }
    constexpr Seconds interval() const { return end_ - begin_; }
    // 0 is the beginning and 1 the end; other values go beyond them.
    constexpr Seconds interpolate(float t) const { return (1 - t) * begin_ + t * end_; }

private:
    Seconds begin_ = 0;
    Seconds end_ = 0;
};

}  // namespace zavedorovu::movinginsects
