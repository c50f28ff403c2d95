#pragma once

#include "battle/flow/BattleDisplay.h"
#include "engine/scene/Node.h"

class ControlLayer;
class LanguageLabel;
class ShipControl;
class ShipMarkers;

/// The root of the battle's screen, and the battle's one way to it. `BattleScreen` puts it up with every battle scene,
/// before anything in that scene starts; on the AI host there is none. See docs/battle-screen.md.
class BattleUI : public Component, public BattleDisplay {
public:
    static inline Ref<BattleUI> Ins;

    // Panels (BattleUI.cpp)

    void ShowControl() override;
    void HideControl() override { SetControlUiVisible(false); }
    void SetControlUiVisible(bool visible);
    void ShowRebirth(int dur) override;
    void ShowUnfreez(int dur) override;
    void HideUnFreez() override;
    void SetFrozenUIA(float a);
    void ShowBeShoot();
    void ShowBattleRecords(const Msg::BattleRecordsA& records);
    void ShowTip(const std::string& text) override;
    void ShowFinalPrompt(const std::string& text, const Callback<>& onConfirmed) override;
    void ExplainPermission(const std::string& text, const Callback<>& onClosed) override;

    // The broadcast panels (BattleUIReplaykit.cpp)

    void ShowReplaykit();
    /// Called by the broadcasting panel's stop button.
    void HideReplaykit();
    /// Called when a broadcast has started.
    void StartReplayKitListener();

    // The mode's widgets (BattleUIModes.cpp)

    /// Clears the controls away, plays the mode's end animation if it has one, and opens the game-over steps.
    void ShowGameOver(const Msg::GameOver& mgo) override;

    /// The mode's display and the pointer to its objective, if it has them. In a tutorial they start hidden.
    Ref<Node> ModeUI;
    Ref<Node> FootholdCue;
    /// What floats over the ships.
    Ref<ShipMarkers> Markers;

    // What the battle reports (BattleUIReports.cpp)

    /// Drops the overhead widgets of those players, and makes one for every other ship that has none.
    void RefreshUI(const std::vector<int64_t>& keys);
    /// Makes the overhead widget of a ship that has joined the battle.
    void AddAiUI(const Ref<ShipControl>& ship) override;

    void AddDamage(Weapon weapon, int damage) override;
    void AddKill(Weapon weapon, int64_t killer, int64_t victim) override;
    void ShowKillCounts() override;
    void SHowShipHitedTips(int64_t playerId, int damage, bool isCrit) override;
    void ShowBossHitedTips(int damage, bool isCrit) override;
    void ShowCapBubble(int64_t playerId, int index, float dur) override;
    void ShowEmoji(int64_t playerId, int eIndex, float dur) override;

    /// Holds the control layer and the mode tips.
    Ref<Node> ControlUIPanel;
    /// Holds the mode's widget or the title bar. Its picture is a backdrop that is clear during the battle.
    Ref<Node> BaseUI;
    /// The control layer, made from "Scenes/ControlUI".
    Ref<Node> ControlUI;
    Ref<Node> RebirthUI;
    Ref<Node> GameOverUI;
    Ref<Node> StartUI;
    Ref<Node> UnfreezUI;
    Ref<Node> SettingBtn;
    /// Shown only in a chapter.
    Ref<Node> PauseBtn;
    /// The mode tips; null in most battles.
    Ref<Node> GuildTips;

    void OnCreate() override;
    void OnStart() override;

private:
    REFLECT(BattleUI, Component,
            Fields(ControlUIPanel, BaseUI, BeHitUI, RebirthUI, GameOverUI, StartUI, UnfreezUI, SettingBtn, PauseBtn,
                   TrainingTips, Markers));

    void BuildControlLayer();
    void BuildTitleBar();
    void ShowTrainingTips();
    void ListenForBroadcast();
    void ShowFirstPanel();
    Task<> IShowRejoinedState();
    void ShowStart();
    /// Of the four panels, shows that one alone; null hides them all.
    void ShowOnly(const Ref<Node>& panel);
    Task<> IPlayBirdSound();

    void AddModeWidgets();
    void GameOverAninmEnd(const Msg::GameOver& mgo);

    void ChangeKillInfo(int64_t killerId);
    /// Waits for the end of a boss battle, reports the damage dealt, and shows what that has earned.
    Task<> IGetBossRecord();

    Ref<Node> ReplaykitPos() const;

    Ref<Node> BeHitUI;
    Ref<LanguageLabel> TrainingTips;
    /// The broadcast offer, from "Scenes/ReplayKitPanel2", and the broadcasting panel, from "Scenes/ReplayKitPanel".
    Ref<Node> ReplaykitUI1;
    Ref<Node> ReplaykitUI2;

    Ref<ControlLayer> controls;
};
