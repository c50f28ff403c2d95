// The local server under the load of many clients, and in a world of many players.

#include "bench/harness/Bench.h"
#include "config/TableSchema.h"
#include "engine/core/Log.h"
#include "protocol/Framing.h"
#include "protocol/VoiceFrame.h"
#include "server/LocalServer.h"
#include "server/lobby/Seeding.h"
#include "tests/server/FileLimit.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int LoadClients = 50;
constexpr auto LoadInterval = std::chrono::milliseconds(100);
constexpr auto LoadDuration = std::chrono::seconds(60);
constexpr int WorldPlayers = 10'000;
/// As many as the bench logs in as guests.
constexpr int RenamingPlayers = 2'000;
/// The country of a new account.
constexpr std::string_view NewCountry = "CN";

/// Stored accounts beside which a login is measured: a login looks its account up, it does not walk them.
constexpr std::array StoredAccounts = {2'000, 20'000};

constexpr std::array PlayersOnline = {250, 500, 1'000, 2'000};
/// So that no address comes near the server's limit of links from one address.
constexpr int GuestAddresses = 50;
constexpr auto PingInterval = std::chrono::milliseconds(500);
constexpr auto Watched = std::chrono::seconds(5);
constexpr int FreshLogins = 5;
/// The last byte of the seated player's address, apart from the guests'.
constexpr int SeatedAddress = 250;
/// The last byte of the address of a newcomer who logs in beside a crowd or a flood, apart from theirs.
constexpr int NewcomerAddress = 253;
constexpr int FloodConnectsPerSecond = 300;
constexpr int FloodAddresses = 40;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A client of the main link that speaks frames on a blocking socket.
class Line {
public:
    /// `from` is the last byte of its address in 127.0.0.0/8, which is all this machine's.
    explicit Line(int port, int from = 1) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const sockaddr_in own{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK - 1 + from)}};
        if (bind(socket, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0) {
            throw std::runtime_error("Cannot take an address of this machine");
        }
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("Cannot reach the server");
        }
    }
    ~Line() { close(socket); }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    void Send(const google::protobuf::Message& message) {
        SendBody(Common::PackMsg(message, MsgTypes::CodeOf(message)));
    }

    void SendBody(std::string_view body) {
        const std::string frame = Framing::Wrap(body);
        Bench::Keep(::send(socket, frame.data(), frame.size(), MSG_NOSIGNAL));
    }

    /// Reads what has come, and returns the bodies that it completed.
    std::vector<std::string> Receive() {
        // Kept between calls: a fresh one would be cleared on every call, by each of thousands of guests.
        thread_local std::array<char, 65536> buffer{};
        std::vector<std::string> bodies;
        for (ssize_t size = 1; size > 0;) {
            size = recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (size > 0 && !reader.Feed({buffer.data(), static_cast<size_t>(size)}, bodies)) {
                throw std::runtime_error("A broken frame");
            }
            hasEnded = hasEnded || size == 0 || (size < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
        }
        return bodies;
    }

    /// Whether a read has found the link closed by the server.
    bool HasEnded() const { return hasEnded; }

    /// Sends the request and waits for its answer, which it returns.
    std::string Ask(const google::protobuf::Message& request) {
        Send(request);
        return Await(*MsgTypes::AnswerTo(MsgTypes::CodeOf(request)));
    }

    /// Waits for a message of that kind, passing over the others.
    std::string Await(Msg::MsgType answer) {
        return Await([answer](std::string_view body) { return Common::UnpackMsgType(body) == answer; });
    }

    /// Waits for a body that fits, passing over the others.
    std::string Await(const std::function<bool(std::string_view)>& fits) {
        const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < giveUp) {
            pollfd readable{.fd = socket, .events = POLLIN};
            poll(&readable, 1, 1000);
            for (std::string& body : Receive()) {
                if (fits(body)) {
                    return std::move(body);
                }
            }
        }
        throw std::runtime_error("No answer");
    }

    void LogIn(const std::string& name) {
        Msg::DeviceLoginR login;
        login.set_deviceid(name);
        login.set_uuid(name);
        Ask(login);
    }

    int Socket() const { return socket; }

private:
    int socket;
    FrameReader reader;
    bool hasEnded = false;
};

/// The server on a thread of its own, as the program runs it.
class RunningServer {
public:
    explicit RunningServer(Server::ServerOptions options)
        : server(std::move(options)), pumping([this](const std::stop_token& stop) {
              pthread_setname_np(pthread_self(), "server");
              for (auto last = Clock::now(); !stop.stop_requested();) {
                  server.Pump(Server::LocalServer::PumpSeconds);
                  const auto now = Clock::now();
                  longestGap = std::max(longestGap.load(), std::chrono::duration<double>(now - last).count());
                  last = now;
              }
          }) {}

    int MainPort() { return server.Options().MainPort; }
    int BattlePort() { return server.Options().BattlePort; }
    int VoicePort() { return server.Options().VoicePort; }

    /// The longest that the thread took from one turn to the next, in which the battles' clocks run, since last asked.
    double TakeLongestGap() { return longestGap.exchange(0); }

    /// The processor time that its thread has taken.
    double CpuSeconds() {
        clockid_t clock{};
        pthread_getcpuclockid(pumping.native_handle(), &clock);
        timespec spent{};
        clock_gettime(clock, &spent);
        return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) * 1e-9;
    }

private:
    Server::LocalServer server;
    std::atomic<double> longestGap = 0;
    std::jthread pumping;
};

std::filesystem::path FreshFolder(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("skarnell-bench-{}-{}", name, getpid());
    std::filesystem::remove_all(folder);
    return folder;
}

/// Requests of the menu's screens, taken in turn.
std::vector<std::unique_ptr<google::protobuf::Message>> RoundRequests() {
    std::vector<std::unique_ptr<google::protobuf::Message>> requests;
    for (const Msg::MsgType type :
         {Msg::TheWeeklyRankMembersR, Msg::TheTotalRankMembersR, Msg::ThePlayerInfoR, Msg::TheWorldChatListR,
          Msg::TheMailRecordsR, Msg::TheGetFriendsListR, Msg::TheClanChatRecordsR, Msg::TheGetApplyMakeFriendListR}) {
        requests.push_back(MsgTypes::Create(type));
    }
    return requests;
}

struct Waiting {
    Clock::time_point SentAt;
    Msg::MsgType Answer;
};

/// One client of the load: what it has asked, in order, since answers come in order on a link.
struct Asker {
    std::unique_ptr<Line> Link;
    std::deque<Waiting> Pending;
    Clock::time_point Due;
};

struct Loaded {
    std::int64_t Sent = 0;
    std::vector<double> Latencies;
};

void TakeAnswers(Asker& asker, Loaded& loaded) {
    for (const std::string& body : asker.Link->Receive()) {
        if (!asker.Pending.empty() && Common::UnpackMsgType(body) == asker.Pending.front().Answer) {
            loaded.Latencies.push_back(SecondsSince(asker.Pending.front().SentAt));
            asker.Pending.pop_front();
        }
    }
}

/// Each client sends one request every interval; each answer is timed from the send of its request. Pushes are
/// passed over.
Loaded Load(int port) {
    const auto requests = RoundRequests();
    std::vector<Asker> askers(LoadClients);
    std::vector<pollfd> sockets;
    for (int client = 0; client < LoadClients; ++client) {
        askers[client].Link = std::make_unique<Line>(port);
        askers[client].Link->LogIn(fmt::format("load-{}", client));
        sockets.push_back({.fd = askers[client].Link->Socket(), .events = POLLIN});
    }
    const Clock::time_point start = Clock::now();
    for (int client = 0; client < LoadClients; ++client) {
        askers[client].Due = start + LoadInterval * client / LoadClients;
    }
    const Clock::time_point end = start + LoadDuration;
    const Clock::time_point giveUp = end + std::chrono::seconds(2);
    Loaded loaded;
    const auto answered = [&] {
        return std::ranges::all_of(askers, [](const Asker& asker) { return asker.Pending.empty(); });
    };
    while (Clock::now() < giveUp && (Clock::now() < end || !answered())) {
        for (Asker& asker : askers) {
            const Clock::time_point now = Clock::now();
            if (now >= asker.Due && now < end) {
                const auto& request = *requests[loaded.Sent % requests.size()];
                asker.Link->Send(request);
                asker.Pending.push_back({now, *MsgTypes::AnswerTo(MsgTypes::CodeOf(request))});
                asker.Due += LoadInterval;
                ++loaded.Sent;
            }
        }
        poll(sockets.data(), sockets.size(), 1);
        for (Asker& asker : askers) {
            TakeAnswers(asker, loaded);
        }
    }
    return loaded;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

/// A rename to the name of another player, which is refused as taken before anything is paid.
void MeasureRefusedRename() {
    const Server::ServerOptions options{
        .DataFolder = FreshFolder("names"), .Seed = 1, .SeededPlayers = RenamingPlayers};
    std::string taken;
    {
        Server::LocalServer planted(options);
        taken = planted.Players().All().rbegin()->second.player().name();
    }
    {
        RunningServer server(options);
        Line line(server.MainPort());
        line.LogIn("renaming");
        Msg::RenameR rename;
        rename.set_name(taken);
        rename.set_region(std::string(NewCountry));
        Bench::Report({.Name = fmt::format("A rename refused as taken among {} players", RenamingPlayers),
                       .Value = Bench::SecondsPer([&] { line.Ask(rename); }),
                       .AtMost = 0.001,
                       .BaselineName = "the player's record",
                       .Baseline = Bench::SecondsPer([&] { line.Ask(Msg::PlayerInfoR()); })});
    }
    std::filesystem::remove_all(options.DataFolder);
}

/// The login of a player who comes back, and of a newcomer, who is given an account, among so many others.
void MeasureLoginsAmong(int accounts) {
    const Server::ServerOptions options{.DataFolder = FreshFolder("logins"), .Seed = 1, .SeededPlayers = accounts};
    {
        const Server::LocalServer planted(options);
    }
    {
        RunningServer server(options);
        Line line(server.MainPort());
        line.LogIn("returning");
        int newcomers = 0;
        Bench::Report({.Name = fmt::format("A login beside {} stored accounts, of a player who comes back", accounts),
                       .Value = Bench::SecondsPer([&] { line.LogIn("returning"); }),
                       .AtMost = 0.002,
                       .BaselineName = "the player's record",
                       .Baseline = Bench::SecondsPer([&] { line.Ask(Msg::PlayerInfoR()); })});
        Bench::Report({.Name = "  and of a newcomer",
                       .Value = Bench::SecondsPer([&] { line.LogIn(fmt::format("newcomer-{}", ++newcomers)); }),
                       .AtMost = 0.004});
    }
    std::filesystem::remove_all(options.DataFolder);
}

void MeasureLoad() {
    const std::filesystem::path folder = FreshFolder("load");
    Loaded loaded;
    {
        RunningServer server({.DataFolder = folder, .Seed = 1, .SeededPlayers = Server::Seeding::WorldPlayers});
        loaded = Load(server.MainPort());
    }
    std::filesystem::remove_all(folder);
    Bench::Report({.Name = fmt::format("Answers lost, {} clients asking every 0.1 s for a minute", LoadClients),
                   .Value = static_cast<double>(loaded.Sent - std::ssize(loaded.Latencies)),
                   .Unit = "answers",
                   .AtMost = 0});
    Bench::Report({.Name = "The 99th percentile of their answers",
                   .Value = Percentile(loaded.Latencies, 0.99),
                   .AtMost = 0.020,
                   .BaselineName = "the median",
                   .Baseline = Percentile(loaded.Latencies, 0.5)});
}

void MeasureWorld() {
    const Server::ServerOptions options{.DataFolder = FreshFolder("world"), .Seed = 1, .SeededPlayers = WorldPlayers};
    const double planting = Bench::SecondsOnce([&] { const Server::LocalServer planted(options); });
    const double start = Bench::SecondsOnce([&] { const Server::LocalServer started(options); });
    Bench::Report({.Name = fmt::format("Start of a server whose world has {} players", WorldPlayers),
                   .Value = start,
                   .AtMost = 2,
                   .BaselineName = "its first start, which plants them",
                   .Baseline = planting});

    {
        RunningServer server(options);
        Line line(server.MainPort());
        line.LogIn("ranked");
        Bench::Report({.Name = fmt::format("A weekly ranking among {} players, asked and answered", WorldPlayers),
                       .Value = Bench::SecondsPer([&] { line.Ask(Msg::WeeklyRankMembersR()); }),
                       .AtMost = 0.005,
                       .BaselineName = "the player's record",
                       .Baseline = Bench::SecondsPer([&] { line.Ask(Msg::PlayerInfoR()); })});
    }
    std::filesystem::remove_all(options.DataFolder);
}

/// Logged-in guests from many addresses, who ping twice a second, spread over the half second, as the game does.
class Guests {
public:
    Guests(int port, int count) {
        for (int guest = 0; guest < count; ++guest) {
            lines.push_back(std::make_unique<Line>(port, 1 + guest % GuestAddresses));
            lines.back()->LogIn(fmt::format("guest-{}", guest));
        }
        pinging = std::jthread([this](const std::stop_token& stop) {
            pthread_setname_np(pthread_self(), "guests");
            Ping(stop);
        });
    }

private:
    void Ping(const std::stop_token& stop) {
        const auto spacing = std::chrono::nanoseconds(PingInterval) / lines.size();
        auto due = Clock::now();
        for (std::size_t next = 0; !stop.stop_requested(); next = (next + 1) % lines.size()) {
            std::this_thread::sleep_until(due);
            due += spacing;
            Msg::Ping ping;
            ping.set_time1(1);
            lines[next]->Send(ping);
            Bench::Keep(lines[next]->Receive());
        }
    }

    std::vector<std::unique_ptr<Line>> lines;
    std::jthread pinging;
};

double SlowestFreshLogin(int port, int online) {
    double slowest = 0;
    for (int login = 0; login < FreshLogins; ++login) {
        Line line(port, 1 + login % GuestAddresses);
        slowest = std::max(slowest, Bench::SecondsOnce([&] { line.LogIn(fmt::format("fresh-{}-{}", online, login)); }));
    }
    return slowest;
}

/// The share of a core that the server's thread takes while it is watched. `mark` is called as the watch begins and as
/// it ends, for what else is counted over it.
double ShareOfACore(RunningServer& server, const std::function<void()>& mark = [] {}) {
    std::this_thread::sleep_for(PingInterval);
    const double cpuBefore = server.CpuSeconds();
    const Clock::time_point start = Clock::now();
    mark();
    std::this_thread::sleep_for(Watched);
    mark();
    return (server.CpuSeconds() - cpuBefore) / SecondsSince(start);
}

Server::ServerOptions OnlineOptions(const std::filesystem::path& folder) {
    return {.DataFolder = folder, .Seed = 1, .SeededPlayers = Server::Seeding::WorldPlayers};
}

void MeasurePlayersOnline() {
    const std::filesystem::path folder = FreshFolder("online");
    double idle = 0;
    {
        RunningServer server(OnlineOptions(folder));
        idle = ShareOfACore(server);
    }
    std::filesystem::remove_all(folder);
    std::map<int, double> shares;
    for (const int online : PlayersOnline) {
        {
            RunningServer server(OnlineOptions(folder));
            const Guests guests(server.MainPort(), online);
            shares[online] = ShareOfACore(server);
            // asio reads a socket once more for each message than a loop of its own on epoll would, to see that it
            // is empty before it waits on it, and asks the kernel once more for news after the handlers that it ran:
            // 3.5 calls to the kernel a message at 2,000, against 2.2. That costs about a tenth more of a core than
            // such a loop: on a quiet machine, taken in turns, 6.5 to 7.3 % beside its 5.7 to 6.7 %.
            Bench::Report({.Name = fmt::format("{} players online, each pinging as the game does", online),
                           .Value = 100 * shares[online],
                           .Unit = "% of a core",
                           .AtMost = online == PlayersOnline.back() ? std::optional(10.0) : std::nullopt,
                           .BaselineName = "with nobody online",
                           .Baseline = 100 * idle});
            Bench::Report({.Name = "  the slowest of five fresh logins beside them",
                           .Value = SlowestFreshLogin(server.MainPort(), online),
                           .AtMost = 0.020});
        }
        std::filesystem::remove_all(folder);
    }
    Bench::Report(
        {.Name = fmt::format("The share at {} over the share at {}", PlayersOnline.back(), PlayersOnline.front()),
         .Value = shares.at(PlayersOnline.back()) / shares.at(PlayersOnline.front()),
         .Unit = "times",
         .AtMost = 10});
}

/// A voice link that joins a room of its own, and then only holds it, from one of 60 addresses.
std::unique_ptr<Line> VoiceLinkInARoomOfItsOwn(RunningServer& server, int index) {
    constexpr int Addresses = 60;
    auto link = std::make_unique<Line>(server.VoicePort(), 1 + index % Addresses);
    link->SendBody(VoiceFrame{.What = VoiceFrame::Kind::Join, .Room = fmt::format("own{}", index)}.Encode());
    link->Await([](std::string_view body) {
        const auto frame = VoiceFrame::Decode(body);
        return frame && frame->What == VoiceFrame::Kind::Joined;
    });
    return link;
}

/// What the flood has done since it began.
struct FloodTally {
    int Connects = 0;
    /// Its links whose ends the server has closed.
    int Closed = 0;
};

/// Connects at a steady rate, spread over a few addresses, on a thread of its own: each pings once and then holds its
/// link until the server closes it, when the flood closes its own end.
class ConnectFlood {
public:
    ConnectFlood(int port, int perSecond, int addresses)
        : port(port),
          spacing(std::chrono::nanoseconds(std::chrono::seconds(1)) / perSecond),
          addresses(addresses),
          flooding([this](const std::stop_token& stop) {
              pthread_setname_np(pthread_self(), "flood");
              Flood(stop);
          }) {}

    FloodTally Tally() const { return {.Connects = connects.load(), .Closed = closed.load()}; }

private:
    /// Past the addresses of the links that it floods beside.
    static constexpr int FirstAddress = 101;

    void Flood(const std::stop_token& stop) {
        std::vector<std::unique_ptr<Line>> links;
        std::vector<pollfd> sockets;
        for (auto due = Clock::now(); !stop.stop_requested();) {
            if (Clock::now() >= due) {
                due += spacing;
                Connect(links);
            }
            sockets.clear();
            for (const auto& link : links) {
                sockets.push_back({.fd = link->Socket(), .events = POLLIN});
            }
            const auto untilDue = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
            poll(sockets.data(), sockets.size(), static_cast<int>(std::max<std::int64_t>(untilDue.count(), 0)));
            GiveUpClosed(links, sockets);
        }
    }

    /// A connect that fails goes uncounted, and the flood falls short of its rate.
    void Connect(std::vector<std::unique_ptr<Line>>& links) {
        try {
            links.push_back(std::make_unique<Line>(port, FirstAddress + connects % addresses));
        } catch (const std::runtime_error&) {
            return;
        }
        links.back()->Send(Msg::Ping());
        ++connects;
    }

    void GiveUpClosed(std::vector<std::unique_ptr<Line>>& links, const std::vector<pollfd>& sockets) {
        for (size_t index = 0; index < sockets.size(); ++index) {
            if (sockets[index].revents != 0) {
                Bench::Keep(links[index]->Receive());
            }
        }
        closed += static_cast<int>(std::erase_if(links, [](const auto& link) { return link->HasEnded(); }));
    }

    int port;
    Clock::duration spacing;
    int addresses;
    std::atomic<int> connects = 0;
    std::atomic<int> closed = 0;
    std::jthread flooding;
};

struct FloodWatched {
    double Share = 0;
    /// Over the watch alone.
    FloodTally Flood;
    int VoiceLinks = 0;
};

/// The server's share of a core beside the flood, under a limit of so many open files, while voice links in rooms of
/// their own hold its files: so many links, or, left unsaid, all but `RoomLeft` links' worth of those that the server
/// may use before it runs short.
FloodWatched WatchConnectFlood(Server::FileCount counting, rlim_t files, std::optional<int> voiceLinks) {
    constexpr int RoomLeft = 3;
    const std::filesystem::path folder = FreshFolder("files");
    FloodWatched watched;
    {
        const FileLimit limit(files);
        Server::ServerOptions options = OnlineOptions(folder);
        options.OpenFiles = counting;
        // More than the flood brings within the watch, so that what the server closes of its links then, it closes to
        // keep files free.
        options.MaxWaitingLinks = 10'000;
        RunningServer server(options);
        // Both ends of a link are this process's.
        const int shortAt = static_cast<int>(files - Server::FileReserve::KeptFreeUnder(files));
        const auto wantsMore = [&](int held) {
            return voiceLinks ? held < *voiceLinks : static_cast<int>(ListedOpenFiles()) + 2 * RoomLeft < shortAt;
        };
        std::vector<std::unique_ptr<Line>> voice;
        while (wantsMore(static_cast<int>(voice.size()))) {
            voice.push_back(VoiceLinkInARoomOfItsOwn(server, static_cast<int>(voice.size())));
        }
        watched.VoiceLinks = static_cast<int>(voice.size());
        const ConnectFlood flood(server.MainPort(), FloodConnectsPerSecond, FloodAddresses);
        std::vector<FloodTally> marks;
        watched.Share = ShareOfACore(server, [&] { marks.push_back(flood.Tally()); });
        watched.Flood = {.Connects = marks[1].Connects - marks[0].Connects,
                         .Closed = marks[1].Closed - marks[0].Closed};
    }
    std::filesystem::remove_all(folder);
    return watched;
}

/// The flood watched at full files, and beside as many voice links with files to spare.
struct FullAndSpare {
    FloodWatched Full;
    FloodWatched Spare;
};

constexpr rlim_t FullFiles = 2'048;
/// Room for the same voice links and every link that the flood brings in the watch, well short of the files kept free.
constexpr rlim_t FilesToSpare = 8'192;

/// The rows of a flood at full files, with the server counting its open files in one way, whose share there is at most
/// so many times its share with files to spare, where that is bounded.
FullAndSpare ReportConnectsAtFullFiles(Server::FileCount counting, const std::string& countedAs,
                                       std::optional<double> mostOverSpare) {
    const FloodWatched full = WatchConnectFlood(counting, FullFiles, std::nullopt);
    const FloodWatched spare = WatchConnectFlood(counting, FilesToSpare, full.VoiceLinks);
    Bench::Report({.Name = fmt::format("The server's share at full files under a limit of {}, counting {}, beside {} "
                                       "connects a second from {} addresses that each ping once, and {} voice links",
                                       FullFiles, countedAs, FloodConnectsPerSecond, FloodAddresses, full.VoiceLinks),
                   .Value = 100 * full.Share,
                   .Unit = "% of a core",
                   .AtMost = 10,
                   .BaselineName = fmt::format("under {}, with files to spare", FilesToSpare),
                   .Baseline = 100 * spare.Share});
    Bench::Report({.Name = "  over its share with files to spare",
                   .Value = full.Share / spare.Share,
                   .Unit = "times",
                   .AtMost = mostOverSpare});
    Bench::Report({.Name = "  the flood's links that the server closed meanwhile",
                   .Value = static_cast<double>(full.Flood.Closed),
                   .Unit = "links",
                   .AtLeast = 1,
                   .BaselineName = "with files to spare",
                   .Baseline = static_cast<double>(spare.Flood.Closed)});
    const double seconds = std::chrono::duration<double>(Watched).count();
    Bench::Report({.Name = "  the flood's connects a second meanwhile",
                   .Value = static_cast<double>(full.Flood.Connects) / seconds,
                   .Unit = "connects",
                   .AtLeast = 0.9 * FloodConnectsPerSecond,
                   .BaselineName = "with files to spare",
                   .Baseline = static_cast<double>(spare.Flood.Connects) / seconds});
    return {.Full = full, .Spare = spare};
}

/// A flood of connects that each ping once, beside voice links that hold the server's open files to within a few links
/// of those that it keeps free, so that each connect closes a link: the server's thread must not fill with them. Where
/// the kernel gives no count of the open files, as before Linux 6.2, a count must not cost as much as they are many,
/// at full files or with files to spare.
void MeasureConnectsAtFullFiles() {
    const FullAndSpare kernels =
        ReportConnectsAtFullFiles(Server::FileCount::AsTheKernelAllows, "as the kernel gives", 3);
    // Counting as on older kernels, a connect at full files costs a search of the files kept free that links with
    // files to spare mostly skip, so its share at full files is bounded on its own rather than over its share with
    // files to spare.
    const FullAndSpare older =
        ReportConnectsAtFullFiles(Server::FileCount::AsOnOlderKernels, "as on older kernels", std::nullopt);
    Bench::Report({.Name = fmt::format("The server's share with files to spare under {}, counting as on older "
                                       "kernels, beside the same flood and {} voice links",
                                       FilesToSpare, older.Spare.VoiceLinks),
                   .Value = 100 * older.Spare.Share,
                   .Unit = "% of a core",
                   .BaselineName = "counting as the kernel gives",
                   .Baseline = 100 * kernels.Spare.Share});
    Bench::Report({.Name = "  over its share counting as the kernel gives",
                   .Value = older.Spare.Share / kernels.Spare.Share,
                   .Unit = "times",
                   .AtMost = 3});
}

/// The battle link of a player seated in a battle of his own, who logged in on `main`.
std::unique_ptr<Line> SeatedPlayer(RunningServer& server, Line& main) {
    main.LogIn("seated");
    const auto player = Common::UnpackMsg<Msg::PlayerInfoA>(main.Ask(Msg::PlayerInfoR())).player();
    main.Ask(Msg::JoinNewFightMatchR());
    auto battle = std::make_unique<Line>(server.BattlePort(), SeatedAddress);
    Msg::Ready ready;
    ready.set_playerid(player.id());
    battle->Send(ready);
    const auto begin = Common::UnpackMsg<Msg::Begin>(battle->Await(Msg::TheBegin));
    std::this_thread::sleep_for(std::chrono::duration<double>(begin.beginremainsecond()));
    return battle;
}

/// Each link of the crowd asks every table again as soon as its answer comes, on a thread of its own, while the
/// seated player pings as fast as he is answered; returns his pings' times, and counts the crowd's answers.
std::vector<double> PingsBeside(Line& seated, std::vector<std::unique_ptr<Line>>& crowd, Clock::duration watched,
                                std::atomic<int>& answers, const std::function<void()>& meanwhile = {}) {
    const std::jthread asking([&crowd, &answers](const std::stop_token& stop) {
        Msg::TableR everyTable;
        for (const std::string& name : TableSchema::Names()) {
            everyTable.add_tablenames(name);
            everyTable.add_oldversions(0);
        }
        for (auto& link : crowd) {
            link->Send(everyTable);
        }
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            for (auto& link : crowd) {
                for (const std::string& body : link->Receive()) {
                    if (Common::UnpackMsgType(body) == Msg::TheTableA) {
                        ++answers;
                        link->Send(everyTable);
                    }
                }
            }
        }
    });
    // The seated player pings on a thread of his own while this one does what else is asked.
    std::vector<double> pings;
    {
        const std::jthread pinging([&] {
            for (const auto end = Clock::now() + watched; Clock::now() < end;) {
                const Clock::time_point sent = Clock::now();
                seated.Send(Msg::Ping());
                seated.Await(Msg::ThePing);
                pings.push_back(SecondsSince(sent));
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        if (meanwhile) {
            meanwhile();
        }
    }
    return pings;
}

/// A crowd that asks every table again as soon as its answer comes: so many links, spread over so many addresses.
struct BusyCrowd {
    int Links = 0;
    int Addresses = 1;
    /// The last byte of its first address.
    int FirstAddress = 0;
};

/// The seated player's pings beside the crowd, against his pings at rest, and a newcomer's login beside it: what the
/// server tests hold against their own rest on a loaded machine.
void MeasureBesideACrowd(const BusyCrowd& shape) {
    const std::filesystem::path folder = FreshFolder("crowd");
    {
        RunningServer server(OnlineOptions(folder));
        Line main(server.MainPort(), SeatedAddress);
        const std::unique_ptr<Line> seated = SeatedPlayer(server, main);
        std::vector<std::unique_ptr<Line>> nobody;
        server.TakeLongestGap();
        std::atomic<int> answers = 0;
        const double atRest = Percentile(PingsBeside(*seated, nobody, Watched / 2, answers), 0.5);
        const double gapAtRest = server.TakeLongestGap();
        std::vector<std::unique_ptr<Line>> crowd;
        for (int link = 0; link < shape.Links; ++link) {
            crowd.push_back(std::make_unique<Line>(server.MainPort(), shape.FirstAddress + link % shape.Addresses));
            crowd.back()->LogIn(fmt::format("crowd-{}", link));
        }
        server.TakeLongestGap();
        double login = 0;
        const double busy = Percentile(PingsBeside(*seated, crowd, Watched, answers,
                                                   [&] {
                                                       Line newcomer(server.MainPort(), NewcomerAddress);
                                                       login = Bench::SecondsOnce([&] { newcomer.LogIn("newcomer"); });
                                                   }),
                                       0.5);
        const std::string of = shape.Addresses == 1 ? "one address" : fmt::format("{} addresses", shape.Addresses);
        Bench::Report(
            {.Name = fmt::format("A seated player's ping beside {} links of {} asking every table", shape.Links, of),
             .Value = busy,
             .AtMost = 0.001,
             .BaselineName = "at rest",
             .Baseline = atRest});
        Bench::Report({.Name = "  the longest gap between the server's turns beside them",
                       .Value = server.TakeLongestGap(),
                       .AtMost = 2 * Server::LocalServer::PumpSeconds,
                       .BaselineName = "at rest",
                       .Baseline = gapAtRest});
        Bench::Report({.Name = "  a newcomer's login beside them", .Value = login, .AtMost = 0.5});
        Bench::Report({.Name = "  every table given to them meanwhile",
                       .Value = static_cast<double>(answers.load()),
                       .Unit = "answers"});
    }
    std::filesystem::remove_all(folder);
}

/// One link sends a thousand requests for every table at once, and reads none of the answers, beside a seated player
/// who pings as fast as he is answered and a newcomer who logs in as the flood arrives.
void MeasureBesideAFlood() {
    constexpr int Repeats = 1000;
    constexpr int FlooderAddress = 252;
    const std::filesystem::path folder = FreshFolder("flood");
    {
        RunningServer server(OnlineOptions(folder));
        Line main(server.MainPort(), SeatedAddress);
        const std::unique_ptr<Line> seated = SeatedPlayer(server, main);
        std::vector<std::unique_ptr<Line>> nobody;
        std::atomic<int> answers = 0;
        const double atRest = Percentile(PingsBeside(*seated, nobody, Watched / 2, answers), 0.5);
        Line flooder(server.MainPort(), FlooderAddress);
        flooder.LogIn("flooder");
        Msg::TableR everyTable;
        for (const std::string& name : TableSchema::Names()) {
            everyTable.add_tablenames(name);
            everyTable.add_oldversions(0);
        }
        double login = 0;
        const double flooded = Percentile(PingsBeside(*seated, nobody, Watched / 2, answers,
                                                      [&] {
                                                          for (int repeat = 0; repeat < Repeats; ++repeat) {
                                                              flooder.Send(everyTable);
                                                          }
                                                          Line newcomer(server.MainPort(), NewcomerAddress);
                                                          login =
                                                              Bench::SecondsOnce([&] { newcomer.LogIn("newcomer"); });
                                                      }),
                                          0.5);
        Bench::Report({.Name = fmt::format("A seated player's ping beside a link that sends {} requests for every "
                                           "table at once and reads nothing",
                                           Repeats),
                       .Value = flooded,
                       .AtMost = 0.001,
                       .BaselineName = "at rest",
                       .Baseline = atRest});
        Bench::Report({.Name = "  a newcomer's login as the flood arrives", .Value = login, .AtMost = 1});
    }
    std::filesystem::remove_all(folder);
}

} // namespace

int main() {
    Log::SetLevel(LogLevel::Warning);
    // Both ends of the crowds' links live in this process.
    SetFileLimit(RLIM_INFINITY);
    MeasureBesideACrowd({.Links = 60, .Addresses = 1, .FirstAddress = 251});
    MeasureBesideACrowd({.Links = 2'400, .Addresses = 60, .FirstAddress = 180});
    MeasureBesideAFlood();
    MeasurePlayersOnline();
    MeasureConnectsAtFullFiles();
    MeasureWorld();
    MeasureRefusedRename();
    for (const int accounts : StoredAccounts) {
        MeasureLoginsAmong(accounts);
    }
    MeasureLoad();
    return Bench::Result();
}
