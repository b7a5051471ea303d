// Plays a video lesson as large as the room between its scene's back button and subtitles allows.
#pragma once

#include "toolkit/video/VideoLayer.h"

class GameVideoPlayer : public VideoLayer {
public:
    void init();
    void playVideo(const std::string& file);
};
