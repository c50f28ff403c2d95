#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "protocol/msg.pb.h"

class ClipPlayer;
class Image;
class LanguageLabel;
class LeagueChestPreview;
class RecycledList;
class Text;

/// The running league: the player's waters, the time left, what the chest holds, and the ranking of his group.
class LeagueState3Mgr : public Component {
public:
    static inline Ref<LeagueState3Mgr> Ins;

    void ShowReward();
    void HideReward();

    /// The group, by rank.
    std::vector<Msg::Player4Rank> Players;

private:
    REFLECT(LeagueState3Mgr, Component, Fields(Icon, LvName, ScoreText, RemainingTimeText, ListView, Chest, Preview));

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Reload();
    void Wobble();
    Task<> IInit();
    Task<> IRemainig();

    Ref<Image> Icon;
    Ref<LanguageLabel> LvName;
    Ref<Text> ScoreText;
    Ref<Text> RemainingTimeText;
    Ref<RecycledList> ListView;
    Ref<Node> Chest;
    Ref<LeagueChestPreview> Preview;
    Tween BoxAnim;
};
