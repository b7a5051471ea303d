#include "menus/video/WelcomeVideoScene.h"

#include <algorithm>

#include "core/UserManager.h"
#include "engine/ColorLayer.h"
#include "engine/Store.h"
#include "menus/title/MainScene.h"
#include "toolkit/video/VorvinVideoPlayer.h"

namespace {

constexpr auto kMovie = "TutorialVideo/vdo_phase3_opening_movie.mp4";
constexpr Size kMovieSize{960, 540};
constexpr float kMovieLift = 20;  // in the movie's own pixels
constexpr float kScreenDrop = 50;
constexpr Seconds kPauseAfterMovie = 0.2f;

}  // namespace

void WelcomeVideoScene::init() {
    add(ColorLayer::create(Color::Black));
}

void WelcomeVideoScene::onEntranceFinished() {
    const float scale = kMovieSize.scaleToFit(contentSize());
    // Lifted no further than the band of window above or below the film: where the film fills the
    // window's height, as at 16:9, the lift cut its top and left a black band under it.
    const float room = (height() - kMovieSize.height * scale) / 2;
    const float lift = std::clamp(kMovieLift * scale - kScreenDrop, -room, room);
    VorvinVideoPlayer* video =
        add(create<VorvinVideoPlayer>(),
            {.at = middle() + Vec2{0, lift}, .size = kMovieSize, .scale = scale});
    video->setCompletionListener([this, video] {
        video->setVisible(false);
        after(kPauseAfterMovie, MainScene::replaceRunningScene);
    });
    video->setSource(kMovie);
    video->play();
    store::setBool(currentUser().getWelcomeVideoPlayedKey(), true);
}
