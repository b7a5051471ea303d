/*
 * Opening picks a demuxer, by the file's extension first and by its content second, then settles
 * on one stream and has the others discarded. The decoder is made only when the first frame is
 * asked for, so a reader used just for its duration never pays for one. From then on nextFrame()
 * pulls frames out of the decoder and calls feedDecoder() whenever it runs dry. One packet and one
 * frame are reused throughout, which is why each returned frame lasts only until the next call.
 */
#include "engine/media/MediaReader.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/Ascii.h"
#include "engine/media/MediaLibraries.h"

namespace {

// Content is outside input: a playlist in disguise must not lead to other files or the network.
constexpr const char* kAllowedFormats = "mov,wav,mp3,aac,ogg,matroska";
constexpr const char* kAllowedProtocols = "file";

// Only a reader is made, so while one lives the libraries are open.
const MediaLibraries& av() {
    return *mediaLibraries();
}

// A known stream duration stands for a header that told enough, both when a track is chosen and
// when its length is asked.
bool headerIsComplete(const AVStream* stream) {
    return stream->duration != AV_NOPTS_VALUE;
}

// The allowed format that a file's extension names. Letting every format that FFmpeg knows study
// the first bytes took two thirds of the time that opening a sound takes.
const char* formatNamedBy(std::string_view path) {
    static constexpr std::pair<std::string_view, const char*> kFormats[] = {
        {".m4a", "mov"},      {".mp4", "mov"},       {".m4v", "mov"}, {".mov", "mov"},
        {".wav", "wav"},      {".mp3", "mp3"},       {".aac", "aac"}, {".ogg", "ogg"},
        {".mkv", "matroska"}, {".webm", "matroska"},
    };
    // Without a dot rfind() gives npos, which min() turns into the path's size, so the extension
    // is empty and matches nothing. "Song.OGG" gives ".ogg" and so "ogg".
    const std::string extension =
        zavedorovu::toLower(path.substr(std::min(path.rfind('.'), path.size())));
    for (const auto& [known, format] : kFormats) {
        if (extension == known) return format;
    }
    return nullptr;
}

}  // namespace

// FFmpeg's free functions take the address of a pointer and null it. Here that is the parameter, a
// copy, while the owning unique_ptr clears itself.
void MediaReader::Free::operator()(AVCodecContext* codec) const {
    av().avcodec_free_context(&codec);
}

void MediaReader::Free::operator()(AVFormatContext* format) const {
    av().avformat_close_input(&format);
}

void MediaReader::Free::operator()(AVFrame* frame) const {
    av().av_frame_free(&frame);
}

void MediaReader::Free::operator()(AVPacket* packet) const {
    av().av_packet_free(&packet);
}

std::unique_ptr<MediaReader> MediaReader::open(const std::string& fullPath, Track track) {
    // av() dereferences this pointer unchecked, so nothing below may run without it.
    if (!mediaLibraries()) return nullptr;
    auto reader = std::make_unique<MediaReader>();
    if (!reader->openFile(fullPath) || !reader->selectTrack(track)) {
        return nullptr;
    }
    return reader;
}

// A file that its extension misnames is still opened, as the formats that study it recognise it.
bool MediaReader::openFile(const std::string& fullPath) {
    // With the protocol spelled out, the rest is taken as a path, even when it holds a colon or
    // looks like a URL.
    const std::string url = "file:" + fullPath;
    const auto openAs = [&](const AVInputFormat* known) {
        AVDictionary* options = nullptr;
        av().av_dict_set(&options, "format_whitelist", kAllowedFormats, 0);
        av().av_dict_set(&options, "protocol_whitelist", kAllowedProtocols, 0);
        AVFormatContext* opened = nullptr;
        // On failure FFmpeg frees the context and leaves `opened` null, so the reset below also
        // clears the result of a failed first try. The dictionary comes back holding the options
        // that were not used and has to be freed either way.
        av().avformat_open_input(&opened, url.c_str(), known, &options);
        av().av_dict_free(&options);
        format.reset(opened);
        return format != nullptr;
    };
    const char* named = formatNamedBy(fullPath);
    const AVInputFormat* known = named ? av().av_find_input_format(named) : nullptr;
    return (known && openAs(known)) || openAs(nullptr);
}

bool MediaReader::selectTrack(Track track) {
    const AVMediaType wanted = track == Track::Sound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        // The first stream of the wanted kind wins. For Sound in a file with picture, sound,
        // sound, trackIndex becomes 1, and streams 0 and 2 are discarded.
        if (trackIndex < 0 && format->streams[i]->codecpar->codec_type == wanted) {
            trackIndex = static_cast<int>(i);
        } else {
            format->streams[i]->discard = AVDISCARD_ALL;
        }
    }
    if (trackIndex < 0) {
        return false;
    }
    // Studying the stream decodes some of it, so that is left to formats with poor headers.
    return headerIsComplete(format->streams[trackIndex]) ||
           av().avformat_find_stream_info(format.get(), nullptr) >= 0;
}

double MediaReader::duration() const {
    const AVStream* stream = format->streams[trackIndex];
    if (headerIsComplete(stream)) {
        // The stream counts in its own time base: 441000 ticks of 1/44100 s are 10 seconds. The
        // container's duration below is in microseconds, and an unknown one is negative and so
        // gives 0.
        return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    }
    return format->duration > 0 ? static_cast<double>(format->duration) / AV_TIME_BASE : 0;
}

bool MediaReader::openDecoder() {
    const AVStream* stream = format->streams[trackIndex];
    const AVCodec* decoder = av().avcodec_find_decoder(stream->codecpar->codec_id);
    Owned<AVCodecContext> context(decoder ? av().avcodec_alloc_context3(decoder) : nullptr);
    packet.reset(av().av_packet_alloc());
    frame.reset(av().av_frame_alloc());
    if (!context || !packet || !frame ||
        av().avcodec_parameters_to_context(context.get(), stream->codecpar) < 0) {
        return false;
    }
    // Packets carry times in the stream's unit, which the decoder cannot know by itself.
    context->pkt_timebase = stream->time_base;
    if (av().avcodec_open2(context.get(), decoder, nullptr) < 0) {
        return false;
    }
    // Stored last, so that after a failure `codec` stays null and nextFrame() tries to open it
    // again instead of using half a decoder.
    codec = std::move(context);
    return true;
}

// Hands the decoder its next packet, or the news that there is none.
bool MediaReader::feedDecoder() {
    while (av().av_read_frame(format.get(), packet.get()) >= 0) {
        // Packets of other streams, and those that the decoder refuses, are dropped and the next
        // one is read, so one bad packet does not end the track.
        const bool taken = packet->stream_index == trackIndex &&
                           av().avcodec_send_packet(codec.get(), packet.get()) >= 0;
        av().av_packet_unref(packet.get());
        if (taken) {
            return true;
        }
    }
    // A null packet makes the decoder give out the frames it still holds back. Sending it again
    // fails, which ends the loop in nextFrame().
    return av().avcodec_send_packet(codec.get(), nullptr) >= 0;
}

const AVFrame* MediaReader::nextFrame() {
    if (!codec && !openDecoder()) {
        return nullptr;
    }
    while (true) {
        const int status = av().avcodec_receive_frame(codec.get(), frame.get());
        if (status >= 0) {
            return frame.get();
        }
        // EAGAIN means that the decoder wants input. Any other error, the end of the stream
        // included, ends the track.
        if (status != AVERROR(EAGAIN) || !feedDecoder()) {
            return nullptr;
        }
    }
}

double MediaReader::frameTime() const {
    if (!frame || frame->best_effort_timestamp == AV_NOPTS_VALUE) {
        return 0;
    }
    const AVRational unit = format->streams[trackIndex]->time_base;
    return static_cast<double>(frame->best_effort_timestamp) * av_q2d(unit);
}

bool MediaReader::rewind() {
    // After the end the decoder takes no more packets until it is flushed, and frames from before
    // the jump would otherwise still come out.
    if (codec) {
        av().avcodec_flush_buffers(codec.get());
    }
    return av().av_seek_frame(format.get(), trackIndex, 0, AVSEEK_FLAG_BACKWARD) >= 0;
}
