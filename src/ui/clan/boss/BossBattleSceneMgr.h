#pragma once

#include "engine/core/maths/Color.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

#include <cstdint>
#include <string>
#include <vector>

class BossBattleDamageItemUI;
class Button;
class Image;
class LanguageLabel;
class Text;

/// The clan boss's page: his level, hit points and rewards, the member's free challenges and their cool-down, the
/// clan's damage ranking, and, once he is gone, whether he sank and what the member earned. From here a member
/// challenges him, claims the kill, brings a sunk boss back, and opens the full ranking and the rules. It shows what
/// the server says, and fetches anew after each change.
class BossBattleSceneMgr : public Component {
public:
    static inline Ref<BossBattleSceneMgr> Ins;

    void Init(const Msg::GetClanBossInfoA& info);

    void ToBattle();
    void ReceiveReward();
    /// Method 1 pays with the clan's fund; any other with the player's tokens.
    void ResetBoss(int type);
    void ShowMoreRank();
    void ShowRules();
    void BackMain();
    void CheckCanBattle();
    void RefreshPlayers();

    /// Hit points and damage in thousands: 0 is "0k", 1 to 1999 "1k", 2000 "2k".
    static std::string ThousandsText(std::int64_t value);

    /// The ranking, by rank; the full ranking reads it too.
    std::vector<Msg::Player4BossRank> Members;
    std::vector<Color> RankColors;
    int SelfRank = 0;
    int SelfDamage = 0;
    int Lv = 1;

    static constexpr int FundReset = 1;
    static constexpr int TokenReset = 2;

private:
    REFLECT(BossBattleSceneMgr, Component,
            Fields(RemainingTime, RemainingLabel, DamageRankPanel, SuccessPanel, FailPanel, WaitNextBossText,
                   RewardPanel, RewardText, BattleText, BattleText2, BattleText1, BossHpText, BossHp, OkBtn, ReceiveBtn,
                   BattleBtn, EmptyText, KillSelfRank, KillRewardNum, UnKillSelfRank, Items, SelfItem, RankColors,
                   LvIcon, BeKillTimesLabel, KillRewardGemNum, KillRewardPrestigeNum, KillRewardToken, ResetBtn2,
                   Reset1Cost, Reset2Cost, HasResetTips),
            Actions(ToBattle, ReceiveReward, ResetBoss, ShowMoreRank, ShowRules, BackMain));

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void CheckReset(int beKilltimes, bool hasRest);
    void SureReset();
    void StartCountdown();
    /// The moment that the countdown counts to: the boss's leaving while he is here, else the next one's coming.
    static DateTime CountdownTarget();
    Task<> IRemainig();
    Task<> IRefresh();
    Task<> IGetReward();
    Task<> IGetRankInfo();
    Task<> IReset(int type);

    Ref<Text> RemainingTime;
    Ref<Node> RemainingLabel;
    Ref<Node> DamageRankPanel;
    Ref<Node> SuccessPanel;
    Ref<Node> FailPanel;
    Ref<Node> WaitNextBossText;
    Ref<Node> RewardPanel;
    Ref<Text> RewardText;
    Ref<LanguageLabel> BattleText;
    Ref<Text> BattleText2;
    Ref<Node> BattleText1;
    Ref<Text> BossHpText;
    Ref<Image> BossHp;
    Ref<Node> OkBtn;
    Ref<Node> ReceiveBtn;
    Ref<Button> BattleBtn;
    Ref<Node> EmptyText;
    Ref<Text> KillSelfRank;
    Ref<Text> KillRewardNum;
    Ref<Text> UnKillSelfRank;
    std::vector<Ref<BossBattleDamageItemUI>> Items;
    Ref<BossBattleDamageItemUI> SelfItem;
    Ref<Image> LvIcon;
    Ref<LanguageLabel> BeKillTimesLabel;
    Ref<Text> KillRewardGemNum;
    Ref<Text> KillRewardPrestigeNum;
    Ref<LanguageLabel> KillRewardToken;
    Ref<Node> ResetBtn2;
    Ref<Text> Reset1Cost;
    Ref<Text> Reset2Cost;
    Ref<Node> HasResetTips;

    DateTime CanBattleTime;
    int resetType = TokenReset;
    TaskHandle RemainingC;
};
