// The reward after a traced letter or word: a node of the game's size with a video in its upper
// part. A game's own bonus node adds the caption below it.
#pragma once

#include <functional>
#include <string>

#include "base/Chain.h"
#include "engine/Node.h"
#include "toolkit/DeviceSpec.h"

namespace zavedorovu {

class BonusVideoPlayer;

class BonusVideoNode : public Node {
public:
    // The middle of the caption's lower edge.
    static constexpr Vec2 kCaptionFoot{kGameSize.width / 2, 43};
    // Where the video stands.
    static constexpr Size kVideoSize{1788, 1000};
    static constexpr Vec2 kVideoTop{kGameSize.width / 2, kGameSize.height - 172};

    void init() { refreshPlayer(); }
    void startPlay();
    void setVisible(bool visible) override;

    // Empty for none; the bonus then ends by itself.
    Chain<std::string> VideoFilePath;
    std::function<void()> OnVideoCompleted;

protected:
    void refreshPlayer();
    // Whether the video shows while the node does: a node may show something else in its place.
    virtual bool showsVideo() const { return true; }

private:
    BonusVideoPlayer* player_ = nullptr;
};

}  // namespace zavedorovu
