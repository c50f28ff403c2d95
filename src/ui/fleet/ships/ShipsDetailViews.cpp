/*
 * Fills the ship screen with level, experience, attributes, radar chart, skill and packages, and
 * answers the buttons beside them. RefreshRight is the wide redraw and hands on to the level,
 * experience, chart and package steps. These read CurMyShip for the player's own progress, Rd and
 * CurShipId for the ship's fixed figures and State for its growth stage, so all four must already
 * belong to the same ship. ChangeShip only picks an entry of MyShips and leaves the switch itself
 * to SetShip. The other handlers flip the panel or open a dialog.
 */
#include "ui/fleet/ships/ShipsDetailSceneMgr.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/maths/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RadarImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/SellPartsMgr.h"
#include "ui/fleet/ships/BondBadgeUI.h"
#include "ui/fleet/ships/ShipAttrsDetailUI.h"
#include "ui/fleet/ships/ShipGradeUI.h"
#include "ui/fleet/ships/YokeSkillDetailMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/rules/RulesMgr.h"
#include "ui/widgets/CountUp.h"
#include "ui/widgets/ShipModules.h"

namespace {

// Each half of the panel flip takes this long, so a whole flip lasts 0.4 seconds.
constexpr float ToggleSeconds = 0.2f;

// The order is the order of the values handed to CompareImage, so moving an entry moves its value
// to another corner. CornerCount sizes that list and has to stay last.
enum Corner { SubCorner, RamCorner, SpeedCorner, CannonCorner, HpCorner, CornerCount };

// Where the value lies between the two ends: 30 on a scale from 10 to 50 gives 20 / 40 = 0.5.
// Nothing limits the result, so 60 gives 1.25 and a value under the least is negative.
float Share(float value, float least, float most) {
    return SafeDivide(value - least, most - least);
}

/// What the sub weapon does in one use, on the chart's scale for its kind.
float SubShare(const Config::ships::Record& ship, float full, const Config::attr_config::Record& scale) {
    switch (static_cast<ShipType>(ship.type())) {
    case ShipType::Crossbow:
        return Share(ship.sub_cnt() * (full * static_cast<float>(ship.sub_dur())),
                     static_cast<float>(scale.min_sub_damage()), static_cast<float>(scale.max_sub_damage()));
    case ShipType::Flame:
        return Share(ship.sub_cnt() * full, static_cast<float>(scale.min_flame_damage()),
                     static_cast<float>(scale.max_flame_damage()));
    // Every remaining type is measured on the torpedo scale and counts all its batches: full 300,
    // sub_cnt 2 and sub_batch 2 give 300 / 1.5 * 2 * 2 = 800.
    default:
        return Share(full / 1.5f * ship.sub_cnt() * static_cast<float>(ship.sub_batch()),
                     static_cast<float>(scale.min_torpedo_damage()), static_cast<float>(scale.max_torpedo_damage()));
    }
}

} // namespace

int ShipsDetailSceneMgr::AttrValue(ShipPart part) const {
    return ShipModules::Shown(*CurMyShip, part);
}

void ShipsDetailSceneMgr::RefreshRight() {
    ReSetLv(CurMyShip->Lv, GetMaxLvByGrade(CurMyShip->Grade));
    ReSetExp();
    PrValue->Get<CountUp>()->Set(GameData::GetShipPR(*CurMyShip, false));
    // Quality counts from 1 and the sprites from 0. The clamp lets a quality beyond the list take
    // the last sprite and one below 1 the first; the list needs at least one sprite.
    PrBg->SetSprite(PrBgSprs.at(std::clamp(Rd->quality(), 1, static_cast<int>(PrBgSprs.size())) - 1));
    for (const ShipPart part : Rules::AllShipParts) {
        // Parts are numbered from 1, while the value and bar lists start at 0 and must follow the
        // same order.
        const int index = static_cast<int>(part) - 1;
        AttrValues.at(index)->GetNode()->SetLocalScale(Vec3(1));
        AttrValues[index]->Get<CountUp>()->Set(AttrValue(part));
        // The bar shows the present value as a share of the part's full value for this ship: 150
        // of 600 fills a quarter.
        AttrProgressbars.at(index)->SetFill(
            SafeDivide(static_cast<float>(AttrValue(part)), static_cast<float>(ShipModules::Full(CurShipId, part))));
    }
    ShowCompare();
    // Only the first parts_star entry counts, and a ship without entries shows no stars. With 3,
    // the nodes 0 to 2 are on and the rest off.
    const int speedStars = Rd->parts_star_size() > 0 ? Rd->parts_star(0) : 0;
    for (int star = 0; star < std::ssize(SpeedStars); ++star) {
        SpeedStars[star]->SetActive(star < speedStars);
    }
    Attr3Text->UpdateValue(ShipModules::SubWeaponName(*Rd));
    CompareSubText->UpdateValue(ShipModules::SubWeaponName(*Rd));
    RefreshExpPackage();
}

// The chart compares ships by their full values, asked by ship id, so the player's own module
// levels don't enter here. Each corner is scaled between the least and most of attr_config.
void ShipsDetailSceneMgr::ShowCompare() {
    const auto scale = CfgMgr::Settings<Config::attr_config>();
    const auto full = [this](ShipPart part) { return static_cast<float>(ShipModules::Full(CurShipId, part)); };
    // Ship ids start at 1, so id 1 reads entry 0; ids above 15 share the entry of 15.
    const auto guns = static_cast<float>(GameConfig::MainGunNum.at(std::clamp(CurShipId, 1, 15) - 1));
    std::vector<float> corners(CornerCount);
    corners[HpCorner] =
        Share(full(ShipPart::Armor), static_cast<float>(scale->min_hp()), static_cast<float>(scale->max_hp()));
    corners[CannonCorner] = Share(full(ShipPart::Cannon) * guns * 3, static_cast<float>(scale->min_damage()),
                                  static_cast<float>(scale->max_damage()));
    // The only corner capped at 1; the others go to the chart as Share gives them.
    corners[SubCorner] = std::min(1.0f, SubShare(*Rd, full(ShipPart::Sub), *scale));
    corners[RamCorner] = Share(full(ShipPart::Ram), static_cast<float>(scale->min_ram_damage()),
                               static_cast<float>(scale->max_ram_damage()));
    corners[SpeedCorner] = Share(Rd->speed(), scale->min_speed(), scale->max_speed());
    CompareImage->Distances = corners;
}

void ShipsDetailSceneMgr::ReSetGrade(int grade) {
    Grade->Show(grade);
}

void ShipsDetailSceneMgr::ReSetLv(int curLv, int maxLv) {
    LvText->UpdateValue(
        fmt::format("<color=#FFD540>[[lv]]</color> {}<color=#B4DFF8><size=40>/{}</size></color>", curLv, maxLv));
}

// Exp is a running total, and the bar shows the part gained since the row of the current level.
// With rows 0, 100 and 250, level 2 and 180 experience read 80/150.
void ShipsDetailSceneMgr::ReSetExp() {
    const auto levels = CfgMgr::GetTable<Config::ships_exp>();
    const int count = levels->records_size();
    const int level = std::max(CurMyShip->Lv, 1);
    // The last level has no row above it, so it keeps the last interval: with three rows, level 3
    // uses rows 1 and 2 again. The table therefore needs at least two rows.
    const int baseRow = level < count ? level - 1 : count - 2;
    const int topRow = baseRow + 1;
    MaxExp = Entry(levels->records(), topRow).exp() - Entry(levels->records(), baseRow).exp();
    // Experience beyond the interval shows a full bar, never more than MaxExp.
    CurExp = std::clamp(CurMyShip->Exp - Entry(levels->records(), baseRow).exp(), 0, MaxExp);
    CurLv = CurMyShip->Lv;
    ExpPrrgress->SetFill(SafeDivide(static_cast<float>(CurExp), static_cast<float>(MaxExp)));
    ExpText->SetText(fmt::format("{}/{}", CurExp, MaxExp));
}

void ShipsDetailSceneMgr::RefreshBottom() {
    const auto skill = CfgMgr::GetRecordById<Config::ship_skill>(Rd->skill_id());
    if (skill) {
        SkillDes->UpdateValue(fmt::format("[[ship_passive_skill_des{}]]", skill->id()));
        SkillDes->UpdateParams({std::to_string(ToInt(skill->param1())), std::to_string(ToInt(skill->param2())),
                                std::to_string(ToInt(skill->param3()))});
        SkillIcon->SetSprite(ShipResources::GetShipSkillById(skill->id()));
    }
    Bond->Show(CurShipId);
}

void ShipsDetailSceneMgr::RefreshExpPackage() {
    for (int index = 0; index < std::ssize(ExpPackageValues); ++index) {
        // Package ids start at 1, so button 0 belongs to record 1.
        const auto package = CfgMgr::GetRecordById<Config::ship_exp_package>(index + 1);
        ExpPackageValues[index]->SetText(package ? std::to_string(package->exp()) : "");
    }
    const bool grows = Rules::CanGainExp(CfgMgr::All(), ShipModules::ProgressOf(*CurMyShip));
    // Compares by enum order: Modules and every stage declared after it allow packages.
    const bool open = State >= Rules::ShipStage::Modules;
    for (int index = 0; index < std::ssize(ExpPackageBtns); ++index) {
        const int count = index < std::ssize(GameData::ExpPackageNums) ? GameData::ExpPackageNums[index] : 0;
        ExpPackageBtns[index]->GetNode()->Find<Text>("Num")->SetText(fmt::format("×{}", count));
        // A package can be pressed only when one is owned, the stage is open and the ship can
        // still gain experience.
        SetExpBtnEnable(index, count >= 1 && open && grows);
    }
}

void ShipsDetailSceneMgr::SetExpBtnEnable(int index, bool enable) {
    const Ref<Button>& button = ExpPackageBtns.at(index);
    button->SetInteractable(enable);
    button->GetNode()->Find<Text>("Value")->SetColor(enable ? ExpValueColor1 : ExpValueColor2);
    button->GetNode()->Find<Image>("Image")->Grey = !enable;
}

// Swaps the attributes and the chart by narrowing one panel to nothing and then widening the
// other. While Seq is held, further presses are ignored, so two flips can't overlap.
void ShipsDetailSceneMgr::ChangeRightShow() {
    if (Seq) {
        return;
    }
    const Ref<Node> shown = IsShowAttrs ? AttrsPanel : ComparePanel;
    const Ref<Node> other = IsShowAttrs ? ComparePanel : AttrsPanel;
    // The width goes to zero before the node turns on; otherwise it would appear at full size
    // beside the closing panel.
    other->SetLocalScale(Vec3(0, 1, 1));
    other->SetActive(true);
    Seq = Tween::Sequence(this)
              .Then(Tween::Scale(shown, Vec3(0, 1, 1), ToggleSeconds))
              .Then(Tween::Scale(other, Vec3(1), ToggleSeconds))
              .OnComplete(this, [this, shown] {
                  shown->SetActive(false);
                  shown->SetLocalScale(Vec3(1));
                  // The sprite is chosen from the old flag, so this must come before the flip:
                  // leaving the attributes sets AttrsBtnSpr1.
                  AttrsBtnImage->SetSprite(IsShowAttrs ? AttrsBtnSpr1 : AttrsBtnSpr2);
                  IsShowAttrs = !IsShowAttrs;
                  Seq = nullptr;
              });
}

// Steps through MyShips and wraps at both ends: of five ships, next from index 4 gives 0 and back
// from 0 gives 4.
void ShipsDetailSceneMgr::ChangeShip(bool next) {
    Audio::Play("ButtonOn");
    if (IsAnimation || MyShips.empty()) {
        return;
    }
    // An index of -1 means the place isn't known yet, so it is looked up by id. If the ship isn't
    // in the list it stays -1, and the steps below then land on the first ship for next and the
    // last for back.
    if (CurIndex == -1) {
        const auto found = std::ranges::find(MyShips, CurShipId, [](const auto& ship) { return ship->CfgId; });
        CurIndex = found != MyShips.end() ? static_cast<int>(found - MyShips.begin()) : -1;
    }
    const int count = static_cast<int>(MyShips.size());
    if (next) {
        CurIndex = CurIndex + 1 >= count ? 0 : CurIndex + 1;
    } else {
        CurIndex = CurIndex - 1 < 0 ? count - 1 : CurIndex - 1;
    }
    SetShip(MyShips[CurIndex]->CfgId);
}

void ShipsDetailSceneMgr::ShowCannonHelpInfo() {
    Audio::Play("ButtonOn");
    const int guns = GameConfig::MainGunNum.at(std::clamp(CurShipId, 1, 15) - 1);
    // The dialog is filled only if the menu returned one; the handlers below keep to the same
    // rule.
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("RulesPanel")) {
        dialog->Get<RulesMgr>()->Init("[[cannon_damage_tips]]", {std::to_string(guns), std::to_string(Rd->main_cnt())});
    }
}

void ShipsDetailSceneMgr::ShowAttrDetail() {
    Audio::Play("ButtonOn");
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("ShipAttrsDetailPanel")) {
        dialog->Get<ShipAttrsDetailUI>()->Init(*Rd);
    }
}

void ShipsDetailSceneMgr::ShowYokeDetail() {
    Audio::Play("ButtonOn");
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("YokeSkillDetailPanel")) {
        dialog->Get<YokeSkillDetailMgr>()->Init(CurShipId);
    }
}

void ShipsDetailSceneMgr::SellParts() {
    Audio::Play("ButtonOn");
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("SellShipPartsDialog")) {
        dialog->Get<SellPartsMgr>()->Init(*CurMyShip);
    }
}

void ShipsDetailSceneMgr::ExChangeParts() {
    Audio::Play("ButtonOn");
    MenuMgr::Ins->ShowDialog("ExchangeShipPartsDialog");
}
