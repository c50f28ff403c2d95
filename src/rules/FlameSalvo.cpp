/*
 * Places a salvo's shells by dice, drawing x before z for each later shell, so the same draws give
 * the same points; y stays the aim's.
 */
#include "rules/FlameSalvo.h"

#include <algorithm>

namespace Rules {
namespace {

float Stray(const Dice& dice) {
    // dice(60) draws 0 to 59, which becomes -30 to 29.
    return static_cast<float>(dice(2 * FlameScatter) - FlameScatter);
}

} // namespace

int FlameShellCount(const Config::ships::Record& ship) {
    return std::max(0, CeilToInt(ship.sub_cnt()));
}

std::vector<Vec3> FlameSalvoPoints(Vec3 aim, int shells, const Dice& dice) {
    std::vector<Vec3> points(std::max(0, shells), aim);
    for (std::size_t shell = 1; shell < points.size(); ++shell) {
        points[shell].x += Stray(dice);
        points[shell].z += Stray(dice);
    }
    return points;
}

} // namespace Rules
