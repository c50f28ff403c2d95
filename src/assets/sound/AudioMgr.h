/*
 * Holds the volume and mute state for two groups of sources, effects and backgrounds, and offers a
 * shortcut for each sound template. The shortcuts only make an object; it is AudioRand that enters
 * a source into one of the lists and takes it out again. The fields are read in every frame, so
 * they can be set directly.
 */
#pragma once

#include "engine/scene/Node.h"

#include <map>

class SoundSource;

/// Makes sound objects from templates, and keeps them at its own effect and background volumes.
class AudioMgr : public Component {
public:
    // Null until the component is created, so callers check it first.
    static inline Ref<AudioMgr> Ins;

    /// Null if there is no such template.
    Ref<Node> InsAssets(const std::string& path);

    // Each call makes a new object, while the template behind it is loaded once.
    Ref<Node> EffectMainFire() { return InsAssets("Audio/MainFire"); }
    Ref<Node> EffectMainReload() { return InsAssets("Audio/MainReload"); }
    Ref<Node> EffectShipBurn() { return InsAssets("Audio/ShipBurn"); }
    Ref<Node> EffectSailsWind() { return InsAssets("Audio/SailsWind"); }
    Ref<Node> EffectCannonBomb() { return InsAssets("Audio/CannonBomb"); }
    Ref<Node> EffectNujianFire() { return InsAssets("Audio/NujianFire"); }
    Ref<Node> EffectWoodBroken() { return InsAssets("Audio/WoodBroken"); }
    Ref<Node> EffectMainInWater() { return InsAssets("Audio/MainInWater"); }
    Ref<Node> EffectNujianTooHot() { return InsAssets("Audio/NujianTooHot"); }
    Ref<Node> EffectTorpedoFire() { return InsAssets("Audio/TorpedoFire"); }
    Ref<Node> EffectTorpedoMove() { return InsAssets("Audio/TorpedoMove"); }
    Ref<Node> EffectCannotFire() { return InsAssets("Audio/CannotFire"); }
    Ref<Node> EffectTorpedoBomb() { return InsAssets("Audio/TorpedoBomb"); }
    Ref<Node> EffectSpeedUp() { return InsAssets("Audio/SpeedUp"); }
    Ref<Node> EffectAOEFire() { return InsAssets("Audio/AOEFire"); }
    Ref<Node> EffectShieldFaceInit() { return InsAssets("Audio/ShieldFaceInit"); }
    Ref<Node> EffectBeFrozen() { return InsAssets("Audio/BeFrozen"); }
    Ref<Node> EffectShieldCross() { return InsAssets("Audio/ShieldCross"); }
    // The name does not choose the group: the AudioType of an AudioRand on the object does.
    Ref<Node> BackgroundWave() { return InsAssets("Audio/Wave"); }
    Ref<Node> BackgroundWind() { return InsAssets("Audio/Wind"); }

    /// Gives every source the volume and the mute state of its kind.
    void Apply();

    // Kept apart from the volume, so that unmuting brings back the level that was set.
    bool EffectMute = false;
    bool BackgroundMute = false;
    // Both volumes start at 0, so listed sources are silent until a level is set.
    float EffectVolume = 0;
    float BackgroundVolume = 0;

    // A source must be in only one of the lists, or the background values, applied last, would
    // win.
    std::vector<Ref<SoundSource>> Effects;
    std::vector<Ref<SoundSource>> Backgrounds;

private:
    REFLECT(AudioMgr, Component, Fields(EffectMute, BackgroundMute, EffectVolume, BackgroundVolume),
            Actions(InsAssets));

    void OnCreate() override;
    void OnFrame() override;

    // Templates by path, not the objects made from them. A null entry marks a path that gave
    // nothing.
    std::map<std::string, Ref<Node>> loadedAssets;
};
