// The requests of the menu's lists and rankings in a large world, by the time that the server's thread takes for each.

#include "bench/harness/Bench.h"
#include "config/TableSchema.h"
#include "engine/core/Log.h"
#include "protocol/Framing.h"
#include "server/LocalServer.h"
#include "server/lobby/EventMatches.h"
#include "server/lobby/Progress.h"
#include "server/records/ClanRecords.h"
#include "server/records/RecordKeys.h"
#include "server/world/Schedule.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

namespace {

constexpr int WorldAccounts = 20'000;
constexpr int WorldClans = 200;
constexpr int MembersPerClan = 40;
/// Asks of each request, of which the median is reported.
constexpr int Asks = 25;
/// The invitations that the seeded clan of newcomers holds when the next one comes.
constexpr int WaitingInvitations = 20'000;
/// The number under which planting put the seeded clan that invites newcomers.
constexpr std::int64_t WelcomingClan = 3;
/// Newcomers whose logins are timed, of which the median is reported.
constexpr int Newcomers = 9;
/// Matches no player's name, so that a search looks at every one.
constexpr std::string_view UnknownName = "nobody of that name";
/// Held by nine of the sixty names that planting gives, and so by thousands of the planted players.
constexpr std::string_view PlantedPart = "海";
/// The most that the median of a search's asks by name may take of the server's thread, at any number of matches.
constexpr double SearchAtMost = 0.0005;

double ThreadSeconds() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) * 1e-9;
}

/// Fills the clans that the seeding did not plant with members whom no clan holds, as one batch.
void PlantClans(Server::LocalServer& server) {
    Server::WorldRecords& records = server.Records();
    std::vector<Server::PlayerId> free;
    for (const auto& [id, account] : server.Players().All()) {
        if (Server::ClanRecords::NumberOfPlayer(records, id) == 0) {
            free.push_back(id);
        }
    }
    Server::InOneBatch(server.Store(), [&] {
        auto next = free.begin();
        for (std::int64_t number = records.Clans.NextId(); std::ssize(records.Clans.All()) < WorldClans; ++number) {
            Server::Clan clan;
            clan.set_tag(Server::ClanRecords::NewTag(records, server.Random()));
            clan.set_name(fmt::format("Crew {}", number));
            clan.set_condition(1);
            clan.set_lv(1 + static_cast<int>(number % 5));
            clan.set_icon(static_cast<int>(number % 30));
            for (int seat = 0; seat < MembersPerClan && next != free.end(); ++seat, ++next) {
                const Msg::ClanJob job = seat == 0 ? Msg::ClanJob::Leader : Msg::ClanJob::Member;
                Server::ClanMember& member = *clan.add_members();
                member.set_player(*next);
                member.set_job(job);
                server.Players().Edit(*next, [&](Server::Account& account) {
                    Server::ClanRecords::ShowMembership(clan, job, *account.mutable_player());
                });
            }
            records.Clans.Add(number, clan);
        }
    });
}

/// Invites as many players as a clan that has welcomed every newcomer of a large world would hold, in its own record
/// as an earlier server stored them.
void PlantInvitations(Server::LocalServer& server) {
    Server::InOneBatch(server.Store(), [&] {
        server.Records().Clans.Edit(WelcomingClan, [](Server::Clan& clan) {
            for (int invited = 0; invited < WaitingInvitations; ++invited) {
                Server::ClanInvitation& invitation = *clan.add_invitations();
                invitation.set_player(1'000'000 + invited);
                invitation.set_by(clan.members(0).player());
            }
        });
    });
}

/// A logged-in main link of a server that this thread pumps, so that the time inside its pumps is the server's own.
class Asker {
public:
    Asker(Server::LocalServer& server, const std::string& device)
        : server(server), socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(server.Options().MainPort), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("Cannot reach the server");
        }
        Msg::DeviceLoginR login;
        login.set_deviceid(device);
        login.set_uuid(device);
        loginSeconds = ServerSecondsOf(login);
    }
    ~Asker() { close(socket); }
    Asker(const Asker&) = delete;
    Asker& operator=(const Asker&) = delete;

    double LoginSeconds() const { return loginSeconds; }

    /// The median of the server's time for the request, from its arrival to its answer's leaving.
    double MedianSecondsOf(const google::protobuf::Message& request) {
        std::vector<double> times;
        for (int ask = 0; ask < Asks; ++ask) {
            times.push_back(ServerSecondsOf(request));
        }
        std::ranges::nth_element(times, times.begin() + Asks / 2);
        return times[Asks / 2];
    }

private:
    double ServerSecondsOf(const google::protobuf::Message& request) {
        const Msg::MsgType answer = *MsgTypes::AnswerTo(MsgTypes::CodeOf(request));
        const std::string frame = Framing::Wrap(Common::PackMsg(request, MsgTypes::CodeOf(request)));
        Bench::Keep(::send(socket, frame.data(), frame.size(), MSG_NOSIGNAL));
        double spent = 0;
        while (!Answered(answer)) {
            const double before = ThreadSeconds();
            server.Pump(0.001);
            spent += ThreadSeconds() - before;
        }
        return spent;
    }

    bool Answered(Msg::MsgType answer) {
        std::array<char, 65536> buffer{};
        std::vector<std::string> bodies;
        for (ssize_t size = 1; size > 0;) {
            size = recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (size > 0 && !reader.Feed({buffer.data(), static_cast<size_t>(size)}, bodies)) {
                throw std::runtime_error("A broken frame");
            }
        }
        return std::ranges::any_of(bodies,
                                   [&](const std::string& body) { return Common::UnpackMsgType(body) == answer; });
    }

    Server::LocalServer& server;
    int socket;
    FrameReader reader;
    double loginSeconds = 0;
};

/// Puts the asker's player into a clan of the world, with points in this week's event matches beside the seeded
/// players', so that his own standings are looked up and not left out.
void Enlist(Server::LocalServer& server, Server::PlayerId player) {
    constexpr std::int64_t Clan = WorldClans / 2;
    Server::InOneBatch(server.Store(), [&] {
        server.Records().Clans.Edit(Clan, [&](Server::Clan& clan) {
            clan.mutable_members(0)->set_job(Msg::ClanJob::Member);
            Server::ClanMember& member = *clan.add_members();
            member.set_player(player);
            member.set_job(Msg::ClanJob::Leader);
        });
        const Server::Clan& clan = *server.Records().Clans.Find(Clan);
        server.Players().Edit(player, [&](Server::Account& account) {
            Server::ClanRecords::ShowMembership(clan, Msg::ClanJob::Leader, *account.mutable_player());
        });
        const std::int64_t week = Server::Schedule::CurrentPeriod(Server::Schedule::Week);
        for (int type = 1; type <= 6; ++type) {
            server.Records().EventMatches.Edit(Server::RecordKeys::EventMatchOf(type, week),
                                               [&](Server::EventMatch& match) {
                                                   match.set_event(type);
                                                   match.set_period(week);
                                                   (*match.mutable_player_scores())[player] = 200;
                                               });
        }
    });
}

/// The median of the server's time for a newcomer's login.
double NewcomersLoginSeconds(Server::LocalServer& server) {
    std::vector<double> times;
    for (int newcomer = 0; newcomer < Newcomers; ++newcomer) {
        times.push_back(Asker(server, fmt::format("newcomer {}", newcomer)).LoginSeconds());
    }
    std::ranges::nth_element(times, times.begin() + Newcomers / 2);
    return times[Newcomers / 2];
}

template <class Request>
Request Made(const std::function<void(Request&)>& fill) {
    Request request;
    fill(request);
    return request;
}

struct Row {
    std::string Name;
    std::unique_ptr<google::protobuf::Message> Request;
    double AtMost = 0.001;
};

std::vector<Row> Rows() {
    std::vector<Row> rows;
    const auto add = [&](std::string name, auto request, double atMost = 0.001) {
        rows.push_back({std::move(name), std::make_unique<decltype(request)>(std::move(request)), atMost});
    };
    add("PrRankMembersR of every ship", Made<Msg::PrRankMembersR>([](auto& r) { r.set_quality(5); }));
    add("PrRankMembersR of one quality", Made<Msg::PrRankMembersR>([](auto& r) { r.set_quality(3); }));
    add("LeagueMembersR", Msg::LeagueMembersR());
    add("WeeklyRankMembersR", Msg::WeeklyRankMembersR());
    add("TotalRankMembersR", Msg::TotalRankMembersR());
    add("SearchFriendsR, nearest the own score", Msg::SearchFriendsR());
    add("SearchFriendsR, a name that none has",
        Made<Msg::SearchFriendsR>([](auto& r) { r.set_name(std::string(UnknownName)); }), SearchAtMost);
    add(fmt::format("SearchFriendsR, \"{}\", which many names hold", PlantedPart),
        Made<Msg::SearchFriendsR>([](auto& r) { r.set_name(std::string(PlantedPart)); }), SearchAtMost);
    add("ActiveMatchListR, in a clan and with points", Msg::ActiveMatchListR());
    const std::int64_t week = Server::Schedule::CurrentPeriod(Server::Schedule::Week);
    const auto matchOf = [week](Server::EventMatches::Type type) {
        return Server::RecordKeys::EventMatchOf(static_cast<int>(type), week);
    };
    add("ActiveMatchRankR, with points",
        Made<Msg::ActiveMatchRankR>([&](auto& r) { r.set_matchid(matchOf(Server::EventMatches::Type::OneShip)); }));
    add("ActiveMatchRankClansR, in a clan with points",
        Made<Msg::ActiveMatchRankClansR>([&](auto& r) { r.set_matchid(matchOf(Server::EventMatches::Type::Clan)); }));
    add("GetPveInfoR", Msg::GetPveInfoR());
    add("GetPveFMRewardInfoR", Msg::GetPveFMRewardInfoR());
    add("GetPveFMRankR of every ship", Msg::GetPveFMRankR());
    add("ClanInviteListR, a clan's leader", Msg::ClanInviteListR());
    add("TableR of every table, as a new client asks", Made<Msg::TableR>([](auto& r) {
            for (const std::string& name : TableSchema::Names()) {
                r.add_tablenames(name);
                r.add_oldversions(0);
            }
        }));
    return rows;
}

std::filesystem::path FreshFolder() {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("skarnell-bench-requests-{}", getpid());
    std::filesystem::remove_all(folder);
    return folder;
}

void MeasureRequests() {
    const Server::ServerOptions options{.DataFolder = FreshFolder(), .Seed = 1, .SeededPlayers = WorldAccounts};
    {
        Server::LocalServer planted(options);
        PlantClans(planted);
        PlantInvitations(planted);
        if (std::ssize(planted.Players().All()) < WorldAccounts ||
            std::ssize(planted.Records().Clans.All()) < WorldClans) {
            throw std::runtime_error("The world was not planted whole");
        }
    }
    {
        Server::LocalServer server(options);
        Asker asker(server, "ranked");
        Enlist(server, server.Players().FindByLogin("device\nranked")->player().id());
        const double record = asker.MedianSecondsOf(Msg::PlayerInfoR());
        for (const Row& row : Rows()) {
            Bench::Report({.Name = fmt::format("{}, {} accounts, {} clans", row.Name, WorldAccounts, WorldClans),
                           .Value = asker.MedianSecondsOf(*row.Request),
                           .AtMost = row.AtMost,
                           .BaselineName = "the player's record",
                           .Baseline = record});
        }
        Bench::Report(
            {.Name = fmt::format("A newcomer's login beside a seeded clan holding {} invitations, {} accounts",
                                 WaitingInvitations, WorldAccounts),
             .Value = NewcomersLoginSeconds(server),
             .AtMost = 0.001,
             .BaselineName = "the player's record",
             .Baseline = record});
    }
    std::filesystem::remove_all(options.DataFolder);
}

/// Adds as many accounts as logins make, each under the name that a newcomer is given, with scores spread as play
/// spreads them, as one batch.
void AddNewcomers(Server::LocalServer& server) {
    Server::Accounts& players = server.Players();
    const Tables& tables = server.ServedTables();
    Server::InOneBatch(server.Store(), [&] {
        for (int newcomer = 0; newcomer < WorldAccounts; ++newcomer) {
            const Server::PlayerId id = players.NextId();
            Server::Account account = Server::NewAccount(tables, id, Server::DefaultName(tables, players, id));
            account.mutable_player()->set_score(newcomer * 7919 % 6000);
            players.Add(std::move(account));
        }
    });
}

std::int64_t HoldersOf(Server::LocalServer& server, std::string_view part) {
    return std::ranges::count_if(server.Players().All(), [&](const auto& entry) {
        return entry.second.player().name().find(part) != std::string::npos;
    });
}

/// Searches among players who kept the names that their logins gave them, which share the table's word and differ in
/// their digits.
void MeasureSearchesAmongNewcomers() {
    const Server::ServerOptions options{.DataFolder = FreshFolder(), .Seed = 1, .SeededPlayers = 0};
    {
        Server::LocalServer made(options);
        AddNewcomers(made);
    }
    {
        Server::LocalServer server(options);
        Asker asker(server, "searching");
        const double record = asker.MedianSecondsOf(Msg::PlayerInfoR());
        const std::string word = server.ServedTables().Settings<Config::player_init>()->name();
        const std::int64_t accounts = std::ssize(server.Players().All());
        // Held by every name, by many in one byte, by ten, and by none.
        for (const std::string& part : {word + "1", std::string("7"), word + "11111", std::string(UnknownName)}) {
            Msg::SearchFriendsR request;
            request.set_name(part);
            Bench::Report(
                {.Name = fmt::format("SearchFriendsR, \"{}\", which {} names hold, {} accounts named by logins", part,
                                     HoldersOf(server, part), accounts),
                 .Value = asker.MedianSecondsOf(request),
                 .AtMost = SearchAtMost,
                 .BaselineName = "the player's record",
                 .Baseline = record});
        }
    }
    std::filesystem::remove_all(options.DataFolder);
}

} // namespace

int main() {
    Log::SetLevel(LogLevel::Warning);
    MeasureRequests();
    MeasureSearchesAmongNewcomers();
    return Bench::Result();
}
