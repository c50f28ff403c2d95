/*
 * Measures the client's link on loopback: how many small frames a second it sends, what it costs
 * when idle, and how long a received message takes to reach its handler. A sink at the far end
 * accepts one connection and reads on a thread of its own while the main thread sends. The same
 * sink serves a bare socket, whose rate sets the least that the client must reach.
 */
#include "bench/harness/Bench.h"
#include "engine/scene/Scenes.h"
#include "net/PVPClient.h"
#include "net/transport/TCPClientEx.h"
#include "protocol/Framing.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <ctime>
#include <thread>

namespace {

constexpr int Frames = 50'000;

sockaddr* AsAddress(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

/// The far end of one link on loopback.
class Sink {
public:
    Sink() {
        // The port is zero at first, so the system picks a free one; getsockname then writes it
        // into Address, where the connecting side finds it.
        socklen_t size = sizeof Address;
        if (bind(listener, AsAddress(Address), size) != 0 || listen(listener, 1) != 0) {
            throw std::runtime_error("No loopback port could be bound");
        }
        getsockname(listener, AsAddress(Address), &size);
    }

    ~Sink() {
        // Still -1 if nothing was accepted, in which case this close merely fails.
        close(link);
        close(listener);
    }

    void Accept() { link = accept(listener, nullptr, nullptr); }

    /// Frames a second, from the first send to the last byte read.
    double Rate(const std::string& body, const std::function<void()>& sendOne) {
        return Frames / Bench::SecondsPer([&] {
                   // The thread is joined as the lambda ends, so the time runs until the last byte
                   // is read. It expects the header and the body of each frame.
                   const std::jthread reader([&] { Read(Frames * (Framing::HeaderSize + body.size())); });
                   for (int frame = 0; frame < Frames; ++frame) {
                       sendOne();
                   }
               });
    }

    sockaddr_in Address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};

private:
    void Read(size_t bytes) const {
        std::vector<char> buffer(65536);
        // The count starts at one just to enter the loop. A closed link or an error ends it early.
        for (ssize_t count = 1; bytes > 0 && count > 0; bytes -= count) {
            count = read(link, buffer.data(), buffer.size());
        }
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int link = -1;
};

double BareRate(const std::string& body) {
    Sink sink;
    const int bare = socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    // Without this, the system could hold small writes back to join them, and the baseline would
    // no longer be one write a frame.
    setsockopt(bare, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    // The listening socket's queue completes the connection, so one thread can connect first and
    // accept afterwards.
    Bench::Keep(connect(bare, AsAddress(sink.Address), sizeof sink.Address));
    sink.Accept();
    const std::string frame = Framing::Wrap(body);
    const double rate = sink.Rate(body, [&] { Bench::Keep(write(bare, frame.data(), frame.size())); });
    close(bare);
    return rate;
}

/// What the whole process spends while its main thread sleeps for a second.
double IdleProcessorSeconds() {
    // Counts the processor time of all threads in the process. The sleeping thread adds next to
    // nothing, so what shows is the work of the others.
    const std::clock_t before = std::clock();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
}

void MeasureLink(const std::string& body) {
    // Has to come before the client is made, or the baseline would include its link.
    const double idleWithoutLink = IdleProcessorSeconds();
    Sink sink;
    TCPClientEx client;
    client.BeginConnect({"127.0.0.1"}, ntohs(sink.Address.sin_port));
    sink.Accept();
    // The far end can accept before the client has noted that it is connected.
    while (!client.Connected()) {
        std::this_thread::yield();
    }
    const double bare = BareRate(body);
    Bench::Report({.Name = "Small frames through TCPClientEx",
                   .Value = sink.Rate(body, [&] { client.Send(body); }),
                   .Unit = "frames/s",
                   .AtLeast = bare / 2,
                   .BaselineName = "bare socket, one write a frame",
                   .Baseline = bare});
    // The client is still connected here but sends nothing.
    Bench::Report({.Name = "Processor time of an idle link in a second",
                   .Value = IdleProcessorSeconds(),
                   .AtMost = 1e-3,
                   .BaselineName = "no link",
                   .Baseline = idleWithoutLink});
}

void MeasureDispatch(const std::string& payload) {
    const Ref<PVPClient> client = Node::Create()->Add<PVPClient>();
    // The handler does no more than keep the message, so the figure is parsing plus the way to the
    // handler.
    client->OpFuncs.Set<Msg::SyncTrans>(client, [](const Msg::SyncTrans& position) { Bench::Keep(position); });
    Bench::Report({.Name = "Dispatch of a position message",
                   .Value = Bench::SecondsPer([&] { client->OnMsgReceiveDo(payload); }),
                   .AtMost = 1e-6,
                   .BaselineName = "parsing it alone",
                   .Baseline = Bench::SecondsPer([&] { Bench::Keep(Common::UnpackMsg<Msg::SyncTrans>(payload)); })});
    Scenes::Clear();
}

} // namespace

int main() {
    Msg::SyncTrans position;
    position.set_playerid(100'001);
    position.set_sendtime(258'000'000'000);
    position.set_posx(120.5f);
    position.set_posz(-340.25f);
    position.set_rotatey(87);
    position.set_movespeed(24);
    position.set_rotatespeed(3);
    position.set_moving(true);
    MeasureLink(Common::PackMsg(position));
    MeasureDispatch(Common::PackMsg(position));
    return Bench::Result();
}
