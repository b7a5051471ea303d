// Plays a video file with its sound, above all other nodes of its scene. It is anchored at its
// middle, and the picture is stretched to its content size. Playback follows the frame clock, so
// without a window nothing is decoded and the video still lasts its true length.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Node.h"

enum class VideoEvent { Playing, Paused, Stopped, Completed };

class VideoView : public Node {
public:
    VideoView();
    ~VideoView() override;

    // The number by which the host knows this view; no two views share one.
    int index() const { return index_; }

    // A path of the pack or of an allowed folder, or a "file://" address of one.
    const std::string& source() const { return source_; }
    void setSource(std::string source) { source_ = std::move(source); }
    void setListener(std::function<void(VideoEvent)> listener) { listener_ = std::move(listener); }

    // From the start. A video that is missing or cannot be decoded completes in the next frame.
    virtual void play();
    void pauseVideo();
    void resumeVideo();
    void stopVideo();
    bool isPlaying() const { return state_ == State::Playing; }
    Seconds duration() const { return Seconds(duration_); }

    void paint(Painter& painter) const override;

protected:
    // Leaving the stage silences it. Overriders call these.
    void onEnter() override;
    void onExit() override;

private:
    enum class State { Stopped, Playing, Paused };
    struct Media;

    void advance(Seconds frameTime);
    void change(State state, VideoEvent event);
    void followState();

    int index_;
    std::string source_;
    std::function<void(VideoEvent)> listener_;
    State state_ = State::Stopped;
    double played_ = 0;
    double duration_ = 0;
    std::unique_ptr<Media> media_;
};
