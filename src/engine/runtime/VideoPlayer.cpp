/*
 * Feeds the pictures of a clip into a texture that the node's Image shows. Play only sets a flag;
 * OnFrame then raises Started, moves the reader on and at last raises Finished. Advance merely
 * notes that a new picture has come, and ShowPicture writes it to the texture when Graphics
 * collects. A failure drops the reader, which OnFrame takes for the end of the clip.
 */
#include "engine/runtime/VideoPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/files/Content.h"
#include "engine/core/time/Time.h"
#include "engine/os/video/VideoReader.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"

REGISTER(VideoPlayer);

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Open(const std::filesystem::path& file) {
    // This also clears isPlaying, so Play has to come after Open.
    Close();
    fileName = file;
    if (Engine::IsHeadless()) {
        return;
    }
    try {
        reader = std::make_unique<VideoReader>(Content::Root() / "videos" / file);
        texture = Texture::FromBitmap(reader->Picture());
        Get<Image>()->SetSprite(Sprite::FromTexture(texture));
    } catch (const std::runtime_error& problem) {
        GiveUp(problem);
    }
}

void VideoPlayer::Close() {
    reader.reset();
    texture = nullptr;
    Get<Image>()->SetSprite(nullptr);
    position = 0;
    isPlaying = false;
    hasStarted = false;
}

void VideoPlayer::Play() {
    isPlaying = true;
}

void VideoPlayer::OnCreate() {
    Graphics::Collecting.Join(this, &VideoPlayer::ShowPicture);
}

void VideoPlayer::OnFrame() {
    if (!isPlaying) {
        return;
    }
    // The first frame only raises Started. Without a reader, as in a headless run, Finished
    // follows on the next.
    if (!std::exchange(hasStarted, true)) {
        Events.Raise(VideoEvent::Started);
    } else if (reader && !reader->HasEnded()) {
        Advance();
    } else {
        isPlaying = false;
        Events.Raise(VideoEvent::Finished);
    }
}

void VideoPlayer::Advance() {
    position += Time::UnscaledDelta();
    try {
        // AdvanceTo stands first so that it is called even while an earlier picture still waits to
        // be shown.
        hasNewPicture = reader->AdvanceTo(position) || hasNewPicture;
    } catch (const std::exception& problem) {
        GiveUp(problem);
    }
}

// Converting a picture costs more than decoding it, so that is left until a frame is drawn.
void VideoPlayer::ShowPicture() {
    if (std::exchange(hasNewPicture, false) && reader) {
        texture->Write({0, 0}, reader->Picture());
    }
}

void VideoPlayer::GiveUp(const std::exception& problem) {
    Log::Warning("The clip {} cannot be played: {}", fileName, problem.what());
    // Only the reader goes; a picture already shown stays until Close.
    reader.reset();
}
