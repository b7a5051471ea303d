/*
 * Both sizes are read afresh at each call, so a spec already returned keeps its old size.
 */
#include "toolkit/DeviceSpec.h"

#include "engine/Stage.h"

namespace zavedorovu {

DeviceSpec DeviceSpec::forCurrentDevice() {
    return {"__CURRENT_DEVICE__", stage().pixelSize()};
}

DeviceSpec DeviceSpec::forCurrentDesignResolution() {
    return {"__CURRENT_DESIGN_RESOLUTION__", winSize()};
}

}  // namespace zavedorovu
