/*
 * Shows a ship's experience from before the battle and then plays the gain into the bar. Fill must
 * come first: it sets the level, the bar's position and span, and the experience still to add.
 * AddExperience then fills one level at a time; when a level is full, PlayLvupAnim raises the
 * level and plays its panel, whose callback, BeginNextLevel, empties the bar and calls
 * AddExperience again. The round ends when the rest fits in the level or the level that the result
 * names is reached.
 */
#include "ui/battle/results/rewards/ShipExpUI.h"

#include "assets/Resources.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/strings/Parse.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/battle/results/GameOverBMgr.h"
#include "ui/battle/results/Results.h"
#include "ui/menu/level_up/LvUpAnimMgr.h"

REGISTER(ShipExpUI);

namespace {

constexpr float SegmentSeconds = 0.8f;
constexpr float LevelUpScale = 0.5f;

/// The experience at which a level begins, and how much it takes.
struct LevelRange {
    int Base = 0;
    int Span = 0;
};

/// The last level has none of its own, and shows that of the one before.
LevelRange RangeOf(int level) {
    const auto table = CfgMgr::GetTable<Config::ships_exp>();
    if (table->records_size() < 2) {
        return {};
    }
    // Takes the record where the level ends, so the one before it is the start. With records at 0,
    // 100 and 250, level 1 gives base 0 and span 100, level 2 gives 100 and 150, and level 3 is
    // held to the same 100 and 150.
    const int next = Clamp(level, 1, table->records_size() - 1);
    const int base = table->records(next - 1).exp();
    return {base, table->records(next).exp() - base};
}

void TakeBack(MyShip& ship, int exp) {
    const auto endOf = [](int level) { return RangeOf(level).Base + RangeOf(level).Span; };
    ship.Exp -= exp;
    // Exp is a running total over all levels, so the level falls while the total lies below the
    // end of the level before. With levels beginning at 0, 100 and 250, a level 2 ship with 120
    // that gives back 30 has 90, and returns to level 1.
    while (ship.Lv > 1 && ship.Exp < endOf(ship.Lv - 1)) {
        --ship.Lv;
    }
}

} // namespace

void ShipExpUI::Fill(int shipId, const Msg::BattleRecord& record) {
    AddExp = record.shipexp();
    NewLv = record.nowshiplv();
    MaxLvText->SetActive(AddExp == 0);
    ShipExpProgress->GetNode()->Parent()->SetActive(AddExp > 0);
    ShipAddExp->GetNode()->SetActive(AddExp > 0);
    ShipAddExp->SetText(Results::Gain(AddExp));
    ShipIcon->SetSprite(ShipResources::GetShipSprById(shipId));
    ShowPackage(record.shipexppackage());

    // A copy, so that taking the gain back does not change the player's stored ship.
    const Shared<MyShip> ship = GameData::AllShips.at(shipId)->Clone();
    if (GameOverBMgr::Ins) {
        // A missed result is shown after a login, which has fetched the ship with its gain already added.
        TakeBack(*ship, AddExp);
    }
    CurShipLv = ship->Lv;
    ShipLvText->SetText(std::to_string(CurShipLv));
    const LevelRange range = RangeOf(CurShipLv);
    CurShipMaxExp = range.Span;
    // Exp is made relative to the level and held inside the bar. On a last level with base 100 and
    // span 150, a total of 300 shows as a full 150.
    ShowExp(std::max(0, std::min(ship->Exp - range.Base, range.Span)));
}

void ShipExpUI::AddExperience() {
    Start(IAnimationAddExp());
}

void ShipExpUI::ShowPackage(const std::string& kindAndCount) {
    // "2,5" means kind 2 and a count of 5. Text without a comma, or a part that is no number,
    // falls back to kind 1 and a count of 0.
    int kind = 1;
    int count = 0;
    if (const size_t comma = kindAndCount.find(','); comma != std::string::npos) {
        kind = TryParse<int>(kindAndCount.substr(0, comma)).value_or(1);
        count = TryParse<int>(kindAndCount.substr(comma + 1)).value_or(0);
    }
    ExpPackageIcon->SetSprite(ExpPackageSprs.at(Clamp(kind, 1, static_cast<int>(ExpPackageSprs.size())) - 1));
    ExpPackageNum->SetText(Results::Gain(count));
}

void ShipExpUI::ShowExp(int exp) {
    CurShipExp = exp;
    // The span is 0 when the table has fewer than two records.
    ShipExpProgress->SetFill(SafeDivide(static_cast<float>(exp), static_cast<float>(CurShipMaxExp)));
}

Task<> ShipExpUI::IAnimationAddExp() {
    // With a span of 100, the bar at 80 and 50 to add, the room is 20: the bar runs to 100, and 30
    // are left for the next level.
    const int room = CurShipMaxExp - CurShipExp;
    const int target = CurShipExp + std::min(room, AddExp);
    co_await Tween::Number(this, static_cast<float>(CurShipExp), static_cast<float>(target), SegmentSeconds,
                           [this](float exp) { ShowExp(ToInt(exp)); })
        .SetEase(Ease::Linear);
    // Filling the level exactly also counts as reaching the next. NewLv bounds the climb, so at
    // the final level the bar stays full.
    if (AddExp >= room && CurShipLv < NewLv) {
        AddExp -= room;
        PlayLvupAnim();
    }
}

void ShipExpUI::PlayLvupAnim() {
    // A gain over several levels comes here more than once, and the panel of the level before is
    // still kept.
    if (LvUpAnim) {
        LvUpAnim->Destroy();
    }
    LvUpAnim = Resources::Load("Scenes/LvUpAnimPanel")->Instantiate(ShipIcon->GetNode());
    LvUpAnim->SetLocalScale(LevelUpScale);
    // Raised before the panel starts, because the panel shows the new level and BeginNextLevel
    // reads it.
    ++CurShipLv;
    LvUpAnim->Get<LvUpAnimMgr>()->NewLv(CurShipLv, {this, &ShipExpUI::BeginNextLevel});
}

void ShipExpUI::BeginNextLevel() {
    // The new span must be set before the bar is emptied and refilled, since both measure against
    // it.
    CurShipMaxExp = RangeOf(CurShipLv).Span;
    ShowExp(0);
    AddExperience();

    ShipLvText->SetText(std::to_string(CurShipLv));
    const Ref<Node> level = ShipLvText->GetNode();
    Tween::Sequence(level).Then(Tween::Scale(level, 1.2f, 0.3f)).Then(Tween::Scale(level, 1, 0.15f));
}
