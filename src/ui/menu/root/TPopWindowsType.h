#pragma once

/// The checks that greet the player in the menu, in their order. Each shows at most one dialog.
enum class TPopWindowsType {
    PlayerLvUp = 1,
    CuplvUp,
    WeeklyRankRewards,
    OtherAccountTips,
    NewGuide,
    BindTips,
    NewSeason,
    VipReward,
    YiriPrompt,
    NotifyDialog,
    ExtraChest,
    NewSign,
    Anniversary,
    TimeLimitSign,
    TopUpDialog,
    NewPlayerScore,
    Sign,
    OnHook,
    BpActiveDialog,
    PromotionDialog,
    TeamBattleInvite,
    Guide,
    ToRate,
    Training,
};
