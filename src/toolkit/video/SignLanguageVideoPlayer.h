// Shows a sign-language clip in the lower-left corner of a node. The app shows one at a time.
#pragma once

#include "toolkit/video/VideoLayer.h"

class SignLanguageVideoPlayer : public VideoLayer {
public:
    // Stands in wherever a word or a number has no clip of its own.
    static constexpr char kGeneralClip[] = "common/temp_video_short.mp4";

    // Outside sign-language mode this does nothing, and `callback` never runs. Nor does it when
    // another clip takes this one's place.
    static void playVideoIfSignLanguageMode(Node* node, const std::string& clipName,
                                            std::function<void()> callback = {});
    // The one that is shown now, or null.
    static SignLanguageVideoPlayer* currentPlayer();

    void init();
    void playVideo(const std::string& clipName) { playResource(clipName); }
    // Runs `onVideoComplete` at once.
    void handleVideoComplete() override;

protected:
    void onExit() override;
};
