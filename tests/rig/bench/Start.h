// Starts the real program on a virtual display of 1280 x 900, and watches that from outside.
#pragma once

#include <json/value.h>

// When the splash and the title appear, and the peak memory once the title's intro is over: for a
// new child (`first`) and for one whose levels are open (`later`). Each is the median of some runs.
Json::Value measureStart();
