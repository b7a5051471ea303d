// Plays the reward video after a traced letter or word, or a placeholder when that is missing.
#pragma once

#include <functional>
#include <string>

#include "base/Chain.h"
#include "toolkit/video/VorvinVideoPlayer.h"

namespace zavedorovu {

class BonusVideoPlayer : public Node {
public:
    using Callback = std::function<void(BonusVideoPlayer&)>;

    static constexpr char kPlaceholder[] = "LetterTrace/BonusVideos/empty.m4v";

    void init() { clear(); }
    // Makes a fresh player of the game's size with the placeholder in it. The callbacks stay.
    void clear();
    void clearInternals();

    // With nothing to play, it reports completion a few seconds later.
    void play();
    void stop() { player_->stopVideo(); }

    void setContentSize(Size size) override;
    void setVisible(bool visible) override;

    Chain<std::string> fileName;
    Callback onPlaying;
    Callback onPaused;
    Callback onStopped;
    Callback onCompleted;

private:
    void handleVideoPlayerStateUpdated(VideoEvent event);
    const Callback& callbackFor(VideoEvent event) const;

    VorvinVideoPlayer* player_ = nullptr;
};

}  // namespace zavedorovu
