/*
 * Fills one cell of the exchange from a row of sp_active and carries out the exchange behind its
 * button. Init draws the row and lets CheckBtnEnabel set what is left and whether the button
 * works. Exchange starts IExchange, which changes local data only after the server has agreed,
 * then refreshes the panel's balance and this cell.
 */
#include "ui/activities/anniversary/AnniversaryItemUI.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "data/ServerValues.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "ui/activities/ChestTableGrant.h"
#include "ui/activities/anniversary/AnniversaryMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(AnniversaryItemUI);

namespace {

// These values are matched against a row's type_id. Counting on from 1 gives ship parts 4; a type
// not listed, such as 5, gets the card template with a captain's picture.
enum Kind { Gems = 1, Gold, CrewTokens, ShipPartsChest, SkinTokens = 7 };

// An index beyond the list counts as never exchanged.
int ExchangedOf(int index) {
    return index < std::ssize(GameData::AnniversaryHasExchangeNum) ? GameData::AnniversaryHasExchangeNum[index] : 0;
}

int Tokens() {
    return GameData::AnniversaryInfo ? GameData::AnniversaryInfo->token() : 0;
}

} // namespace

void AnniversaryItemUI::Init(int index) {
    Index = index;
    // Rows are numbered from 1 and cells from 0, so cell 0 shows row 1.
    const auto row = CfgMgr::GetRecordById<Config::sp_active>(index + 1);
    if (!row) {
        return;
    }
    Num->SetText("×" + std::to_string(row->num()));
    Cost->SetText(std::to_string(row->cost()));
    // A reused cell still holds the icon of its former row, so that goes before a new one is made.
    if (Pos->ChildCount() > 0) {
        Pos->Children().front()->Destroy();
    }
    const std::map<int, Ref<Node>> plain{
        {Gems, GemT}, {Gold, GoldT}, {CrewTokens, CrewTokenT}, {SkinTokens, SkinTokenT}};
    const auto found = plain.find(row->type_id());
    const Ref<Node> icon = (found != plain.end() ? found->second : CardT)->Instantiate(Pos);
    icon->SetActive(true);
    icon->SetLocalPosition(Vec3(0));
    if (found == plain.end()) {
        const auto& cards = row->type_id() == ShipPartsChest ? ShipCardSprs : CaptainCardSprs;
        // Reward ids start at 1, so id 3 takes the picture at index 2; an id without a picture
        // keeps the template's own.
        if (HasEntry(cards, row->reward_id())) {
            icon->Find<Image>("Icon")->SetSprite(cards[row->reward_id() - 1]);
        }
    }
    CheckBtnEnabel();
}

void AnniversaryItemUI::CheckBtnEnabel() {
    const auto row = CfgMgr::GetRecordById<Config::sp_active>(Index + 1);
    if (!row) {
        return;
    }
    const int exchanged = ExchangedOf(Index);
    // With a limit of 5 and 2 exchanged, 3 remain; the floor of 0 hides a count above the limit.
    RemainingNum->GetText()->SetText(LanguagesTool::ConvertKey("remaining_num") + " " +
                                     std::to_string(std::max(0, row->max_num() - exchanged)));
    Btn->SetInteractable(exchanged < row->max_num() && Tokens() >= row->cost());
}

void AnniversaryItemUI::Exchange() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IExchange(), "IExchange");
}

Task<> AnniversaryItemUI::IExchange() {
    const LoadingGuard loading;
    const Msg::ExchangeAnniversaryItemA answer = co_await MainClient::Ins->ExchangeAnniversaryItem(Index + 1);
    if (answer.rlt() != Msg::ExchangeAnniversaryItemA::Success) {
        MenuMgr::Ins->ShowTips(ResultName(answer.rlt()));
        co_return;
    }
    const auto row = CfgMgr::GetRecordById<Config::sp_active>(Index + 1);
    co_await GrantChestTableRow(
        {.Kind = row->type_id(), .RewardId = row->reward_id(), .Num = row->num(), .SkinTokens = true}, answer.pices(),
        Pos);
    // The balance and the count are kept in step by hand, and CheckBtnEnabel below reads both.
    if (GameData::AnniversaryInfo) {
        GameData::AnniversaryInfo->set_token(GameData::AnniversaryInfo->token() - row->cost());
    }
    if (Index < std::ssize(GameData::AnniversaryHasExchangeNum)) {
        ++GameData::AnniversaryHasExchangeNum[Index];
    }
    // The panel may have closed during the waits, which clears Ins.
    if (AnniversaryMgr::Ins) {
        AnniversaryMgr::Ins->Refresh();
    }
    CheckBtnEnabel();
}
