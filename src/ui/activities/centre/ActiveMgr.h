#pragma once

#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"
#include "platform/nerio/Results.h"

#include <map>

class Button;
class LanguageLabel;
class RecycledList;
class Text;

/// The activity centre: the operator's picture activities, his announcements, and a tab of the running sign-ins and
/// events, each of which shows its own panel.
class ActiveMgr : public Component {
public:
    /// The tabs.
    enum Tab { Activities, Announcements, Events };

    static inline Ref<ActiveMgr> Ins;

    int CurTag() const { return curTag; }
    void SetCurTag(int tag);
    int CurIndex() const { return curIndex; }
    void SetCurIndex(int index);

    void ChangeTag(int tag);
    void ChangeIndex(int index);
    void BtnOnclick(int index);
    void BackMain();

    std::string GetTitle(int index) const;
    const Nerio::NoticeInfo* GetNotice(int index) const;
    const Nerio::NoticeInfo* GetActive(int index) const;
    bool CheckHasNew(int index) const;
    void CheckDot();
    void CheckEmpty();
    void RefreshTitle();

    /// "MM.dd" of a Unix time in seconds, in local time; empty for a text that is no whole number.
    static std::string getTimeString(const std::string& timeStamp);

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// The panel that the events tab shows, which also tells whose title is whose.
    enum class Hosted { NewSign, TimeLimitSign, TopUp, BpActive, NewPlayerScore, Anniversary };
    static Hosted HostedOf(const std::string& title);

private:
    REFLECT(ActiveMgr, Component,
            Fields(Btns, Panels, UnSelectColor, EmptyTips, TitleListView, ActiveListView, NoticeContent),
            Actions(BtnOnclick, BackMain));

    void BuildTitles();
    void BuildEventTitles();
    int FirstTab() const;

    std::vector<Ref<Button>> Btns;
    std::vector<Ref<Node>> Panels;
    Color UnSelectColor;
    Ref<LanguageLabel> EmptyTips;
    Ref<RecycledList> TitleListView;
    Ref<RecycledList> ActiveListView;
    Ref<Text> NoticeContent;

    int curTag = 0;
    int curIndex = 0;
    std::vector<std::vector<std::string>> Titles;
    std::vector<Nerio::NoticeInfo> NoticeList;
    std::map<std::string, std::vector<Nerio::NoticeInfo>> ActiveMap;
    Ref<Node> SignObj;
};
