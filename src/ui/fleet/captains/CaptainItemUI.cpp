/*
 * Draws one captain's card and works out which state its marks should show. Init keeps the shared
 * record and ChangeState redraws from it, so a caller that has altered the record only needs
 * ChangeState. That also loads Rd, which the parts and task checks read, so Init has to come
 * before them. Marks missing from the template are passed over.
 */
#include "ui/fleet/captains/CaptainItemUI.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "ui/fleet/TaskMarks.h"
#include "ui/menu/root/Unlocks.h"
#include "ui/widgets/HaveNeedText.h"

REGISTER(CaptainItemUI);

namespace {

constexpr float GlowSeconds = 1;

} // namespace

void CaptainItemUI::Init(const Shared<MyCaptain>& shown) {
    captain = shown;
    ChangeState();
}

void CaptainItemUI::ChangeState() {
    Rd = CfgMgr::GetRecordById<Config::captains>(captain->CfgId);
    CaptainIcon->SetSprite(ShipResources::GetCaptainCardSprById(captain->CfgId));
    SkillIcon->SetSprite(ShipResources::GetCaptainSkillSprById(captain->CfgId));
    // Qualities count from 1, so quality 1 takes the first sprite; at() throws for one without a
    // sprite.
    Bg->SetSprite(BgSprs.at(Rd->quality() - 1));
    SkillBg->SetSprite(ShipResources::GetCaptainSkillBgSprByQ(Rd->quality()));
    LV->SetText(std::to_string(captain->Lv));

    const bool isLocked = !IsUnlocked();
    if (GreysLocked) {
        ShowLocked(isLocked);
    }
    if (NewTag) {
        // The tag goes at the first redraw after he is hired or looked at; CaptainInfoUI sets
        // IsLoked in the same shared record.
        ShowNewTag(!isLocked && !captain->Owned && !captain->IsLoked);
    }
    if (StateIcon) {
        ShowStateMark(isLocked);
    }
    CheckHasTask();
}

void CaptainItemUI::ShowLocked(bool isLocked) {
    CaptainIcon->Grey = isLocked;
    LV->GetNode()->SetActive(!isLocked);
    if (LVText) {
        LVText->SetActive(!isLocked);
    }
    if (LVBadge) {
        LVBadge->SetActive(!isLocked);
    }
}

void CaptainItemUI::ShowNewTag(bool isNew) {
    NewTag->SetActive(isNew);
    Light->GetNode()->SetActive(isNew);
    // The glow loops without end, so the last one is stopped on each redraw; otherwise they would
    // pile up on Light.
    LightAnim.Kill();
    if (isNew) {
        Light->SetAlpha(0);
        LightAnim = UiTween::Fade(Light, 1, GlowSeconds).SetLoops(Tween::Endless, LoopKind::PingPong);
    }
}

void CaptainItemUI::ShowStateMark(bool isLocked) {
    // Stays null for a hired captain who is short of parts, and the icon is then hidden.
    Shared<Sprite> mark;
    if (isLocked) {
        mark = StateLockSpr;
    } else if (captain->Owned ? CheckPicesEnough() : CheckCanBuild()) {
        mark = captain->Owned ? StateUpSpr : StateBuildSpr;
        // Drawing the mark also writes to the shared record, so this isn't a pure redraw.
        captain->IsLoked2 = true;
    } else if (!captain->Owned) {
        mark = StateUnLockSpr;
    }
    StateIcon->GetNode()->SetActive(static_cast<bool>(mark));
    StateIcon->SetSprite(mark);
}

Shared<Sprite> CaptainItemUI::SkillSprite() const {
    return SkillIcon->GetSprite();
}

bool CaptainItemUI::HasPartsFor(int level) const {
    const auto cost = CfgMgr::GetRecordByQuality<Config::captain_cost>(Rd->quality());
    // The table is read by level: hiring asks for the entry at Lv, raising for the one at Lv + 1.
    // With four entries, a captain at level 3 asks for entry 4 and gets false, however many parts
    // he has.
    return level < cost->lv_pices_size() && captain->Pices >= Entry(cost->lv_pices(), level);
}

bool CaptainItemUI::IsUnlocked() const {
    const auto row = CfgMgr::GetRecordById<Config::captains>(captain->CfgId);
    return Unlocks::ArenaLevel() >= row->unlock_arena();
}

bool CaptainItemUI::CheckPicesEnough() const {
    return HasPartsFor(captain->Lv + 1);
}

bool CaptainItemUI::CheckCanBuild() const {
    return HasPartsFor(captain->Lv);
}

void CaptainItemUI::CheckHasTask() {
    if (TaskIcon) {
        TaskIcon->SetActive(TaskMarks::ForCaptain(*Rd));
    }
}

std::string CaptainItemUI::getStr(int value, int need) {
    return HaveNeedText::Format(value, need);
}

void CaptainItemUI::setColorA(float a) {
    Get<AlphaGroup>()->Alpha = a;
}

void CaptainItemUI::ToClorA(bool fadeIn, float dur) {
    ToClorAC.Kill();
    // Starts from the opposite end whatever the alpha was, so a fade that cuts another short jumps
    // first.
    setColorA(fadeIn ? 0 : 1);
    ToClorAC = UiTween::Fade(Get<AlphaGroup>(), fadeIn ? 1 : 0, dur).SetEase(Ease::Linear);
}
