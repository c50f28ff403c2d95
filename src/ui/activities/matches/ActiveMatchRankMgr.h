#pragma once

#include "protocol/msg.pb.h"
#include "ui/common/BaseDialog.h"

#include <vector>

class ActiveMatchRankItemUI;
class OwnClanEntry;
class RankList;
class RecycledList;
class Text;

/// The ranking of one event match: players, or clans for the clan matches, with the own entry pinned below. Touching
/// the own entry brings the list to it; a player opens his profile, a clan its information.
class ActiveMatchRankMgr : public BaseDialog {
public:
    static inline Ref<ActiveMatchRankMgr> Ins;

    void Init(const Msg::ActiveMatchRankA& a, const std::string& name);
    void Init(const Msg::ActiveMatchRankClansA& a, const std::string& name);
    void InitSelfInfo(const Msg::Player4Rank& player);
    void InitSelfGuildInfo(const Msg::ClanData4Rank& clan);
    void SelfItemOnclick();
    void SelfGuildItemOnclick();

    std::vector<Msg::Player4Rank> Players;
    std::vector<Msg::ClanData4Rank> ClanDatas;
    int SelfRank = 0;
    int SelfGuildRank = 0;

    void OnCreate() override;
    void OnDestroy() override;

private:
    REFLECT(ActiveMatchRankMgr, BaseDialog,
            Fields(Title, ListView, ListView4Clan, SelfInfoItem, SelfRow, SelfGuildInfoItem),
            Actions(SelfItemOnclick, SelfGuildItemOnclick));

    void ShowLists(bool clans, const std::string& name);

    Ref<Text> Title;
    Ref<RecycledList> ListView;
    Ref<RecycledList> ListView4Clan;
    Ref<Node> SelfInfoItem;
    Ref<ActiveMatchRankItemUI> SelfRow;
    Ref<OwnClanEntry> SelfGuildInfoItem;
};
