/*
 * Plays the opening of a game against a server on the wall clock, each step waiting for the one
 * before, and keeps logged-in links pinging from a second thread. `GetIn` repeats `Try`, which
 * keeps the name of its current step so that a `std::runtime_error` becomes a line of text instead
 * of leaving the function. `PingingPlayers` shares its list of links between the caller's thread
 * and the pinging one without a lock, so links are added before `StartPinging` and counted after
 * `Stop`.
 */
#include "tests/server/LiveGame.h"

#include "tests/server/ServerTest.h"

namespace {

using Clock = std::chrono::steady_clock;

/// A frame of the game, at sixty a second.
constexpr auto Frame = std::chrono::milliseconds(16);
constexpr auto TickingTheAgreement = std::chrono::milliseconds(500);
constexpr auto BetweenTries = std::chrono::seconds(1);
/// However long a test forgets to stop the players' pings.
constexpr auto LongestPinging = std::chrono::minutes(10);

// Throws the type that `Try` catches, so a refused answer ends a try in the same way as a fault on
// the link.
void Require(bool holds) {
    if (!holds) {
        throw std::runtime_error("Refused");
    }
}

// The access token is the account's name with an exclamation mark, 'ann!' for 'ann', so each try
// of one game opens the same account.
Msg::ChannelLoginR GuestLogin(const std::string& account) {
    return Make<Msg::ChannelLoginR>("channelType: 'GUEST' channelToken: '{0}' accessToken: '{0}!'", account);
}

void PingAndAwait(BareClient& link) {
    link.Send(Make<Msg::Ping>("time1: 1"));
    link.Await<Msg::Ping>();
}

} // namespace

LiveGame::LiveGame(int mainPort, std::string from, std::string account)
    : mainPort(mainPort), from(std::move(from)), account(std::move(account)) {}

LiveGame::Arrival LiveGame::GetIn(int tries, const std::atomic<bool>& givenUp) const {
    Arrival arrival;
    for (int tried = 0; tried < tries && !givenUp; ++tried) {
        // The wait comes before a repeat, not after a failure, so the last failed try returns at
        // once.
        if (tried > 0) {
            std::this_thread::sleep_for(BetweenTries);
        }
        std::string ended = Try();
        arrival.IsIn = ended.empty();
        if (arrival.IsIn) {
            break;
        }
        arrival.Failures.push_back(std::move(ended));
    }
    return arrival;
}

std::string LiveGame::Try() const {
    const auto start = Clock::now();
    std::string step = "the main link's connect";
    try {
        BareClient main(mainPort, [] {}, from);
        std::this_thread::sleep_for(Frame);
        step = "QueuingR";
        Require(main.Ask(Msg::QueuingR()).second() == 0);
        step = "VerConfigR";
        Require(main.Ask(Make<Msg::VerConfigR>("ver: 0")).rlt() == Msg::VerConfigA::Success);
        step = "the pings at the login screen";
        // Taken before the first ping, so the time that its answer takes counts towards the half
        // second.
        const auto ticked = Clock::now() + TickingTheAgreement;
        PingAndAwait(main);
        std::this_thread::sleep_until(ticked);
        PingAndAwait(main);
        step = "the login";
        Require(main.Ask(GuestLogin(account)).success());
        step = "PlayerInfoR";
        const Server::PlayerId player = main.Ask<Msg::PlayerInfoR>().player().id();
        step = "BeginTrainingR";
        const int battlePort = main.Ask<Msg::BeginTrainingR>().pvpport();
        step = "the battle link's connect";
        BareClient battle(battlePort, [] {}, from);
        std::this_thread::sleep_for(Frame);
        step = "the battle link's Ready";
        battle.Send(Make<Msg::Ready>("playerID: {}", player));
        Require(battle.Await<Msg::Begin>().ok());
        return "";
    } catch (const std::runtime_error& fault) {
        // `step` still names what was under way at the throw: a refused login reads like "the
        // login (Refused) 0.62 s in".
        return fmt::format("{} ({}) {:.2f} s in", step, fault.what(),
                           std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void PingingPlayers::LogIn(int mainPort, const std::string& from, const std::string& account) {
    BareClient& player = players.emplace_back(mainPort, [] {}, from);
    if (!player.Ask(GuestLogin(account)).success()) {
        throw std::runtime_error("A player could not log in from " + from);
    }
}

void PingingPlayers::StartPinging() {
    pinging = std::jthread([this](const std::stop_token& stop) { Ping(stop); });
}

void PingingPlayers::Stop() {
    // Not joinable before the start or after an earlier stop, so the destructor may call this
    // again.
    if (pinging.joinable()) {
        pinging.request_stop();
        pinging.join();
    }
}

int PingingPlayers::Closed() {
    return static_cast<int>(std::ranges::count_if(players, &BareClient::HasEnded));
}

void PingingPlayers::Ping(const std::stop_token& stop) {
    // An empty list would make the spacing below divide by zero.
    if (players.empty()) {
        return;
    }
    // With 100 players a ping leaves every 5 ms, and each player's turn comes round after 500 ms.
    const auto spacing = std::chrono::duration_cast<Clock::duration>(LiveGame::PingEvery) / players.size();
    const auto start = Clock::now();
    auto due = start;
    // `due` grows from the start and not from the present time, so a late ping does not push back
    // those after it.
    for (auto next = players.begin(); !stop.stop_requested() && due < start + LongestPinging; due += spacing) {
        std::this_thread::sleep_until(due);
        next->Send(Make<Msg::Ping>("time1: 1"));
        next->Take<Msg::Ping>();
        if (++next == players.end()) {
            next = players.begin();
        }
    }
}
