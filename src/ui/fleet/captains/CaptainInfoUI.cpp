/*
 * Shows one captain's details and swaps his portrait for a clip of his skill. ChangeSelectedItem
 * stores the chosen card's captain id and redraws the panel from his record, so it also serves as
 * the refresh after a change; OpenClip and SellParts work from the stored id. StopVideo and
 * ShowVideo scale portrait and clip in opposite directions, and IsPlaying tells ButtonOnClick
 * which of them comes next.
 */
#include "ui/fleet/captains/CaptainInfoUI.h"

#include "assets/Resources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/records/MyCaptain.h"
#include "engine/audio/Audio.h"
#include "engine/core/strings/Format.h"
#include "engine/runtime/VideoPlayer.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "rules/CaptainGrowth.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/SellPartsMgr.h"
#include "ui/fleet/captains/CaptainItemUI.h"
#include "ui/fleet/captains/CaptainLvUpMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/HaveNeedText.h"

REGISTER(CaptainInfoUI);

namespace {

constexpr float VideoScaleSeconds = 0.3f;

std::string Figure(float value) {
    return FormatShort(value, 6);
}

// A level outside the table reads as 0 instead of running off its end, so a missing entry shows as
// 0.
float At(const google::protobuf::RepeatedField<float>& list, int level) {
    return level >= 0 && level < list.size() ? list[level] : 0;
}

float At(const google::protobuf::RepeatedField<int>& list, int level) {
    return level >= 0 && level < list.size() ? static_cast<float>(list[level]) : 0;
}

} // namespace

void CaptainInfoUI::ChangeSelectedItem(const Ref<CaptainItemUI>& item) {
    const Shared<MyCaptain>& captain = item->Captain();
    const int id = captain->CfgId;
    curCaptainId = id;
    const auto row = CfgMgr::GetRecordById<Config::captains>(id);
    const bool unlocked = item->IsUnlocked();
    // Holds once for each captain: he is open, not hired and not yet looked at. Saving the look
    // and setting the flag below keep the clip from starting by itself the next time he is chosen.
    const bool firstSight = unlocked && !captain->IsLoked && !captain->Owned;
    if (firstSight) {
        GameData::SaveLooked(GameData::LookedCaptain, id);
        captain->IsLoked = true;
    }
    // Ids count from 1 and these sprites from 0, so captain 1 takes sprite 0.
    CaptainIcon->SetSprite(MenuMgr::Ins->GetCaptainSpr(id - 1));
    CaptainIcon->Grey = !unlocked;
    const bool belowTop = captain->Lv < Rules::CaptainTopLevel(CfgMgr::All(), id);
    ShowTexts(id, captain->Lv, belowTop);
    Lv->SetText(std::to_string(captain->Lv));
    LvLabel->SetActive(unlocked);
    // Keeps an odd quality within the list: with five sprites, quality 0 takes the first and 7 the
    // fifth. The list must not be empty, as clamp needs its upper bound to be no lower than 1.
    NameBg->SetSprite(NameBgSprs.at(std::clamp(row->quality(), 1, static_cast<int>(NameBgSprs.size())) - 1));
    Btn->GetNode()->SetActive(belowTop);
    TopNote->SetActive(!belowTop);
    SellBtn->SetInteractable(captain->Pices > 0);
    SkillIcon->SetSprite(item->SkillSprite());
    ShowPrice(*captain, belowTop, unlocked);
    Panel->SetActive(true);
    if (GetNode()->ActiveInScene()) {
        // Needs curCaptainId to be set already, because StopVideo opens the clip of that captain,
        // ready for ShowVideo.
        StopVideo(false);
        if (firstSight) {
            ShowVideo();
        }
    }
}

void CaptainInfoUI::ShowTexts(int id, int level, bool belowTop) {
    const auto row = CfgMgr::GetRecordById<Config::captains>(id);
    Name->UpdateValue(fmt::format("[[captain{}]]", id));
    SkillName->UpdateValue(fmt::format("[[captain_skill_name{}]]", id));
    SkillCd->UpdateParams({Figure(At(row->cd(), level))});
    SkillDes->UpdateValue(fmt::format("[[captain_skill_des{}]]", id));
    SkillDes->UpdateParams(
        {Figure(At(row->sp1(), level)), Figure(At(row->sp2(), level)), Figure(At(row->sp3(), level))});
    // At the top there is no next level to compare with, so the line gets a fixed text and no
    // figures.
    if (!belowTop) {
        SkillUpDes->UpdateValue("[[captain_skill_up_top]]");
        return;
    }
    const int next = level + 1;
    SkillUpDes->UpdateValue(fmt::format("[[captain_skill_up_des{}]]", id));
    // The order the text counts on: three values at the next level, their three gains, the next
    // cooldown and its change. A skill going from 10 to 12 with a cooldown from 8 to 7 sends 12
    // and 2, then 7 and 1, the last without its sign.
    SkillUpDes->UpdateParams({Figure(At(row->sp1(), next)), Figure(At(row->sp2(), next)), Figure(At(row->sp3(), next)),
                              Figure(At(row->sp1(), next) - At(row->sp1(), level)),
                              Figure(At(row->sp2(), next) - At(row->sp2(), level)),
                              Figure(At(row->sp3(), next) - At(row->sp3(), level)), Figure(At(row->cd(), next)),
                              Figure(std::abs(At(row->cd(), next) - At(row->cd(), level)))});
}

void CaptainInfoUI::ShowPrice(const MyCaptain& captain, bool belowTop, bool unlocked) {
    const Tables& tables = CfgMgr::All();
    // An owned captain at the top falls to the hiring figures as well, but there the parts are
    // shown without a need and ChangeSelectedItem has hidden the button.
    const bool raising = captain.Owned && belowTop;
    const int need = raising ? Rules::CaptainLevelParts(tables, captain.CfgId, captain.Lv)
                             : Rules::HireParts(tables, captain.CfgId, captain.Lv);
    ProgressText->SetText(belowTop ? HaveNeedText::Format(captain.Pices, need) : std::to_string(captain.Pices));
    BtnText->UpdateValue(captain.Owned ? "[[upgrade]]" : "[[recruiting]]");
    const int price = raising ? Rules::CaptainLevelPrice(tables, captain.CfgId, captain.Lv)
                              : Rules::HirePrice(tables, captain.CfgId, captain.Lv);
    CostValue->SetText(std::to_string(price));
    // Gold plays no part here; CaptainsSceneMgr::ToLvUp hands the price to its paid action.
    Btn->SetInteractable(belowTop && captain.Pices >= need && unlocked);
}

void CaptainInfoUI::OpenClip() {
    MediaIamge->Close();
    MediaIamge->Open(fmt::format("skill{}.mp4", curCaptainId));
}

void CaptainInfoUI::StopVideo(bool withAction) {
    IsPlaying = false;
    const Ref<Node> surface = MediaIamge->GetNode();
    // Scaling still under way is ended first, or it would pull against the new scale set below.
    Tween::KillOf(surface);
    Tween::KillOf(CaptainIcon->GetNode());
    if (withAction) {
        // The clip is reopened only when the surface has shrunk to nothing, so the change isn't
        // seen.
        Tween::Scale(surface, 0, VideoScaleSeconds).OnComplete(this, [this] { OpenClip(); });
        Tween::Scale(CaptainIcon->GetNode(), 1, VideoScaleSeconds);
    } else {
        surface->SetLocalScale(Vec3(0));
        CaptainIcon->GetNode()->SetLocalScale(Vec3(1));
        OpenClip();
    }
}

// The clip is wider than the portrait's frame: the portrait gives way to it rather than stand out above and below.
void CaptainInfoUI::ShowVideo() {
    IsPlaying = true;
    // Ends only the portrait's tweens. The caller has to have ended those of the clip's surface,
    // as StopVideo and ButtonOnClick do.
    Tween::KillOf(CaptainIcon->GetNode());
    Tween::Scale(CaptainIcon->GetNode(), 0, VideoScaleSeconds);
    Tween::Scale(MediaIamge->GetNode(), 1, VideoScaleSeconds).OnComplete(this, [this] { MediaIamge->Play(); });
}

void CaptainInfoUI::ButtonOnClick() {
    Audio::Play("ButtonOn");
    if (IsPlaying) {
        StopVideo(true);
    } else {
        // A StopVideo still shrinking the surface would reopen the clip at its end, just as this
        // one is to play.
        Tween::KillOf(MediaIamge->GetNode());
        ShowVideo();
    }
}

void CaptainInfoUI::PlayLvupAnim(int newLv) {
    // A level gained while the last burst is still up replaces it, so two never overlap.
    if (LvUpAnim) {
        LvUpAnim->Destroy();
    }
    const Ref<Node> layer = MenuMgr::Ins ? MenuMgr::Ins->DialogPanel : GetNode()->Parent();
    LvUpAnim = Resources::Load("Scenes/CaptainLvUpPanel")->Instantiate(layer);
    // Takes the portrait as it stands, so the captain who gained the level must be the one on
    // show.
    LvUpAnim->Get<CaptainLvUpMgr>()->Init(CaptainIcon->GetSprite(), newLv);
}

void CaptainInfoUI::OnDestroy() {
    if (MediaIamge) {
        MediaIamge->Close();
    }
}

void CaptainInfoUI::SellParts() {
    Audio::Play("ButtonOn");
    const auto captain = GameData::AllCaptains.ValueOr(curCaptainId);
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("SellCaptainPartsDialog"); dialog && captain) {
        dialog->Get<SellPartsMgr>()->Init(*captain);
    }
}

void CaptainInfoUI::ExChangeParts() {
    Audio::Play("ButtonOn");
    MenuMgr::Ins->ShowDialog("ExchangeCaptainPartsDialog");
}
