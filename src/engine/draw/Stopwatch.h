// Measures real time, for the drawing statistics.
#pragma once

#include <chrono>

class Stopwatch {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(Time::now() - start_).count();
    }

private:
    using Time = std::chrono::steady_clock;
    Time::time_point start_ = Time::now();
};
