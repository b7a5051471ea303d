/*
 * Opens the FFmpeg libraries at run time and fills a table with the addresses of their functions.
 * load does the work, and mediaLibraries runs it once and keeps the result, be it a table or null.
 * loadMediaLibrariesAhead merely makes that first call on another thread.
 */
#include "engine/media/MediaLibraries.h"

#include <fmt/format.h>

#include <future>
#include <memory>

#include "base/LateLibrary.h"
#include "base/Log.h"

namespace {

// The versions whose headers we were built with.
std::string fileName(const char* library, int majorVersion) {
    // For "sample" and 7 this gives "libsample.so.7". The major version matters because FFmpeg
    // changes its structs and functions between major versions, and the code is compiled against
    // one layout.
    return fmt::format("lib{}.so.{}", library, majorVersion);
}

std::unique_ptr<const MediaLibraries> load() {
    LateLibrary util(fileName("avutil", LIBAVUTIL_VERSION_MAJOR));
    LateLibrary codec(fileName("avcodec", LIBAVCODEC_VERSION_MAJOR));
    LateLibrary format(fileName("avformat", LIBAVFORMAT_VERSION_MAJOR));
    LateLibrary resample(fileName("swresample", LIBSWRESAMPLE_VERSION_MAJOR));
    LateLibrary scale(fileName("swscale", LIBSWSCALE_VERSION_MAJOR));

    // Members start as null, so one that is added to the struct but not asked for below would stay
    // null without a fault being found. The pointers outlive the five library objects above, and
    // stay useful only while the libraries remain loaded.
    auto media = std::make_unique<MediaLibraries>();
    util.need(media->av_log_set_level, "av_log_set_level");
    util.need(media->av_dict_set, "av_dict_set");
    util.need(media->av_dict_free, "av_dict_free");
    util.need(media->av_frame_alloc, "av_frame_alloc");
    util.need(media->av_frame_free, "av_frame_free");
    util.need(media->av_frame_ref, "av_frame_ref");
    util.need(media->av_frame_unref, "av_frame_unref");
    util.need(media->av_channel_layout_default, "av_channel_layout_default");
    codec.need(media->avcodec_find_decoder, "avcodec_find_decoder");
    codec.need(media->avcodec_alloc_context3, "avcodec_alloc_context3");
    codec.need(media->avcodec_free_context, "avcodec_free_context");
    codec.need(media->avcodec_parameters_to_context, "avcodec_parameters_to_context");
    codec.need(media->avcodec_open2, "avcodec_open2");
    codec.need(media->avcodec_send_packet, "avcodec_send_packet");
    codec.need(media->avcodec_receive_frame, "avcodec_receive_frame");
    codec.need(media->avcodec_flush_buffers, "avcodec_flush_buffers");
    codec.need(media->av_packet_alloc, "av_packet_alloc");
    codec.need(media->av_packet_free, "av_packet_free");
    codec.need(media->av_packet_unref, "av_packet_unref");
    format.need(media->av_find_input_format, "av_find_input_format");
    format.need(media->avformat_open_input, "avformat_open_input");
    format.need(media->avformat_close_input, "avformat_close_input");
    format.need(media->avformat_find_stream_info, "avformat_find_stream_info");
    format.need(media->av_read_frame, "av_read_frame");
    format.need(media->av_seek_frame, "av_seek_frame");
    resample.need(media->swr_alloc_set_opts2, "swr_alloc_set_opts2");
    resample.need(media->swr_init, "swr_init");
    resample.need(media->swr_free, "swr_free");
    resample.need(media->swr_convert, "swr_convert");
    resample.need(media->swr_get_out_samples, "swr_get_out_samples");
    scale.need(media->sws_getCachedContext, "sws_getCachedContext");
    scale.need(media->sws_scale, "sws_scale");
    scale.need(media->sws_freeContext, "sws_freeContext");
    // Faults are looked at only here, after all the requests, so one log line covers the five
    // libraries.
    if (const std::string fault = firstFault(util, codec, format, resample, scale);
        !fault.empty()) {
        logError("no sound or video can be played: {}", fault);
        // The table is dropped whole, so callers get either all the functions or none.
        return nullptr;
    }
    // Our callers report a damaged file in one line of their own.
    media->av_log_set_level(AV_LOG_QUIET);
    return media;
}

}  // namespace

const MediaLibraries* mediaLibraries() {
    // C++ initializes a local static once, and other threads that arrive meanwhile wait for it. A
    // null result is kept as well, so a failed load is not tried again.
    static const std::unique_ptr<const MediaLibraries> libraries = load();
    return libraries.get();
}

// The future is static because one from std::async waits in its destructor: as a local it would
// hold up the caller until loading was done. Further calls start nothing new. A caller of
// mediaLibraries that comes during the loading waits for the rest of it.
void loadMediaLibrariesAhead() {
    // Its end is waited for when the program ends, should that come first.
    static const std::future<void> loading =
        std::async(std::launch::async, [] { mediaLibraries(); });
}
