#include "menus/video/WelcomeVideoScene.h"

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
    VorvinVideoPlayer* video = add(create<VorvinVideoPlayer>(),
                                   {.at = middle() + Vec2{0, kMovieLift * scale - kScreenDrop},
                                    .size = kMovieSize,
                                    .scale = scale});
    video->setCompletionListener([this, video] {
        video->setVisible(false);
        after(kPauseAfterMovie, MainScene::replaceRunningScene);
    });
    video->setSource(kMovie);
    video->play();
    store::setBool(currentUser().getWelcomeVideoPlayedKey(), true);
}
