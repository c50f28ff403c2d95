#pragma once

#include "battle/flow/BattleDisplay.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"

/// The sights and sounds that ships and weapons share, and how far from the camera each is still worth making.
namespace BattleFx {

constexpr float ShotReach = 150;
constexpr float SplashReach = 200;
constexpr float ImpactSoundReach = 300;
constexpr float ExplosionReach = 600;

/// Whether the camera is nearer than `reach`. The AI host sees nothing.
bool IsNear(Vec3 position, float reach);

/// The same, and only at the full quality level.
bool IsInDetail(Vec3 position, float reach);

/// Plays a sound from a place on the sea, raised to the height from which the player listens.
Sound Play(std::string_view id, Vec3 position);
Sound Play(std::string_view id, const Ref<Node>& source);

/// Takes a node from the pool. With `waitsForInit` a reused one stays hidden. A chapter clears it away with its level.
Ref<Node> Take(const Ref<Node>& prototype, bool waitsForInit = false);
void Recycle(const Ref<Node>& node);

/// Lists a node, or strikes it off the list, of what a chapter clears away with its level.
void ListForChapter(const Ref<Node>& node);
void UnlistForChapter(const Ref<Node>& node);

/// Shows a pooled effect that gives itself back, unless the camera is beyond `reach`. Says whether it did.
bool Show(const Ref<Node>& effect, Vec3 position, float reach = ExplosionReach);

/// Plays a one-shot effect again.
void Restart(const Ref<Node>& effect);

/// The counter, the floating number and, for a kill, the fanfare of a hit that the own ship dealt.
void ShowOwnHit(Weapon weapon, int64_t target, int damage, bool isCrit, bool killed);

} // namespace BattleFx
