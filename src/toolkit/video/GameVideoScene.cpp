/*
 * Turns the name of a lesson into a file, and after the entrance plays it with the subtitles that
 * lie beside it. The start and the end are logged, and the end also completes the game after a
 * short delay.
 */
#include "toolkit/video/GameVideoScene.h"

#include "core/StrictLogManager.h"
#include "engine/Files.h"
#include "locale/LanguageManager.h"
#include "toolkit/GameFrame.h"
#include "toolkit/video/GameVideoPlayer.h"
#include "toolkit/video/Subtitle.h"

namespace {

constexpr char kFramePicture[] = "TutorialVideo/video_frame.jpg";
constexpr char kCompanionFolder[] = "/storage/emulated/0/Android/data/org.tarsa.library/files";

constexpr char kStarted[] = "video-middle";
constexpr char kEnded[] = "video-end";

constexpr float kRoomAboveVideo = 150;  // for the back button: a video covers all else
constexpr float kSubtitleHeight = 100;
constexpr Seconds kPopupDelay = 1.5f;

// Swaps the ending: "a/b.mp4" gives "a/b.srt". A bare name without a dot is kept whole, as `rfind`
// then yields `npos`, so "b" gives "b.srt".
std::string subtitleFileOf(const std::string& videoFile) {
    return videoFile.substr(0, videoFile.rfind('.')) + ".srt";
}

}  // namespace

Ref<Scene> GameVideoScene::createScene(const std::string& videoName) {
    return sceneWith(create<GameVideoScene>(videoName));
}

std::string GameVideoScene::getVideoFile(const std::string& videoName) {
    files::allowFolder(kCompanionFolder);
    // `cache.txt` is the sign that the folder has been filled. With it, the name "b" and the
    // locale code "en" lead to "en/res/raw/b.mp4" in that folder, whether or not this one video is
    // there.
    if (!files::exists(fmt::format("{}/cache.txt", kCompanionFolder))) return videoName;
    return fmt::format("{}/{}/res/raw/{}.mp4", kCompanionFolder,
                       LanguageManager::getInstance().getCurrentLocaleCode(), videoName);
}

bool GameVideoScene::videoExists(const std::string& videoName) {
    return files::exists(getVideoFile(videoName));
}

void GameVideoScene::init(const std::string& videoName) {
    videoName_ = videoName;
    // Added ahead of the picture and the button, it keeps the player's place among the children
    // until the entrance is over.
    holder_ = add(create<Layer>());
    addIfAny(Sprite::create(kFramePicture), {.at = middle()});
    Node* back = addBackButton(*this);
    // Only ever shrinks the button: one 300 high gets the scale 0.5, one 100 high stays as it is.
    back->setScale(std::min(kRoomAboveVideo / back->height(), 1.0f));
}

void GameVideoScene::onEntranceFinished() {
    const std::string file = getVideoFile(videoName_);
    GameVideoPlayer* player = holder_->add(create<GameVideoPlayer>());
    // Runs for a missing video too, once the player has faded out, so the lesson ends either way.
    player->onVideoComplete = [this] {
        logProgress(kEnded);
        completeGameAfter(kPopupDelay);
    };
    player->playVideo(file);

    Subtitle* subtitle = add(create<Subtitle>(), {.at = {width() / 2, kSubtitleHeight}});
    subtitle->setFileName(subtitleFileOf(file));
    // The subtitles run by their own clock, so they are started right after the video.
    subtitle->start();
    logProgress(kStarted);
}

void GameVideoScene::logProgress(const std::string& reached) const {
    eventLog().game_Peek_Answer("Video", videoName_, reached, kEnded);
}
