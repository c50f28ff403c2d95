#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "protocol/msg.pb.h"

#include <string>

class ShipControl;

/// The weapons that the damage counters and the kill feed tell apart.
enum class Weapon { MainGun, Ram, Crossbow, Flame, Torpedo1, Torpedo2, Captain, FinalBlast };

/// What the battle tells its screen. The screen implements it and sets `Ins`; without one, as on the AI host,
/// `Current` does nothing. Everything else the screen reads from the ships and from `BattleInfo`.
class BattleDisplay {
public:
    static inline Ref<BattleDisplay> Ins;

    static BattleDisplay& Current() {
        static BattleDisplay absent;
        return Ins ? *Ins : absent;
    }

    virtual ~BattleDisplay() = default;

    /// Puts up the markers of a ship that has joined after the start.
    virtual void AddAiUI(const Ref<ShipControl>&) {}

    /// Damage that the own ship dealt.
    virtual void AddDamage(Weapon, int /*damage*/) {}
    virtual void AddKill(Weapon, int64_t /*killer*/, int64_t /*victim*/) {}
    /// The two teams' kills of `BattleInfo` have been replaced, as they are by the Begin of a reconnect.
    virtual void ShowKillCounts() {}
    virtual void SHowShipHitedTips(int64_t /*playerId*/, int /*damage*/, bool /*isCrit*/) {}
    virtual void ShowBossHitedTips(int /*damage*/, bool /*isCrit*/) {}

    /// The own ship has sunk: hides the controls if the helm is showing.
    virtual void HideControl() {}
    virtual void ShowRebirth(int /*seconds*/) {}
    virtual void ShowControl() {}

    virtual void ShowUnfreez(int /*seconds*/) {}
    virtual void HideUnFreez() {}

    virtual void ShowCapBubble(int64_t /*playerId*/, int /*index*/, float /*seconds*/) {}
    virtual void ShowEmoji(int64_t /*playerId*/, int /*index*/, float /*seconds*/) {}

    /// A floating tip.
    virtual void ShowTip(const std::string& /*text*/) {}

    /// A prompt with one button, which the back key cannot close.
    virtual void ShowFinalPrompt(const std::string& /*text*/, const Callback<>& /*onConfirmed*/) {}

    /// Says why the game is about to ask for a permission.
    virtual void ExplainPermission(const std::string& /*text*/, const Callback<>& /*onClosed*/) {}

    virtual void ShowGameOver(const Msg::GameOver&) {}
};
