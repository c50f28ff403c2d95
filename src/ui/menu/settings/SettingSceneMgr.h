#pragma once

#include "ui/menu/settings/SettingsDialog.h"

class Button;
class Text;
class ToggleGroup;

/// The menu's settings: the game's controls on one page; the account, help and legal pages on the other.
class SettingSceneMgr : public SettingsDialog {
public:
    static inline Ref<SettingSceneMgr> Ins;

    void ChangeTag(int tagIdex);
    void ChangeGraphicSetting() override;
    void ControlModeBtnOnclick(int choice);
    void AgreementButtonOnClick(int index);
    void ToCDKey();
    void QuickJoinTaviClub();
    void CopyEmail();
    void GoToFeedBack();
    void ShowStaff();
    void PermissionsManage();
    void UnRegist();
    void Logout();
    void ToQuestionnaire();

private:
    REFLECT(SettingSceneMgr, SettingsDialog,
            Fields(Panels, Tabs, ControlModes, EmailText, CopyBtn, QuickJoinClubBtn, QuestionnaireBtn,
                   QuestionnaireDot),
            Actions(ChangeTag, ControlModeBtnOnclick, AgreementButtonOnClick, ToCDKey, QuickJoinTaviClub, CopyEmail,
                    GoToFeedBack, ShowStaff, PermissionsManage, UnRegist, Logout, ToQuestionnaire));

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    std::string Music() const override;

    void SetCurTag(int index) const;
    void RefreshQuestionnaire() const;
    void AcceptQuestionnaire();
    void DeclineQuestionnaire();
    Task<> IQuestionnaire();
    Task<> ILogout();

    /// By tab.
    std::vector<Ref<Node>> Panels;
    /// Their labels name the page on show in the title.
    Ref<ToggleGroup> Tabs;
    /// Its first choice is control mode 1.
    Ref<ToggleGroup> ControlModes;
    Ref<Text> EmailText;
    Ref<Node> CopyBtn;
    Ref<Node> QuickJoinClubBtn;
    Ref<Button> QuestionnaireBtn;
    Ref<Node> QuestionnaireDot;
};
