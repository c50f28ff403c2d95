#pragma once

#include "engine/os/Bitmap.h"

#include <filesystem>
#include <memory>

struct VideoCodec;

/// Decodes the pictures of an MP4 clip, from first to last. Sound is not read.
/// Everything here throws std::runtime_error if the file is broken or FFmpeg is not installed.
class VideoReader {
public:
    /// Stands at the first picture.
    explicit VideoReader(const std::filesystem::path& file);
    ~VideoReader();

    /// Moves on to the picture that shows at a time. Returns whether that is a new one.
    bool AdvanceTo(double seconds);

    /// The time has passed the end of the last picture.
    bool HasEnded() const { return hasEnded; }

    Bitmap Picture();

private:
    bool DecodeFrame();
    void FeedDecoder();

    std::unique_ptr<VideoCodec> codec;
    double frameLength = 0;
    double frameEnd = 0;
    bool hasEnded = false;
};
