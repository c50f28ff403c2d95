// The link's life: its taking in, its work once engaged, what the waiting list and the rules of crowding ask of it,
// and its closing.

#include "server/links/SocketLink.h"

#include "engine/core/Errors.h"
#include "server/links/Sockets.h"

#include <unistd.h>
#include <utility>

namespace Server {

using asio::ip::tcp;

SocketLink::SocketLink(tcp::socket accepted, Service& service, LinkHub& hub)
    : socket(std::move(accepted)),
      service(service),
      hub(hub),
      newcomers(hub.Waiting),
      crowds(hub.Crowds),
      held(hub.Held),
      silence(hub.Silence),
      reading(hub.Reading) {
    // A peer that is gone already fails these, and then the first read.
    std::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    // Read and written at once where the kernel can, and waited for only where it would block.
    socket.non_blocking(true, ignored);
    const Endpoint peer = PeerOf(socket.native_handle());
    const Endpoint own = OwnEndOf(socket.native_handle());
    peerAddress = peer.Address;
    ownAddress = own.Address;
    traffic = {.OwnPort = own.Port, .PeerAddress = peerAddress, .PeerPort = peer.Port};
    part = hub.Turns.PartOf(peerAddress);
}

SocketLink::~SocketLink() {
    silence.Forget(silencePlace);
    CloseSocket();
}

LinkTraffic SocketLink::Traffic() const {
    LinkTraffic now = traffic;
    now.MessagesWaiting = inbox.size();
    now.IsClosing = closing;
    return now;
}

void SocketLink::Welcome() {
    owned = hub.Shelf.insert(hub.Shelf.end(), shared_from_this());
    crowds.Welcome(shared_from_this());
    // A flood's new link may find no room.
    if (!IsOpen()) {
        return;
    }
    place = newcomers.Add(shared_from_this(), peerAddress);
    crowds.Changed(*this);
    AwaitBytes();
}

void SocketLink::Engage(const Work& given) {
    LeaveNewcomers();
    const bool hasLoggedIn = given.Need == Standing::LoggedIn && (!work || work->Need != Standing::LoggedIn);
    work = given;
    quietSince = Clock::Monotonic();
    crowds.Changed(*this);
    if (hasLoggedIn && IsLive()) {
        crowds.LoggedIn(*this);
    }
    if (IsLive()) {
        // An answer sent before the link engaged may be read slowly already, and its reading is what keeps the
        // link from silence: its first look must come well before the silence runs out.
        const double next =
            MayLeaveALargeAnswerUnread() ? quietSince + SilenceCheckEvery : quietSince + work->SilentFor;
        silence.LookAt(*this, next, silencePlace);
    }
}

void SocketLink::ShowNeed(Standing need) {
    shownNeed = need;
    if (place && need == Standing::LoggingIn) {
        newcomers.Show(*place, Newcomers::Shown::LoginScene);
    }
    crowds.Changed(*this);
}

void SocketLink::HeardPing() {
    pingedAt = Clock::Monotonic();
    crowds.Changed(*this);
}

std::optional<double> SocketLink::SpeaksBy() const {
    return place ? std::optional(place->At->second.ArrivedAt + Newcomers::SecondsToSpeak) : std::nullopt;
}

void SocketLink::AllowWait(double seconds) {
    if (place) {
        Newcomers::Extend(*place, seconds);
    }
}

void SocketLink::Close() {
    if (closing) {
        return;
    }
    closing = true;
    if (writing.empty() && backlog.empty()) {
        Abort();
        return;
    }
    closeBy = Clock::Monotonic() + Network::SecondsToClose;
    silence.LookAt(*this, closeBy, silencePlace);
}

void SocketLink::Abort() {
    closing = true;
    LeaveNewcomers();
    silence.Forget(silencePlace);
    if (!IsOpen()) {
        return;
    }
    CloseSocket();
    crowds.Changed(*this);
    held.Remove(backlog.size() + writing.size() - writtenOfChunk);
    backlog = {};
    writing = {};
    writtenOfChunk = 0;
    unwritten = {};
    answersUnwritten = 0;
    ForgetInbox();
    // Later, so that a service may close links while it walks over them.
    hub.Turns.PostFirst([self = shared_from_this()] {
        Contain(nullptr, "closing a link", [&] { self->service.OnClosed(*self); });
        self->hub.Shelf.erase(self->owned);
    });
}

void SocketLink::CloseSocket() {
    std::error_code ignored;
    if (socket.is_open()) {
        const int released = socket.release(ignored);
        if (released >= 0) {
            close(released);
        } else {
            socket.close(ignored);
        }
    }
}

void SocketLink::LeaveNewcomers() {
    if (place) {
        newcomers.Remove(*std::exchange(place, std::nullopt));
    }
}

} // namespace Server
