// What a link writes: what it is sent, queued within its bounds and written as the kernel takes it, and its watch for
// silence, which counts an answer being read as talk.

#include "server/links/SocketLink.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <utility>

namespace Server {

using asio::ip::tcp;

bool SocketLink::LookForSilence(double now) {
    silence.Forget(silencePlace);
    if (IsOpen() && closing) {
        if (now >= closeBy) {
            Abort();
        } else {
            silence.LookAt(*this, closeBy, silencePlace);
        }
        return false;
    }
    if (!IsLive() || !work) {
        return false;
    }
    NoteReading(now);
    if (now - quietSince > work->SilentFor) {
        Abort();
        return true;
    }
    const double next = MayLeaveALargeAnswerUnread() ? now + SilenceCheckEvery : quietSince + work->SilentFor;
    silence.LookAt(*this, next, silencePlace);
    return false;
}

void SocketLink::SendBody(std::string_view body) {
    if (closing) {
        return;
    }
    const std::string frame = Framing::Wrap(body);
    if (answersUnwritten >= Network::AnswersUnread) {
        Cut(fmt::format("it left {} answers unread", answersUnwritten));
    } else if (!HasRoomFor(frame)) {
        Cut(fmt::format("it left {} bytes of answers unread", UnwrittenBeyondOldest()));
    } else {
        Queue(frame, true);
    }
}

void SocketLink::PushBody(std::string_view body) {
    if (closing) {
        return;
    }
    const std::string frame = Framing::Wrap(body);
    // A client that reads slowly, as a phone in a bad spot does, misses what it would read too late to matter.
    if (HasRoomFor(frame)) {
        Queue(frame, false);
    }
}

void SocketLink::NoteReading(double now) {
    const double lookedAt = std::exchange(lastLookedAt, now);
    int queued = 0;
    // Unless a large answer may wait since the last look, no look can tell of reading, and the kernel is not
    // asked: a busy server would ask it of every link a few times a second.
    if (!MayLeaveALargeAnswerUnread() || ioctl(socket.native_handle(), SIOCOUTQ, &queued) != 0) {
        unreadAtLook = 0;
        return;
    }
    const std::uint64_t took = bytesWritten - std::min<std::uint64_t>(bytesWritten, std::max(queued, 0));
    const std::uint64_t unread = lastAnswerEnd > took ? lastAnswerEnd - took : 0;
    if (unreadAtLook >= LargeAnswer && unread < unreadAtLook) {
        quietSince = std::max(quietSince, lookedAt);
    }
    unreadAtLook = unread;
    tookAtLook = took;
}

void SocketLink::Cut(std::string_view reason) {
    if (crowds.Closings().LogsFault(reason)) {
        Log::Warning("Cutting the link from {}:{}: {}", peerAddress, traffic.PeerPort, reason);
    }
    Abort();
}

void SocketLink::Queue(const std::string& frame, bool isAnswer) {
    traffic.BytesSent += frame.size();
    bytesQueued += frame.size();
    unwritten.push_back({.End = bytesQueued, .IsAnswer = isAnswer});
    lastAnswerEnd = isAnswer ? bytesQueued : lastAnswerEnd;
    answersUnwritten += isAnswer ? 1 : 0;
    if (isAnswer && work && MayLeaveALargeAnswerUnread()) {
        silence.LookAt(*this, Clock::Monotonic() + SilenceCheckEvery, silencePlace);
    }
    backlog += frame;
    held.Add(frame.size());
    if (writing.empty()) {
        Write();
    }
}

bool SocketLink::HasRoomFor(const std::string& frame) const {
    return unwritten.empty() || UnwrittenBeyondOldest() + frame.size() <= Network::BytesUnread;
}

void SocketLink::Write() {
    while (IsOpen() && !awaitsRoom && (!writing.empty() || !backlog.empty())) {
        if (writing.empty()) {
            writing = std::exchange(backlog, {});
        }
        std::error_code error;
        const size_t size =
            socket.write_some(asio::buffer(writing.data() + writtenOfChunk, writing.size() - writtenOfChunk), error);
        if (error == asio::error::would_block || error == asio::error::try_again) {
            AwaitRoom();
        } else if (error && error != asio::error::interrupted) {
            Abort();
        } else {
            Wrote(size);
        }
    }
    if (closing && writing.empty() && backlog.empty()) {
        Abort();
    }
}

void SocketLink::AwaitRoom() {
    awaitsRoom = true;
    socket.async_wait(tcp::socket::wait_write, [self = shared_from_this()](std::error_code error) {
        self->awaitsRoom = false;
        if (error != asio::error::operation_aborted) {
            self->Write();
        }
    });
}

void SocketLink::Wrote(size_t size) {
    held.Remove(size);
    writtenOfChunk += size;
    bytesWritten += size;
    while (!unwritten.empty() && unwritten.front().End <= bytesWritten) {
        answersUnwritten -= unwritten.front().IsAnswer ? 1 : 0;
        unwritten.pop_front();
    }
    if (writtenOfChunk == writing.size()) {
        writing.clear();
        writtenOfChunk = 0;
    }
}

} // namespace Server
