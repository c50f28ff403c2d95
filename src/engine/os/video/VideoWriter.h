#pragma once

#include "engine/os/Bitmap.h"

#include <filesystem>
#include <memory>

struct AVFrame;
struct VideoCodec;

/// Records pictures as a silent MP4 clip: how the game's clips are made from its own scenes.
/// Everything here throws std::runtime_error on failure.
class VideoWriter {
public:
    /// Both sides must be even.
    VideoWriter(const std::filesystem::path& file, int width, int height, int framesPerSecond);
    ~VideoWriter();

    void Add(const Bitmap& picture);

    /// The file is not a clip until this is called.
    void Finish();

private:
    void OpenEncoder(int width, int height, int framesPerSecond);
    void Encode(const AVFrame* frame);

    std::unique_ptr<VideoCodec> codec;
};
