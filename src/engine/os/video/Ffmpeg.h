/*
 * Gives access to FFmpeg without linking to it. Building the one Ffmpeg object opens four shared
 * libraries and looks up each listed function, and stops with an exception at the first that is
 * absent. VideoCodec then reaches the functions through Api and owns the FFmpeg objects that a
 * clip needs, whether it is read or written.
 */
#pragma once

#include "engine/os/SharedLibrary.h"

#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

// Declares a pointer with the name and type of FFmpeg's own function and fills it when Ffmpeg is
// built. The type comes from the headers, so a call through it is checked like a direct one.
#define FFMPEG_FUNCTION(library, name) decltype(&::name) name = Require<decltype(::name)>(library, #name)

/// FFmpeg's functions. Its libraries pull in a hundred others, so they are loaded only when the first clip is opened.
class Ffmpeg {
    template <class Function>
    static Function* Require(const SharedLibrary& library, const char* name) {
        // No function pointer is left null: either all are found or the object is never finished.
        Function* function = library.Find<Function>(name);
        if (function == nullptr) {
            throw std::runtime_error(std::string("FFmpeg lacks ") + name + " " + library.Problem());
        }
        return function;
    }

    // The major version comes from the headers used to build: if it is 58, the name is
    // "libavutil.so.58". FFmpeg keeps its struct layouts only within a major version, and this
    // code reads their fields directly. The libraries stand above the functions because members
    // are initialised in order of declaration.
    SharedLibrary util{"libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR)};
    SharedLibrary codec{"libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR)};
    SharedLibrary format{"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)};
    SharedLibrary scale{"libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)};

public:
    /// Throws std::runtime_error if FFmpeg is not installed.
    static const Ffmpeg& Get();

    /// Throws FormatError, with FFmpeg's own words, if a result is an error code.
    int Check(int result) const;

    // A function must be listed here before it can be called through Api. Inline ones from the
    // headers, such as av_q2d, need no entry.
    FFMPEG_FUNCTION(util, av_frame_alloc);
    FFMPEG_FUNCTION(util, av_frame_free);
    FFMPEG_FUNCTION(util, av_frame_get_buffer);
    FFMPEG_FUNCTION(util, av_frame_make_writable);
    FFMPEG_FUNCTION(util, av_log_set_level);
    FFMPEG_FUNCTION(util, av_strerror);
    FFMPEG_FUNCTION(codec, av_packet_alloc);
    FFMPEG_FUNCTION(codec, av_packet_free);
    FFMPEG_FUNCTION(codec, av_packet_rescale_ts);
    FFMPEG_FUNCTION(codec, av_packet_unref);
    FFMPEG_FUNCTION(codec, avcodec_alloc_context3);
    FFMPEG_FUNCTION(codec, avcodec_find_encoder);
    FFMPEG_FUNCTION(codec, avcodec_free_context);
    FFMPEG_FUNCTION(codec, avcodec_open2);
    FFMPEG_FUNCTION(codec, avcodec_parameters_from_context);
    FFMPEG_FUNCTION(codec, avcodec_parameters_to_context);
    FFMPEG_FUNCTION(codec, avcodec_receive_frame);
    FFMPEG_FUNCTION(codec, avcodec_receive_packet);
    FFMPEG_FUNCTION(codec, avcodec_send_frame);
    FFMPEG_FUNCTION(codec, avcodec_send_packet);
    FFMPEG_FUNCTION(format, av_find_best_stream);
    FFMPEG_FUNCTION(format, av_find_input_format);
    FFMPEG_FUNCTION(format, av_interleaved_write_frame);
    FFMPEG_FUNCTION(format, av_read_frame);
    FFMPEG_FUNCTION(format, av_write_trailer);
    FFMPEG_FUNCTION(format, avformat_alloc_output_context2);
    FFMPEG_FUNCTION(format, avformat_close_input);
    FFMPEG_FUNCTION(format, avformat_free_context);
    FFMPEG_FUNCTION(format, avformat_new_stream);
    FFMPEG_FUNCTION(format, avformat_open_input);
    FFMPEG_FUNCTION(format, avformat_write_header);
    FFMPEG_FUNCTION(format, avio_closep);
    FFMPEG_FUNCTION(format, avio_open);
    FFMPEG_FUNCTION(scale, sws_freeContext);
    FFMPEG_FUNCTION(scale, sws_getCachedContext);
    FFMPEG_FUNCTION(scale, sws_scale);
};

#undef FFMPEG_FUNCTION

/// What reading and writing a clip both hold.
struct VideoCodec {
    VideoCodec() = default;
    // The pointers below are freed by the destructor, so a copy would free them twice.
    VideoCodec(const VideoCodec&) = delete;
    VideoCodec& operator=(const VideoCodec&) = delete;
    ~VideoCodec();

    /// Readies Converter for frames of this size.
    void Convert(int width, int height, AVPixelFormat from, AVPixelFormat to);

    // Must stay above Frame and Packet, whose initialisers call through it. The first VideoCodec
    // thereby also loads FFmpeg.
    const Ffmpeg& Api = Ffmpeg::Get();
    AVFormatContext* File = nullptr;
    // Belongs to File and is freed with it.
    AVStream* Stream = nullptr;
    AVCodecContext* Context = nullptr;
    SwsContext* Converter = nullptr;
    AVFrame* Frame = Api.av_frame_alloc();
    // One packet serves the whole clip, emptied after each use: the reader unreferences it, and
    // av_interleaved_write_frame takes over its data.
    AVPacket* Packet = Api.av_packet_alloc();
};
