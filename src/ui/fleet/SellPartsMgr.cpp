/*
 * Fills a sale dialog from a ship or a captain, then sells what it shows through the server. One
 * of the two Init overloads has to run first: it stores the id that ISell branches on, adds the
 * rows through AddRow and writes the token total. Sell starts ISell, which waits for the server's
 * figure, closes this dialog and, on a positive gain, opens a second one for the tokens and has
 * the scene behind it update.
 */
#include "ui/fleet/SellPartsMgr.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/records/MyCaptain.h"
#include "data/records/MyShip.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/PartsOffer.h"
#include "ui/fleet/TokenGainMgr.h"
#include "ui/fleet/captains/CaptainsSceneMgr.h"
#include "ui/fleet/ships/ShipsDetailSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ShipModules.h"

REGISTER(SellPartsMgr);

namespace {

// Indexed by the part's value less one. ShipPart::Sub is named through SubWeaponName instead and
// reads no entry here.
constexpr std::array PartNames{"[[armor]]", "[[cannon]]", "", "[[ram]]"};

} // namespace

void SellPartsMgr::AddRow(const Shared<Sprite>& icon, const Shared<Sprite>& background, std::string_view name,
                          int count) {
    // The first row is the template itself and later ones are copies of it, so a copy starts with
    // the first row's contents and has to have them overwritten below.
    const Ref<Node> row = rows++ == 0 ? Item : Item->Instantiate(Item->Parent());
    row->SetActive(true);
    row->Find<LanguageLabel>("Name")->UpdateValue(name);
    row->Find<Text>("Num")->SetText(fmt::format("×{}", count));
    row->Find<Image>("PartBg/AttrIcon")->SetSprite(icon);
    row->Find<Image>("PartBg")->SetSprite(background);
    row->Find("PartBg/SkillBg")->SetActive(false);
}

void SellPartsMgr::Init(const MyShip& ship) {
    ShipId = ship.CfgId;
    const auto row = CfgMgr::GetRecordById<Config::ships>(ship.CfgId);
    int total = 0;
    // Hidden until a row needs it, so a ship with no parts to sell shows none; AddRow turns it on
    // again.
    Item->SetActive(false);
    for (const ShipPart part : Rules::AllShipParts) {
        const int held = ShipModules::PartsOf(ship, part);
        if (held < 1) {
            continue;
        }
        const int index = static_cast<int>(part);
        const std::string name = part == ShipPart::Sub ? ShipModules::SubWeaponName(*row) : PartNames.at(index - 1);
        AddRow(ShipResources::GetShipAttrSpr(index, row->type(), row->sub_batch()),
               ShipResources::GetShipAttrBgSprByQ(row->quality()), name, held);
        total += held;
    }
    const auto cost = CfgMgr::GetRecordByQuality<Config::ship_cost>(row->quality());
    // With 3 parts of one kind, 4 of another and a sell_get of 5, this shows 35.
    GetTokenValue->SetText(std::to_string(total * cost->sell_get()));
}

void SellPartsMgr::Init(const MyCaptain& captain) {
    CaptainId = captain.CfgId;
    const auto row = CfgMgr::GetRecordById<Config::captains>(captain.CfgId);
    const PartsOffer offer = PartsOffer::ForCaptain(captain.CfgId);
    AddRow(offer.Icon(), offer.Background(), offer.Name(), captain.Pices);
    // Has to follow AddRow, which hides SkillBg and fills Item as the captain's single row.
    offer.ShowPicture(Item->Find<Image>("PartBg"), Item->Find<Image>("PartBg/AttrIcon"),
                      Item->Find<Image>("PartBg/SkillBg"), Item->Find<Image>("PartBg/SkillBg/SkillIcon"));
    const auto cost = CfgMgr::GetRecordByQuality<Config::captain_cost>(row->quality());
    GetTokenValue->SetText(std::to_string(captain.Pices * cost->sell_get()));
}

void SellPartsMgr::Sell() {
    Audio::Play("ButtonOn");
    // A second press while the handle is set sends no second sale.
    if (!selling) {
        selling = Start(ISell());
    }
}

Task<> SellPartsMgr::ISell() {
    const LoadingGuard loading;
    // A ship's Init sets ShipId and a captain's leaves it at 0, so 0 means a captain's sale.
    const bool ship = ShipId != 0;
    int gain = 0;
    if (ship) {
        gain = co_await MainClient::Ins->SellShipParts(ShipId);
    } else {
        gain = co_await MainClient::Ins->SellCaptainParts(CaptainId);
    }
    CloseAnim("");
    if (gain <= 0) {
        co_return;
    }
    if (const Ref<Node> dialog =
            MenuMgr::Ins->ShowDialog(ship ? "GetPartsTokenDialog" : "GetCaptainPartsTokenDialog")) {
        dialog->Get<TokenGainMgr>()->Init(gain);
    }
    if (ship && ShipsDetailSceneMgr::Ins) {
        ShipsDetailSceneMgr::Ins->CheckSellBtnEnable();
    }
    if (!ship && CaptainsSceneMgr::Ins) {
        CaptainsSceneMgr::Ins->Refresh();
    }
}
