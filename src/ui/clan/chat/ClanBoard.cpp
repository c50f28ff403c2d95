/*
 * Builds the rows of the clan's open part requests from the chat records in GameData and keeps
 * them current. Rebuild reads the feed and either adds the rows at once or hands them to IInit,
 * which adds them hidden in batches; both ways end in AddRequest, which files each row in
 * AskForItems under its entry's id. Pushed chats and gift notices then find their rows through
 * that map. The boards share the list in Open() and the NeedWaitRefresh flag, which holds back the
 * rebuild for a completed request while a gift is pending.
 */
#include "ui/clan/chat/ClanBoard.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/ScrollView.h"
#include "net/MainClient.h"
#include "ui/clan/chat/ClanFeed.h"
#include "ui/clan/donations/GuildChatAskForItemUI.h"

#include <array>

REGISTER(ClanBoard);

namespace {

constexpr std::string_view BatchTask = "batch";
constexpr float RebuildDelay = 0.5f;

// Expired once no whole second is left: with a life of 60, a request sent 60 seconds ago leaves 0.
bool HasExpired(const MyClanChat& entry) {
    const int life = CfgMgr::Settings<Config::donate>()->quest_dur();
    return GameData::GetNowTimeSpanSec(entry.sendAt + Duration::FromSeconds(life)) <= 0;
}

bool IsFilled(const GuildChatAskForItemUI::Fields& request) {
    return request.Given >= request.Wanted;
}

} // namespace

// Each call first drops the references that no longer hold a board. What it returns is the shared
// list itself, so a caller that waits between boards must work on a copy, as AfterDonation does.
std::vector<Ref<ClanBoard>>& ClanBoard::Open() {
    static std::vector<Ref<ClanBoard>> boards;
    std::erase_if(boards, [](const Ref<ClanBoard>& board) { return !board; });
    return boards;
}

void ClanBoard::OnCreate() {
    Open().push_back(this);
    MainClient::Ins->OnClanChat.Join(this, &ClanBoard::OnMsgClanChat);
    MainClient::Ins->OnNotice.Join(this, &ClanBoard::OnMsgNotice);
}

Ref<Node> ClanBoard::Content() const {
    return Lines->GetContent()->GetNode();
}

void ClanBoard::Clear() {
    StopTask(BatchTask);
    AskForItems.clear();
    Content()->DestroyChildren();
}

void ClanBoard::Rebuild(Msg::ClanChatType kind) {
    shown = kind;
    AskForItems.clear();
    // A batch that still runs would mix its rows into the new list.
    StopTask(BatchTask);
    if (!GetNode()->ActiveInScene()) {
        return;
    }
    Content()->DestroyChildren();
    const std::array kinds{kind};
    std::vector<Shared<MyClanChat>> entries = ClanFeed::Newest(kinds);
    if (std::ssize(entries) >= ClanFeed::BatchedFrom) {
        Start(IInit(std::move(entries)), BatchTask);
        return;
    }
    for (const Shared<MyClanChat>& entry : entries) {
        AddItem(*entry, true);
    }
    ShowEmptyNote();
    Lines->ScrollToStart();
}

Task<> ClanBoard::IInit(std::vector<Shared<MyClanChat>> entries) {
    co_await ClanFeed::IAddHidden(std::move(entries),
                                  [this](const MyClanChat& entry) { return AddItem(entry, false); });
    ShowEmptyNote();
}

// Judged by the rows made, not by the entries read: a feed that holds only expired or filled
// requests still shows the note.
void ClanBoard::ShowEmptyNote() {
    if (EmptyTips) {
        EmptyTips->SetActive(AskForItems.empty());
    }
}

Ref<Node> ClanBoard::AddItem(const MyClanChat& entry, bool visible) {
    switch (entry.msgType) {
    case Msg::CCT_Request:
        return AddRequest(entry, visible);
    default:
        return nullptr;
    }
}

Ref<Node> ClanBoard::AddRequest(const MyClanChat& entry, bool visible) {
    if (HasExpired(entry)) {
        return nullptr;
    }
    // A request that is already listed updates its row. Null is returned so that a batch does not
    // count that row as a new one.
    if (const auto shownRow = AskForItems.find(entry.id); shownRow != AskForItems.end()) {
        if (shownRow->second) {
            shownRow->second->UpdateProgress(entry.msg);
        }
        return nullptr;
    }
    const std::optional<GuildChatAskForItemUI::Fields> request = GuildChatAskForItemUI::Read(entry.msg);
    if (!request || IsFilled(*request)) {
        return nullptr;
    }
    const Ref<Node>& pattern = GameData::IsMe(entry.senderId) ? SelfAskForItem : AskForItem;
    const Ref<Node> row = pattern->Instantiate(Content());
    row->SetActive(visible);
    const Ref<GuildChatAskForItemUI> line = row->Get<GuildChatAskForItemUI>();
    line->Init(entry.id, entry.msg);
    AskForItems[entry.id] = line;
    return row;
}

void ClanBoard::CheckAllSelfItemDonateCd() {
    for (const auto& [id, line] : AskForItems) {
        if (line) {
            line->CheckDonateTime();
        }
    }
}

void ClanBoard::OnMsgClanChat(const Msg::ClanChat& message) {
    if (!Shows(message.msgtype())) {
        return;
    }
    // The row is made from the stored record, not from the message, so a push without a record in
    // GameData::ClanChats is ignored.
    const Shared<MyClanChat> entry = GameData::ClanChats.ValueOr(message.id());
    if (!entry) {
        return;
    }
    const auto request = GuildChatAskForItemUI::Read(entry->msg);
    // A filled request loses its row through a rebuild, because AddRequest makes none for it.
    // While the flag is set, the push goes on to the code below instead, where AddItem updates the
    // progress of the row already there.
    if (entry->msgType == Msg::CCT_Request && request && IsFilled(*request) && !NeedWaitRefresh) {
        Rebuild(Msg::CCT_Request);
        return;
    }
    if (!IsTaskRunning(BatchTask)) {
        AddItem(*entry, true);
        ShowEmptyNote();
    } else {
        // The rebuild reads the new entry from the feed as well, so it needs no row of its own
        // here.
        Rebuild(shown);
    }
}

void ClanBoard::OnMsgNotice(const Msg::Notice& notice) {
    if (notice.msgtype() != Msg::NT_BeDonated) {
        return;
    }
    // Two numbers, ship then part: "12,3" marks the rows whose ShipId is 12 and whose PartType is
    // 3. Further fields are ignored, and text that does not parse changes nothing.
    const std::vector<std::string> fields = Split(notice.msg(), ',');
    const auto ship = fields.size() >= 2 ? TryParse<int>(fields.at(0)) : std::nullopt;
    const auto module = fields.size() >= 2 ? TryParse<int>(fields.at(1)) : std::nullopt;
    if (!ship || !module) {
        return;
    }
    for (const auto& [id, line] : AskForItems) {
        if (line && line->ShipId == *ship && line->PartType == *module) {
            line->SetSelfProgress();
        }
    }
}

void ClanBoard::RebuildRequestsEverywhere() {
    for (const Ref<ClanBoard>& board : Open()) {
        if (board->Shows(Msg::CCT_Request)) {
            board->Rebuild(Msg::CCT_Request);
        }
    }
}

Task<> ClanBoard::AfterDonation(bool completed) {
    // A copy, because the shared list may change during the waits below.
    const std::vector<Ref<ClanBoard>> boards = Open();
    for (const Ref<ClanBoard>& board : boards) {
        if (!board) {
            continue;
        }
        board->CheckAllSelfItemDonateCd();
        // The boards take turns: with two live ones, the second is checked after 0.5 seconds and
        // rebuilt after 1.
        co_await Seconds(RebuildDelay);
        // The board may have gone or left the screen during the wait, so it is tested again.
        if (completed && board && board->Shows(Msg::CCT_Request)) {
            board->Rebuild(Msg::CCT_Request);
        }
    }
}
