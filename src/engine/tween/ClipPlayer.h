#pragma once

#include "engine/tween/TrackBinding.h"

/// Plays one clip at a time on its node and those below. Hiding the node stops it; disabling the player pauses it.
class ClipPlayer : public Component {
public:
    /// Plays the clip from its start. An unknown name is an error.
    void Play(std::string_view name);

    /// Switches to the clip that has this trigger, if there is one.
    void Trigger(std::string_view trigger);
    void Stop();

    bool IsPlaying() const { return clip != nullptr; }
    bool IsPlaying(std::string_view name) const { return clip != nullptr && clip->Name == name; }
    bool Has(std::string_view name) const { return Clips && Clips->Find(name) != nullptr; }
    float LengthOf(std::string_view name) const;

    /// For the frame loop.
    static void AdvanceAll();

    Shared<const ClipSet> Clips;
    /// The clip that plays whenever the node is shown, if any.
    std::string AutoPlay;
    float Speed = 1;
    /// Plays on while the game is paused.
    bool Unscaled = false;

private:
    REFLECT(ClipPlayer, Component, Fields(Clips, AutoPlay, Speed, Unscaled), Actions(Play, Trigger, Stop));

    void OnEnable() override;
    void OnDisable() override;

    const Clip& Require(std::string_view name) const;
    void Advance();
    void Show() const;
    void CallDueEvents();

    /// The clip that is playing, and the one that played last, whose tracks the bindings point into.
    const Clip* clip = nullptr;
    Shared<const Clip> bound;
    std::vector<TrackBinding> bindings;
    float time = 0;
    std::size_t nextEvent = 0;
    /// Counts the starts and stops, so that Advance notices when an event has made one.
    int generation = 0;
    bool listed = false;
};
