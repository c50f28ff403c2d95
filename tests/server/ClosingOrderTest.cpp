// The order in which links are closed to make room, kept as links come, change and go, against the same order found
// by walking every link at every choice.

#include "server/links/ClosingOrder.h"
#include "server/links/Network.h"
#include "server/links/Newcomers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fmt/format.h>
#include <list>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace {

using Server::ClosingOrder;
using Server::Rank;
using Server::Sent;
using Server::Standing;

/// A link as the order sees it, which tells the order of each change, as the server's links do.
class FakeLink final : public Server::Occupant {
public:
    FakeLink(std::string address, std::uint64_t number, double now)
        : Address(std::move(address)), Number(number), ArrivedAt(now) {}

    const std::string& PeerAddress() const override { return Address; }
    bool Counts() const override { return IsOpen && !IsHost; }
    std::optional<Standing> NeedShown() const override { return Need; }
    std::optional<double> PingedAt() const override { return LastPing; }
    bool HasSent() const override { return Sent; }
    std::optional<double> SpeaksBy() const override {
        return HasBegun ? std::nullopt : std::optional(ArrivedAt + Server::Newcomers::SecondsToSpeak);
    }
    void Abort() override { IsOpen = false; }

    std::string Address;
    std::uint64_t Number = 0;
    double ArrivedAt = 0;
    bool IsOpen = true;
    bool IsHost = false;
    bool HasBegun = false;
    bool Sent = false;
    std::optional<Standing> Need;
    std::optional<double> LastPing;
};

/// The order found by walking every link, as the rules read.
class Walk {
public:
    explicit Walk(const std::list<FakeLink>& links) : links(links) {}

    std::optional<ClosingOrder::Choice> Least(double now, const Server::Occupant& spared, bool mayCloseLoggedIn,
                                              bool forAFlood) const {
        const Survey survey = SurveyAt(now);
        std::optional<ClosingOrder::Choice> least;
        std::tuple<int, Sent, std::ptrdiff_t, bool, std::uint64_t> leastKey;
        for (const FakeLink& link : links) {
            const auto rank = RankOf(link, survey, now, mayCloseLoggedIn);
            if (!rank || &link == &spared || (forAFlood && !MayBeClosedByAFlood(link, *rank, survey))) {
                continue;
            }
            const bool isByAgeAlone = rank->Shown == Sent::NotYet;
            const size_t count = survey.Counts.at(link.Address);
            // The address's count goes between what it sent and whether it is kept alive.
            const auto key = std::tuple(rank->Tier, rank->Shown, isByAgeAlone ? 0 : -static_cast<std::ptrdiff_t>(count),
                                        rank->IsKeptAlive, link.Number);
            if (!least || key < leastKey) {
                leastKey = key;
                least = ClosingOrder::Choice{.Link = const_cast<FakeLink*>(&link), .Of = *rank, .Neighbours = count};
            }
        }
        return least;
    }

    std::optional<ClosingOrder::Choice> LeastOf(double now, const std::string& address, const Server::Occupant& spared,
                                                bool mayCloseLoggedIn) const {
        const Survey survey = SurveyAt(now);
        std::optional<ClosingOrder::Choice> least;
        std::uint64_t leastNumber = 0;
        for (const FakeLink& link : links) {
            const auto rank = RankOf(link, survey, now, mayCloseLoggedIn);
            if (!rank || &link == &spared || link.Address != address) {
                continue;
            }
            if (!least || std::tie(*rank, link.Number) < std::tie(least->Of, leastNumber)) {
                leastNumber = link.Number;
                least = ClosingOrder::Choice{
                    .Link = const_cast<FakeLink*>(&link), .Of = *rank, .Neighbours = survey.Counts.at(address)};
            }
        }
        return least;
    }

    size_t CountOf(const std::string& address) const {
        const auto counts = SurveyAt(0).Counts;
        return counts.contains(address) ? counts.at(address) : 0;
    }

    size_t MostLinks() const {
        size_t most = 0;
        for (const auto& [address, count] : SurveyAt(0).Counts) {
            most = std::max(most, count);
        }
        return most;
    }

    bool IsFlood(const std::string& address, double now) const { return SurveyAt(now).Floods.contains(address); }

    /// A link that closed while it counted.
    void Left(const FakeLink& link, double now) {
        if (link.HasBegun) {
            return;
        }
        // What came a minute ago weighs 10^-13.
        constexpr double Weightless = 60;
        std::vector<double>& closed = closings[link.Address];
        std::erase_if(closed, [&](double at) { return at < now - Weightless; });
        closed.push_back(link.ArrivedAt);
    }

    /// The addresses that hold links, or whose links that did not begin have not faded below one since the sweep.
    size_t Remembered() const {
        std::set<std::string> remembered;
        for (const auto& [address, count] : SurveyAt(0).Counts) {
            remembered.insert(address);
        }
        for (const auto& [address, closed] : closings) {
            remembered.insert(address);
        }
        return remembered.size();
    }

    /// Forgets what an address that holds no link brought, once it has faded below one.
    void Sweep(double now) {
        const Survey survey = SurveyAt(now);
        std::erase_if(closings, [&](const auto& address) {
            return !survey.Counts.contains(address.first) && Brought(address.second, now) < 1;
        });
    }

private:
    /// What every address holds at a moment.
    struct Survey {
        std::map<std::string, size_t> Counts;
        std::set<std::string> Floods;
    };

    /// More than 5 of its links came lately and have not begun their work, open or closed, each weighing less by e
    /// each 2 s from its arrival, and 5 more for each of its links at work.
    Survey SurveyAt(double now) const {
        Survey survey;
        std::map<std::string, int> atWork;
        std::map<std::string, std::vector<double>> brought = closings;
        for (const FakeLink& link : links) {
            if (link.Counts()) {
                ++survey.Counts[link.Address];
                atWork[link.Address] += link.Need >= Standing::Listening ? 1 : 0;
                if (!link.HasBegun) {
                    brought[link.Address].push_back(link.ArrivedAt);
                }
            }
        }
        for (const auto& [address, arrivals] : brought) {
            if (Brought(arrivals, now) > 5 * (1 + atWork[address])) {
                survey.Floods.insert(address);
            }
        }
        return survey;
    }

    /// A flood's, or one that has done no more than send a message, or nothing past its first second.
    static bool MayBeClosedByAFlood(const FakeLink& link, const Rank& rank, const Survey& survey) {
        const bool hasDoneNoMore = rank.Tier == ClosingOrder::NothingDoneTier && rank.Shown != Sent::NotYet;
        return survey.Floods.contains(link.Address) || hasDoneNoMore;
    }

    static double Brought(const std::vector<double>& arrivals, double now) {
        double sum = 0;
        for (const double at : arrivals) {
            sum += std::exp((at - now) / 2);
        }
        return sum;
    }

    static std::optional<Rank> RankOf(const FakeLink& link, const Survey& survey, double now, bool mayCloseLoggedIn) {
        if (!link.Counts() || link.Need == Standing::Seated || (link.Need == Standing::LoggedIn && !mayCloseLoggedIn)) {
            return std::nullopt;
        }
        const bool hasJustCome = !link.HasBegun && now < link.ArrivedAt + Server::Newcomers::SecondsToSpeak;
        const Sent shown = link.Sent ? Sent::Message : (hasJustCome ? Sent::NotYet : Sent::Nothing);
        const int ownTier = link.Need ? ClosingOrder::TierOf(*link.Need) : ClosingOrder::NothingDoneTier;
        const bool isFlooded = !link.HasBegun && survey.Floods.contains(link.Address);
        return Rank{.Tier = isFlooded ? ClosingOrder::FloodTier : ownTier,
                    .Shown = shown,
                    .IsKeptAlive = link.LastPing && now - *link.LastPing <= Server::Network::PingsWithin};
    }

    const std::list<FakeLink>& links;
    std::map<std::string, std::vector<double>> closings;
};

std::string Describe(const std::optional<ClosingOrder::Choice>& choice) {
    if (!choice) {
        return "none";
    }
    const auto& link = static_cast<const FakeLink&>(*choice->Link);
    return fmt::format("link {} of {} (tier {}, sent {}, kept alive {}, {} links there)", link.Number, link.Address,
                       choice->Of.Tier, static_cast<int>(choice->Of.Shown), choice->Of.IsKeptAlive, choice->Neighbours);
}

/// Links of a few addresses, two of which bring most, come, speak, ask the queue, begin their work, ping and close
/// at random, as the clock moves in eighths of a second, which meet the ends of first seconds and of pings exactly.
class ClosingOrderAgainstAWalk : public testing::Test {
protected:
    static constexpr int Steps = 6000;
    static constexpr int Addresses = 5;
    /// The busiest addresses: one brings a flood, the other a household's games.
    static constexpr const char* Flood = "10.0.0.0";
    static constexpr const char* Household = "10.0.0.1";

    FakeLink& Open() {
        std::string address = fmt::format("10.0.0.{}", 2 + Pick(Addresses - 2));
        if (Chance(2)) {
            address = IsFlooding() ? Flood : Household;
        } else if (Chance(2)) {
            address = Household;
        }
        FakeLink& link = links.emplace_back(address, ++arrivals, now);
        order.Add(link, now);
        return link;
    }

    void Close(FakeLink& link) {
        if (link.Counts()) {
            walk.Left(link, now);
        }
        link.IsOpen = false;
        order.Changed(link, now);
    }

    /// A flood's link that begins its work does the cheapest, or asks to host; a household's does anything.
    void Engage(FakeLink& link) {
        constexpr std::array Needs{Standing::Brief, Standing::Listening, Standing::LoggedIn, Standing::Seated};
        const bool isFlood = link.Address == Flood;
        link.HasBegun = true;
        if (Chance(isFlood ? 3 : 12)) {
            link.IsHost = true;
            link.Need = Standing::Seated;
        } else {
            link.Need = isFlood ? Standing::Brief : Needs.at(Pick(Needs.size()));
        }
        order.Changed(link, now);
    }

    enum class Happens { Opens, Sends, AsksTheQueue, Engages, Pings, Closes, TimePasses };

    /// One thing happens to one link, or the clock moves, about eleven times in a quarter of a second.
    void Step() {
        // Those that no longer count weigh only in what their addresses brought.
        std::erase_if(links, [&](const FakeLink& link) { return !link.Counts() && &link != &links.back(); });
        std::vector<FakeLink*> open;
        for (FakeLink& link : links) {
            if (link.Counts()) {
                open.push_back(&link);
            }
        }
        std::discrete_distribution<int> weights{3, 1, 1, 1, 1, 3, 1};
        const auto what = static_cast<Happens>(weights(random));
        if (what == Happens::Opens || open.empty()) {
            Open();
            return;
        }
        FakeLink& link = *open.at(Pick(open.size()));
        switch (what) {
        case Happens::Sends:
            link.Sent = true;
            order.Changed(link, now);
            break;
        case Happens::AsksTheQueue:
            if (!link.HasBegun) {
                link.Need = Standing::LoggingIn;
                order.Changed(link, now);
            }
            break;
        case Happens::Engages:
            if (Chance(link.Address == Flood ? 4 : 2)) {
                Engage(link);
            }
            break;
        case Happens::Pings:
            link.LastPing = now;
            order.Changed(link, now);
            break;
        case Happens::Closes:
            Close(IsFlooding() ? link : LeftByTheFlood(link));
            break;
        default:
            now += static_cast<double>(1 + Pick(Chance(20) ? 40 : 2)) / 8;
        }
    }

    /// What the order chooses and what the walk finds, at the present moment, sparing one link.
    void Compare(int step) {
        const FakeLink& spared = links.empty() ? stranger : links.back();
        for (const bool mayCloseLoggedIn : {false, true}) {
            EXPECT_EQ(Describe(order.Least(now, spared, mayCloseLoggedIn)),
                      Describe(walk.Least(now, spared, mayCloseLoggedIn, false)))
                << "at step " << step << ", at " << now << " s";
        }
        EXPECT_EQ(Describe(order.LeastForAFlood(now, spared)), Describe(walk.Least(now, spared, false, true)))
            << "for a flood, at step " << step << ", at " << now << " s";
        for (int index = 0; index < Addresses; ++index) {
            const std::string address = fmt::format("10.0.0.{}", index);
            const bool mayCloseLoggedIn = Chance(2);
            EXPECT_EQ(Describe(order.LeastOf(now, address, spared, mayCloseLoggedIn)),
                      Describe(walk.LeastOf(now, address, spared, mayCloseLoggedIn)))
                << address << ", at step " << step;
            EXPECT_EQ(order.IsFlood(now, address), walk.IsFlood(address, now)) << address << ", at step " << step;
            EXPECT_EQ(order.CountOf(address), walk.CountOf(address));
        }
        EXPECT_EQ(order.MostLinks(), walk.MostLinks());
    }

    /// The flood comes for a while and pauses as long, so that its mark fades once what it left has gone.
    bool IsFlooding() const {
        constexpr double FloodsFor = 8;
        return static_cast<int>(now / FloodsFor) % 2 == 0;
    }

    /// While the flood pauses, its links that have not begun are closed first, and the others are left.
    FakeLink& LeftByTheFlood(FakeLink& otherwise) {
        const auto left = std::ranges::find_if(
            links, [](const FakeLink& link) { return link.Address == Flood && link.Counts() && !link.HasBegun; });
        return left == links.end() ? otherwise : *left;
    }

    bool Chance(int oneIn) { return Pick(oneIn) == 0; }
    size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); }

    std::mt19937 random{20240611};
    double now = 1000;
    std::uint64_t arrivals = 0;
    std::list<FakeLink> links;
    FakeLink stranger{"10.0.1.1", 0, 0};
    ClosingOrder order;
    Walk walk{links};
};

TEST_F(ClosingOrderAgainstAWalk, ChoosesWhatTheWalkFindsAsLinksComeChangeAndGoAndTheClockMoves) {
    int floodsSeen = 0;
    int floodsOwnFirst = 0;
    int floodsBegunFirst = 0;
    for (int step = 0; step < Steps; ++step) {
        Step();
        if (step % 500 == 0) {
            order.Sweep(now);
            walk.Sweep(now);
            EXPECT_EQ(order.Addresses(), walk.Remembered()) << "swept at step " << step;
        }
        Compare(step);
        if (HasFailure()) {
            return;
        }
        floodsSeen += order.IsFlood(now, Flood) ? 1 : 0;
        const auto least = order.Least(now, stranger, false);
        floodsOwnFirst += least && least->Of.Tier == ClosingOrder::FloodTier ? 1 : 0;
        const auto leastForAFlood = order.LeastForAFlood(now, stranger);
        floodsBegunFirst += leastForAFlood && leastForAFlood->Of.Tier > ClosingOrder::NothingDoneTier ? 1 : 0;
    }
    // The steps met what the order must follow: a flood's address, its links going first, and, for a flood's new link
    // once none that has not begun and none that has only spoken is left, a flood's that have begun.
    EXPECT_GT(floodsSeen, Steps / 20);
    EXPECT_GT(floodsOwnFirst, Steps / 20);
    EXPECT_GT(floodsBegunFirst, 10);
    RecordProperty("figures",
                   fmt::format("of {} steps, {} with a flood's address, {} with its links first, {} with its "
                               "begun links first for a flood's new link",
                               Steps, floodsSeen, floodsOwnFirst, floodsBegunFirst));
}

} // namespace
