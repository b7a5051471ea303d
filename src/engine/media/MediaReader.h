// Decodes one track of a sound or video file, frame by frame. A reader belongs to one thread at a
// time. FFmpeg's types are only declared here; users include its headers in their source files.
#pragma once

#include <memory>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

class MediaReader {
public:
    enum class Track { Sound, Picture };

    // Reads the header of a local file. Null when the file is damaged or has no such track.
    static std::unique_ptr<MediaReader> open(const std::string& fullPath, Track track);

    // The track's length in seconds. Asking decodes nothing.
    double duration() const;

    // The next frame, valid until the next call; null at the end, or where the data breaks off.
    const AVFrame* nextFrame();
    // When the frame last returned is due, in seconds from the start.
    double frameTime() const;
    // Goes back to the start; false when that fails.
    bool rewind();

private:
    struct Free {
        void operator()(AVCodecContext* codec) const;
        void operator()(AVFormatContext* format) const;
        void operator()(AVFrame* frame) const;
        void operator()(AVPacket* packet) const;
    };
    template <class T>
    using Owned = std::unique_ptr<T, Free>;

    bool openFile(const std::string& fullPath);
    bool selectTrack(Track track);
    bool openDecoder();
    bool feedDecoder();

    Owned<AVFormatContext> format;
    Owned<AVCodecContext> codec;
    Owned<AVPacket> packet;
    Owned<AVFrame> frame;
    int trackIndex = -1;
};
