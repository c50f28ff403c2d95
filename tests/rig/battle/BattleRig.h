#pragma once

#include "battle/flow/PVPMgr.h"
#include "tests/rig/Rig.h"
#include "tests/rig/server/ServerRig.h"

/// A battle display that notes what it is told.
class DisplayRecorder : public Object, public BattleDisplay {
public:
    struct Kill {
        Weapon By;
        int64_t Killer;
        int64_t Victim;

        bool operator==(const Kill&) const = default;
    };

    void AddDamage(Weapon weapon, int damage) override { Damage[weapon] += damage; }
    void AddKill(Weapon weapon, int64_t killer, int64_t victim) override { Kills.push_back({weapon, killer, victim}); }
    void HideControl() override { ShowsControls = false; }
    void ShowControl() override { ShowsControls = true; }
    void ShowRebirth(int seconds) override { RebirthSeconds = seconds; }
    void ShowUnfreez(int seconds) override { ThawSeconds = seconds; }
    void HideUnFreez() override { ThawSeconds.reset(); }
    void ShowTip(const std::string& text) override { Texts.push_back(text); }
    void ShowFinalPrompt(const std::string& text, const Callback<>&) override { Texts.push_back(text); }
    void ShowGameOver(const Msg::GameOver& result) override { Result = result; }

    std::map<Weapon, int> Damage;
    std::vector<Kill> Kills;
    bool ShowsControls = true;
    std::optional<int> RebirthSeconds;
    std::optional<int> ThawSeconds;
    std::vector<std::string> Texts;
    std::optional<Msg::GameOver> Result;
};

struct BattleSetup {
    int Mode = ModeNumber::Stronghold;
    int ShipId = 1;
    int CaptainId = 2;
    /// Otherwise the bots lie still, and wait to be placed.
    bool BotsFight = false;
    /// May change what the match has drawn.
    std::function<void(std::vector<Msg::PVPPlayer>& roster)> EditRoster;
};

/// A seasoned player, logged in to the real local server, in battles without any screen. docs/battle.md has examples.
class BattleRig : public Rig {
public:
    explicit BattleRig(const RigSettings& settings = {});
    ~BattleRig() override;

    /// Matches, and runs until the battle has begun and this client holds the AI. A battle under way is ended first.
    void EnterBattle(const BattleSetup& setup = {});

    /// Loads a scene for which no battle server is needed. Set `GameData::BattleMode` or `IsGuide` before.
    /// `prepare` may fill the new `BattleInfo`, as the loading scene does.
    void EnterLocalBattle(std::string_view scene, const std::function<void()>& prepare = [] {});

    /// Ends the battle, if there is one, and clears its scene away.
    void LeaveBattle();

    static ShipControl& Own() { return *PVPMgr::Ins->MyShipControl; }
    /// Counted from 0 in the roster's order. The own ship is no friend.
    static ShipControl& Enemy(int index = 0);
    static ShipControl& Friend(int index = 0);

    /// Puts a ship there, and tells the server.
    void Place(ShipControl& ship, Vec3 position, float yaw = 0);

    /// Locks on, and orders the shot from the server as the buttons do.
    static void FireMain(ShipControl& ship, ShipControl& target);
    static void FireSub(ShipControl& ship, ShipControl& target);
    static void Dash(const ShipControl& ship);

    /// Hands the client a message as if the battle server had sent it.
    template <class Message>
    static void Receive(const Message& message) {
        PVPClient::Ins->OnMsgReceiveDo(Common::PackMsg(message));
    }

    /// Runs frames until the task has ended.
    template <class T>
    void Await(Task<T> task) {
        TaskGroup tasks;
        const TaskHandle running = tasks.Start(std::move(task));
        RunUntil([&] { return !running; }, LongestWait);
    }

    Server::LocalServer& TheServer() { return server.Running(); }
    Server::Room& Room();
    /// The server's record of a ship.
    Server::Fighter& FighterOf(const ShipControl& ship) { return *Room().Field().Find(ship.Id()); }

    /// New with every battle.
    DisplayRecorder& Display() { return *display; }

private:
    static constexpr float LongestWait = 60;

    void LogIn();
    void OpenBattle();

    ServerRig server;
    Ref<Node> battleBase;
    std::unique_ptr<DisplayRecorder> display;
};
