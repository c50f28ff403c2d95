#pragma once

#include "engine/core/time/DateTime.h"

/// The three free gift chests of a cycle: the first at once, each of the others `gift_dur` after the one before, and
/// a new cycle when the server says. `MyPlayer::giftProcess` is the box to take next, from 1, or 4 when all are taken.
namespace FreeGifts {

constexpr int Boxes = 3;
constexpr int AllTaken = 4;

/// The `chest` row of a box, from 1.
int ChestOf(int box);

/// Seconds between two gifts.
int SecondsApart();

/// When the next box may be taken, for boxes 2 and 3.
DateTime NextDue();

/// Whether that box may be taken now.
bool CanTake(int box);

/// Starts a new cycle once its time has come; says whether it did.
bool RenewIfDue();

} // namespace FreeGifts
