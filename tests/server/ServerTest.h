#pragma once

#include "server/LocalServer.h"
#include "tests/server/BareClient.h"
#include "tests/support/PortLease.h"
#include "tests/support/TemporaryFolder.h"

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

/// A message from protobuf's text form: `Make<Msg::Ready>("playerID: {}", id)`.
template <class Message, class... Values>
Message Make(fmt::format_string<Values...> text, Values&&... values) {
    Message message;
    if (!google::protobuf::TextFormat::ParseFromString(fmt::format(text, std::forward<Values>(values)...), &message)) {
        throw std::invalid_argument("Not the text of a " + message.GetTypeName());
    }
    return message;
}

/// Ends a test whose server has stopped hearing its links, which at each later step would wait as long again. Not a
/// `std::runtime_error`, which tests catch where the server may close a link.
class NotHeard : public std::exception {
public:
    explicit NotHeard(std::string message) : message(std::move(message)) {}
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};

/// A local server on the virtual clock, at noon on a Wednesday, and bare clients for it. The server listens on ports
/// leased to the test, which it keeps however often it is started again.
class ServerTest : public testing::Test {
protected:
    /// A logged-in player. `Battle` is set once he has entered one.
    struct Sailor {
        Msg::Player Record() const { return Main->Ask<Msg::PlayerInfoR>().player(); }

        Server::PlayerId Id = 0;
        /// Where his links come from.
        std::string Address = "127.0.0.1";
        BareClient* Main = nullptr;
        BareClient* Battle = nullptr;
        Msg::Begin Begin;
    };

    ServerTest();
    ~ServerTest() override;

    void Restart();
    /// The options with the test's own ports wherever they ask for any free one.
    Server::ServerOptions OnOwnPorts(Server::ServerOptions options) const;
    BareClient& Connect(int port, const std::string& from = "127.0.0.1", int ownPort = 0);
    Sailor LogIn(const std::string& name, const std::string& from = "127.0.0.1");

    /// Battle links keep pinging meanwhile, as the game's do. The clock moves only once the server has heard them.
    void RunFor(double seconds);

    /// Lets the server work until it has read and handled all that these links sent: a loaded machine may leave bytes
    /// on their way, a link waiting to be taken in, or a client waiting for its turn, while the virtual clock would
    /// move on. A link that the server has closed, or is closing, is not waited for; one that the test has closed,
    /// until the server lets it go. Ends the test, failed, with `NotHeard` once the server has heard none of those
    /// left for half a minute.
    void AwaitHeard(const std::vector<BareClient*>& links);
    void AwaitHeard(BareClient& link) { AwaitHeard(std::vector{&link}); }
    /// Whether the server still holds the link open.
    bool Holds(const BareClient& link);
    /// The links of these that the server has yet to hear, each named by its address and both ports, with what it
    /// lacks.
    std::vector<std::string> Unheard(const std::vector<BareClient*>& links);
    /// Whether the server's end `traffic` is that of a link from that address and port to `serverPort`: links of one
    /// address to two of the server's ports may share the port of their client's end.
    static bool IsEndOf(const Server::LinkTraffic& traffic, const std::string& from, int clientPort, int serverPort);

    /// Matches the players together, enters the battle and sits out the countdown. The first becomes the AI holder.
    void StartBattle(Server::Mode mode, const std::vector<Sailor*>& sailors);
    void Enter(Sailor& sailor);

    /// Lets time pass until a headless host's link is offered a battle, for at most that long, and returns the offer.
    Msg::AIHA AwaitOffer(BareClient& host, double withinSeconds);

    /// Has a headless host take the battle that it is offered within that time, and the player, whose match it is,
    /// enter it: the host holds the AI, and one of its bots sinks him. Returns how long the host waited for its offer.
    double HostBattle(Sailor& host, Sailor& player, double withinSeconds);

    /// Reports a ship as lying at a point.
    static void Place(const Sailor& driver, Server::PlayerId ship, float x, float z);

    /// Votes shell hits until the target has sunk, and returns the last result.
    static Msg::MainHit Sink(const Sailor& holder, Server::PlayerId attacker, Server::PlayerId target);

    static Server::PlayerId BotOfTeam(const Sailor& sailor, int team, int skip = 0);

    /// Gives a player another ship and captain.
    void Equip(const Sailor& sailor, int ship, CaptainSkill captain);

    /// A clan whose members joined long ago, named after its tag.
    void AddClan(std::int64_t number, const std::string& tag,
                 const std::vector<std::pair<Server::PlayerId, Msg::ClanJob>>& members);
    /// Moves the clock to a minute into the next clan-battle window.
    void IntoClanBattleWindow();

    const Tables& Data() { return server->ServedTables(); }
    Server::ServerOptions& Options() { return server->Options(); }

    /// Lets the server run after the link has sent something.
    void PumpAfter(const BareClient& link);

    PortLease ports{5};
    TemporaryFolder folder;
    std::optional<Server::LocalServer> server;
    std::list<BareClient> clients;
    std::vector<BareClient*> pinging;
    /// The clock's time when a link last let the server run.
    double pumpedAt = 0;
};
