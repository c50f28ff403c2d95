#pragma once

#include "engine/scene/Node.h"

struct Bounds;

/// A panel of the battle's screen that stands above the names over the ships, such as a line of the kill feed: while
/// it shows, a name that would lie under it is not drawn, so that neither reads through the other.
class OverShipLabels : public Component {
public:
    /// Whether a panel that shows covers any of that rectangle of the screen, in pixels.
    static bool AnyCovers(const Bounds& screenArea);

    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECT(OverShipLabels, Component);

    /// Not faded out.
    bool IsSeen() const;

    static inline std::vector<Ref<OverShipLabels>> running;
};
