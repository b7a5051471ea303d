// A window-sized layer that plays one video and reports its end, also when there is no such video.
#pragma once

#include <functional>
#include <string>

#include "engine/Scene.h"
#include "toolkit/video/VorvinVideoPlayer.h"

class VideoLayer : public Layer {
public:
    // The address at which the host has a video; empty when it has none.
    static std::string getResourceUri(const std::string& name);

    // Fades out, leaves its parent and runs `onVideoComplete`, unless it leaves the stage first.
    virtual void handleVideoComplete();

    std::function<void()> onVideoComplete;

protected:
    void addVideo(const Placement& placement);
    // These answer whether there is such a video.
    bool playFile(const std::string& path);
    bool playResource(const std::string& name);

    void onExitStarted() override;

private:
    bool playOrComplete(const std::string& source);

    Weak<VorvinVideoPlayer> video_;
};
