#pragma once

#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"

/// Throws paper up from its node, whenever that is shown, and lets it flutter down out of the screen.
class Confetti : public Component {
private:
    REFLECT(Confetti, Component, Fields(Piece, Colors, Count, Speed, Spread));

    struct Scrap {
        Ref<Node> Paper;
        Vec2 Velocity{0};
        /// Degrees a second, about the line of sight and about its own width.
        float Spin = 0;
        float Flip = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    Scrap Throw(const Color& color) const;

    /// A hidden image, of which the scraps are copies.
    Ref<Node> Piece;
    std::vector<Color> Colors;
    int Count = 80;
    /// Of the fastest scrap, in units a second.
    float Speed = 2600;
    /// Degrees to either side of straight up.
    float Spread = 80;

    std::vector<Scrap> scraps;
    float age = 0;
};
