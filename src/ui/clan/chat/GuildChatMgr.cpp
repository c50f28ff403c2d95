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
#include "engine/ui/controls/RecycledList.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/Toggle.h"
#include "net/MainClient.h"
#include "ui/clan/chat/ClanFeed.h"
#include "ui/clan/host/GuildSceneMgr.h"
#include "ui/clan/rooms/ClanRoomLines.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ClanInfoView.h"

REGISTER(GuildChatMgr);

namespace {

constexpr std::array TalkKinds{Msg::CCT_Talk, Msg::CCT_Join, Msg::CCT_ChangeJob, Msg::CCT_Leave, Msg::CCT_Expel};
/// A list this long is built hidden, a batch a frame.
constexpr int BatchedFrom = 31;
constexpr int RowsPerFrame = 11;
constexpr std::string_view BatchTask = "batch";

bool IsTalkKind(Msg::ClanChatType kind) {
    return std::ranges::find(TalkKinds, kind) != TalkKinds.end();
}

} // namespace

void GuildChatMgr::OnCreate() {
    Ins = this;
    Presence::GuildChat.Enter(this);
    Presence::GuildChat.CheckBtn4Enable.Join(this, &GuildChatMgr::CheckBtn4Enable);
    Presence::GuildChat.CheckDots.Join(this, &GuildChatMgr::CheckDots);
    Presence::GuildChat.SetGuildIcon.Join(this, &GuildChatMgr::SetGuildIcon);
    Presence::GuildChat.SetOnlineNum.Join(this, &GuildChatMgr::SetOnlineNum);
    MainClient::Ins->OnClanChat.Join(this, &GuildChatMgr::OnMsgClanChat);
    MainClient::Ins->OnApplyJoinClan.Join(this, &GuildChatMgr::OnMsgNotifyApplyJoinClan);
    for (const Ref<Toggle>& tab : Btns) {
        tab->SetGreyWhenDisabled(false);
    }
}

void GuildChatMgr::OnEnable() {
    ChangeSelectBtn(ChatTab);
    SetGuildIcon();
    CheckDots();
    GuildName->SetLiteral(GameData::MyPlayerInfo->clanName);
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

void GuildChatMgr::OnDestroy() {
    GameData::SaveGuildMessageLooked();
    if (MenuMgr::Ins && Presence::MainScene.Exists()) {
        Presence::MainScene.RefreshGuildMessageNum.Raise();
        Presence::MainScene.CheckWorldChatDot.Raise();
    }
}

Task<> GuildChatMgr::IInitList() {
    CheckBtn4Enable();
    if (GameData::MyPlayerInfo->clanJob > Msg::Elders) {
        co_await MainClient::Ins->GetClanApplyList(GameData::MyPlayerInfo->clanTag);
        ReloadList3();
    }
    HasInit = true;
    CheckDots();
}

void GuildChatMgr::BtnOnclick(int index) {
    Audio::Play(SoundMgr::ButtonOn);
    ChangeSelectBtn(index);
}

void GuildChatMgr::ChangeSelectBtn(int index) {
    CurSelectIndex = index;
    for (int i = 0; i < std::ssize(Btns); ++i) {
        Btns.at(i)->SetInteractable(i != index);
        Btns.at(i)->Show(i == index);
    }
    ChatContentBg->SetActive(index == ChatTab);
    OtherContentBg->SetActive(index != ChatTab);
    ListView->GetNode()->SetActive(index == ApplicationsTab);
    RoomLines->GetNode()->SetActive(index == RoomsTab);
    if (index == ChatTab) {
        ReloadList();
        GameData::NewGuidMessageTypes.at(GameData::TalkTab) = false;
    } else if (index == ApplicationsTab) {
        ReloadList3();
    }
    Btns.at(index)->GetNode()->Find("Dot")->SetActive(false);
    if (GuildSceneMgr::Ins) {
        GuildSceneMgr::Ins->CheckChatDot(false);
    }
}

void GuildChatMgr::ReloadList() {
    // A batch that still runs would mix its rows into the new list.
    StopTask(BatchTask);
    const Ref<Node> content = ChatView->GetContent()->GetNode();
    content->DestroyChildren();
    std::vector<Shared<MyClanChat>> entries = ClanFeed::Newest(TalkKinds);
    if (std::ssize(entries) >= BatchedFrom) {
        Start(IInit(std::move(entries)), BatchTask);
        return;
    }
    for (const Shared<MyClanChat>& entry : entries) {
        AddItem(*entry, true);
    }
    ChatView->ScrollToEnd();
}

Task<> GuildChatMgr::IInit(std::vector<Shared<MyClanChat>> entries) {
    std::vector<Ref<Node>> rows;
    for (int i = 0; i < std::ssize(entries); ++i) {
        if (const Ref<Node> row = AddItem(*entries.at(i), false)) {
            rows.push_back(row);
        }
        if ((i + 1) % RowsPerFrame == 0) {
            co_await NextFrame();
        }
    }
    for (const Ref<Node>& row : rows) {
        row->SetActive(true);
    }
    ChatView->ScrollToEnd();
}

Ref<Node> GuildChatMgr::AddItem(const MyClanChat& entry, bool visible) {
    const Ref<Node> row = ClanFeed::AddRow(entry, ChatView->GetContent()->GetNode(), TextItem, SysInfoItem);
    if (row) {
        row->SetActive(visible);
    }
    return row;
}

void GuildChatMgr::OnMsgClanChat(const Msg::ClanChat& message) {
    if (!IsTalkKind(message.msgtype()) || CurSelectIndex != ChatTab || !GetNode()->ActiveInScene()) {
        return;
    }
    const Shared<MyClanChat> entry = GameData::ClanChats.ValueOr(message.id());
    if (entry && AddItem(*entry, true) && !IsTaskRunning(BatchTask)) {
        ChatView->ScrollToEnd();
    }
}

void GuildChatMgr::OnMsgNotifyApplyJoinClan(const Msg::NotifyApplyJoinClan&) {
    if (ListView->GetNode()->ActiveInScene()) {
        ReloadList3();
    }
    CheckDots();
}

void GuildChatMgr::ReloadList2(Msg::ClanChatType type) {
    if (type == Msg::CCT_BattleResult && RoomLines->GetNode()->ActiveInScene()) {
        RoomLines->Rebuild();
    }
}

void GuildChatMgr::ReloadList3() {
    ListView->Show(static_cast<int>(GameData::ApplyJoinPlayers.size()));
}

void GuildChatMgr::CheckDots() {
    for (int i = 0; i < std::ssize(Btns); ++i) {
        const bool unseen =
            i == ApplicationsTab ? !GameData::ApplyJoinPlayers.empty() : GameData::NewGuidMessageTypes.at(i);
        Btns.at(i)->GetNode()->Find("Dot")->SetActive(unseen && i != CurSelectIndex);
    }
    if (CurSelectIndex != ApplicationsTab) {
        GameData::NewGuidMessageTypes.at(CurSelectIndex) = false;
    }
    if (GuildSceneMgr::Ins) {
        GuildSceneMgr::Ins->CheckChatDot(false);
    }
}

void GuildChatMgr::CheckBtn4Enable() {
    const bool mayDeal = GameData::MyPlayerInfo->clanJob > Msg::Elders;
    Btns.at(ApplicationsTab)->GetNode()->SetActive(mayDeal);
    if (!mayDeal && CurSelectIndex == ApplicationsTab && GetNode()->ActiveInScene()) {
        ChangeSelectBtn(ChatTab);
    }
}

void GuildChatMgr::SetOnlineNum() {
    const int members = GameData::MyClan ? GameData::MyClan->membernum() : 0;
    OnlineValue->SetText(fmt::format("{}/{}", members, CfgMgr::Settings<Config::clan>()->max_member()));
}

void GuildChatMgr::SetGuildIcon() {
    ShipResources::SetGuildIcon(GuildIcon, GameData::MyPlayerInfo->clanIcon, GameData::MyPlayerInfo->clanLv);
    if (GameData::MyClan) {
        Flag->SetSprite(ShipResources::FlagSpr(GameData::GetFalgName(GameData::MyClan->region())));
    }
}

void GuildChatMgr::SendMessageBtnOnclick() {
    if (!HasInit) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    const std::string text(Trim(MessageInput->GetText()));
    if (text.empty()) {
        return;
    }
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
