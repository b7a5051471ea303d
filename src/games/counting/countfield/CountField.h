// The counting half of number tracing. Objects of one kind walk in and come to rest; while the
// field is enabled, each tap sends one of them out again.
//
// Its scene gives it its size, which it keeps. For each work: `clear`, set `AssetType`, then
// update `AssetCount`.
#pragma once

#include <string>
#include <vector>

#include "games/counting/countfield/CountObject.h"

namespace zavedorovu::countfield {

class CountField : public Node {
public:
    using Callback = std::function<void(CountField*)>;

    void init();
    // Empty and disabled. The type and the callbacks stay.
    void clear();

    const std::vector<CountObject*>& objects() const { return objects_; }

    std::string AssetType;
    Chain<int> AssetCount;  // every update makes new objects, of which there can be twenty
    Chain<bool> Enabled;
    Rect coveredArea;  // hidden by something else, so no object rests there

    Callback OnGoodAssetTouch;           // a resting object was tapped, and leaves
    Callback OnBadAssetTouch;            // one that is leaving was tapped again
    Callback OnCountWorkDidBecomeReady;  // all have come to rest
    Callback OnCountWorkDidEnd;          // all have left

private:
    void clearInternals();
    void handleEnabledValueUpdated(bool enabled) { updateEnabledValueForAllCountObjects(enabled); }
    void handleAssetCountValueUpdated(int) { updateCountObjects(); }

    void updateCountObjects();
    void listenTo(CountObject& object, const Pose& endPose);
    void sendOut(CountObject& object, const Pose& endPose);
    void updateEnabledValueForAllCountObjects(bool enabled) const;
    void handleCountObjectReachedRestPoint();
    void handleCountObjectReachedEndPoint();

    std::vector<CountObject*> objects_;
    int restCount_ = 0;
    int endCount_ = 0;
};

}  // namespace zavedorovu::countfield
