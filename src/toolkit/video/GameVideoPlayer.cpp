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
    const bool isOnCard = MavoUtil::contains(files::root(), "sdcard");
    const bool isThere = isOnCard ? playFile(file) : playResource(file);
    if (!isThere) files::reportMissing(file);
}
