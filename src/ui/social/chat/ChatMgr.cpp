/*
 * Runs the chat dialog's tabs, its unread dots and the sending of world and clan messages.
 * ChangeSelectBtn is the hub: it shows the panels of a tab, empties the lists and refills what the
 * tab needs, and events from Presence and the network client later refresh the open one. World
 * lines come from GameData, pass PassesFilter and become rows in ShowWorldLine; a tap on another
 * player's row opens PopMgr, whose reply returns through Replay. Ins is set in OnCreate and
 * cleared in OnDestroy, so it has to be tested before use from outside.
 */
#include "ui/social/chat/ChatMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/audio/Audio.h"
#include "engine/core/strings/Strings.h"
#include "engine/core/time/Clock.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/RecycledList.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "net/MainClient.h"
#include "rules/ChatRecord.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/hooks/ClanScreens.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/chat/ChatPopMgr.h"
#include "ui/widgets/ChatLineView.h"
#include "ui/widgets/ChatList.h"

#include <algorithm>
#include <cmath>

REGISTER(ChatMgr);

namespace {

constexpr int HideTicked = 1;

/// Oldest first; lines sent in the same moment by their ids.
template <class Line>
bool SentEarlier(const Shared<Line>& a, const Shared<Line>& b) {
    return a->sendAt != b->sendAt ? a->sendAt < b->sendAt : a->id < b->id;
}

std::vector<Shared<MyWorldChat>> WorldLinesShown() {
    std::vector<Shared<MyWorldChat>> lines;
    for (const auto& [id, line] : GameData::WorldChats) {
        if (ChatMgr::PassesFilter(*line)) {
            lines.push_back(line);
        }
    }
    std::ranges::sort(lines, SentEarlier<MyWorldChat>);
    return lines;
}

bool HasClan() {
    return !GameData::MyPlayerInfo->clanTag.empty();
}

} // namespace

std::string_view ChatMgr::CountryOf(std::string_view region) {
    // The last separator counts, so "a::b::c" gives "c", and text without one comes back whole.
    // The result is a view into the argument's text.
    const auto channelEnd = region.rfind("::");
    return channelEnd == std::string_view::npos ? region : region.substr(channelEnd + 2);
}

bool ChatMgr::PassesFilter(const MyWorldChat& line) {
    if (GameData::IsMe(line.senderId)) {
        return true;
    }
    // Kept in a local because region is a view into it and must not outlive the text.
    const std::string sender = ChatRecord::Split(line.msg, 2).front();
    const std::string_view region = CountryOf(sender);
    // One mode hides the ticked countries; under any other value a line must come from the
    // player's own country, whatever the channel before it.
    if (GameData::ChatIgnoreType == HideTicked) {
        return std::ranges::count(GameData::ChatIgnoreCountries, region) == 0;
    }
    return region == CountryOf(GameData::MyPlayerInfo->region);
}

void ChatMgr::OnCreate() {
    Ins = this;
    Presence::Chat.Enter(this);
    Presence::Chat.CheckDots.Join(this, &ChatMgr::CheckDots);
    Presence::Chat.CheckHasClan.Join(this, &ChatMgr::CheckHasClan);
    Presence::Chat.ChangeSelectBtn.Join(this, &ChatMgr::ChangeSelectBtn);
    Presence::Chat.ReloadList.Join(this, &ChatMgr::ReloadList);
    Presence::Chat.ReloadList3.Join(this, &ChatMgr::ReloadList3);
    Presence::Chat.ReloadList4.Join(this, &ChatMgr::ReloadList4);
    CdTime = CfgMgr::Settings<Config::game_config>()->world_chat_cd();
    MainClient::Ins->OnWorldChat.Join(this, &ChatMgr::OnMsgChat);
    MainClient::Ins->OnInviteInfo.Join(this, &ChatMgr::OnInvite);
    PopMgr->ForceHidePop();
    ChangeSelectBtn(WorldTab);
    CheckDots();
    CheckHasClan();
}

void ChatMgr::OnDestroy() {
    Ins = nullptr;
    GameData::SaveWorldMessageLooked();
    GameData::SaveGuildMessageLooked();
    if (MenuMgr::Ins) {
        Presence::MainScene.RefreshGuildMessageNum.Raise();
        Presence::MainScene.CheckWorldChatDot.Raise();
    }
}

void ChatMgr::OnFrame() {
    BaseDialog::OnFrame();
    ShowCoolDown();
}

Ref<Node> ChatMgr::TabDot(int index) const {
    return Tabs->GetNode()->Child(index)->Find("Dot");
}

void ChatMgr::BtnOnclick(int index) {
    if (index == CurSelectIndex) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    ChangeSelectBtn(index);
}

void ChatMgr::ChangeSelectBtn(int index) {
    CurSelectIndex = index;
    Tabs->Show(index);
    ChatPanel1->SetActive(index == WorldTab);
    // The clan tab has two faces: the talk for members and the invitations for everyone else. The
    // requests and rooms tabs share the third panel and differ in the list shown on it.
    ChatPanel2->SetActive(index == ClanTab && HasClan());
    InvitePanel->SetActive(index == ClanTab && !HasClan());
    ChatPanel3->SetActive(index >= RequestsTab);
    RoomLines->SetActive(index == RoomsTab);
    Board->SetActive(index == RequestsTab);
    WorldLines->Clear();
    MenuHooks::Clan.ClearTalk(ClanLines);
    MenuHooks::Clan.ClearBoard(Board);
    if (index == WorldTab) {
        ReloadList();
        GameData::HasNewWorldMessage = false;
    } else if (index == ClanTab && HasClan()) {
        ReloadList2();
    } else if (index == ClanTab) {
        ReloadList4();
    } else if (index == RequestsTab) {
        ReloadList3(Msg::CCT_Request);
    }
    if (index >= ClanTab && !HasClan()) {
        GameData::NewGuidMessageTypes.at(index - 1) = false;
    }
    TabDot(index)->SetActive(false);
}

void ChatMgr::ReloadList() {
    if (!ChatPanel1->Active()) {
        return;
    }
    auto lines = WorldLinesShown();
    // The builder holds its own copy of the list, as rows may still be made after this method has
    // returned.
    WorldLines->Rebuild(static_cast<int>(lines.size()),
                        [this, lines](ChatLineView& view, int index) { ShowWorldLine(view, *lines.at(index)); });
}

void ChatMgr::ReloadList2() {
    if (ChatPanel2->Active()) {
        MenuHooks::Clan.RebuildTalk(ClanLines);
    }
}

void ChatMgr::ReloadList3(Msg::ClanChatType type) {
    if (type == Msg::CCT_BattleResult) {
        if (RoomLines->ActiveInScene()) {
            MenuHooks::Clan.RebuildRoomLines(RoomLines);
        }
        return;
    }
    MenuHooks::Clan.RebuildBoard(Board, type);
}

void ChatMgr::ReloadList4() {
    ListView->Show(static_cast<int>(GameData::InviteList.size()));
    NoInviteText->SetActive(InvitePanel->ActiveInScene() && GameData::InviteList.empty());
}

void ChatMgr::CheckAllSelfItemDonateCd() {
    MenuHooks::Clan.CheckBoardGifts(Board);
}

void ChatMgr::ShowWorldLine(ChatLineView& view, const MyWorldChat& line) {
    const std::optional<ChatRecord> record = ChatRecord::ParseLong(line.msg);
    view.GetNode()->SetActive(record.has_value());
    if (!record) {
        return;
    }
    const bool own = GameData::IsMe(line.senderId);
    view.ShowTalk(*record, line.sendAt.UnixSeconds(), own, line.senderId, line.replyName);
    if (!own) {
        // The action keeps copies of what the menu needs, since the tap comes later, when line and
        // record may be gone.
        const ChatPopMgr::Line tapped{line.senderId, record->Name, record->Text};
        view.SetTalkAction({this, [this, tapped, node = view.GetNode()] { PopMgr->ShowPop(tapped, node); }});
    }
}

void ChatMgr::CheckHasClan() {
    const bool inClan = HasClan();
    for (const int tab : {RequestsTab, RoomsTab}) {
        Tabs->GetNode()->Child(tab)->SetActive(inClan);
    }
    // Someone who loses his clan while on the requests or rooms tab would be left on a tab that
    // has just been hidden, so he goes to the world tab. The clan tab can stay open, as it has the
    // invitations to show.
    if (!inClan && CurSelectIndex >= RequestsTab && GetNode()->Active()) {
        ChangeSelectBtn(WorldTab);
    }
    CheckDots();
}

void ChatMgr::CheckDots() {
    // The dot is set before the flag is cleared: on the open tab the dot stays off and the message
    // counts as seen, while on another tab the flag waits.
    TabDot(WorldTab)->SetActive(GameData::HasNewWorldMessage && CurSelectIndex != WorldTab);
    if (CurSelectIndex == WorldTab) {
        GameData::HasNewWorldMessage = false;
    }
    if (!HasClan()) {
        TabDot(ClanTab)->SetActive(!GameData::InviteList.empty() && CurSelectIndex != ClanTab);
        return;
    }
    for (int k = 0; k < std::ssize(GameData::NewGuidMessageTypes); ++k) {
        // The world tab has no entry in this list, so entry 0 belongs to tab 1, entry 1 to tab 2
        // and so on.
        const int tab = k + 1;
        TabDot(tab)->SetActive(GameData::NewGuidMessageTypes.at(k) && CurSelectIndex != tab);
        if (CurSelectIndex == tab) {
            GameData::NewGuidMessageTypes.at(k) = false;
        }
    }
}

void ChatMgr::CloseWithouSound() {
    CloseAnim("");
}

void ChatMgr::SendMessageBtnOnclick() {
    if (Animationing) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    std::string text = std::string(Trim(MessageInput->GetText()));
    // Angle brackets become asterisks, so "<b>hi" is sent as "*b*hi".
    std::ranges::replace(text, '<', '*');
    std::ranges::replace(text, '>', '*');
    if (text.empty()) {
        return;
    }
    if (GetNode()->Active()) {
        // The texts are parameters, not captures: a coroutine keeps its parameters in its own
        // frame, while the lambda object is gone at the end of this statement, before the send
        // need have finished.
        Start([](std::string words, std::string reply) -> Task<> {
            co_await MainClient::Ins->WorldTalk(std::move(words), std::move(reply));
        }(text, ReplyName));
        ReplyName.clear();
        TmpReplyName.clear();
    }
    MessageInput->SetText("");
    GameData::LastWorldChatTime = static_cast<float>(Clock::Monotonic());
}

void ChatMgr::SendClanMessageBtnOnclick() {
    if (Animationing) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    const std::string text = std::string(Trim(MessageInput2->GetText()));
    if (text.empty()) {
        return;
    }
    if (GetNode()->Active()) {
        Start([](std::string words) -> Task<> { co_await MainClient::Ins->ClanTalk(std::move(words)); }(text));
    }
    MessageInput2->SetText("");
}

// A reply outlasts one end of editing, not two. After Replay with "Ann", the first end copies
// "Ann" to TmpReplyName and a send still carries the name; a second end without a send finds the
// copy and clears both, so the next message is an ordinary one.
void ChatMgr::EditEnd() {
    if (!TmpReplyName.empty()) {
        ReplyName.clear();
        TmpReplyName.clear();
    } else {
        TmpReplyName = ReplyName;
    }
}

void ChatMgr::Replay(const std::string& replyName) {
    MessageInput->Focus();
    ReplyName = replyName;
}

void ChatMgr::ShowSetting() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowDialog("ChatInfoSettingDialog");
}

void ChatMgr::ShowCoolDown() {
    const double since = Clock::Monotonic() - GameData::LastWorldChatTime;
    const Ref<LanguageLabel> caption = SendBtn->GetNode()->Find<LanguageLabel>("Text");
    // A last time of zero means that nothing has been sent yet. The seconds left are rounded up,
    // so with a cool-down of 10 and 3.2 seconds gone the button shows 7, and it never shows 0
    // while locked.
    if (GameData::LastWorldChatTime != 0 && since < CdTime) {
        SendBtn->SetInteractable(false);
        const int left = static_cast<int>(std::ceil(CdTime - since));
        caption->Show(fmt::format("[[sent_message]]({})", left), {});
    } else if (!SendBtn->Interactable()) {
        SendBtn->SetInteractable(true);
        caption->Show("[[sent_message]]", {});
    }
}

void ChatMgr::OnMsgChat(const Msg::WorldChat& pushed) {
    // The pushed message serves only for its id; the line itself is read from GameData, which must
    // have stored it by now. A line that is missing, filtered out or behind another tab changes
    // nothing but the dots.
    const Shared<MyWorldChat> line = GameData::WorldChats.ValueOr(pushed.id());
    if (!line || !PassesFilter(*line) || !ChatPanel1->Active()) {
        CheckDots();
        return;
    }
    // A batch that is still building works from the lines of its start, so it begins again with this one.
    if (WorldLines->Building()) {
        ReloadList();
    } else {
        WorldLines->Append([this, line](ChatLineView& view) { ShowWorldLine(view, *line); },
                           GameData::IsMe(line->senderId));
    }
    CheckDots();
}

void ChatMgr::OnInvite(const Msg::InviteInfo&) {
    if (InvitePanel->Active()) {
        ReloadList4();
    }
    CheckDots();
}
