/*
 * Keeps the player's battle chests, extra chest and shop offers in step with the server as chests
 * are fetched, bought, opened and picked. GetBattleChests builds the slot records in
 * GameData::BattleChests, and the later calls only update or erase them through RefreshSlots,
 * CorrectOpenTime and erase. Rewards go through Rewards::AddChestContent, and in most paths the
 * server's balances are merged after that. Methods with several dependent changes pass them to
 * DoRequest as one merge function, while the simpler ones work on the answer once it is back.
 */
#include "net/MainClient.h"

#include "data/GameData.h"
#include "data/Rewards.h"
#include "data/ServerValues.h"
#include "data/account/AttributionMgr.h"
#include "net/Hotfix.h"
#include "net/requests/BalanceTable.h"
#include "net/requests/Merging.h"

#include <algorithm>

namespace {

// Slots are numbered from 1, so the valid ones are 1 to 4.
constexpr int Slots = 4;
constexpr int OpenedWithGems = 1;
// Chest ids are reported as offsets from this one: BoxId 3 is sent as 0 and BoxId 5 as 2.
constexpr int FirstReportedChest = 3;

/// Takes the server's timers for the slots that are still filled. A record keeps the whole time that its chest
/// needs, which the server sends only while it is locked.
void RefreshSlots(const google::protobuf::RepeatedPtrField<Msg::BattleChest>& chests) {
    for (const Msg::BattleChest& chest : chests) {
        // A message for a slot without a record is passed over, so this function never fills an
        // empty slot; only GetBattleChests does that.
        if (const auto held = GameData::BattleChests.ValueOr(chest.idx())) {
            held->MergeMsg(chest);
        }
    }
}

// Reads the chest's BoxId from its slot, so it has to run while the record is still there. An
// empty slot reports nothing.
void ReportPick(int slot, int openType) {
    if (const auto chest = GameData::BattleChests.ValueOr(slot)) {
        const auto& events =
            openType == OpenedWithGems ? AttributionMgr::OpenBoxByDiamondEvent : AttributionMgr::OpenBoxEvent;
        // Widening to 64 bits before the subtraction keeps a very low BoxId from overflowing.
        AttributionMgr::SendEvent(events, int64_t{chest->BoxId} - FirstReportedChest);
    }
}

} // namespace

Task<> MainClient::GetBattleChests() {
    PATCH_POINT(MainClient::GetBattleChests);
    const auto merge = [](const Msg::BattleChestsA& answer) {
        // The old records go first, so a slot the server no longer lists ends up empty instead of
        // keeping a stale chest.
        GameData::BattleChests.clear();
        for (const Msg::BattleChest& chest : answer.chests()) {
            // A chest numbered 0 or 5 is dropped, while 1 and 4 are both kept.
            if (chest.idx() >= 1 && chest.idx() <= Slots) {
                GameData::BattleChests[chest.idx()] = MyChest::ParseMsg(chest);
            }
        }
    };
    co_await DoRequest(Msg::BattleChestsR(), merge);
}

Task<Msg::BuyChestA::Rlt> MainClient::BuyChest(int idx) {
    PATCH_POINT(MainClient::BuyChest, idx);
    Msg::BuyChestR request;
    request.set_idx(idx);
    const auto merge = [idx](const Msg::BuyChestA& answer) {
        // Any other result leaves rewards, balances and the offer as they were.
        if (answer.rlt() != Msg::BuyChestA::Success) {
            return;
        }
        Rewards::AddChestContent(answer.pices(), answer.gold(), 0);
        MergeBalances(answer);
        // The offer is found by the same config id that was sent in the request. It may be absent,
        // as the shop list can change while the request is under way, and then only the count is
        // skipped.
        const auto offer = std::ranges::find(GameData::ShopChestList, idx, &Msg::ShopChest::chestcfgid);
        if (offer != GameData::ShopChestList.end()) {
            (*offer)->set_leftnum(Increased((*offer)->leftnum(), -1));
        }
    };
    const auto answer = co_await DoRequest(request, merge);
    co_return answer.rlt();
}

Task<Msg::OpenChestA::Rlt> MainClient::OpenChest(int idx) {
    PATCH_POINT(MainClient::OpenChest, idx);
    Msg::OpenChestR request;
    request.set_idx(idx);
    const auto answer = co_await DoRequestEasy(request);
    // The timers are refreshed whatever the result, so a refused opening also corrects the slots
    // on screen.
    RefreshSlots(answer.leftchests());
    co_return answer.rlt();
}

Task<Msg::PickChestA::Rlt> MainClient::PickChest(int idx, int openType) {
    PATCH_POINT(MainClient::PickChest, idx, openType);
    Msg::PickChestR request;
    request.set_idx(idx);
    request.set_ispickbydiamond(openType);
    const auto merge = [idx, openType](const Msg::PickChestA& answer) {
        if (answer.rlt() == Msg::PickChestA::Success) {
            Rewards::AddChestContent(answer.pices(), answer.gold(), 0);
            // Must come before the erase below, since ReportPick looks the chest up in its slot.
            ReportPick(idx, openType);
            MergeBalances(answer);
            // The picked slot is emptied before the refresh, so the timers in leftchests reach
            // only chests that stay.
            GameData::BattleChests.erase(idx);
            RefreshSlots(answer.leftchests());
        } else if (answer.rlt() == Msg::PickChestA::Err_NotFinished && GameData::BattleChests.contains(idx)) {
            // The server says the chest still needs time, so the local clock was ahead. The record
            // stays and takes the remaining time from the answer. The contains check matters
            // because at throws for a missing slot.
            GameData::BattleChests.at(idx)->CorrectOpenTime(answer.remaintime());
        }
    };
    const auto answer = co_await DoRequest(request, merge);
    co_return answer.rlt();
}

Task<Msg::PickFreeChestA::Rlt> MainClient::PickFreeChest() {
    PATCH_POINT(MainClient::PickFreeChest);
    const auto merge = [](const Msg::PickFreeChestA& answer) {
        if (answer.rlt() == Msg::PickFreeChestA::Success) {
            // Gems are passed as the third argument here, where the other chest methods pass 0 and
            // call MergeBalances instead.
            Rewards::AddChestContent(answer.pices(), answer.gold(), answer.rewardgem());
            Me().lastDaily = SecondsAgo(answer.lastdaily());
            Me().giftProcess = answer.freeprocess();
            Me().giftRefreshTime = SecondsFromNow(answer.giftrefreshtime());
            AttributionMgr::SendEvent(AttributionMgr::FreeBox);
        }
    };
    const auto answer = co_await DoRequest(Msg::PickFreeChestR(), merge);
    co_return answer.rlt();
}

Task<Msg::PickExtraChestA::Rlt> MainClient::PickExtraChest(bool pick) {
    PATCH_POINT(MainClient::PickExtraChest, pick);
    Msg::PickExtraChestR request;
    request.set_ispick(pick);
    const auto merge = [](const Msg::PickExtraChestA& answer) {
        if (answer.rlt() == Msg::PickExtraChestA::Success) {
            Rewards::AddChestContent(answer.pices(), answer.gold(), 0);
            MergeBalances(answer);
            // The extra chest is dropped on Success and on Err_GiveUp, the second time without
            // rewards. Any other result keeps it, so the player can try again. The answer decides
            // this, not the pick argument.
            GameData::ExtraChest = nullptr;
            RefreshSlots(answer.leftchests());
        } else if (answer.rlt() == Msg::PickExtraChestA::Err_GiveUp) {
            GameData::ExtraChest = nullptr;
        }
    };
    const auto answer = co_await DoRequest(request, merge);
    co_return answer.rlt();
}

Task<Msg::ReduceChestTimeByAdA> MainClient::ReduceChestTimeByAd(int index) {
    PATCH_POINT(MainClient::ReduceChestTimeByAd, index);
    Msg::ReduceChestTimeByAdR request;
    request.set_chestindex(index);
    auto answer = co_await DoRequestEasy(request);
    // Looked up after the await, because the slot may have been emptied while the request was
    // under way.
    if (const auto chest = GameData::BattleChests.ValueOr(index)) {
        chest->CorrectOpenTime(answer.remaintime());
        Increase(chest->AdOpenTimes, -1);
    }
    co_return answer;
}

Task<Msg::ChestLineUpA::Rlt> MainClient::ChestLineUp(int index) {
    PATCH_POINT(MainClient::ChestLineUp, index);
    Msg::ChestLineUpR request;
    request.set_idx(index);
    const auto answer = co_await DoRequestEasy(request);
    // Queueing one chest can affect the others, so all slots named in the answer are refreshed, on
    // any result.
    RefreshSlots(answer.leftchests());
    co_return answer.rlt();
}

Task<Msg::GetChestAdChannelA> MainClient::GetChestAdChannel(Msg::GetChestAdChannelR::AdPos pos) {
    PATCH_POINT(MainClient::GetChestAdChannel, pos);
    Msg::GetChestAdChannelR request;
    request.set_pos(pos);
    co_return co_await DoRequestEasy(request);
}
