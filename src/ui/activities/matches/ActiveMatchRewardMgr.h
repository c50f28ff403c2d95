#pragma once

#include "config/config.pb.h"
#include "engine/core/Shared.h"
#include "engine/core/maths/Color.h"
#include "engine/ui/controls/RecycledList.h"
#include "protocol/msg.pb.h"

#include <string>
#include <vector>

class LanguageLabel;
class Text;
struct MyActiveMatchInfo;

/// A bracket of places of the open event match's detail, with its gems, marked when the own rank falls in it.
class ActiveMatchRankRewardItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int idx) override { Init(idx); }
    void Init(int idx);

    /// The places of bracket `index` of those rows: "1", "1~5", "11" or "11~50".
    static std::string PlacesOf(const std::vector<Config::active_match::Record>& brackets, int index);
    /// Whether `rank` falls in bracket `index`.
    static bool Holds(const std::vector<Config::active_match::Record>& brackets, int index, int rank);

private:
    REFLECT(ActiveMatchRankRewardItemUI, Component, Fields(RankText, Dot, GemText));

    Ref<Text> RankText;
    Ref<Node> Dot;
    Ref<Text> GemText;
};

/// The rewards of a settled event match: own rank and points, the rank's gems or the note that it earned none, the own
/// bracket, the share of a clan's points, the tasks' gold, and the button that claims it all once.
class ActiveMatchRewardMgr : public Component {
public:
    void Init(int index, const Msg::ActiveMatchRewardInfoA& rewardInfo);
    void InitTask();
    void Receive();
    void BackMain();
    void Back();

    /// The own bracket as it reads after "[[rank]]": the bracket's places as its detail row shows them, or past every
    /// bracket the last one's end.
    static std::string OwnBracketOf(const std::vector<Config::active_match::Record>& brackets, int rank);

    int Index = 0;
    bool Wait = false;

    void OnEnable() override;

private:
    REFLECT(ActiveMatchRewardMgr, Component,
            Fields(Name, SelfRank, SelfPoint, TaskList, TaskTextColor1, TaskTextColor2, RateText, RankReward, RankText,
                   NoRankRewardTips),
            Actions(Receive, BackMain));

    Task<> IReceive();
    Task<> IWaitThenBack();
    void Forget() const;

    Ref<LanguageLabel> Name;
    Ref<Text> SelfRank;
    Ref<Text> SelfPoint;
    std::vector<Ref<Node>> TaskList;
    Color TaskTextColor1;
    Color TaskTextColor2;
    Ref<LanguageLabel> RateText;
    Ref<Text> RankReward;
    Ref<LanguageLabel> RankText;
    Ref<Node> NoRankRewardTips;

    Shared<MyActiveMatchInfo> match;
};
