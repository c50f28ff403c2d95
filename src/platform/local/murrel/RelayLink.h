#pragma once

#include "protocol/Framing.h"
#include "protocol/VoiceFrame.h"

/// The connection to the voice relay. Apart from looking the host up, it never waits.
class RelayLink {
public:
    RelayLink(const char* host, int port);
    ~RelayLink();
    RelayLink(const RelayLink&) = delete;
    RelayLink& operator=(const RelayLink&) = delete;

    /// Speech is dropped while earlier frames are stuck: it would be stale by the time that it left.
    void Send(const VoiceFrame& frame);

    /// Sends what is waiting, and gives what has arrived.
    std::vector<VoiceFrame> Exchange();

    bool IsBroken() const { return isBroken; }

private:
    void Flush();

    int descriptor = -1;
    bool isBroken = false;
    std::string outgoing;
    FrameReader reader;
};
