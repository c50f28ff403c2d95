#pragma once

#include "engine/core/Shared.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

#include <filesystem>

class Image;
class Texture;
class VideoReader;

enum class VideoEvent { Started, Finished };

/// Plays a silent clip of content/videos in the Image of its node, on unscaled time, while that node is shown.
/// A clip that cannot be played is logged as a warning and finishes at once, so that nothing waits for it in vain.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// Closes the current clip, and shows the first picture of this one: "logo.mp4". Play starts it.
    /// The path is trusted, and may be absolute.
    void Open(const std::filesystem::path& file);
    void Close();

    void Play();
    bool IsPlaying() const { return isPlaying; }

    /// Raised during a later frame, never inside Open or Play.
    Signal<VideoEvent> Events;

private:
    REFLECT(VideoPlayer, Component, Requires(Image), Actions(Play, Close), OwnsNode());

    void OnCreate() override;
    void OnFrame() override;
    void Advance();
    void ShowPicture();
    void GiveUp(const std::exception& problem);

    std::string fileName;
    std::unique_ptr<VideoReader> reader;
    Shared<Texture> texture;
    double position = 0;
    bool isPlaying = false;
    bool hasStarted = false;
    bool hasNewPicture = false;
};
