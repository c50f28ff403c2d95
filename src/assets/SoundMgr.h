#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

/// Names every sound that the game plays, and restores and stores the player's choice of music and sound.
/// Sounds are played through `Audio`: `Audio::Play(SoundMgr::ButtonOn)`.
class SoundMgr : public Component {
public:
    using Id = std::string_view;

    static inline Ref<SoundMgr> Ins;

    /// Makes the sound objects that outlive the scenes, once, and applies the stored volumes.
    Task<> LoadAudioController();

    /// Stores the volumes. Until they have been restored it does nothing.
    static void SaveData();

    /// A piece that is playing already goes on. Returns whether it plays now.
    static bool PlayMusic(Id audioId);

    static std::string BattleBGM(int mode);
    /// By the ship's size class.
    static std::string ShipFire(int type);
    static std::string ShipFireLow(int type);
    /// From 1 to 3.
    static std::string BeginBattle(int num);
    /// From 1 to 5.
    static std::string KillSound(int num);
    static std::string CaptainSound(int id);
    static std::string CaptainSkillSound(int id);

    static constexpr Id CategoryMusic = "Music";
    static constexpr Id CategoryMusicSfx = "MusicSfx";
    static constexpr Id CategorySound2D = "Sound2D";
    static constexpr Id CategorySound3D = "Sound3D";

    // Music
    static constexpr Id UIBGM = "UIBGM";
    static constexpr Id GameOverBGM = "GameOverBGM";

    // Loops: they play until they are stopped or the scene ends
    static constexpr Id Wave = "Wave";
    static constexpr Id Wind = "Wind";
    static constexpr Id WarSound = "WarSound";
    static constexpr Id TavernSound = "TavernSound";
    static constexpr Id DockSound = "DockSound";
    static constexpr Id Burn = "Burn";
    static constexpr Id ShipMove = "ShipMove";
    static constexpr Id Driving = "Driving";

    // Guns and hits
    static constexpr Id Explosion = "Explosion";
    static constexpr Id ExplosionLow = "ExplosionLow";
    static constexpr Id ShipWoodBreak = "ShipWoodBreak";
    static constexpr Id ShipWoodBreakLow = "ShipWoodBreakLow";
    static constexpr Id HitWater = "HitWater";
    static constexpr Id HitWaterLow = "HitWaterLow";
    static constexpr Id BallFly = "BallFly";
    static constexpr Id BowFire = "BowFire";
    static constexpr Id TorpedoFire = "TorpedoFire";
    static constexpr Id TorpedoMove = "TorpedoMove";
    static constexpr Id IceBox = "IceBox";
    static constexpr Id Icebreak = "Icebreak";
    static constexpr Id ShieldHit = "ShieldHit";
    static constexpr Id CoverHit = "CoverHit";
    static constexpr Id BatteryHit = "BatteryHit";
    static constexpr Id FlameHit = "FlameHit";
    static constexpr Id ShipHitShip = "ShipHitShip";
    static constexpr Id BeBlessing = "BeBlessing";

    // The own ship, and the course of a battle
    static constexpr Id Sailflapping = "Sailflapping";
    static constexpr Id Drive = "Drive";
    static constexpr Id Anchorage = "Anchorage";
    static constexpr Id ShipReload = "ShipReload";
    static constexpr Id CannotFire = "CannotFire";
    static constexpr Id OverHeat = "OverHeat";
    static constexpr Id BirdSound = "BirdSound";
    static constexpr Id RemainigSound = "RemainigSound";
    static constexpr Id Fight = "Fight";
    static constexpr Id BeginBattleGo = "BeginBattleGo";
    static constexpr Id AreaEnd = "AreaEnd";
    static constexpr Id Win = "Win";
    static constexpr Id Lose = "Lose";
    static constexpr Id MVP = "MVP";

    // Menus
    static constexpr Id ButtonOn = "ButtonOn";
    static constexpr Id ButtonOff = "ButtonOff";
    static constexpr Id ButtonQuest = "ButtonQuest";
    static constexpr Id ErrorSound = "ErrorSound";
    static constexpr Id NewsSound = "NewsSound";
    static constexpr Id NumChanged = "NumChanged";
    static constexpr Id GoldChange = "GoldChange";
    static constexpr Id DiamondChange = "DiamondChange";
    static constexpr Id CupChange = "CupChange";
    static constexpr Id CupSound = "CupSound";
    static constexpr Id UnLockBox = "UnLockBox";
    static constexpr Id OpenBox = "OpenBox";
    static constexpr Id GoodBox = "GoodBox";
    static constexpr Id NormalBox = "NormalBox";
    static constexpr Id GoodCard = "GoodCard";
    static constexpr Id NormalCard = "NormalCard";
    static constexpr Id WeeklyRankReward = "WeeklyRankReward";
    static constexpr Id BuyShip = "BuyShip";
    static constexpr Id ShipLvUp = "ShipLvUp";
    static constexpr Id BuyCaptain = "BuyCaptain";
    static constexpr Id CaptainLvUp = "CaptainLvUp";
    static constexpr Id LvUp = "LvUp";
    static constexpr Id LvUp2 = "LvUp2";
    static constexpr Id PlayerLvUp = "PlayerLvUp";
    static constexpr Id EquipCrew = "EquipCrew";
    static constexpr Id RemoveCrew = "RemoveCrew";
    static constexpr Id SellCrew = "SellCrew";
    static constexpr Id GetCrew = "GetCrew";
    static constexpr Id GetBestCrew = "GetBestCrew";

private:
    REFLECT(SoundMgr, Component);

    void OnCreate() override;
    void OnDestroy() override;

    Ref<Node> obj;
};
