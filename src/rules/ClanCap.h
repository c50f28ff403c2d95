#pragma once

#include "config/Tables.h"

/// How many members a clan holds: `max_member` of the clan rules, the same for every clan.
namespace ClanCap {

int MaxMember(const Tables& tables);
/// Whether a clan of that many members is full: at the cap or above it. A full clan takes nobody in, and its invite
/// button is greyed.
bool IsFull(const Tables& tables, int members);
/// A clan's count once one more member has joined: one up, but never above the cap.
int AfterJoining(const Tables& tables, int members);

} // namespace ClanCap
