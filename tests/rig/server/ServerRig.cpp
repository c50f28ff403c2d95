/*
 * Runs a test's local server and reports how its links stand. Each Pump gives a ServerView, which
 * Write and Read carry as a line of text, and IsBusy compares its links with the client links of
 * the process that holds it. The options are read back from the server when it starts and before
 * it is killed, so the next Start takes up the same ones.
 */
#include "tests/rig/server/ServerRig.h"

#include "net/transport/TCPClientEx.h"
#include "server/update/PackShelf.h"

#include <sstream>

ServerView ServerView::Read(const std::string& text) {
    std::istringstream words(text);
    ServerView view;
    // The order must match Write's, which prints the flag as 0 or 1, as the stream reads a bool.
    words >> view.UpdatePort >> view.MainPort >> view.BattlePort >> view.VoicePort >> view.PayPort >> view.IsStalled;
    // Reading ends at the first link whose five numbers are not all there, and that link is
    // dropped.
    for (Server::LinkTraffic link;
         words >> link.OwnPort >> link.PeerPort >> link.BytesRead >> link.BytesSent >> link.MessagesWaiting;) {
        view.Links.push_back(link);
    }
    return view;
}

std::string ServerView::Write() const {
    std::string text =
        fmt::format("{} {} {} {} {} {:d}", UpdatePort, MainPort, BattlePort, VoicePort, PayPort, IsStalled);
    for (const Server::LinkTraffic& link : Links) {
        text += fmt::format(" {} {} {} {} {}", link.OwnPort, link.PeerPort, link.BytesRead, link.BytesSent,
                            link.MessagesWaiting);
    }
    return text;
}

bool ServerView::IsBusy() const {
    const std::array ports{UpdatePort, MainPort, BattlePort, VoicePort, PayPort};
    return std::ranges::any_of(TCPClientEx::All(), [&](const TCPClientEx* client) {
        const TCPClientEx::Traffic near = client->CurrentTraffic();
        // A stalled server would never catch up, and other ports are not in the view, so such
        // links are judged by their own state alone.
        if (near.Busy || !near.Open || IsStalled || std::ranges::count(ports, near.RemotePort) == 0) {
            return near.Busy;
        }
        // Without a far end, the link is about to be accepted, or to learn that it was closed. A message that waits
        // for its turn at the server would be handled at a later tick however soon this frame ends.
        return std::ranges::none_of(Links, [&](const Server::LinkTraffic& far) {
            // The ports are crossed, as each end names itself first. With 300 bytes sent and 280
            // read, 20 are still on their way and the link is busy.
            return far.OwnPort == near.RemotePort && far.PeerPort == near.LocalPort &&
                   far.BytesRead == near.BytesSent && far.BytesSent == near.BytesReceived && far.MessagesWaiting == 0;
        });
    });
}

ServerRig::ServerRig(Server::ServerOptions settings) : options(std::move(settings)) {
    if (options.DataFolder.empty()) {
        options.DataFolder = folder.Path();
    }
    // An unset seed becomes 1, so that every run starts from the same one.
    options.Seed = options.Seed.value_or(1);
    // The order decides which leased port each option gets. Zero means unset; a port that the test
    // chose is kept.
    const std::array wanted{&options.UpdatePort, &options.MainPort, &options.BattlePort, &options.VoicePort,
                            &options.PayPort};
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        if (*wanted.at(index) == 0) {
            *wanted.at(index) = ports.Ports().at(index);
        }
    }
    scriptKey = Server::PackShelf(options.DataFolder).PublicKey();
    Start();
}

Server::LocalServer& ServerRig::Running() {
    if (!server) {
        throw std::runtime_error("The server is down");
    }
    return *server;
}

void ServerRig::Kill() {
    // Running throws if the server is already down, so a second Kill does too. The options must be
    // copied before the reset destroys them.
    options = Running().Options();
    server.reset();
    IsStalled = false;
}

void ServerRig::Start() {
    server.emplace(options);
    options = server->Options();
}

ServerView ServerRig::Pump() {
    // While the server is down or stalled, the view still names the ports but lists no links.
    ServerView view{
        options.UpdatePort, options.MainPort, options.BattlePort, options.VoicePort, options.PayPort, IsStalled, {}};
    if (server && !IsStalled) {
        server->Pump();
        // The hook runs before the traffic is read, so the view includes what it does to the
        // links.
        if (AfterPump) {
            AfterPump();
        }
        view.Links = server->Links().Traffic();
    }
    return view;
}
