/*
 * Plays clips on nodes during the Animation phase of the frame. Play binds the clip's tracks and
 * puts the player on a list; AdvanceAll then moves each listed player's time on, shows its
 * bindings, calls the events that are due, and drops players that have stopped. Hooks and events
 * may start or stop clips in the middle of this, so the loops compare generation with its value at
 * their start.
 */
#include "engine/tween/ClipPlayer.h"

#include "engine/core/time/Time.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Register.h"

#include <algorithm>
#include <fmt/format.h>

REGISTER(ClipPlayer);

namespace {

std::vector<Ref<ClipPlayer>> players;

constexpr int AfterTweens = 1;
const FrameSystem ClipSystem(FramePhase::Animation, &ClipPlayer::AdvanceAll, AfterTweens);

} // namespace

void ClipPlayer::Play(std::string_view name) {
    // Comes first, so that an unknown name throws while the current clip is still untouched.
    const Clip& wanted = Require(name);
    // The old offsets must go before new bindings record the rest pose, or they would add up.
    // Taking the list out first keeps the loop valid if a hook plays another clip.
    for (const TrackBinding& binding : std::exchange(bindings, {})) {
        binding.Release();
    }
    Stop();
    // Shares ownership of the whole set, so the bindings' track pointers stay valid when Clips is
    // reassigned.
    bound = Shared<const Clip>(Clips, &wanted);
    for (const ClipTrack& track : wanted.Tracks) {
        bindings.emplace_back(track, *GetNode());
    }
    clip = &wanted;
    time = 0;
    nextEvent = 0;
    if (!std::exchange(listed, true)) {
        players.emplace_back(this);
    }
    Show();
}

void ClipPlayer::Trigger(std::string_view trigger) {
    const auto found = std::ranges::find(Clips->Clips, trigger, &Clip::Trigger);
    if (found != Clips->Clips.end()) {
        Play(found->Name);
    }
}

// The bindings stay, so the node keeps its last pose until the next Play releases them.
void ClipPlayer::Stop() {
    clip = nullptr;
    ++generation;
}

float ClipPlayer::LengthOf(std::string_view name) const {
    return Require(name).Length;
}

void ClipPlayer::AdvanceAll() {
    // Events may add players and so move the vector's storage. Indexing copes with that, and the
    // fixed count leaves newcomers to the next frame.
    for (std::size_t i = 0, count = players.size(); i < count; ++i) {
        ClipPlayer* player = players[i].Get();
        if (player != nullptr && player->IsRunning() && player->IsPlaying() &&
            !Contain(player, "a clip", [&] { player->Advance(); })) {
            player->Stop();
        }
    }
    std::erase_if(players, [](const Ref<ClipPlayer>& player) {
        if (player) {
            // Clearing the flag lets a later Play list the player again. A paused one still has a
            // clip and stays.
            player->listed = player->IsPlaying();
        }
        return !player || !player->listed;
    });
}

void ClipPlayer::OnEnable() {
    // A player that was merely disabled still has its clip and carries on instead of starting
    // over.
    if (!AutoPlay.empty() && !IsPlaying()) {
        Play(AutoPlay);
    }
}

void ClipPlayer::OnDisable() {
    if (!GetNode()->ActiveInScene()) {
        Stop();
    }
}

const Clip& ClipPlayer::Require(std::string_view name) const {
    if (!Has(name)) {
        throw FormatError(fmt::format("{} has no clip \"{}\"", Label(), name));
    }
    return *Clips->Find(name);
}

void ClipPlayer::Advance() {
    const int began = generation;
    time += (Unscaled ? Time::UnscaledDelta() : Time::Delta()) * Speed;
    Show();
    CallDueEvents();
    // The generation must be compared first: after a Stop, clip is null.
    if (generation != began || time < clip->Length) {
        return;
    }
    if (clip->Loops) {
        // With a length of 2, time 2.3 becomes 0.3, and events up to there are called in the next
        // Advance.
        time = Wrap(time, clip->Length);
        nextEvent = 0;
    } else if (!clip->Next.empty()) {
        Play(clip->Next);
    } else {
        Stop();
    }
}

// Showing a node runs its hooks, which may play another clip; so each binding is copied before it is used.
void ClipPlayer::Show() const {
    const int began = generation;
    for (std::size_t i = 0; i < bindings.size() && generation == began; ++i) {
        const TrackBinding binding = bindings[i];
        binding.Show(time);
    }
}

void ClipPlayer::CallDueEvents() {
    const int began = generation;
    while (clip != nullptr && generation == began && nextEvent < clip->Events.size() &&
           clip->Events[nextEvent].Time <= time) {
        // The index moves on before the call, so a Play inside it can reset it to 0 undisturbed.
        ActionCall::Resolve(clip->Events[nextEvent++].Call, *GetNode())();
    }
}
