#pragma once

#include "server/links/Link.h"
#include "server/world/World.h"

namespace Server {

/// Stands in for the payment service's notice to the game: a page that the player has paid sends its order's page
/// parameters here, on a link of its own, and hears "1" if the order has been settled now, or "0" if it was not taken.
class PayDesk : public Service {
public:
    /// The one notice, followed by the page's parameters.
    static constexpr std::string_view SettleCommand = "settle:";

    explicit PayDesk(World& world) : world(world) {}

    /// The notice with the page parameters of the game's longest order, which come to under 150 bytes.
    static constexpr size_t LongestNotice = 512;

    void OnBody(Link& link, std::string_view body) override;
    size_t LargestBody() const override { return LongestNotice; }

private:
    World& world;
};

} // namespace Server
