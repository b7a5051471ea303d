/*
 * Plays a video on a clock of its own that a frame timer moves forward. play() opens the media,
 * advance() moves the picture along, and state changes go through change(), which sets the timer
 * and the sound before it tells the listener.
 */
#include "engine/VideoView.h"

#include "base/Singleton.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Painter.h"
#include "engine/draw/VideoImage.h"

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr const char* kPlaybackTimer = "video playback";

struct ViewNumbers {
    int next = 0;
};

std::unique_ptr<MediaReader> openPicture(std::string_view path) {
    const std::string fullPath = files::find(path);
    if (fullPath.empty()) {
        files::reportMissing(path);
        return nullptr;
    }
    auto reader = MediaReader::open(fullPath, MediaReader::Track::Picture);
    if (!reader) files::reportMissing(path, "not a video");
    return reader;
}

}  // namespace

// The picture is always there; the sound may be null, so it is checked before use.
struct VideoView::Media {
    std::shared_ptr<VideoImage> picture;
    std::unique_ptr<audio::Stream> sound;
};

VideoView::VideoView() : index_(singleton<ViewNumbers>().next++) {
    setAnchor(Anchor::Middle);
}

VideoView::~VideoView() = default;

void VideoView::play() {
    const std::string path =
        source_.substr(source_.starts_with(kFileScheme) ? kFileScheme.size() : 0);
    media_.reset();
    // If the file cannot be opened, the duration stays 0, and the first advance() finds 0 >= 0 and
    // completes the video.
    played_ = duration_ = 0;
    if (auto reader = openPicture(path)) {
        duration_ = reader->duration();
        media_ = std::make_unique<Media>(std::make_shared<VideoImage>(std::move(reader), path),
                                         audio::Stream::openFile(path));
    }
    change(State::Playing, VideoEvent::Playing);
}

void VideoView::pauseVideo() {
    if (state_ == State::Playing) change(State::Paused, VideoEvent::Paused);
}

void VideoView::resumeVideo() {
    if (state_ == State::Paused) change(State::Playing, VideoEvent::Playing);
}

void VideoView::stopVideo() {
    // Dropped in any state: a completed video keeps its last picture until this, and then no
    // second event is sent.
    media_.reset();
    if (state_ != State::Stopped) change(State::Stopped, VideoEvent::Stopped);
}

void VideoView::advance(Seconds frameTime) {
    // Capped so that the end is met exactly: at 9.99 of 10 seconds, a frame of 1/60 gives 10, not
    // 10.007.
    played_ = std::min(played_ + frameTime, duration_);
    if (media_) media_->picture->setTime(played_);
    // Must stay last, as the listener may call play() or stopVideo(), which replace or drop the
    // media.
    if (played_ >= duration_) change(State::Stopped, VideoEvent::Completed);
}

void VideoView::change(State state, VideoEvent event) {
    state_ = state;
    followState();
    // A copy, as the listener may replace itself.
    if (const auto listener = listener_) listener(event);
}

void VideoView::followState() {
    // Sound needs both a playing state and a place on stage.
    if (media_ && media_->sound) media_->sound->setPaused(!isPlaying() || !isOnStage());
    if (isPlaying()) {
        everyFrame([this](Seconds frameTime) { advance(frameTime); }, kPlaybackTimer);
    } else {
        cancelTimer(kPlaybackTimer);
    }
}

void VideoView::onEnter() {
    followState();
}

void VideoView::onExit() {
    // The state is left alone, so that onEnter() can let the sound of a playing video go on.
    if (media_ && media_->sound) media_->sound->setPaused(true);
}

void VideoView::paint(Painter& painter) const {
    if (!media_) return;
    painter.drawImage(
        *this, media_->picture,
        {.source = {{}, media_->picture->size()}, .place = {{}, contentSize()}, .aboveAll = true});
}
