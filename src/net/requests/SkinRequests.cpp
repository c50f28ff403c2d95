/*
 * Loads the ship skins and sends the requests for skins, coatings and the trade in spare parts.
 * GetAllShipSkins fills GameData::AllShipSkins, and the later calls mark skins there as owned or
 * seen. Coatings and parts change the entries of AllShips and AllCaptains, directly or through
 * Rewards. Purchases and trades merge the balances whatever the result, while goods are added or
 * removed when the answer confirms the deal.
 */
#include "net/MainClient.h"

#include "data/GameData.h"
#include "data/Rewards.h"
#include "data/ServerValues.h"
#include "data/account/PaymentSession.h"
#include "net/Hotfix.h"
#include "net/requests/BalanceTable.h"
#include "net/requests/Merging.h"

namespace {

// An owned skin stops being new, so both flags change together. An id that is not in the list is
// ignored, and so this has no effect before GetAllShipSkins has filled it.
void OwnSkin(int skinId) {
    if (const auto skin = GameData::AllShipSkins.ValueOr(skinId)) {
        skin->set_own(true);
        skin->set_isnew(false);
    }
}

} // namespace

Task<> MainClient::GetAllShipSkins() {
    PATCH_POINT(MainClient::GetAllShipSkins);
    const auto answer = co_await DoRequestEasy(Msg::AllShipSkinsR());
    // Cleared after the answer has arrived, so lookups made during the wait still find the old
    // skins.
    GameData::AllShipSkins.clear();
    for (const Msg::ShipSkinM& skin : answer.shipskins()) {
        GameData::AllShipSkins[skin.cfgid()] = Share(skin);
    }
}

// An ordinary function and not a coroutine: the report is sent without awaiting an answer, and the
// local mark is cleared at once.
void MainClient::LookShipSkin(int id) {
    PATCH_POINT_CALL(MainClient::LookShipSkin, id);
    Msg::LookShipSkin report;
    report.set_cfgid(id);
    Send(report);
    if (const auto skin = GameData::AllShipSkins.ValueOr(id)) {
        skin->set_isnew(false);
    }
}

// Changes nothing locally, so a caller that shows the equipped skin has to act on the result
// itself.
Task<Msg::EquipShipSkinA::Rlt> MainClient::EquipShipSkin(int skinId, int shipId, int type) {
    PATCH_POINT(MainClient::EquipShipSkin, skinId, shipId, type);
    Msg::EquipShipSkinR request;
    request.set_skinid(skinId);
    request.set_shipid(shipId);
    request.set_skintype(type);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.rlt();
}

Task<Msg::BuyShipSkinA::Rlt> MainClient::BuyShipSkin(int skinId) {
    PATCH_POINT(MainClient::BuyShipSkin, skinId);
    Msg::BuyShipSkinR request;
    request.set_skinid(skinId);
    PaymentSession::PubIapInfo.Sign(request);
    const auto answer = co_await DoRequestEasy(request);
    // Err_HasOwn means that the server already counts the skin as owned, so the local record is
    // behind and is corrected just as after a purchase.
    if (answer.rlt() == Msg::BuyShipSkinA::Success || answer.rlt() == Msg::BuyShipSkinA::Err_HasOwn) {
        OwnSkin(skinId);
    }
    MergeBalances(answer);
    co_return answer.rlt();
}

Task<Msg::ExchangeSkinA::Rlt> MainClient::ExchangeShipSkin(int skinId) {
    PATCH_POINT(MainClient::ExchangeShipSkin, skinId);
    Msg::ExchangeSkinR request;
    request.set_skinid(skinId);
    const auto answer = co_await DoRequestEasy(request);
    if (answer.rlt() == Msg::ExchangeSkinA::Success) {
        OwnSkin(skinId);
    }
    MergeBalances(answer);
    co_return answer.rlt();
}

Task<bool> MainClient::UseCoating(int id, int shipId) {
    PATCH_POINT(MainClient::UseCoating, id, shipId);
    Msg::UseCoatingR request;
    request.set_coatingid(id);
    request.set_shipid(shipId);
    const auto answer = co_await DoRequestEasy(request);
    MergeBalances(answer);
    if (const auto ship = GameData::AllShips.ValueOr(shipId)) {
        // The end time is taken from every answer, but the coating itself changes on success
        // alone. After a refusal the ship keeps its coating with the time that the server sent.
        ship->CoatingOverTime = SecondsFromNow(answer.overtime());
        if (answer.success()) {
            ship->CoatingId = id;
        }
    }
    co_return answer.success();
}

Task<int> MainClient::SellShipParts(int id) {
    PATCH_POINT(MainClient::SellShipParts, id);
    Msg::SellShipPartsR request;
    request.set_shipcfgid(id);
    const auto answer = co_await DoRequestEasy(request);
    // A positive token amount is taken as the sign that the sale went through, and then the pieces
    // of all four modules go at once. With 0 the counts stay, and the caller gets that 0 back.
    if (const auto ship = GameData::AllShips.ValueOr(id); ship && answer.shippartstoken() > 0) {
        ship->ArmorPices = 0;
        ship->CannonPices = 0;
        ship->TorpedoPices = 0;
        ship->RamPices = 0;
    }
    MergeBalances(answer);
    co_return answer.shippartstoken();
}

Task<Msg::ExchangeShipPartsA::Rlt> MainClient::ExchangeShipParts(int id, Msg::ModuleType type, int num) {
    PATCH_POINT(MainClient::ExchangeShipParts, id, type, num);
    Msg::ExchangeShipPartsR request;
    request.set_shipcfgid(id);
    request.set_picetype(type);
    request.set_num(num);
    const auto answer = co_await DoRequestEasy(request);
    if (answer.rlt() == Msg::ExchangeShipPartsA::Success) {
        // The amount comes from the arguments and not from the answer, so it must be added on
        // Success alone: after a refusal num was asked for but not given.
        Rewards::AddShipPices(id, type, num);
    }
    MergeBalances(answer);
    co_return answer.rlt();
}

Task<int> MainClient::SellCaptainParts(int id) {
    PATCH_POINT(MainClient::SellCaptainParts, id);
    Msg::SellCaptainPartsR request;
    request.set_captaincfgid(id);
    const auto answer = co_await DoRequestEasy(request);
    // Works like SellShipParts, but a captain has a single count of pieces to clear.
    if (const auto captain = GameData::AllCaptains.ValueOr(id); captain && answer.captainpartstoken() > 0) {
        captain->Pices = 0;
    }
    MergeBalances(answer);
    co_return answer.captainpartstoken();
}

Task<Msg::ExchangeCaptainPartsA::Rlt> MainClient::ExchangeCaptainParts(int id, int num) {
    PATCH_POINT(MainClient::ExchangeCaptainParts, id, num);
    Msg::ExchangeCaptainPartsR request;
    request.set_captaincfgid(id);
    request.set_num(num);
    const auto answer = co_await DoRequestEasy(request);
    if (answer.rlt() == Msg::ExchangeCaptainPartsA::Success) {
        // As with ship parts, what is added is the number asked for, so the result has to be
        // checked first.
        Rewards::AddCaptainPices(id, num);
    }
    MergeBalances(answer);
    co_return answer.rlt();
}
