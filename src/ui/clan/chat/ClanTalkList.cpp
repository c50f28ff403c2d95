/*
 * Fills a scrolling list with the clan's talk and system lines and extends it as chats are pushed.
 * Rebuild empties the list and adds the newest entries, at once or through IInit in hidden
 * batches; OnMsgClanChat adds a single row, or rebuilds when a batch is still running.
 */
#include "ui/clan/chat/ClanTalkList.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/ScrollView.h"
#include "net/MainClient.h"
#include "ui/clan/chat/ClanFeed.h"

#include <array>

REGISTER(ClanTalkList);

namespace {

// Both the rebuild and the filter on pushed chats use these kinds, and ClanFeed::AddRow must be
// able to make a row for each.
constexpr std::array TalkKinds{Msg::CCT_Talk, Msg::CCT_Join, Msg::CCT_ChangeJob, Msg::CCT_Leave, Msg::CCT_Expel};
constexpr std::string_view BatchTask = "batch";

bool IsTalkKind(Msg::ClanChatType kind) {
    return std::ranges::find(TalkKinds, kind) != TalkKinds.end();
}

} // namespace

void ClanTalkList::OnCreate() {
    MainClient::Ins->OnClanChat.Join(this, &ClanTalkList::OnMsgClanChat);
}

void ClanTalkList::Clear() {
    StopTask(BatchTask);
    Lines->GetContent()->GetNode()->DestroyChildren();
}

void ClanTalkList::Rebuild() {
    // A batch that still runs would mix its rows into the new list.
    Clear();
    std::vector<Shared<MyClanChat>> entries = ClanFeed::Newest(TalkKinds);
    if (std::ssize(entries) >= ClanFeed::BatchedFrom) {
        Start(IInit(std::move(entries)), BatchTask);
        return;
    }
    for (const Shared<MyClanChat>& entry : entries) {
        AddItem(*entry, true);
    }
    Lines->ScrollToEnd();
}

Task<> ClanTalkList::IInit(std::vector<Shared<MyClanChat>> entries) {
    co_await ClanFeed::IAddHidden(std::move(entries),
                                  [this](const MyClanChat& entry) { return AddItem(entry, false); });
    // Runs after IAddHidden has shown the rows, so the end it scrolls to is that of the whole
    // list.
    Lines->ScrollToEnd();
}

Ref<Node> ClanTalkList::AddItem(const MyClanChat& entry, bool visible) {
    const Ref<Node> row = ClanFeed::AddRow(entry, Lines->GetContent()->GetNode(), TextItem, SysInfoItem);
    if (row) {
        row->SetActive(visible);
    }
    return row;
}

void ClanTalkList::OnMsgClanChat(const Msg::ClanChat& message) {
    if (!IsTalkKind(message.msgtype()) || !GetNode()->ActiveInScene()) {
        return;
    }
    // A batch that still builds would put its older rows under this one.
    if (IsTaskRunning(BatchTask)) {
        Rebuild();
        return;
    }
    // One who reads older lines keeps his place, unless the line is his own.
    const bool followsTheEnd = Lines->Offset().y >= Lines->Range().y - 1;
    const Shared<MyClanChat> entry = GameData::ClanChats.ValueOr(message.id());
    if (entry && AddItem(*entry, true) && (followsTheEnd || GameData::IsMe(entry->senderId))) {
        Lines->ScrollToEnd();
    }
}
