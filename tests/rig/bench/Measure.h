// Really draws screens at 1280 x 900 while they are played, and times every frame.
#pragma once

#include <json/value.h>

#include "rig/bench/Tours.h"

// The median time, in milliseconds, of a bare frame: three blended full-window pictures and 100
// small sprites.
double measureFloor();

// One row of the table. The peak memory is the process's, so each tour needs one of its own.
Json::Value measureTour(const std::string& name, const Tour& tour);

// The share of one core that the app's own frame loop and its sound take on a still screen.
Json::Value measureIdle();

// By how many megabytes the memory in use grows over `plays` plays, once every game has been seen.
Json::Value measureGrowth(int plays);
