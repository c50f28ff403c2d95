/*
 * Sends one "settle:" message over a socket of its own and waits, frame by frame, for an answer or
 * the end of the link. The answer "1" gives true. Any other answer gives false, as do empty
 * parameters, a host that does not resolve and a link that ends unanswered.
 */
#include "platform/local/PayDeskLink.h"

#include "data/GameConfig.h"
#include "engine/core/Log.h"
#include "net/transport/TCPClientEx.h"

#include <memory>
#include <optional>

namespace PayDeskLink {
namespace {

constexpr std::string_view Taken = "1";

const std::string& DeskHost() {
    return GameConfig::PayDeskHost.empty() ? GameConfig::MainServerHost : GameConfig::PayDeskHost;
}

} // namespace

Task<bool> Settle(std::string pageParameters) {
    const std::optional<IPAddress> address = IPAddress::Resolve(DeskHost());
    if (pageParameters.empty() || !address) {
        co_return false;
    }
    enum class State { Connecting, Open, Ended };
    // The socket's callbacks fire only from Update, below, while these live.
    auto state = State::Connecting;
    std::optional<std::string> answer;
    const auto socket = std::make_shared<TCPClientEx>();
    socket->OnResult = [&](bool success) { state = success ? State::Open : State::Ended; };
    socket->OnDisconnected = [&] { state = State::Ended; };
    socket->OnMsgReceived = [&](std::string_view body) { answer.emplace(body); };
    socket->BeginConnect(*address, GameConfig::PayDeskPort);
    socket->SendOnOpening("settle:" + pageParameters);
    // The answer is judged apart from the state, so a reply still counts if the link closes in the
    // same update.
    while (!answer && state != State::Ended) {
        co_await NextFrame();
        socket->Update();
    }
    if (!answer) {
        Log::Info("The payment desk could not be reached");
    }
    // An empty optional is unequal to any text, so no answer gives false.
    co_return answer == Taken;
}

} // namespace PayDeskLink
