#pragma once

#include "engine/scene/Node.h"

class LanguageLabel;

/// The own clan page's group chat on the player's social service: the leader creates or unbinds it, members whose
/// login is of that service join it, and the page says which login a member needs.
class GuildGroupMgr : public Component {
public:
    static inline Ref<GuildGroupMgr> Ins;

    /// After the page has loaded the clan: asks the service whether the clan's group exists, if a check is due.
    void AfterClanLoaded();
    void CheckYiriGuildState();
    void YiriBtnOnclick();
    void UnBindGrop();
    void SureUnbind();
    void NeedCheck() { needCheck = true; }

    bool needCheck = false;

private:
    REFLECT(GuildGroupMgr, Component,
            Fields(GroupArea, GroupBtn, YiriGroupBtnIcon1, YiriGroupBtnIcon2, YiriGroupBtnText, UnHasGruopTips,
                   UnBindClubBtn),
            Actions(YiriBtnOnclick, UnBindGrop, NeedCheck));

    enum Action { Nothing, CreateGroup, JoinGroup };

    void OnCreate() override;
    void OnBack();
    void Ask(void (GuildGroupMgr::*handler)(bool, const std::string&), bool exists);
    void ShowTip(const std::string& text);
    void ShowButton(int groupType, const std::string& caption, Action action);
    void CreateYiriGroup();
    void JoinYiriGroup();
    void QueryGroupIsCreateResult(bool ok, const std::string& err);
    void QueryGroupResult(bool ok, const std::string& err);
    void CreateGroupResult(bool ok, const std::string& err);
    void JoinGroupResult(bool ok, const std::string& err);
    void UnBindGroupResult(bool ok, const std::string& err);
    Task<> IToBingGroup(bool automatic);
    Task<> IToUnBingGroup(bool automatic);

    Ref<Node> GroupArea;
    Ref<Node> GroupBtn;
    Ref<Node> YiriGroupBtnIcon1;
    Ref<Node> YiriGroupBtnIcon2;
    Ref<LanguageLabel> YiriGroupBtnText;
    Ref<LanguageLabel> UnHasGruopTips;
    Ref<Node> UnBindClubBtn;
    int State = Nothing;
    /// Both queries answer through one field, so a second waits for the first.
    bool queryPending = false;
};
