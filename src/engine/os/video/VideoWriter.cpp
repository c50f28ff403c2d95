/*
 * Encodes RGBA pictures as H.264 and writes them to an MP4 file. The constructor sets up encoder,
 * file and converter; each Add converts one picture into the shared frame and passes it to Encode,
 * which writes whatever packets are ready. Finish must come last, to fetch the delayed packets and
 * complete the file.
 */
#include "engine/os/video/VideoWriter.h"

#include "engine/os/video/Ffmpeg.h"

VideoWriter::VideoWriter(const std::filesystem::path& file, int width, int height, int framesPerSecond)
    : codec(std::make_unique<VideoCodec>()) {
    const Ffmpeg& api = codec->Api;
    // The encoder is opened first, because the stream copies its parameters and the header is
    // written from them.
    OpenEncoder(width, height, framesPerSecond);

    api.Check(api.avformat_alloc_output_context2(&codec->File, nullptr, "mp4", nullptr));
    codec->Stream = api.avformat_new_stream(codec->File, nullptr);
    codec->Stream->time_base = codec->Context->time_base;
    api.Check(api.avcodec_parameters_from_context(codec->Stream->codecpar, codec->Context));
    api.Check(api.avio_open(&codec->File->pb, ("file:" + file.string()).c_str(), AVIO_FLAG_WRITE));
    api.Check(api.avformat_write_header(codec->File, nullptr));

    codec->Frame->format = codec->Context->pix_fmt;
    codec->Frame->width = width;
    codec->Frame->height = height;
    // A new frame has no time set, so counting starts here. Format and size must be known before
    // the buffer is allocated.
    codec->Frame->pts = 0;
    api.Check(api.av_frame_get_buffer(codec->Frame, 0));
    codec->Convert(width, height, AV_PIX_FMT_RGBA, codec->Context->pix_fmt);
}

VideoWriter::~VideoWriter() = default;

void VideoWriter::OpenEncoder(int width, int height, int framesPerSecond) {
    const Ffmpeg& api = codec->Api;
    const AVCodec* encoder = api.avcodec_find_encoder(AV_CODEC_ID_H264);
    codec->Context = api.avcodec_alloc_context3(encoder);
    codec->Context->width = width;
    codec->Context->height = height;
    codec->Context->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick lasts one frame, so pts is simply the number of the picture.
    codec->Context->time_base = {1, framesPerSecond};
    // MP4 keeps the encoder's parameters in the file's header, so they must exist before the first
    // packet.
    codec->Context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    api.Check(api.avcodec_open2(codec->Context, encoder, nullptr));
}

void VideoWriter::Add(const Bitmap& picture) {
    AVFrame& frame = *codec->Frame;
    if (picture.Width() != frame.width || picture.Height() != frame.height) {
        throw std::runtime_error("the picture does not have the size of the clip");
    }
    // The encoder may still hold the previous picture's buffer; in that case the frame gets a new
    // one instead of overwriting it.
    codec->Api.Check(codec->Api.av_frame_make_writable(&frame));
    const std::uint8_t* const planes[4] = {picture.Data()};
    const int strides[4] = {picture.Width() * Bitmap::BytesPerPixel};
    codec->Api.sws_scale(codec->Converter, planes, strides, 0, frame.height, frame.data, frame.linesize);
    Encode(&frame);
    ++frame.pts;
}

void VideoWriter::Finish() {
    // A null frame tells the encoder that no more will come, so an Add after this throws.
    Encode(nullptr);
    codec->Api.Check(codec->Api.av_write_trailer(codec->File));
}

void VideoWriter::Encode(const AVFrame* frame) {
    const Ffmpeg& api = codec->Api;
    api.Check(api.avcodec_send_frame(codec->Context, frame));
    while (api.avcodec_receive_packet(codec->Context, codec->Packet) >= 0) {
        codec->Packet->duration = 1;
        // Writing the header may change the stream's time base. At 30 frames a second and a stream
        // base of 1/15360, picture 2 moves from 2 to 1024, and its duration from 1 to 512.
        api.av_packet_rescale_ts(codec->Packet, codec->Context->time_base, codec->Stream->time_base);
        api.Check(api.av_interleaved_write_frame(codec->File, codec->Packet));
    }
}
