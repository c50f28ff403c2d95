/*
 * Loads FFmpeg once for the whole process, turns its error codes into exceptions, and frees what a
 * clip being read or written holds. If loading throws, the next Get tries again.
 */
#include "engine/os/video/Ffmpeg.h"

#include "engine/core/Errors.h"

const Ffmpeg& Ffmpeg::Get() {
    // Never unloaded: a clip may be open until the process ends.
    static const Ffmpeg* const api = new Ffmpeg;
    api->av_log_set_level(AV_LOG_QUIET);
    return *api;
}

int Ffmpeg::Check(int result) const {
    if (result < 0) {
        char problem[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, problem, sizeof problem);
        throw FormatError(problem);
    }
    return result;
}

VideoCodec::~VideoCodec() {
    Api.av_packet_free(&Packet);
    Api.av_frame_free(&Frame);
    Api.sws_freeContext(Converter);
    Api.avcodec_free_context(&Context);
    // Only a context for writing has an output format. Its file must be closed separately, whereas
    // avformat_close_input does both for reading and accepts null.
    if (File != nullptr && File->oformat != nullptr) {
        Api.avio_closep(&File->pb);
        Api.avformat_free_context(File);
    } else {
        Api.avformat_close_input(&File);
    }
}

void VideoCodec::Convert(int width, int height, AVPixelFormat from, AVPixelFormat to) {
    // Returns the same converter while the formats and size stay the same, so calling this for
    // every picture is cheap.
    Converter = Api.sws_getCachedContext(Converter, width, height, from, width, height, to, SWS_BILINEAR, nullptr,
                                         nullptr, nullptr);
    if (Converter == nullptr) {
        throw FormatError("the clip's colours cannot be converted");
    }
}
