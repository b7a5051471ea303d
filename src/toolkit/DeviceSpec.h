// Named screen sizes: the tablets that layouts are drawn for, and the window as it is now.
#pragma once

#include <string>

#include "base/Geometry.h"

// The size that every game is laid out in, whatever the window's.
inline constexpr Size kGameSize{2560, 1800};

namespace zavedorovu {

struct DeviceSpec {
    std::string name;
    Size size;

    // In pixels.
    static DeviceSpec forCurrentDevice();
    // In design units: the height is fixed and the width follows the window's shape.
    static DeviceSpec forCurrentDesignResolution();

    static DeviceSpec smallTablet() { return {"Small tablet", {1920, 1200}}; }
    static DeviceSpec mediumTablet() { return {"Medium tablet", {2048, 1536}}; }
    static DeviceSpec referenceTablet() { return {"Reference tablet", kGameSize}; }
};

}  // namespace zavedorovu
