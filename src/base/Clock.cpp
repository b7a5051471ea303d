#include "base/Clock.h"

#include <chrono>

#include "base/Singleton.h"

namespace {

struct ClockState {
    Clock::Source source;
};

double systemTime() {
    using namespace std::chrono;
    return duration<double>(floor<microseconds>(system_clock::now().time_since_epoch())).count();
}

}  // namespace

double Clock::now() {
    const Source& source = singleton<ClockState>().source;
    return source ? source() : systemTime();
}

std::tm Clock::localTime() {
    const auto seconds = static_cast<std::time_t>(now());
    std::tm time{};
    localtime_r(&seconds, &time);
    return time;
}

void Clock::setSource(Source source) {
    singleton<ClockState>().source = std::move(source);
}
