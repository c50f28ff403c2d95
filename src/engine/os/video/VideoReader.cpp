#include "engine/os/video/VideoReader.h"

#include "engine/core/Errors.h"
#include "engine/os/ImageFormats.h"
#include "engine/os/video/Ffmpeg.h"

namespace {

constexpr double UsualFrameLength = 1.0 / 30;

/// The converter writes whole vectors, and so past the end of a row.
constexpr int RowSlack = 32;

} // namespace

VideoReader::VideoReader(const std::filesystem::path& file) : codec(std::make_unique<VideoCodec>()) {
    const Ffmpeg& api = codec->Api;
    // Naming the protocol and the format keeps a file from leading FFmpeg to other files or to the network.
    const std::string address = "file:" + file.string();
    api.Check(api.avformat_open_input(&codec->File, address.c_str(), api.av_find_input_format("mp4"), nullptr));

    const AVCodec* decoder = nullptr;
    const int index = api.Check(api.av_find_best_stream(codec->File, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0));
    codec->Stream = codec->File->streams[index];
    codec->Context = api.avcodec_alloc_context3(decoder);
    api.Check(api.avcodec_parameters_to_context(codec->Context, codec->Stream->codecpar));
    codec->Context->max_pixels = MaxImageSide * MaxImageSide;
    api.Check(api.avcodec_open2(codec->Context, decoder, nullptr));

    const AVRational rate = codec->Stream->avg_frame_rate;
    frameLength = rate.num > 0 && rate.den > 0 ? 1 / av_q2d(rate) : UsualFrameLength;
    if (!DecodeFrame()) {
        throw FormatError("the clip has no picture");
    }
}

VideoReader::~VideoReader() = default;

bool VideoReader::AdvanceTo(double seconds) {
    bool isNew = false;
    while (!hasEnded && seconds >= frameEnd) {
        hasEnded = !DecodeFrame();
        isNew = isNew || !hasEnded;
    }
    return isNew;
}

Bitmap VideoReader::Picture() {
    const AVFrame& frame = *codec->Frame;
    codec->Convert(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), AV_PIX_FMT_RGBA);
    Bitmap padded(frame.width + RowSlack, frame.height);
    std::uint8_t* const planes[4] = {padded.Data()};
    const int strides[4] = {padded.Width() * Bitmap::BytesPerPixel};
    codec->Api.sws_scale(codec->Converter, frame.data, frame.linesize, 0, frame.height, planes, strides);
    return padded.Cropped(0, 0, frame.width, frame.height);
}

bool VideoReader::DecodeFrame() {
    const Ffmpeg& api = codec->Api;
    // Receiving empties its frame even when none is left, and the last picture has to stay.
    AVFrame* next = api.av_frame_alloc();
    int result = 0;
    while ((result = api.avcodec_receive_frame(codec->Context, next)) == AVERROR(EAGAIN)) {
        FeedDecoder();
    }
    if (result >= 0) {
        std::swap(next, codec->Frame);
        frameEnd += frameLength;
    }
    api.av_frame_free(&next);
    return result != AVERROR_EOF && api.Check(result) >= 0;
}

/// A damaged packet is skipped; the end of the file, or a fault in reading it, drains the decoder.
void VideoReader::FeedDecoder() {
    const Ffmpeg& api = codec->Api;
    if (api.av_read_frame(codec->File, codec->Packet) < 0) {
        api.avcodec_send_packet(codec->Context, nullptr);
    } else if (codec->Packet->stream_index == codec->Stream->index) {
        api.avcodec_send_packet(codec->Context, codec->Packet);
    }
    api.av_packet_unref(codec->Packet);
}
