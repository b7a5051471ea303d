/*
 * Shows a clip only in sign-language mode, and takes the previous one down first. A weak reference
 * in a singleton remembers which player is on show. The end of a clip, or the lack of one, removes
 * the player without a fade and then runs the caller's callback.
 */
#include "toolkit/video/SignLanguageVideoPlayer.h"

#include "base/Singleton.h"
#include "engine/Actions.h"
#include "locale/LanguageManager.h"

namespace {

constexpr Size kClipSize{500, 667};
constexpr Vec2 kClipCorner{20, 20};
constexpr Seconds kClosingDelay = 0.01f;

struct Shown {
    Weak<SignLanguageVideoPlayer> player;
};

}  // namespace

void SignLanguageVideoPlayer::playVideoIfSignLanguageMode(Node* node, const std::string& clipName,
                                                          std::function<void()> callback) {
    if (!LanguageManager::getInstance().isSignLanguageMode()) return;
    // Goes before the new player is registered: `onExit` of the old one then clears its own entry
    // and not the new one.
    if (Node* previous = currentPlayer()) previous->removeFromParent();

    SignLanguageVideoPlayer* player = node->add(create<SignLanguageVideoPlayer>());
    singleton<Shown>().player = player;
    player->onVideoComplete = [player, callback = std::move(callback)] {
        // For a missing clip this runs inside `playVideo` below. The short wait lets that call
        // return before the player is removed.
        player->run(sequence(wait(kClosingDelay), [player, callback] {
            player->removeFromParent();
            if (callback) callback();
        }));
    };
    player->playVideo(clipName);
}

SignLanguageVideoPlayer* SignLanguageVideoPlayer::currentPlayer() {
    return singleton<Shown>().player.get();
}

void SignLanguageVideoPlayer::init() {
    addVideo({.at = kClipCorner, .anchor = Anchor::BottomLeft, .size = kClipSize});
}

void SignLanguageVideoPlayer::handleVideoComplete() {
    if (onVideoComplete) onVideoComplete();
}

void SignLanguageVideoPlayer::onExit() {
    // A player that is no longer the registered one must leave the entry alone.
    if (currentPlayer() == this) singleton<Shown>().player = {};
}
