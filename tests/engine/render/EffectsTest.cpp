/*
 * Runs particle emitters and a trail without a window and checks what is alive after given
 * stretches of the rig's time. The counts follow from delay, rate and lifetime, so the tests
 * depend on the order and length of each run.
 */
#include "engine/render/Graphics.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Templates.h"
#include "tests/rig/Rig.h"

#include <gtest/gtest.h>

TEST(Particles, ABurstEndsByItselfAndPlaysAgainWhenShown) {
    Rig rig({.Headless = true});
    const auto puff =
        Templates::Parse(R"(<ParticleEmitter picture="puff" delay="0.2" burst="6" lifetime="0.5"/>)", "a.xml")
            ->Instantiate<ParticleEmitter>();
    // The burst comes at 0.2 and its particles die at 0.7, so the looks at 0.1, 0.4 and 0.9 find
    // none, six and an ended effect. Hiding and showing starts the delay again for the second
    // round.
    for (int showing = 0; showing < 2; ++showing) {
        rig.RunFor(0.1f);
        EXPECT_EQ(puff->ParticleCount(), 0);
        rig.RunFor(0.3f);
        EXPECT_EQ(puff->ParticleCount(), 6);
        rig.RunFor(0.5f);
        EXPECT_FALSE(puff->IsAlive());
        puff->GetNode()->SetActive(false);
        puff->GetNode()->SetActive(true);
    }
    Graphics::Draw();
    EXPECT_EQ(Graphics::Statistics().DrawCalls, 0);
}

TEST(Particles, AStoppedStreamLetsItsParticlesLiveOut) {
    Rig rig({.Headless = true});
    const auto smoke = Templates::Parse(R"(<ParticleEmitter picture="puff" loop="true" rate="20"/>)", "a.xml")
                           ->Instantiate<ParticleEmitter>();
    rig.RunFor(3);
    // Twenty a second and twenty alive mean that each lives about a second, so half a second after
    // the stop half are left.
    EXPECT_NEAR(smoke->ParticleCount(), 20, 1);
    smoke->Stop();
    rig.RunFor(0.5f);
    EXPECT_NEAR(smoke->ParticleCount(), 10, 1);
}

TEST(Trail, FollowsItsNodeButNeitherAJumpNorAReuse) {
    Rig rig({.Headless = true});
    const Ref<Node> node = Node::Create();
    const Ref<TrailRenderer> trail = node->Add<TrailRenderer>();
    const auto sail = [&] {
        for (int frame = 0; frame < 100; ++frame) {
            node->Move(Axis::Forward);
            rig.Step();
        }
    };
    sail();
    // One unit a frame for 100 frames, yet the radius is about 27: the tail has already faded,
    // leaving some 54 units.
    EXPECT_NEAR(trail->Reach().value().Radius, 27, 4);

    node->Move({300, 0, 0});
    rig.Step();
    // A jump must not draw a streak 300 long, so the trail drops what it had and has no reach at
    // all.
    EXPECT_FALSE(trail->Reach());

    sail();
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_FALSE(trail->Reach());

    sail();
    rig.RunFor(1.2f);
    EXPECT_FALSE(trail->Reach());
}
