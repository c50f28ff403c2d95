/*
 * Throws a batch of paper copies when the node is shown, moves them each frame under gravity and
 * drag, and hides the node after four seconds. Hiding destroys the scraps, so each showing starts
 * with new ones.
 */
#include "ui/widgets/Confetti.h"

#include "engine/core/maths/Random.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"

REGISTER(Confetti);

namespace {

constexpr float Gravity = 620;
/// The share of its speed that the air takes in a second.
constexpr float Drag = 2.4f;
constexpr float SlowestShare = 0.25f;
constexpr float FastestTurn = 540;

constexpr float Lifetime = 4;
constexpr float FadeTime = 1;

} // namespace

void Confetti::OnEnable() {
    age = 0;
    for (int index = 0; index < Count; ++index) {
        scraps.push_back(Throw(Colors.at(index % Colors.size())));
    }
}

void Confetti::OnDisable() {
    for (const Scrap& scrap : std::exchange(scraps, {})) {
        scrap.Paper->Destroy();
    }
}

void Confetti::OnFrame() {
    const float seconds = Time::Delta();
    age += seconds;
    for (Scrap& scrap : scraps) {
        // The exponential keeps the drag independent of the frame rate: at 2.4, about 9% of the
        // speed is left after a second, gravity aside.
        scrap.Velocity = scrap.Velocity * std::exp(-Drag * seconds) - Vec2(0, Gravity * seconds);
        scrap.Paper->SetLocalPosition(scrap.Paper->LocalPosition() + Vec3(scrap.Velocity * seconds, 0));
        scrap.Paper->SetLocalEuler({0, 0, scrap.Spin * age});
        // Squeezing the height by a cosine looks like a flip; the floor of 0.2 keeps the paper
        // visible edge-on.
        scrap.Paper->SetLocalScale({1, Lerp(0.2f, 1.0f, std::abs(std::cos(glm::radians(scrap.Flip * age)))), 1});
    }
    // Stays 1 until age 3, then falls: 0.5 at 3.5 and 0 at 4.
    Get<AlphaGroup>()->Alpha = Clamp01((Lifetime - age) / FadeTime);
    if (age >= Lifetime) {
        GetNode()->SetActive(false);
    }
}

Confetti::Scrap Confetti::Throw(const Color& color) const {
    const Ref<Node> paper = Piece->Instantiate(GetNode());
    paper->Get<Image>()->SetColor(color);
    paper->SetActive(true);
    const float heading = glm::radians(Random::Range(-Spread, Spread));
    return {.Paper = paper,
            .Velocity = Vec2(std::sin(heading), std::cos(heading)) * Speed * Random::Range(SlowestShare, 1.0f),
            .Spin = Random::Range(-FastestTurn, FastestTurn),
            .Flip = Random::Range(FastestTurn / 2, FastestTurn)};
}
