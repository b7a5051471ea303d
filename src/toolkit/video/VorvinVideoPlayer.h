// The video view of all the app's players: it also tells the host each time that it starts.
#pragma once

#include "engine/VideoView.h"

class VorvinVideoPlayer : public VideoView {
public:
    void play() override;

    // A listener for the one event that most players care about.
    void setCompletionListener(std::function<void()> onCompleted);
};
