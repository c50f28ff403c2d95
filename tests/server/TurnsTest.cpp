// The steps that wait for a round of the clients' turns: each runs once the clients have taken in what the sockets told
// of after it was posted, and waits no longer than its bound behind a long round.

#include "server/links/Turns.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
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

/// Clients' turns, the step that waits for their round, and what ran in what order.
class Round {
public:
    /// Gives a client of its own a step that lasts that long.
    void PostBusy(const std::string& client, Turns::Duration lasting = 10us) {
        const auto part = turns.PartOf(client);
        parts.push_back(part);
        turns.Post(*part, std::make_shared<Busy>(ran, client, lasting));
    }

    void PostAccept() {
        postedAt = WallClock::now();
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

    /// Whether the step ran before its bound, so that what it waited for was the round.
    bool RanWithinItsBound() const { return acceptedAt - postedAt < Turns::AfterRoundWithin; }

    Turns turns;
    std::vector<std::shared_ptr<Turns::Part>> parts;
    std::vector<std::string> ran;
    int listens = 0;
    int listensBeforeAccept = 0;
    WallClock::time_point postedAt;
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

class AfterRoundBesideClients : public testing::TestWithParam<Busied> {
protected:
    /// Posts the step beside the clients at work, and runs their turns.
    static void Play(Round& round) {
        for (int client = 0; client < GetParam().AtWork; ++client) {
            round.PostBusy(fmt::format("client{}", client));
        }
        round.PostAccept();
        ASSERT_TRUE(round.turns.NextTurn().has_value());
        EXPECT_LE(*round.turns.NextTurn(), WallClock::now()) << "a step that waits for a round was not due at once";
        round.Run(GetParam().BringsANewcomer);
        ASSERT_LT(round.PlaceOf("accept"), round.ran.size()) << "it never ran";
    }
};

TEST_P(AfterRoundBesideClients, RunsOnceWhatTheSocketsToldOfAfterItHasTakenItsTurn) {
    // On a busy machine this thread may be held up past the step's bound before the turns run, and then the bound
    // decides rather than the round: such a try is made again.
    constexpr int Tries = 20;
    std::optional<Round> round;
    for (int tried = 0; tried < Tries && !(round && round->RanWithinItsBound()); ++tried) {
        round.emplace();
        ASSERT_NO_FATAL_FAILURE(Play(*round));
    }
    ASSERT_TRUE(round->RanWithinItsBound()) << "held up past the bound in every try";
    EXPECT_GE(round->listensBeforeAccept, 1) << "it ran before the sockets were asked for news";
    if (GetParam().BringsANewcomer) {
        EXPECT_LT(round->PlaceOf("newcomer"), round->PlaceOf("accept"))
            << "it ran before the newcomer that the news brought";
    }
    EXPECT_EQ(round->ran.size(), static_cast<size_t>(GetParam().AtWork + (GetParam().BringsANewcomer ? 2 : 1)));
    EXPECT_FALSE(round->turns.NextTurn().has_value());
}

INSTANTIATE_TEST_SUITE_P(, AfterRoundBesideClients,
                         testing::Values(Busied{"AloneWithNoNews", 0, false}, Busied{"AloneWithANewcomer", 0, true},
                                         Busied{"BesideThreeClientsAndANewcomer", 3, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(AfterRound, WaitsNoLongerThanItsBoundBehindALongRound) {
    constexpr int Clients = 40;
    constexpr auto Step = 250us;
    Round round;
    for (int client = 0; client < Clients; ++client) {
        round.PostBusy(fmt::format("client{}", client), Step);
    }
    round.PostAccept();

    round.Run(false);
    ASSERT_LT(round.PlaceOf("accept"), round.ran.size()) << "it never ran";
    const auto steps = static_cast<int>(round.PlaceOf("accept"));
    // A look for news comes every half millisecond, and so within two of these steps once the bound is past.
    EXPECT_LT(steps, Clients / 2) << "it waited for the round's end";
    EXPECT_GE(round.acceptedAt - round.postedAt, Turns::AfterRoundWithin)
        << "it went before the round, after " << steps << " steps";
}

} // namespace
