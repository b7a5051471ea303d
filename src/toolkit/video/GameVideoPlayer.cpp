#include "toolkit/video/GameVideoPlayer.h"

#include "base/MavoUtil.h"
#include "engine/Files.h"

namespace {

constexpr Size kLessonSize{1280, 720};
constexpr Size kMargins{0, 360};

}  // namespace

void GameVideoPlayer::init() {
    const float scale = kLessonSize.scaleToFit(contentSize() - kMargins);
    addVideo({.at = middle(), .size = kLessonSize * scale});
}

void GameVideoPlayer::playVideo(const std::string& file) {
    // The host knows nothing of a pack on a memory card.
    if (MavoUtil::contains(files::root(), "sdcard")) {
        playFile(file);
    } else {
        playResource(file);
    }
}
