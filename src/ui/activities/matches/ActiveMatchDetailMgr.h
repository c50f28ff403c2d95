#pragma once

#include "config/config.pb.h"
#include "engine/core/Shared.h"
#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"

class Button;
class LanguageLabel;
class RecycledList;
class Text;
struct MyActiveMatchInfo;

/// One event match: its target, own rank and points, the reward brackets, its tasks, the time left, and the buttons
/// that fight in it and show its ranking. It holds its match from the tap on, and finds it again in each list that
/// the menu fetches; while such a list lacks it, it keeps the record that it has.
class ActiveMatchDetailMgr : public Component {
public:
    static inline Ref<ActiveMatchDetailMgr> Ins;

    void Init(int index);
    void InitTask();
    void CheckRemaingTime();
    void CheckBtn();
    void RefreshSelfRank();
    void Fight();
    void ShowClanRankRules();
    void ShowRank();
    void BackMain();

    /// The match shown, and its place in the list; -1 while the list lacks it.
    const MyActiveMatchInfo& Match() const { return *match; }
    int Index = 0;
    bool IsOver = false;
    std::vector<Config::active_match::Record> Rds;

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    REFLECT(ActiveMatchDetailMgr, Component,
            Fields(Name, Tips, SelfRank, SelfPoint, StateText, CanReceiveColor, WaitOpenCplor, TaskList, TaskTextColor1,
                   TaskTextColor2, ListView, FightBtn, RulesBtn),
            Actions(Fight, ShowClanRankRules, ShowRank, BackMain));

    void OnFrame() override;
    void OnListChanged();
    Task<> IShowRank(Shared<MyActiveMatchInfo> shown, std::string title);
    void ShowTexts();

    Ref<LanguageLabel> Name;
    Ref<LanguageLabel> Tips;
    Ref<Text> SelfRank;
    Ref<Text> SelfPoint;
    Ref<LanguageLabel> StateText;
    Color CanReceiveColor;
    Color WaitOpenCplor;
    std::vector<Ref<Node>> TaskList;
    Color TaskTextColor1;
    Color TaskTextColor2;
    Ref<RecycledList> ListView;
    Ref<Button> FightBtn;
    Ref<Node> RulesBtn;

    Shared<MyActiveMatchInfo> match;
};
