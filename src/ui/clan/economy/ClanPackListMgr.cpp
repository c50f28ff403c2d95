/*
 * Keeps the dialog in step with GameData::ClanPackList: whatever changes that list, a pack taken,
 * all taken or a fresh fetch, ends in Refresh, which rebuilds the view and the clan page's dot.
 * Single cells reach it through Ins.
 */
#include "ui/clan/economy/ClanPackListMgr.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/RecycledList.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "ui/clan/page/GuildMainMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(ClanPackListMgr);

void ClanPackListMgr::OnCreate() {
    Ins = this;
    MainClient::Ins->OnNotice.Join(this, &ClanPackListMgr::OnNotice);
    InitList();
}

void ClanPackListMgr::InitList() {
    // Received packs go before the count is taken, because the cells look up their pack by index
    // in this same list.
    std::erase_if(GameData::ClanPackList, [](const auto& pack) { return pack->isreceived(); });
    const int count = static_cast<int>(GameData::ClanPackList.size());
    ListView->Show(count);
    EmptyTips->SetActive(count == 0);
    Btn->SetActive(count > 0);
}

void ClanPackListMgr::Refresh() {
    InitList();
    // The clan page's dot depends on the same list, but is only updated while that page is on
    // screen.
    if (GuildMainMgr::Ins && GuildMainMgr::Ins->GetNode()->ActiveInScene()) {
        GuildMainMgr::Ins->CheckDot();
    }
}

void ClanPackListMgr::ReceiveAll() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IReceiveAll());
}

Task<> ClanPackListMgr::IReceiveAll() {
    const LoadingGuard loading;
    const Msg::PickAllClanPackA::Rlt result = co_await MainClient::Ins->PickAllClanPack();
    MenuMgr::Ins->SetGem(GameData::MyPlayerInfo->gem, true);
    if (result == Msg::PickAllClanPackA::Success) {
        MenuMgr::Ins->ShowTips("[[receive_success]]");
    } else if (result != Msg::PickAllClanPackA::HasReceived_Err) {
        MenuMgr::Ins->ShowTips(ResultName(result));
    }
    Refresh();
}

void ClanPackListMgr::OnNotice(const Msg::Notice& notice) {
    // The notice stands for a pack whose details only a fetch brings.
    if (notice.msgtype() == Msg::NT_ClanPack) {
        Start(IRefetch());
    }
}

Task<> ClanPackListMgr::IRefetch() {
    co_await MainClient::Ins->GetClanPackList();
    Refresh();
}
