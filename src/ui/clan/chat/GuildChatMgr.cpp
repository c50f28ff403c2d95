/*
 * Runs the clan chat page: its tabs, their dots, the message box, the button for requesting parts
 * and the boss button. ChangeSelectBtn is the centre of it: it shows one tab's content, has that
 * content rebuilt where needed and marks the tab as seen, while the lists themselves are built by
 * TalkList, Board, RoomLines and ListView. Pushed events arrive through Presence and MainClient
 * and refresh single parts. The unseen flags live in GameData, shared with the code outside this
 * page, and HasInit keeps messages from being sent until the first load is done.
 */
#include "ui/clan/chat/GuildChatMgr.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/audio/Audio.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/RecycledList.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/Toggle.h"
#include "net/MainClient.h"
#include "rules/ClanJobs.h"
#include "ui/clan/chat/ClanBoard.h"
#include "ui/clan/chat/ClanTalkList.h"
#include "ui/clan/host/GuildSceneMgr.h"
#include "ui/clan/rooms/ClanRoomLines.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ClanInfoView.h"

REGISTER(GuildChatMgr);

namespace {

constexpr std::string_view RemainingTask = "remaining";

} // namespace

void GuildChatMgr::OnCreate() {
    Ins = this;
    Presence::GuildChat.Enter(this);
    Presence::GuildChat.CheckBtn4Enable.Join(this, &GuildChatMgr::CheckBtn4Enable);
    Presence::GuildChat.CheckDots.Join(this, &GuildChatMgr::CheckDots);
    Presence::GuildChat.SetGuildIcon.Join(this, &GuildChatMgr::SetGuildIcon);
    Presence::GuildChat.SetOnlineNum.Join(this, &GuildChatMgr::SetOnlineNum);
    MainClient::Ins->OnApplyJoinClan.Join(this, &GuildChatMgr::OnMsgNotifyApplyJoinClan);
    for (const Ref<Toggle>& tab : Btns) {
        // ChangeSelectBtn disables the selected tab so that it cannot be pressed again; without
        // this it would turn grey as well.
        tab->SetGreyWhenDisabled(false);
    }
    BossBtn->GetNode()->SetActive(CfgMgr::Settings<Config::clan>()->open_boss_battle() == 1);
}

void GuildChatMgr::OnEnable() {
    ChangeSelectBtn(ChatTab);
    SetGuildIcon();
    CheckDots();
    GuildName->SetLiteral(GameData::MyPlayerInfo->clanName);
    const int remaining = GameData::GetAskForRemaining();
    SetCardBtnEnable(remaining < 1);
    CheckBossBtn();
    // A countdown left from an earlier showing must not go on beside the state set here; a new one
    // starts only if there is still time to wait.
    StopTask(RemainingTask);
    if (remaining >= 1) {
        StartRemaining();
    }
    // Without a clan record there is no member count or clan region, so the flag comes from the
    // player's own region and nothing is loaded.
    if (!GameData::MyClan) {
        OnlineValue->SetText("0/0");
        Flag->SetSprite(ShipResources::FlagSpr(GameData::GetFalgName(GameData::MyPlayerInfo->region)));
        return;
    }
    SetOnlineNum();
    if (!HasInit) {
        Start(IInitList());
    }
}

void GuildChatMgr::OnFrame() {
    // Checked each frame because the button changes by the clock alone, with no message to
    // announce it.
    CheckBossBtn();
}

void GuildChatMgr::OnDestroy() {
    GameData::SaveGuildMessageLooked();
    // The main scene is told to count its unread messages again only if the menu and that scene
    // still exist.
    if (MenuMgr::Ins && Presence::MainScene.Exists()) {
        Presence::MainScene.RefreshGuildMessageNum.Raise();
        Presence::MainScene.CheckWorldChatDot.Raise();
    }
}

Task<> GuildChatMgr::IInitList() {
    CheckBtn4Enable();
    // Only members whose job handles applications fetch the list. For the others HasInit is set
    // without waiting for the server.
    if (ClanJobs::HandlesApplications(GameData::MyPlayerInfo->clanJob)) {
        co_await MainClient::Ins->GetClanApplyList(GameData::MyPlayerInfo->clanTag);
        ReloadList3();
    }
    // Set only after the answer, so sending stays blocked until then, and a later OnEnable does
    // not load again.
    HasInit = true;
    CheckDots();
}

void GuildChatMgr::BtnOnclick(int index) {
    Audio::Play(SoundMgr::ButtonOn);
    ChangeSelectBtn(index);
}

void GuildChatMgr::ChangeSelectBtn(int index) {
    // Set before anything else, because CheckDots and CheckBtn4Enable judge by this index which
    // tab is open.
    CurSelectIndex = index;
    for (int i = 0; i < std::ssize(Btns); ++i) {
        Btns.at(i)->SetInteractable(i != index);
        Btns.at(i)->Show(i == index);
    }
    ChatContentBg->SetActive(index == ChatTab);
    OtherContentBg->SetActive(index != ChatTab);
    ListView->GetNode()->SetActive(index == ApplicationsTab);
    RoomLines->GetNode()->SetActive(index == RoomsTab);
    Board->Clear();
    // The board must be active before ReloadList2 below, since its Rebuild makes no rows while it
    // is off screen.
    Board->GetNode()->SetActive(index == RequestsTab);
    if (index == ChatTab) {
        ReloadList();
        GameData::NewGuidMessageTypes.at(GameData::TalkTab) = false;
    } else if (index == RequestsTab) {
        ReloadList2(Msg::CCT_Request);
        GameData::NewGuidMessageTypes.at(GameData::RequestTab) = false;
    } else if (index == RoomsTab) {
        GameData::NewGuidMessageTypes.at(GameData::BattleResultTab) = false;
    } else if (index == ApplicationsTab) {
        ReloadList3();
    }
    Btns.at(index)->GetNode()->Find("Dot")->SetActive(false);
    if (GuildSceneMgr::Ins) {
        GuildSceneMgr::Ins->CheckChatDot(false);
    }
}

void GuildChatMgr::ReloadList() {
    TalkList->Rebuild();
}

void GuildChatMgr::OnMsgNotifyApplyJoinClan(const Msg::NotifyApplyJoinClan&) {
    // A hidden list can wait, because opening its tab reloads it; the dot is brought up to date
    // either way.
    if (ListView->GetNode()->ActiveInScene()) {
        ReloadList3();
    }
    CheckDots();
}

// Battle results belong to the room list and are rebuilt only while it is on screen. Any other
// kind goes to the board, which makes the same test itself.
void GuildChatMgr::ReloadList2(Msg::ClanChatType type) {
    if (type == Msg::CCT_BattleResult) {
        if (RoomLines->GetNode()->ActiveInScene()) {
            RoomLines->Rebuild();
        }
        return;
    }
    Board->Rebuild(type);
}

void GuildChatMgr::CheckAllSelfItemDonateCd() {
    Board->CheckAllSelfItemDonateCd();
}

void GuildChatMgr::AstFor() {
    Audio::Play(SoundMgr::ButtonOn);
    ChangeSelectBtn(RequestsTab);
    MenuMgr::Ins->ShowDialog("RequestDonationsPanel");
}

void GuildChatMgr::SetCardBtnEnable(bool enable) {
    CardBtn->SetInteractable(enable);
    CardBtnText->SetActive(enable);
    RemainingTime->GetNode()->SetActive(!enable);
    // Only the alpha is changed, so the icon keeps its tint.
    Color look = CardBtnIcon->GetColor();
    look.a = enable ? 1.0f : 0.5f;
    CardBtnIcon->SetColor(look);
}

void GuildChatMgr::StartRemaining() {
    SetCardBtnEnable(false);
    // Stops the running countdown first, so that a second request for one does not leave two tasks
    // writing the same label.
    StopTask(RemainingTask);
    Start(IRemaining(), RemainingTask);
}

Task<> GuildChatMgr::IRemaining() {
    // The time left is read anew each frame instead of being counted down, so a change in GameData
    // shows at once. With 1 second left the label still shows; at 0 the loop ends and the button
    // comes back.
    for (int left = GameData::GetAskForRemaining(); left >= 1; left = GameData::GetAskForRemaining()) {
        RemainingTime->SetText(GameData::GetRemainingTime(left));
        co_await NextFrame();
    }
    SetCardBtnEnable(true);
}

// The clock passes through three stages. Before clanActiveTime the button is disabled and half
// transparent, and the label counts to that moment; from then on it is enabled and counts to
// clanBossRemainingTime; once that has passed too, the label is hidden. If the boss opens at 12:10
// and it is 12:00, the label shows ten minutes and the button cannot be pressed. A button that
// OnCreate has hidden is left alone.
void GuildChatMgr::CheckBossBtn() {
    if (!BossBtn->GetNode()->Active()) {
        return;
    }
    const MyPlayer& player = *GameData::MyPlayerInfo;
    const DateTime now = DateTime::Now();
    const bool isActive = player.clanActiveTime <= now;
    BossBtn->SetInteractable(isActive);
    const Ref<Image> picture = BossBtn->GetNode()->Find("Image")->Get<Image>();
    picture->SetAlpha(isActive ? 1.0f : 0.5f);
    const DateTime until = isActive ? player.clanBossRemainingTime : player.clanActiveTime;
    const bool isCounting = until > now;
    BossRemainingTime->GetNode()->SetActive(isCounting);
    if (isCounting) {
        BossRemainingTime->SetText(GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(until)));
    }
}

void GuildChatMgr::ToBossBattle() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(GetBossInfo());
}

Task<> GuildChatMgr::GetBossInfo() {
    Msg::GetClanBossInfoA answer;
    {
        const LoadingGuard loading;
        answer = co_await MainClient::Ins->GetClanBossInfo();
    }
    if (answer.rlt() == Msg::GetClanBossInfoA::Success) {
        MenuMgr::Ins->FromGuildToBossBattle(answer);
    }
}

void GuildChatMgr::ReloadList3() {
    ListView->Show(static_cast<int>(GameData::ApplyJoinPlayers.size()));
}

void GuildChatMgr::CheckDots() {
    for (int i = 0; i < std::ssize(Btns); ++i) {
        // The applications tab has no flag in GameData: its dot shows for as long as applicants
        // are waiting. The other tabs use their own index into the flags, so tab order and flag
        // order must agree.
        const bool unseen =
            i == ApplicationsTab ? !GameData::ApplyJoinPlayers.empty() : GameData::NewGuidMessageTypes.at(i);
        Btns.at(i)->GetNode()->Find("Dot")->SetActive(unseen && i != CurSelectIndex);
    }
    // What arrives for the open tab counts as seen at once, so its dot does not appear after the
    // player moves to another tab.
    if (CurSelectIndex != ApplicationsTab) {
        GameData::NewGuidMessageTypes.at(CurSelectIndex) = false;
    }
    if (GuildSceneMgr::Ins) {
        GuildSceneMgr::Ins->CheckChatDot(false);
    }
}

void GuildChatMgr::CheckBtn4Enable() {
    const bool mayDeal = ClanJobs::HandlesApplications(GameData::MyPlayerInfo->clanJob);
    Btns.at(ApplicationsTab)->GetNode()->SetActive(mayDeal);
    // A player who loses the right to handle applications while that tab is open is moved to the
    // chat. Off screen nothing needs doing, as OnEnable opens the chat tab anyway.
    if (!mayDeal && CurSelectIndex == ApplicationsTab && GetNode()->ActiveInScene()) {
        ChangeSelectBtn(ChatTab);
    }
}

// Shows the clan's member count over the largest size allowed, such as "12/50", and counts 0
// without a clan record.
void GuildChatMgr::SetOnlineNum() {
    const int members = GameData::MyClan ? GameData::MyClan->membernum() : 0;
    OnlineValue->SetText(fmt::format("{}/{}", members, CfgMgr::Settings<Config::clan>()->max_member()));
}

void GuildChatMgr::SetGuildIcon() {
    ShipResources::SetGuildIcon(GuildIcon, GameData::MyPlayerInfo->clanIcon, GameData::MyPlayerInfo->clanLv);
    // Without a clan record the flag is left as it is; OnEnable sets it from the player's region.
    if (GameData::MyClan) {
        Flag->SetSprite(ShipResources::FlagSpr(GameData::GetFalgName(GameData::MyClan->region())));
    }
}

void GuildChatMgr::SendMessageBtnOnclick() {
    if (!HasInit) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    // Trimmed before the test, so a message of blanks alone is not sent and stays in the box.
    const std::string text(Trim(MessageInput->GetText()));
    if (text.empty()) {
        return;
    }
    // Started on MenuMgr instead of this page, so the sending is not one of the page's own tasks.
    MenuMgr::Ins->Start(MainClient::Ins->ClanTalk(text));
    MessageInput->SetText("");
}

void GuildChatMgr::SendChatMessage() {
    if (!HasInit || MessageInput->GetText().empty()) {
        return;
    }
    MenuMgr::Ins->Start(MainClient::Ins->ClanTalk(MessageInput->GetText()));
    MessageInput->SetText("");
}

void GuildChatMgr::ShowInfo() {
    Audio::Play(SoundMgr::ButtonOn);
    if (GameData::MyClan) {
        OpenClanInfo(GameData::MyClan->tag());
    }
}

void GuildChatMgr::ShowApplyJoinGuild() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowDialog("ApplyJoinGuildDialog");
}
