/*
 * Shows the gifts on sale, buys one through the server and opens the list of packs received. The
 * dot marks packs still to be taken; it is set when the dialog is enabled and again whenever a
 * notice of a pack arrives.
 */
#include "ui/clan/economy/ClanGiftMgr.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(ClanGiftMgr);

void ClanGiftMgr::OnCreate() {
    MainClient::Ins->OnNotice.Join(this, &ClanGiftMgr::OnNotice);
}

void ClanGiftMgr::OnEnable() {
    Icon->SetSprite(ShipResources::GuildIconIns(GameData::MyPlayerInfo->clanIcon));
    // Gift ids count from 1 and tiles from 0, so gift 3 fills Items.at(2). A tile whose id has no
    // row in the table is hidden.
    for (int id = 1; id <= std::ssize(Items); ++id) {
        const auto gift = CfgMgr::GetRecordById<Config::clan_gift>(id);
        const Ref<Node> item = Items.at(id - 1);
        item->SetActive(static_cast<bool>(gift));
        if (gift) {
            item->Find("Num")->Get<Text>()->SetText(std::to_string(gift->gem()));
            item->Find("GiftGemNum")->Get<Text>()->SetText(std::to_string(gift->gift_gem()));
            item->Find("Btn/Cost")->Get<Text>()->SetText(std::to_string(gift->cost()));
        }
    }
    CheckDot();
}

void ClanGiftMgr::CheckDot() {
    Dot->SetActive(std::ranges::any_of(GameData::ClanPackList, [](const auto& pack) { return !pack->isreceived(); }));
}

void ClanGiftMgr::BuyGift(int id) {
    Audio::Play(SoundMgr::ButtonOn);
    const auto gift = CfgMgr::GetRecordById<Config::clan_gift>(id);
    // The balance is checked before anything is sent; an id without a row does nothing.
    if (gift && MenuMgr::Ins->CheckTokenEnough(gift->cost())) {
        Start(IBuyGift(id));
    }
}

Task<> ClanGiftMgr::IBuyGift(int id) {
    const LoadingGuard loading;
    const Msg::SendClanPackA::Rlt result = co_await MainClient::Ins->BuyClanPack(id);
    if (result == Msg::SendClanPackA::Success) {
        MenuMgr::Ins->AnimationGetDiamond(Items.at(id - 1)->Find("Icon"), 0, false);
    } else {
        MenuMgr::Ins->ShowTips(ResultName(result));
    }
    // The top bar is set from the player's record after a success and a refusal alike.
    MenuMgr::Ins->SetToken(GameData::MyPlayerInfo->rmbToken, true);
}

void ClanGiftMgr::ShowList() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IShowList());
}

Task<> ClanGiftMgr::IShowList() {
    {
        // The inner block ends the loading screen before the dialog opens, and the list is fetched
        // first so that the dialog finds it filled.
        const LoadingGuard loading;
        co_await MainClient::Ins->GetClanPackList();
    }
    MenuMgr::Ins->ShowDialog("ClanPackListPanel")->Get<BaseDialog>()->SetPreUI(GetNode());
}

void ClanGiftMgr::OnNotice(const Msg::Notice& notice) {
    if (notice.msgtype() == Msg::NT_ClanPack) {
        CheckDot();
    }
}
