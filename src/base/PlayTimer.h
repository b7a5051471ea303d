// Measures a play in wall-clock seconds. There is no running flag: each pause or stop adds the time
// since the last start or resume.
#pragma once

#include "base/Clock.h"

class PlayTimer {
public:
    // Seconds since the epoch.
    static double getCurrentTimeOfDouble() { return Clock::now(); }

    void start() {
        accumulated = 0;
        resume();
    }

    void resume() { resumedAt = getCurrentTimeOfDouble(); }
    void pause() { accumulated += getCurrentTimeOfDouble() - resumedAt; }

    // The seconds counted since the start.
    double stop() {
        pause();
        return accumulated;
    }

private:
    double accumulated = 0;
    double resumedAt = 0;
};
