// The steps that wait for a round of the clients' turns: each runs once the clients have taken in what the sockets told
// of after it was posted, and waits no longer than its bound behind a long round.

#include "server/links/Turns.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Server::Turns;
using WallClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// A client's step, which keeps the thread for a while and notes that it ran.
class Busy final : public Turns::Taker {
public:
    Busy(std::vector<std::string>& ran, std::string name, Turns::Duration lasting)
        : ran(ran), name(std::move(name)), lasting(lasting) {}

    void TakeStep() override {
        const auto until = WallClock::now() + lasting;
        while (WallClock::now() < until) {
        }
        ran.push_back(name);
    }

private:
    std::vector<std::string>& ran;
    std::string name;
    Turns::Duration lasting;
};

class AfterRound : public testing::Test {
protected:
    /// Gives a client of its own a step that lasts that long.
    void PostBusy(const std::string& client, Turns::Duration lasting = 10us) {
        const auto part = turns.PartOf(client);
        parts.push_back(part);
        turns.Post(*part, std::make_shared<Busy>(ran, client, lasting));
    }

    void PostAccept() {
        turns.PostAfterRound([this] {
            ran.emplace_back("accept");
            listensBeforeAccept = listens;
            acceptedAt = WallClock::now();
        });
    }

    /// Runs the turns until nothing is left, with news of the sockets that brings a new client at the first look.
    void Run(bool bringsANewcomer) {
        turns.Run(WallClock::now() + 1s, [&] {
            if (++listens == 1 && bringsANewcomer) {
                PostBusy("newcomer");
            }
        });
    }

    size_t PlaceOf(const std::string& step) const {
        return static_cast<size_t>(std::ranges::find(ran, step) - ran.begin());
    }

    Turns turns;
    std::vector<std::shared_ptr<Turns::Part>> parts;
    std::vector<std::string> ran;
    int listens = 0;
    int listensBeforeAccept = 0;
    WallClock::time_point acceptedAt;
};

struct Busied {
    const char* Name;
    /// Clients at work as the step is posted.
    int AtWork;
    bool BringsANewcomer;
};

void PrintTo(const Busied& busied, std::ostream* out) {
    *out << busied.Name;
}

class AfterRoundBesideClients : public AfterRound, public testing::WithParamInterface<Busied> {};

TEST_P(AfterRoundBesideClients, RunsOnceWhatTheSocketsToldOfAfterItHasTakenItsTurn) {
    for (int client = 0; client < GetParam().AtWork; ++client) {
        PostBusy(fmt::format("client{}", client));
    }
    PostAccept();
    ASSERT_TRUE(turns.NextTurn().has_value());
    EXPECT_LE(*turns.NextTurn(), WallClock::now()) << "a step that waits for a round was not due at once";

    Run(GetParam().BringsANewcomer);
    ASSERT_LT(PlaceOf("accept"), ran.size()) << "it never ran";
    EXPECT_GE(listensBeforeAccept, 1) << "it ran before the sockets were asked for news";
    if (GetParam().BringsANewcomer) {
        EXPECT_LT(PlaceOf("newcomer"), PlaceOf("accept")) << "it ran before the newcomer that the news brought";
    }
    EXPECT_EQ(ran.size(), static_cast<size_t>(GetParam().AtWork + (GetParam().BringsANewcomer ? 2 : 1)));
    EXPECT_FALSE(turns.NextTurn().has_value());
}

INSTANTIATE_TEST_SUITE_P(, AfterRoundBesideClients,
                         testing::Values(Busied{"AloneWithNoNews", 0, false}, Busied{"AloneWithANewcomer", 0, true},
                                         Busied{"BesideThreeClientsAndANewcomer", 3, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AfterRound, WaitsNoLongerThanItsBoundBehindALongRound) {
    constexpr int Clients = 40;
    constexpr auto Step = 250us;
    for (int client = 0; client < Clients; ++client) {
        PostBusy(fmt::format("client{}", client), Step);
    }
    const auto posted = WallClock::now();
    PostAccept();

    Run(false);
    ASSERT_LT(PlaceOf("accept"), ran.size()) << "it never ran";
    const auto steps = static_cast<int>(PlaceOf("accept"));
    // A look for news comes every half millisecond, and so within two of these steps once the bound is past.
    EXPECT_LT(steps, Clients / 2) << "it waited for the round's end";
    EXPECT_GE(acceptedAt - posted, Turns::AfterRoundWithin) << "it went before the round, after " << steps << " steps";
}

} // namespace
