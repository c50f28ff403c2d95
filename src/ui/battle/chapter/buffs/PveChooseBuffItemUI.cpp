/*
 * Shows one buff on offer and carries out the player's choice of it. `Init` keeps the id and fills
 * the labels; `Choose` starts a task that sends the id to the server, along with whether this
 * stack reaches the buff's limit. The choice takes effect here only after the server has accepted
 * it, and then the run goes on and the panel closes.
 */
#include "ui/battle/chapter/buffs/PveChooseBuffItemUI.h"

#include "assets/SoundMgr.h"
#include "battle/pve/chapter/PVPMgrPve.h"
#include "battle/ship/ShipControl.h"
#include "config/CfgMgr.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "net/AskUntilAnswered.h"
#include "rules/Damage.h"
#include "rules/Kinds.h"
#include "ui/battle/chapter/buffs/BuffLook.h"
#include "ui/battle/chapter/buffs/PveChooseBuffMgr.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(PveChooseBuffItemUI);

namespace {

constexpr float Percent = 100;

int StacksOf(int id) {
    const auto& held = BattleInfo::Ins->CurPveBuffs;
    return held.contains(id) ? held.at(id) : 0;
}

} // namespace

bool PveChooseBuffItemUI::ReachesCap(int id, const ShipControl& ship) {
    // The full repair does not stack, so it has no limit to reach.
    if (id == FullRepair) {
        return false;
    }
    const auto buff = CfgMgr::GetRecordById<Config::pve_buff>(id);
    const auto step = static_cast<float>(buff->param());
    const auto limit = static_cast<float>(buff->max_count());
    switch (static_cast<ChapterBuff>(id)) {
    case ChapterBuff::MainCooldown:
        // Cooldowns fall towards their limit, while the other values rise: 10 with a step of 2 and
        // a limit of 8 gives 8 <= 8, which reaches it.
        return ship.MainGunCD() - step <= limit;
    case ChapterBuff::SubCooldown:
        return ship.SubGunCD() - step <= limit;
    case ChapterBuff::DashCooldown:
        return ship.SpeedUpCd() - step <= limit;
    case ChapterBuff::Speed:
        return ship.MaxSpeed() + step >= limit;
    case ChapterBuff::CritChance:
        // The lowest of the three decides: with 20, 30 and 40 and a step of 5, it is 25 that must
        // reach the limit.
        return std::min({ship.MainCrit(), ship.SubCrit(), ship.RamCrit()}) + step >= limit;
    case ChapterBuff::CritDamage:
        // The limit is a percent of the damage that a critical hit deals.
        return Rules::CritFactor(ship.Stats()) * Percent + step >= limit;
    default:
        // Other buffs are limited by their number of stacks: with 2 held and a maximum of 3, this
        // one is the last.
        return StacksOf(id) + 1 >= buff->max_count();
    }
}

void PveChooseBuffItemUI::Init(int id) {
    Id = id;
    if (id != FullRepair) {
        Name->UpdateValue(fmt::format("[[pve_buff{}]]", id));
        ShowBuff(id, 1, *Icon, *Des);
    }
}

void PveChooseBuffItemUI::Choose() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IChoose(), "IChoose");
}

Task<> PveChooseBuffItemUI::IChoose() {
    const auto run = PVPMgrPve::Ins;
    const Ref<ShipControl> ship = run->MyShipControl;
    run->NeedWait(true);
    // The cap is worked out before the new stack is added, as `ReachesCap` itself counts one step
    // more.
    const bool isTaken = co_await IAskUntilAnswered<bool>(
        [id = Id, ship] { return MainClient::Ins->ChoosePveBuff(id, ReachesCap(id, *ship), ship->MaxHP()); });
    run->NeedWait(false);
    // After a refusal the panel stays open and nothing has changed, so the player can choose
    // again.
    if (!isTaken) {
        co_return;
    }
    if (Id == FullRepair) {
        ship->SetCurHP(ship->MaxHP());
    } else {
        BattleInfo::Ins->AddCurBuffs(Id);
    }
    run->EndChooseBuff();
    GetNode()->GetAbove<PveChooseBuffMgr>()->GetNode()->Destroy();
}
