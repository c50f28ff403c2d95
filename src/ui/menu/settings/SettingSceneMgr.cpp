/*
 * Drives the menu's settings dialog, adding pages, links, account actions and the questionnaire to
 * the shared controls. Most buttons open a page or dialog straight away, while logging out and
 * accepting the questionnaire run as coroutines that wait for the server behind a LoadingGuard.
 * The questionnaire's button and dot are worked out from GameData by RefreshQuestionnaire, so it
 * has to run again after those values change.
 */
#include "ui/menu/settings/SettingSceneMgr.h"

#include "app/App.h"
#include "assets/Resources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/render/Quality.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "net/MainClient.h"
#include "platform/device/ShareMediator.h"
#include "platform/plugin/MorvanePlugin.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ButtonTouch.h"

REGISTER(SettingSceneMgr);

namespace {

const std::string& LegalPage(int index) {
    enum { Privacy = 1, ContractInEnglish = 2, ChildrensPrivacy = 4 };
    // Index 3, like 0 or anything else not listed, falls to the default contract.
    switch (index) {
    case Privacy:
        return GameConfig::YiriPrivacytURl;
    case ContractInEnglish:
        return GameConfig::YiriContractURlEn;
    case ChildrensPrivacy:
        return GameConfig::YiriChildrenPrivacytURl;
    default:
        return GameConfig::YiriContractURl;
    }
}

void OpenPage(const std::string& address) {
    // The click is played here, so callers that go through OpenPage do not play their own.
    Audio::Play(SoundMgr::ButtonOn);
    MorvanePlugin::Instance()->OpenUrl(address);
}

} // namespace

void SettingSceneMgr::ChangeTag(int tagIdex) {
    Audio::Play(SoundMgr::ButtonOn);
    SetCurTag(tagIdex);
}

void SettingSceneMgr::ChangeGraphicSetting() {
    Audio::Play(SoundMgr::ButtonOn);
    // Toggles from the engine's present level, with no prompt.
    SetHighQuality(Quality::Level() != Quality::High);
}

void SettingSceneMgr::ControlModeBtnOnclick(int choice) {
    Audio::Play(SoundMgr::ButtonOn);
    // Choices count from 0 and modes from 1, so choice 1 stores mode 2. OnStart maps the mode
    // back.
    GameData::ControlMode = choice + 1;
}

void SettingSceneMgr::AgreementButtonOnClick(int index) {
    OpenPage(LegalPage(index));
}

void SettingSceneMgr::ToCDKey() {
    OpenPage(GameConfig::GiftCodeUrl);
}

void SettingSceneMgr::QuickJoinTaviClub() {
    OpenPage(CfgMgr::Settings<Config::game_config>()->tavi_club_url());
}

void SettingSceneMgr::CopyEmail() {
    Audio::Play(SoundMgr::ButtonOn);
    ShareMediator::CopyTextToClipboard(EmailText->GetText());
    MenuMgr::Ins->ShowTips("[[copy_success]]");
}

void SettingSceneMgr::GoToFeedBack() {
    Audio::Play(SoundMgr::ButtonOn);
    App::GoToFeedBack();
}

void SettingSceneMgr::ShowStaff() {
    Audio::Play(SoundMgr::ButtonOn);
    // Beside the main panel, since the roll hides the dialog layer while it runs.
    const Ref<Node> roll = Resources::Load("Scenes/StaffPanel")->Instantiate(MenuMgr::Ins->MainCanvas);
    roll->SetSiblingIndex(MenuMgr::Ins->MainPanel->SiblingIndex() + 1);
}

void SettingSceneMgr::PermissionsManage() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowDialog("PremissionSettingPanel");
}

void SettingSceneMgr::UnRegist() {
    Audio::Play(SoundMgr::ButtonOn);
    MorvanePlugin::Instance()->DealUnRegist();
}

void SettingSceneMgr::Logout() {
    Audio::Play(SoundMgr::ButtonOff);
    Start(ILogout());
}

void SettingSceneMgr::ToQuestionnaire() {
    // Once the questionnaire has been dealt with, the page opens directly; before that the player
    // is asked.
    if (GameData::HasDoQuestionnaire) {
        OpenPage(GameData::QuestionnaireUrl);
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    const auto prompt = MenuMgr::Ins->ShowPromptDialog("[[questionnaire_tips]]", 2);
    prompt->SetBtn1ClickedEvent({this, &SettingSceneMgr::AcceptQuestionnaire});
    prompt->SetBtn2ClickedEvent({this, &SettingSceneMgr::DeclineQuestionnaire});
}

void SettingSceneMgr::OnCreate() {
    Ins = this;
    EmailText->SetText(CfgMgr::Settings<Config::game_config>()->tavi_club());
    // Exactly one of the two buttons shows: joining the club for an Im login, copying the address
    // for the others.
    const bool onImService = MorvanePlugin::Instance()->LoginType() == Account::Im;
    QuickJoinClubBtn->SetActive(onImService);
    CopyBtn->SetActive(!onImService);
}

void SettingSceneMgr::OnStart() {
    SettingsDialog::OnStart();
    SetCurTag(0);
    // Any mode other than 1 selects the second choice.
    ControlModes->Show(GameData::ControlMode == 1 ? 0 : 1);
    RefreshQuestionnaire();
}

void SettingSceneMgr::OnDestroy() {
    SettingsDialog::OnDestroy();
    // Closing the dialog lets the menu's chain of pop-ups go on from BindTips. When the scene is
    // being left, there is no menu to show the next one in.
    if (MenuMgr::Ins && !Scenes::IsLeaving()) {
        MenuMgr::Ins->AdvanceChainFrom(TPopWindowsType::BindTips);
    }
}

std::string SettingSceneMgr::Music() const {
    return std::string(SoundMgr::UIBGM);
}

void SettingSceneMgr::SetCurTag(int index) const {
    // Any index but 1 shows page 0, so the lookup of the tab's label below only meets 0 or 1.
    const int shown = index == 1 ? 1 : 0;
    for (int page = 0; page < std::ssize(Panels); ++page) {
        Panels[page]->SetActive(page == shown);
    }
    // The label is taken as written and passed on with SetWritten, so a language key stays a key
    // and not its translated text.
    const std::string& label = Tabs->GetNode()->Children().at(shown)->Find<Text>("Text")->Written();
    GetNode()->FindDeep("Title")->Get<Text>()->SetWritten(label);
}

void SettingSceneMgr::RefreshQuestionnaire() const {
    // Without an address the button is disabled and carries the tip, and the dot stays off.
    const bool offered = !GameData::QuestionnaireUrl.empty();
    QuestionnaireBtn->Get<ButtonTouch>()->SetInteractable(offered, "[[has_questionnaire_tips]]");
    QuestionnaireDot->SetActive(offered && !GameData::HasDoQuestionnaire && !GameData::HasLookQuestionnaire());
}

void SettingSceneMgr::AcceptQuestionnaire() {
    GameData::SaveQuestionnaire();
    Start(IQuestionnaire());
}

void SettingSceneMgr::DeclineQuestionnaire() {
    Audio::Play(SoundMgr::ButtonOff);
    // Saved before the refresh, so that both this dialog's dot and the menu's are worked out after
    // the answer is stored.
    GameData::SaveQuestionnaire();
    RefreshQuestionnaire();
    MenuMgr::Ins->CheckSettingDot();
}

Task<> SettingSceneMgr::IQuestionnaire() {
    // Lives until the coroutine ends, so it covers the whole wait for the reply.
    const LoadingGuard loading;
    if (co_await MainClient::Ins->Questionnaire()) {
        MorvanePlugin::Instance()->OpenUrl(GameData::QuestionnaireUrl);
    } else {
        MenuMgr::Ins->ShowTips("[[has_questionnaire_tips]]");
    }
    // Set before the refresh, which then puts the dot out. Later taps skip the prompt.
    GameData::HasDoQuestionnaire = true;
    RefreshQuestionnaire();
    MenuMgr::Ins->CheckSettingDot();
}

Task<> SettingSceneMgr::ILogout() {
    const LoadingGuard loading;
    // The server is told while the local login still stands. Only after the wait are the login and
    // the stored agreement dropped and the login scene loaded.
    co_await MainClient::Ins->ChannelBind("Logout", "");
    MorvanePlugin::Instance()->LoginOut();
    GameData::ForgetUserAgree();
    Scenes::Load("login");
}
