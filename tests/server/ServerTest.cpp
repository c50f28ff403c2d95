/*
 * Runs a real server and its clients on one thread, under a virtual clock that moves only when a
 * test moves it. A client made by `Connect` calls back into `PumpAfter`, so the server gets its
 * turn without a loop of its own. `RunFor` carries time forward in short strides and uses
 * `AwaitHeard` before each one, so that a slow machine cannot let virtual time overtake bytes
 * still on their way. The battle helpers build on these two: they join, wait out the match and the
 * countdown, and drive ships through messages over the players' own links.
 */
#include "tests/server/ServerTest.h"

#include "engine/core/Log.h"
#include "engine/core/time/Clock.h"
#include "server/WorldClock.h"
#include "server/lobby/ClanBattles.h"
#include "server/lobby/Seeding.h"
#include "tests/server/FileLimit.h"
#include "tests/support/ExpectedError.h"

#include <unordered_map>

// The clock turns virtual before the first server is made, so that the server starts at this time
// and not at the machine's.
ServerTest::ServerTest() {
    constexpr std::int64_t WednesdayNoon = 1'768'392'000'000;
    Clock::MakeVirtual(WednesdayNoon);
    Restart();
}

ServerTest::~ServerTest() {
    // The server logs what it gathered as it stops, once the test's own observer may have outlived what it watched.
    Log::Observe([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            ExpectedError::Report(line);
        }
    });
    // Stopped here and not left to the members' own destruction, which would end the clients
    // first: the server goes while its links, its folder and its leased ports still exist.
    server.reset();
}

void ServerTest::Restart() {
    // The old server must be gone before the next one opens the same folder and listens on the
    // same ports.
    server.reset();
    server.emplace(OnOwnPorts({.DataFolder = folder.Path(),
                               .OpenFiles = FileCountOfTheRun(),
                               .Seed = 1,
                               .SeededPlayers = Server::Seeding::WorldPlayers}));
}

Server::ServerOptions ServerTest::OnOwnPorts(Server::ServerOptions options) const {
    // These point into the function's own copy of the options. Their order pairs each with a
    // leased port, the update port with the first and the pay port with the fifth; a port that is
    // already not zero is kept.
    const std::array wanted{&options.UpdatePort, &options.MainPort, &options.BattlePort, &options.VoicePort,
                            &options.PayPort};
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        if (*wanted.at(index) == 0) {
            *wanted.at(index) = ports.Ports().at(index);
        }
    }
    return options;
}

BareClient& ServerTest::Connect(int port, const std::string& from, int ownPort) {
    // The callback needs the client's address before the client exists, so it holds a shared cell
    // that is filled once the client is made. It must not run during construction, when the cell
    // is still null. The clients live in a list, so the address stays good as more are added.
    auto link = std::make_shared<BareClient*>(nullptr);
    BareClient& made = clients.emplace_back(port, [this, link] { PumpAfter(**link); }, from, ownPort);
    *link = &made;
    return made;
}

void ServerTest::PumpAfter(const BareClient& link) {
    // A test whose server failed to start again still closes its links as it ends.
    if (!server) {
        return;
    }
    // Once the clock has moved further than a link may stay silent, the server closes every link that has not spoken
    // at the new time when it next runs: what this one has just said must have reached it.
    constexpr double ShortestSilence = 5;
    // `pumpedAt` is set only below, not by the pumps of `RunFor`. After a `RunFor(10)`, the next
    // send therefore finds a gap of at least 5 s and waits for its bytes to arrive.
    if (Clock::Monotonic() - pumpedAt >= ShortestSilence) {
        link.AwaitDelivered();
    }
    server->Pump();
    pumpedAt = Clock::Monotonic();
}

ServerTest::Sailor ServerTest::LogIn(const std::string& name, const std::string& from) {
    Sailor sailor{.Address = from, .Main = &Connect(Options().MainPort, from)};
    const auto request = Make<Msg::ChannelLoginR>("channelType: 'GUEST' channelToken: '{0}' accessToken: '{0}!'", name);
    EXPECT_TRUE(sailor.Main->Ask(request).success());
    sailor.Id = sailor.Record().id();
    return sailor;
}

void ServerTest::RunFor(double seconds) {
    constexpr double LongestStride = 1;
    // 2.5 s run as strides of 1, 1 and 0.5 s. With zero or less the clock stays put and only the
    // last wait is done.
    for (; seconds > 0; seconds -= LongestStride) {
        AwaitHeard(pinging);
        Clock::Advance(std::min(seconds, LongestStride));
        for (BareClient* client : pinging) {
            client->Send(Msg::Ping());
            client->Receive();
        }
        server->Pump();
    }
    // The pings of the last stride are handled too before the caller goes on.
    AwaitHeard(pinging);
}

bool ServerTest::IsEndOf(const Server::LinkTraffic& traffic, const std::string& from, int clientPort, int serverPort) {
    return traffic.PeerPort == clientPort && traffic.OwnPort == serverPort && traffic.PeerAddress == from;
}

bool ServerTest::Holds(const BareClient& link) {
    return std::ranges::any_of(server->Links().Traffic(), [&](const Server::LinkTraffic& each) {
        return IsEndOf(each, link.From(), link.LocalPort(), link.ServerPort());
    });
}

std::vector<std::string> ServerTest::Unheard(const std::vector<BareClient*>& links) {
    // By the port of their client's end, which links from other addresses, or to other ports of the server, may share.
    std::unordered_multimap<int, Server::LinkTraffic> traffic;
    for (Server::LinkTraffic& each : server->Links().Traffic()) {
        traffic.emplace(each.PeerPort, std::move(each));
    }
    std::vector<std::string> unheard;
    for (BareClient* link : links) {
        // A client that has closed its link is looked up by the port it had, kept in `ClosedPort`;
        // zero there means that the link is still open on this side.
        const bool isClosed = link->ClosedPort() != 0;
        const int port = isClosed ? link->ClosedPort() : link->LocalPort();
        const auto [first, last] = traffic.equal_range(port);
        const auto far = std::find_if(first, last, [&](const auto& each) {
            return IsEndOf(each.second, link->From(), port, link->ServerPort());
        });
        const std::string name = fmt::format("{}:{} on the server's port {}", link->From(), port, link->ServerPort());
        if (far == last) {
            // Not held: let go, or closed by the server, which its client sees at once; else not yet taken in.
            if (!isClosed && !link->HasEnded()) {
                unheard.push_back(name + ", which the server has not taken in");
            }
            continue;
        }
        // Of 100 bytes sent, a link with 60 read is unheard, and so is one with all 100 read but a
        // message still waiting. A link that its client closed counts for as long as the server
        // lists it, whatever was read.
        const Server::LinkTraffic& held = far->second;
        if (isClosed) {
            unheard.push_back(name + ", which its client closed and the server holds");
        } else if (!held.IsClosing && (held.BytesRead < link->BytesSent() || held.MessagesWaiting > 0)) {
            unheard.push_back(fmt::format("{}, of which the server read {} of {} bytes and has {} messages to handle",
                                          name, held.BytesRead, link->BytesSent(), held.MessagesWaiting));
        }
    }
    return unheard;
}

void ServerTest::AwaitHeard(const std::vector<BareClient*>& links) {
    // A loaded machine on which thousands of links share the server's turns may hear them a few at a time, each
    // client in its turn; a link that none of these turns reaches for so long is not heard at all.
    constexpr auto GivesUpAfter = std::chrono::seconds(30);
    constexpr double PollSeconds = 0.001;
    std::vector<std::string> unheard = Unheard(links);
    // Only a new lowest count restarts the wait: going from 10 links to 7 does, going from 7 to 8
    // and back to 7 does not. The wait is measured in real time, since the virtual clock stands
    // still here.
    size_t fewest = unheard.size();
    auto heardAt = std::chrono::steady_clock::now();
    while (!unheard.empty()) {
        if (unheard.size() < fewest) {
            fewest = unheard.size();
            heardAt = std::chrono::steady_clock::now();
        }
        if (std::chrono::steady_clock::now() >= heardAt + GivesUpAfter) {
            constexpr size_t Named = 10;
            const size_t named = std::min(unheard.size(), Named);
            throw NotHeard(fmt::format("The server heard none of {} links in {} s, among them {}", unheard.size(),
                                       GivesUpAfter.count(),
                                       fmt::join(unheard.begin(), unheard.begin() + named, "; ")));
        }
        server->Pump(PollSeconds);
        unheard = Unheard(links);
    }
}

void ServerTest::StartBattle(Server::Mode mode, const std::vector<Sailor*>& sailors) {
    // Set before anyone joins. All then join before the clock moves, so that they wait for the
    // same match; there must be at least one sailor, as the first one's answers give both waiting
    // times.
    Options().Mode = static_cast<int>(mode);
    for (const Sailor* sailor : sailors) {
        sailor->Main->Send(Msg::JoinMatchR());
    }
    // The tenth of a second carries the clock past the end of the matching time: 10 s would become
    // 10.1 s.
    RunFor(sailors.front()->Main->Ask<Msg::SettingR>().matchsec() + 0.1);
    for (Sailor* sailor : sailors) {
        const auto match = sailor->Main->Await<Msg::JoinMatchA>();
        EXPECT_EQ(match.mode(), Options().Mode);
        EXPECT_EQ(match.pvpport(), Options().BattlePort);
        Enter(*sailor);
        EXPECT_EQ(sailor->Begin.roomid(), match.roomid());
    }
    RunFor(sailors.front()->Begin.beginremainsecond() + 0.05);
}

void ServerTest::Enter(Sailor& sailor) {
    constexpr float FarFromEverything = 500;
    sailor.Battle = &Connect(Options().BattlePort, sailor.Address);
    // From here on `RunFor` pings over this link and waits for it to be heard.
    pinging.push_back(sailor.Battle);
    sailor.Battle->Send(Make<Msg::Ready>("playerID: {}", sailor.Id));
    sailor.Begin = sailor.Battle->Await<Msg::Begin>();
    EXPECT_TRUE(sailor.Begin.ok());
    // Away from the other ships, so that the battle starts with none of them beside this one.
    Place(sailor, sailor.Id, FarFromEverything, FarFromEverything);
}

Msg::AIHA ServerTest::AwaitOffer(BareClient& host, double withinSeconds) {
    constexpr double Stride = 0.1;
    const double until = Clock::Monotonic() + withinSeconds;
    for (;;) {
        host.Receive();
        // Looked at before the deadline, so an offer that came in the last stride still counts,
        // and a limit of zero looks once. Further offers taken in the same look are dropped.
        if (auto offers = host.Take<Msg::AIHA>(); !offers.empty()) {
            return offers.front();
        }
        if (Clock::Monotonic() >= until) {
            throw std::runtime_error(fmt::format("no battle was offered to the host within {} s", withinSeconds));
        }
        RunFor(Stride);
    }
}

double ServerTest::HostBattle(Sailor& host, Sailor& player, double withinSeconds) {
    const double began = Clock::Monotonic();
    // The host goes by the id that the offer gives it, and every later message it sends for itself
    // uses that id. The time waited is virtual.
    host.Id = AwaitOffer(*host.Battle, withinSeconds).player().id();
    const double waited = Clock::Monotonic() - began;
    host.Battle->Send(Make<Msg::Ready>("playerID: {}", host.Id));
    EXPECT_TRUE(host.Battle->Await<Msg::Begin>().ok());
    Place(host, host.Id, 0, 0);
    player.Main->Await<Msg::JoinMatchA>();
    Enter(player);
    RunFor(player.Begin.beginremainsecond() + 0.05);
    // Several such messages may have come; the last one tells who holds the AI now.
    EXPECT_EQ(player.Battle->Take<Msg::AIHolder>().back().holderid(), host.Id);
    const auto& roster = player.Begin.players();
    const int team = std::ranges::find(roster, player.Id, &Msg::PVPPlayer::id)->teamid();
    // Teams are numbered 1 and 2, so 3 less the player's team is the other one: 1 gives 2, and 2
    // gives 1.
    EXPECT_TRUE(Sink(host, BotOfTeam(player, 3 - team), player.Id).killed());
    return waited;
}

void ServerTest::Place(const Sailor& driver, Server::PlayerId ship, float x, float z) {
    driver.Battle->Send(Make<Msg::SyncTrans>("playerID: {} posX: {} posZ: {}", ship, x, z));
}

Msg::MainHit ServerTest::Sink(const Sailor& holder, Server::PlayerId attacker, Server::PlayerId target) {
    Msg::MainHit hit;
    // Drops results of earlier hits, so that the first one awaited below answers this call's first
    // vote. A fresh `hit` is not a kill, so at least one vote is sent.
    holder.Battle->Take<Msg::MainHit>();
    while (!hit.killed()) {
        holder.Battle->Send(Make<Msg::MainHitVote>("playerID: {} targetID: {}", attacker, target));
        hit = holder.Battle->Await<Msg::MainHit>();
    }
    return hit;
}

Server::PlayerId ServerTest::BotOfTeam(const Sailor& sailor, int team, int skip) {
    for (const Msg::PVPPlayer& entry : sailor.Begin.players()) {
        // `skip` counts down only on bots of the right team, since the tests before it end the
        // check early. With a skip of 1 the first such bot is passed over and the second returned.
        if (entry.isai() && entry.teamid() == team && skip-- == 0) {
            return entry.id();
        }
    }
    throw std::out_of_range("No such bot");
}

void ServerTest::Equip(const Sailor& sailor, int ship, CaptainSkill captain) {
    server->Players().Edit(sailor.Id, [&](Server::Account& account) {
        account.mutable_player()->set_nowship(ship);
        account.mutable_player()->set_nowcaptain(static_cast<int>(captain));
    });
}

void ServerTest::AddClan(std::int64_t number, const std::string& tag,
                         const std::vector<std::pair<Server::PlayerId, Msg::ClanJob>>& members) {
    Server::Clan clan;
    clan.set_tag(tag);
    // The name is the tag without its first character, so the tag must not be empty.
    clan.set_name(tag.substr(1));
    clan.set_lv(1);
    clan.set_fund(5000);
    for (const auto& [player, job] : members) {
        // Only the player and the job are set; anything else about the member keeps its default.
        Server::ClanMember& member = *clan.add_members();
        member.set_player(player);
        member.set_job(job);
    }
    server->Records().Clans.Add(number, clan);
}

void ServerTest::IntoClanBattleWindow() {
    server->Pump();
    const auto next = Server::ClanBattles::NextOfType(Server::ClanBattles::Open);
    const std::int64_t now = Server::WorldClock::Now();
    // A window 1000 s ahead moves the time by 1060 s, one that has already begun by 60 s. The
    // offset is added to what is there, and `Clock` itself does not jump, so the links do not seem
    // silent for all that time.
    Options().TimeOffsetSeconds += std::max<std::int64_t>(0, next.Begin - now) + 60;
    RunFor(0.1);
}
