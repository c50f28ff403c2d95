/*
 * Steps through the captains' models and puts the one on show in command. SetObj does the drawing
 * and keeps CurId, which Pre and Next move and IConfirm sends to the server. Ids are taken to run
 * from 1 to MaxNum without a gap, since MaxNum is simply the number of captains.
 */
#include "ui/fleet/captains/CaptainsMgr.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(CaptainsMgr);

namespace {

/// The captains after these have no text of the showroom's, and show the name of their skill.
constexpr int DescribedCaptains = 10;

} // namespace

void CaptainsMgr::OnStart() {
    MaxNum = static_cast<int>(GameData::AllCaptains.size());
    Name->SetLiteral(GameData::MyPlayerInfo->name);
    // A player with no captain in command, stored as 0, starts at captain 1.
    SetObj(std::max(GameData::MyPlayerInfo->nowCaptain, 1));
}

void CaptainsMgr::SetObj(int id) {
    CurId = id;
    if (Obj) {
        Obj->Destroy();
    }
    Obj = ShipResources::CaptainIns(id, ShipPos);
    CaptainName->SetText(CfgMgr::GetRecordById<Config::captains>(id)->zh_name());
    SkillText->UpdateValue(id <= DescribedCaptains ? fmt::format("[[showroom_skill{}]]", id)
                                                   : fmt::format("[[captain_skill_name{}]]", id));

    const bool isInCommand = id == GameData::MyPlayerInfo->nowCaptain;
    const bool isOwned = isInCommand || (GameData::AllCaptains.contains(id) && GameData::AllCaptains.at(id)->Owned);
    ConfirmBtn->SetActive(!isInCommand);
    BtnText->SetText(isOwned ? "USE" : "UNLOCK");
}

void CaptainsMgr::Pre() {
    // Wraps round, as Next does: with 12 captains, going back from 1 leads to 12 and on from 12 to
    // 1.
    SetObj(CurId > 1 ? CurId - 1 : MaxNum);
}

void CaptainsMgr::Next() {
    SetObj(CurId < MaxNum ? CurId + 1 : 1);
}

void CaptainsMgr::Confirm() {
    Start(IConfirm());
}

Task<> CaptainsMgr::IConfirm() {
    // The scene is left only when this call has come back.
    co_await MainClient::Ins->ChangeMyCaptain(CurId);
    ReturnHome();
}

void CaptainsMgr::ReturnHome() {
    Scenes::Load("menu1");
}
