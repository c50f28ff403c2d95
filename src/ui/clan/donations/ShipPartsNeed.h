#pragma once

#include <algorithm>
#include <vector>

struct MyShip;

/// What a request for parts reads of a ship: the parts of a module that it holds, and those its next grade needs.
namespace ShipPartsNeed {

/// Parts held of a module (1 armour, 2 cannon, 4 ram, any other the second weapon).
int Held(const MyShip& ship, int module);
/// Whether that module is fitted already.
bool Fitted(const MyShip& ship, int module);
/// The parts of each module for the next grade, or for the last grade once the ship has reached it or is not built.
int Needed(const MyShip& ship);
/// Whether the ship has a grade above its own.
bool CanGradeUp(const MyShip& ship);
/// The quality of a ship by its id, 0 for one that the tables lack.
int QualityOf(int shipId);

/// The entry of a list by quality (entry quality - 1), the nearest one for a quality beyond it. The list is not empty.
template <class T>
const T& ByQuality(const std::vector<T>& list, int quality) {
    return list.at(std::clamp(quality - 1, 0, static_cast<int>(list.size()) - 1));
}

} // namespace ShipPartsNeed
