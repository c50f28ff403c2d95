#pragma once

#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

#include <optional>
#include <string>

/// What the chapter screens share: the player's progress, the rank bands, and the claiming of rewards.
namespace Chapters {

/// Chapters count from 1, and the final mode follows the last of them.
constexpr int FinalMode = 11;

/// The final mode's two single rewards, numbered as the server has them.
enum class FinalReward { Rank = 1, Bester };
enum class RewardState { Unreached, NotYetDue, Claimable };

struct LevelReward {
    int Level = 0;
    int Gems = 0;
};

int LevelCount(int chapter);
/// The best level cleared: all of a finished chapter, none of a locked one.
int ReachedLevel(int chapter);
int ClaimedCount(int chapter);
/// Nothing beyond a chapter's last reward. Those of the final mode never end.
std::optional<LevelReward> RewardAt(int chapter, int index);

bool IsRanked(int rank);
std::string RankText(int rank);
/// The position in `pve_f_mode_rank` of the band that holds a rank; the last one for any other rank.
int BandOf(int rank);
/// "4~10", or "2" for a band of one.
std::string BandText(int band);
int BandGems(int band);
/// The gems of the first band that reaches down to the rank on which a waiting reward is paid; none past the last.
int PaidRankGems(int rank);

RewardState StateOf(FinalReward reward, const Msg::GetPveFMRewardInfoA& info);
/// Keeps whether that reward waits in the player's record.
void NoteState(FinalReward reward, const Msg::GetPveFMRewardInfoA& info);

// Both add the gems, which fly from `from`, or else show the refusal.

Task<> IClaim(int chapter, LevelReward reward, Ref<Node> from);
/// Gives the state of the two rewards after a successful claim.
Task<std::optional<Msg::GetPveFMRewardInfoA>> IClaimFinal(FinalReward reward, int gems, Ref<Node> from);

} // namespace Chapters
