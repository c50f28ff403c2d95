#pragma once

#include "rules/ChapterRewards.h"
#include "server/world/World.h"

/// The endless levels that follow the last chapter: when they may be played, and their ranking.
namespace Server::FinalMode {

/// The number under which it counts as a chapter.
constexpr int Chapter = ChapterRewards::FinalChapter;

int SecondsUntilOpen(const ChapterProgress& progress);

/// Counts a run towards the day's allowance.
void NoteRun(const Tables& tables, ChapterProgress& progress);
void NoteLevel(ChapterProgress& progress, int ship, int level);

/// Fills in the best player, the own rank and the rewards that wait.
void Describe(const Caller& caller, Msg::GetPveInfoA& info);

/// Keeps `WorldIndexes::FinalModeRanks` as the accounts change.
void KeepRanking(World& world);

} // namespace Server::FinalMode
