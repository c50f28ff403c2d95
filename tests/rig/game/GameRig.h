#pragma once

#include "engine/core/tasks/TaskGroup.h"
#include "tests/rig/ChildProcess.h"
#include "tests/rig/Rig.h"
#include "tests/rig/server/ServerRig.h"

/// The real client against the real local server, in one process. A text key without a text fails the test.
/// docs/testing.md has examples. In a CHILD_ROLE it has no server of its own, and plays on its parent's.
class GameRig : public Rig {
public:
    using AccountChange = std::function<void(Server::Account&)>;

    static constexpr const char* UsualAccount = "Ahab";

    explicit GameRig(const RigSettings& settings = {}, Server::ServerOptions serverOptions = {});
    /// Gives the switches of the build, such as `GameConfig::ShowSubscribe`, back their built-in values.
    ~GameRig() override;

    // Getting somewhere

    /// Starts the game as the program does; with a name, as `--account` does. No frame runs.
    void Launch(const std::string& account = {});

    /// Launches, cuts the logo clip short, and runs until the login is over. A new account is a new player, who has
    /// `ServerOptions::Guides` before him.
    void LogIn(const std::string& account = UsualAccount, Caller caller = Caller::current());

    /// Logs in as a seasoned player, with every guide done and every feature open, and runs until the menu is there.
    /// `change` alters him before his first login.
    void EnterMenu(const AccountChange& change = {}, Caller caller = Caller::current());

    /// Enters the menu if the game has not been launched, asks for a match, and runs until the battle's scene is there.
    /// The countdown is then still running.
    void EnterBattle(int mode, Caller caller = Caller::current());

    /// Enters the menu if the game has not been launched, starts the first chapter with ship 1, takes the first buff
    /// offered, and runs until the enemies are there.
    void EnterChapter(Caller caller = Caller::current());

    /// After a battle, taps on through the scoreboard, the podium and the rewards, whichever of them come, and runs
    /// until the menu is there.
    void TapThroughResults(Caller caller = Caller::current());

    /// Waits for a chest's cards, and taps them out one by one and the last away.
    void TapThroughReveal(Caller caller = Caller::current());

    /// Runs until that scene is there and has started.
    void WaitForScene(std::string_view name, float withinSeconds = 30, Caller caller = Caller::current());

    /// Runs frames until the task has ended, and gives its result: `rig.Await(MainClient::Ins->GetAllShips())`.
    template <class T>
    T Await(Task<T> task, Caller caller = Caller::current()) {
        if constexpr (std::is_void_v<T>) {
            RunTask(std::move(task), caller);
        } else {
            std::optional<T> result;
            RunTask(IKeep(std::move(task), &result), caller);
            return std::move(*result);
        }
    }

    // The server

    Server::LocalServer& TheServer() { return OwnServer().Running(); }

    /// The server's record of the player who is logged in.
    const Server::Account& StoredAccount();

    /// Changes that record, and has the client fetch the player and his fleet again. No screen is told.
    void EditAccount(const AccountChange& change);

    static void MakeVeteran(Server::Account& account);
    static void SignInToday(Server::Account& account);

    /// Moves the server's clock, and with it its days, weeks and seasons, but not the client's date (`MoveDate` moves
    /// both). It stays moved across `KillServer` and `StartServer`.
    void MoveServerClock(std::int64_t seconds) { TheServer().Options().TimeOffsetSeconds += seconds; }

    void CutMainLink() { TheServer().Links().Cut(TheServer().Options().MainPort); }
    void CutBattleLink() { TheServer().Links().Cut(TheServer().Options().BattlePort); }
    /// Cuts the battle link, and every new one, until it is allowed again.
    void RefuseBattleLinks(bool refuses) { TheServer().Links().Refuse(TheServer().Options().BattlePort, refuses); }
    void KillServer() { OwnServer().Kill(); }
    /// On the same ports, with the same accounts and options.
    void StartServer() { OwnServer().Start(); }
    /// The server refuses the next request of that type, once, with the player's true balances.
    void RefuseNext(Msg::MsgType request) { TheServer().Lobby().RefuseNext(request); }
    /// A stalled server keeps its links, and answers nothing.
    void StallServer(bool isStalled = true) { OwnServer().IsStalled = isStalled; }
    /// Each time the server has worked, before any client hears of it; an empty action ends this.
    void AfterServerWork(std::function<void()> action) { OwnServer().AfterPump = std::move(action); }

    // Other processes

    /// A further client on this server.
    [[nodiscard]] std::unique_ptr<ChildProcess> StartClient(const ChildRole& role, const std::string& argument = {});

    /// Ends the game as a killed one ends, without a word to the server. The rig and the server run on.
    void Quit();

    /// Quits the game, and plays the role to its end, with this game's data folder as its argument.
    void Restart(const ChildRole& role);

private:
    template <class T>
    static Task<> IKeep(Task<T> task, std::optional<T>* result) {
        result->emplace(co_await task);
    }

    void RunTask(Task<> task, Caller caller);
    ServerRig& OwnServer();
    ServerView PumpServer();

    Object subscriptions;
    std::optional<ServerRig> server;
    bool isLaunched = false;
};
