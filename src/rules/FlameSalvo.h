#pragma once

#include <vector>

#include "config/Tables.h"
#include "engine/core/maths/Math.h"
#include "rules/Damage.h"

/// Where the shells of a flame ship's salvo fall: the local salvo of the boss and chapter battles and the battle
/// server's relay of a salvo between players draw them alike.
namespace Rules {

/// How far on either axis the later shells of a salvo stray from its aim, in whole units: from minus this up to one
/// less than it.
constexpr int FlameScatter = 30;

/// The shells of one salvo of that ship; a part of a shell is one more.
int FlameShellCount(const Config::ships::Record& ship);

/// The end points of that many shells aimed at a point: the first on the aim, each later one strayed on x, then on z.
std::vector<Vec3> FlameSalvoPoints(Vec3 aim, int shells, const Dice& dice);

} // namespace Rules
