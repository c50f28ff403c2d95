/*
 * Loads the clan's chat, posts to it and handles part donations, which travel as chat entries.
 * ClanChatRecords fills GameData::ClanChats by id, and Donate depends on that map to learn which
 * part an entry asks for.
 */
#include "net/MainClient.h"

#include "data/GameData.h"
#include "data/Presence.h"
#include "data/Rewards.h"
#include "data/ServerValues.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "net/Hotfix.h"
#include "net/requests/BalanceTable.h"
#include "net/requests/Merging.h"

namespace {

// Takes one part from the player, as named in the chat entry's text. Fields are split at commas
// and counted from 0, so "a,12,3" removes one piece of module 3 for ship 12. With fewer than three
// fields, at throws, which is why Donate calls this through SkipIfDamaged. An unknown chat id
// changes nothing.
void GivePart(int64_t chatId) {
    constexpr size_t ShipField = 1;
    constexpr size_t ModuleField = 2;
    if (const auto entry = GameData::ClanChats.ValueOr(chatId)) {
        const std::vector<std::string> fields = Split(entry->msg, ',');
        Rewards::AddShipPices(Parse<int>(fields.at(ShipField)), Parse<int>(fields.at(ModuleField)), -1);
    }
}

} // namespace

Task<> MainClient::ClanChatRecords() {
    PATCH_POINT(MainClient::ClanChatRecords);
    const auto merge = [](const Msg::ClanChatRecordsA& answer) { RefillById(GameData::ClanChats, answer.chats()); };
    co_await DoRequest(Msg::ClanChatRecordsR(), merge);
}

Task<> MainClient::ClanTalk(std::string msg) {
    PATCH_POINT(MainClient::ClanTalk, msg);
    Msg::ClanTalkR request;
    request.set_msg(msg);
    // The message is not added to ClanChats here, and the answer is dropped.
    co_await DoRequestEasy(request);
}

Task<Msg::ClanDonateRequestA::Rlt> MainClient::ClanDonateRequest(int shipCfgId, Msg::ModuleType module) {
    PATCH_POINT(MainClient::ClanDonateRequest, shipCfgId, module);
    Msg::ClanDonateRequestR request;
    request.set_shipcfgid(shipCfgId);
    request.set_module(module);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.rlt();
}

Task<Msg::DonateA::Rlt> MainClient::Donate(int64_t chatId) {
    PATCH_POINT(MainClient::Donate, chatId);
    Msg::DonateR request;
    request.set_chatid(chatId);
    const auto merge = [chatId](const Msg::DonateA& answer) {
        if (answer.rlt() == Msg::DonateA::Success) {
            SkipIfDamaged("a donation request", [chatId] { GivePart(chatId); });
            Me().CanDonate = SecondsFromNow(answer.donatecd());
            Me().exp = answer.exp();
        }
        MergeBalances(answer);
        // Outside the success branch, so that a refusal also ends the loading display.
        Presence::Menu.ShowLoading.Raise(false);
    };
    const auto answer = co_await DoRequest(request, merge);
    co_return answer.rlt();
}
