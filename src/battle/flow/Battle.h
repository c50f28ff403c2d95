#pragma once

#include "engine/scene/Layers.h"
#include "protocol/Common.h"

/// The rows of `battle_item` that the client tells apart.
namespace BattleItem {
constexpr int Speed = 3;
constexpr int Reload = 4;
constexpr int Diamonds = 5;
} // namespace BattleItem

/// The values of `GameData::Mode`.
namespace ModeNumber {
constexpr int Stronghold = 1;
constexpr int Flag = 2;
constexpr int Escort = 3;
constexpr int DeathMatch = 4;
constexpr int Star = 5;
constexpr int KillRace = 6;
constexpr int FreeForAll = 7;
} // namespace ModeNumber

/// Who has ships in a mode's zone. A team that is there alone is given by its number.
namespace InZone {
constexpr int Nobody = 0;
constexpr int BothTeams = 3;
} // namespace InZone

/// Whom the microphone reaches, or the speaker plays.
namespace VoiceChoice {
constexpr int Off = 0;
constexpr int Team = 1;
constexpr int Everyone = 2;
} // namespace VoiceChoice

/// The contact layers of the sea. content/contacts.xml says which touch.
namespace SeaLayer {
inline const Layer Ship{"Ship"};
inline const Layer Boss{"Boss"};
inline const Layer Shield{"Shield"};
inline const Layer Torpedo{"Torpedo"};
inline const Layer Mine{"Mine"};
inline const Layer Obstacle{"Obstacle"};
inline const Layer Edge{"Edge"};
inline const Layer CaptainBullet{"CaptainBullet"};
/// The sea monster.
inline const Layer ZhangYu{"ZhangYu"};
} // namespace SeaLayer

/// What everything in a battle asks about it, and its way to the battle server.
class Battle {
public:
    /// Also when there is no battle at all.
    static bool IsOver();

    /// Neither the boss nor a chapter. A tutorial counts as normal, although it is fought on this client alone.
    static bool IsNormal();
    static bool IsBoss();
    static bool IsChapter();
    static bool IsTutorial();

    /// This client is the AI holder: it sails the bots and reports what hits whom.
    static bool VotesHits();

    /// The local player's; 0 outside a battle.
    static int64_t MyId();
    static int MyTeam();

    static bool IsLinkUp();

    /// Dropped while the link is down.
    template <class Message>
    static void Send(const Message& message) {
        SendPacked(Common::PackMsg(message));
    }

    /// Where the mode's objects lie. Unlike other messages, it is sent again after a lost link.
    template <class Message>
    static void SendLayout(const Message& message) {
        SendLayoutPacked(Common::PackMsg(message));
    }

    /// Sends one of the votes that name only who hit whom.
    template <class Vote>
    static void SendVote(int64_t attacker, int64_t target) {
        Vote vote;
        vote.set_playerid(attacker);
        vote.set_targetid(target);
        Send(vote);
    }

    /// For the critical rolls of rules/Damage.h.
    static int Dice(int bound);

private:
    // It sends the layouts again.
    friend class PVPMgr;

    static void SendPacked(const std::string& payload);
    static void SendLayoutPacked(std::string payload);
};
