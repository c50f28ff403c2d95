/*
 * Shows the parts held and needed for one module of a ship, and asks the clan for them when
 * pressed. Init stores the ship's id, which the request later sends together with PartType, so it
 * has to run before a press. A successful reply closes the dialog and starts the rest of the
 * chat's button.
 */
#include "ui/clan/donations/AskForAttrUI.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/records/MyShip.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/clan/chat/GuildChatMgr.h"
#include "ui/clan/donations/AskForMgr.h"
#include "ui/clan/donations/ShipPartsNeed.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/widgets/HaveNeedText.h"

REGISTER(AskForAttrUI);

namespace {

constexpr int AskTask = 5;

// Whatever is not armour, cannon or ram counts as the second weapon. Its picture and name depend
// on the ship, so Init sets them only for that module.
bool IsSecondWeapon(int module) {
    return module != Msg::MT_Armor && module != Msg::MT_Cannon && module != Msg::MT_Horns;
}

} // namespace

void AskForAttrUI::Init(const MyShip& ship) {
    ShipId = ship.CfgId;
    const auto row = CfgMgr::GetRecordById<Config::ships>(ship.CfgId);
    if (!row) {
        return;
    }
    const int quality = row->quality();
    ShipName->UpdateValue(row->name());
    ShipName->GetText()->SetColor(ShipPartsNeed::ByQuality(Name1Colors, quality));
    Name->GetText()->OutlineColor = ShipPartsNeed::ByQuality(Name2OutlineColors, quality);
    Bg->SetSprite(ShipPartsNeed::ByQuality(BgSprs, quality));
    if (IsSecondWeapon(PartType)) {
        Icon->SetSprite(ShipResources::GetShipSubGunSprByType(row->type(), row->sub_batch()));
        Name->UpdateValue(GameData::GetSubStrByType(row->type(), row->sub_batch()));
    }
    const int need = ShipPartsNeed::Needed(ship);
    const int held = ShipPartsNeed::Held(ship, PartType);
    ProgressText->SetText(GetStr(held, need));
    // All three must hold: with 12 parts held of 10 needed, the arrow still stays hidden if the
    // module is already fitted.
    UpIcon->SetActive(ShipPartsNeed::CanGradeUp(ship) && held >= need && !ShipPartsNeed::Fitted(ship, PartType));
}

std::string AskForAttrUI::GetStr(int value, int need) {
    return HaveNeedText::Format(value, need);
}

void AskForAttrUI::OnClick() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IAskFor());
}

Task<> AskForAttrUI::IAskFor() {
    const auto result = co_await MainClient::Ins->ClanDonateRequest(ShipId, static_cast<Msg::ModuleType>(PartType));
    // A refusal leaves the dialog open and the time of the last request unchanged.
    if (result != Msg::ClanDonateRequestA::Success) {
        co_return;
    }
    // Written before StartRemaining, so that the new time is in place when the rest begins. The
    // dialog and the chat are tested only now, since either may have gone during the wait for the
    // reply.
    GameData::MyPlayerInfo->lastRequest = DateTime::Now();
    if (AskForMgr::Ins) {
        AskForMgr::Ins->CloseWithoutSound();
    }
    if (GuildChatMgr::Ins) {
        GuildChatMgr::Ins->StartRemaining();
    }
    GameData::UpdateTaskProgress(AskTask, 1);
}
