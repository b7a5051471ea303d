// Plays a game's tutorial in the middle of the screen, and keeps touches from all that is under it.
#pragma once

#include "toolkit/touch/Listeners.h"
#include "toolkit/video/VideoLayer.h"

class TutorialVideoPlayer : public VideoLayer {
public:
    static constexpr Size kVideoSize{1606, 1131};

    void init() {
        addVideo({.at = middle(), .size = kVideoSize});
        swallowAllTouches(*this);
    }

    void playVideo(const std::string& path) { playFile(path); }
};
