// What a link reads: its arrivals and reads, framed into messages, counted, and handed to the service one a turn.

#include "server/links/SocketLink.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#include <asio/bind_allocator.hpp>
#include <utility>
#include <vector>

namespace Server {

// One step waits at a time: `next` and `nextGoesFirst` hold the last choice of InTurn, and the
// queue throws if the link is posted while it still waits. So a step ends by posting one other, by
// waiting for bytes, or with the link closed.
void SocketLink::TakeStep() {
    switch (next) {
    case Step::TakeArrival:
        // Whether it goes first is asked as it runs, as a link may have been seated meanwhile.
        TakeArrival(IsSeated());
        break;
    case Step::Read:
        ReadSome(nextGoesFirst);
        break;
    case Step::Deliver:
        DeliverNext(nextGoesFirst);
        break;
    }
}

void SocketLink::InTurn(bool isFirst, Step step) {
    next = step;
    nextGoesFirst = isFirst;
    if (isFirst) {
        hub.Turns.PostFirst(shared_from_this());
    } else {
        hub.Turns.Post(*part, shared_from_this());
    }
}

// The handler holds the link, so that `arrival` and `readRoom` outlive the read. The bytes stay in
// `arrival` until the link's turn, and no new read starts before they are taken in.
void SocketLink::AwaitBytes() {
    const auto arrive = [self = shared_from_this()](std::error_code error, size_t size) {
        if (error == asio::error::operation_aborted || !self->IsOpen()) {
            return;
        }
        self->hub.Heard(self.get());
        self->arrived = size;
        self->arrivalError = error;
        self->InTurn(self->IsSeated(), Step::TakeArrival);
    };
    socket.async_read_some(asio::buffer(arrival), asio::bind_allocator(InRoom<char>(readRoom), arrive));
}

void SocketLink::TakeArrival(bool isFirst) {
    if (!IsOpen()) {
        return;
    }
    if (arrivalError) {
        // Closed by its client, or failed.
        Abort();
        return;
    }
    // Of 5000 bytes waiting, the arrival takes 4096 and fills its room, so a Read step follows
    // once the messages are handled. That takes the other 904, short of its 16384, and the link
    // then waits for bytes again.
    mayHoldMore = arrived == arrival.size();
    Receive({arrival.data(), arrived}, isFirst);
}

void SocketLink::ReadSome(bool isFirst) {
    if (!IsOpen()) {
        return;
    }
    std::error_code error;
    const size_t size = socket.read_some(asio::buffer(reading), error);
    if (error == asio::error::would_block || error == asio::error::try_again) {
        AwaitBytes();
    } else if (error == asio::error::interrupted) {
        InTurn(isFirst, Step::Read);
    } else if (error) {
        // Closed by its client, or failed.
        Abort();
    } else {
        mayHoldMore = size == reading.size();
        Receive({reading.data(), size}, isFirst);
    }
}

void SocketLink::ForgetInbox() {
    for (const std::string& body : inbox) {
        held.Remove(body.size());
    }
    inbox.clear();
}

void SocketLink::Receive(std::string_view bytes, bool isFirst) {
    traffic.BytesRead += bytes.size();
    quietSince = Clock::Monotonic();
    std::vector<std::string> bodies;
    // A closing link's bytes still count as traffic but are no longer framed. A broken frame is
    // only noted here, so that the bodies framed along with it are handled before the link is
    // dismissed.
    isBroken = !closing && !reader.Feed(bytes, bodies);
    for (std::string& body : bodies) {
        held.Add(body.size());
        inbox.push_back(std::move(body));
    }
    CountRead(bodies.size());
    DeliverNext(isFirst);
}

void SocketLink::CountRead(size_t messages) {
    if (messages == 0) {
        return;
    }
    if (place) {
        newcomers.Show(*place, Newcomers::Shown::Message);
    }
    // Its first lifts it among the links closed to make room.
    const bool isFirst = messagesRead == 0;
    messagesRead += messages;
    if (isFirst) {
        crowds.Changed(*this);
    }
}

void SocketLink::DeliverNext(bool isFirst) {
    if (!inbox.empty() && !closing) {
        // The message at the front decides the queue: one that goes first, met in its client's
        // turn, is posted again among the first, and the other way round.
        if (GoesFirst(inbox.front()) != isFirst) {
            AwaitTurn();
            return;
        }
        // Taken out and uncounted before it is handled, as the service may abort the link
        // meanwhile, which empties the inbox and uncounts what it still holds.
        const std::string body = std::move(inbox.front());
        inbox.pop_front();
        held.Remove(body.size());
        Deliver(body);
        if (!inbox.empty()) {
            AwaitTurn();
            return;
        }
    }
    ForgetInbox();
    if (std::exchange(isBroken, false) && !closing) {
        Dismiss("a broken frame");
    }
    // A closing link is read on too while its socket is open, so that its client's end is still
    // noticed.
    ReadOn();
}

void SocketLink::AwaitTurn() {
    const bool isFirst = !closing && !inbox.empty() && GoesFirst(inbox.front());
    InTurn(isFirst, Step::Deliver);
}

void SocketLink::ReadOn() {
    if (!IsOpen()) {
        return;
    }
    if (std::exchange(mayHoldMore, false)) {
        InTurn(IsSeated(), Step::Read);
    } else {
        AwaitBytes();
    }
}

void SocketLink::Deliver(std::string_view body) {
    try {
        service.OnBody(*this, body);
    } catch (const BadInput& fault) {
        Dismiss(fault.what());
    } catch (const FormatError& fault) {
        Dismiss(fault.what());
    } catch (...) {
        ReportFailure(nullptr, "a message to the server");
        // The client would wait for its answer for ever; a closed link makes it start afresh.
        Close();
    }
}

void SocketLink::Dismiss(std::string_view reason) {
    if (crowds.Closings().LogsFault(reason)) {
        Log::Warning("Closing the link from {}:{}: {}", peerAddress, traffic.PeerPort, reason);
    }
    Close();
}

} // namespace Server
