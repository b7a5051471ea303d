// The one wall clock. Tests replace it, so that time stamps and durations replay exactly.
#pragma once

#include <ctime>
#include <functional>

class Clock {
public:
    using Source = std::function<double()>;

    // Seconds since the epoch, to the microsecond.
    static double now();

    // The present date and time of day in the local time zone.
    static std::tm localTime();

    // Reads `source` until the singletons are reset; null means the system's clock again.
    static void setSource(Source source);
};
