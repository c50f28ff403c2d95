/*
 * Turns what `GameData` says about the coming battle into a scene name, and starts or resumes a
 * chapter run with the main server. `IEnterChapter` picks the start or the resumption by
 * `GameData::UseShipId`; both write the run into the shared `BattleInfo::Ins`, which has to exist
 * by then. The scene names depend on `GameData` alone, apart from the chapter table that gives a
 * chapter its map.
 */
#include "ui/startup/loading/BattleEntry.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "net/MainClient.h"
#include "rules/Fleet.h"

namespace {

// A marker and not an amount: a new run stores it in `PveCurHp`, while a resumed run stores the
// server's figure there.
constexpr int FullHp = -1;

// Several records may share an area; the first one decides the map. A chapter without a record
// gets map 1.
int MapOfChapter(int chapter) {
    const auto levels = CfgMgr::GetTable<Config::pve>();
    const auto first = std::ranges::find(levels->records(), chapter, &Config::pve::Record::area);
    return first != levels->records().end() ? first->map_id() : 1;
}

float CoatingShare(const MyShip& ship) {
    const auto coating = CfgMgr::GetRecordById<Config::coating>(ship.CoatingId);
    // The rate is a percentage, so 15 becomes 0.15. A coating that is unknown or has run out adds
    // nothing.
    return coating && ship.CoatingOverTime > DateTime::Now() ? static_cast<float>(coating->add_attr_rate()) / 100 : 0;
}

float CrewShare(const MyShip& ship) {
    // `CrewFromIndex` counts from 1. Raising it to at least 1 before the subtraction keeps a 0
    // from wrapping round to a huge unsigned index, so 0 and 1 both select the first form.
    const std::size_t form = std::max(ship.CrewFromIndex, 1) - 1;
    if (form >= GameData::CrewFormList.size()) {
        return 0;
    }
    return Rules::SumCrew(CfgMgr::All(), GameData::CrewFormList[form]->formstr())[CrewAttribute::MaxHP] / 100;
}

// Both ways into a run pass through here first, so that buffs of an earlier run do not mix with
// those about to be filled in.
BattleInfo& RunWithoutBuffs() {
    BattleInfo& run = *BattleInfo::Ins;
    run.CurPveBuffs.clear();
    run.WaitChooseBuffs.clear();
    run.CurPveBuffList.clear();
    return run;
}

Task<bool> IStartChapter(int shipId) {
    const int hp = BattleEntry::StartingHp(*GameData::AllShips.at(shipId));
    const Msg::StartPveBattleA answer = co_await MainClient::Ins->StartPveBattle(shipId, hp);
    // A refusal leaves `BattleInfo` as it was, since the run is cleared only after this test.
    if (!answer.isok()) {
        co_return false;
    }
    BattleInfo& run = RunWithoutBuffs();
    run.WaitChooseBuffs.assign(answer.buffids().begin(), answer.buffids().end());
    run.PveShipId = shipId;
    run.PveCurHp = FullHp;
    run.PveIndex = 1;
    run.HasPveReBirthTime = true;
    run.PveRemainingTime = static_cast<float>(CfgMgr::Settings<Config::pve_config>()->battle_dur_time());
    co_return true;
}

Task<> IContinueChapter() {
    const Msg::BackToPveBattleA answer = co_await MainClient::Ins->ContinuePveBattle();
    BattleInfo& run = RunWithoutBuffs();
    for (const int buff : answer.buffids()) {
        run.AddCurBuffs(buff);
    }
    run.PveShipId = answer.shipcfgid();
    run.PveCurHp = answer.curhp();
    run.PveIndex = answer.curindex();
    run.HasPveReBirthTime = answer.hasrebirthtime();
    run.PveRemainingTime = static_cast<float>(answer.remainingtime());
}

} // namespace

bool BattleEntry::NeedsBattleServer() {
    return !GameData::GameOverDataTmp && GameData::GuideBattleMode == 0 &&
           GameData::BattleMode == GameConfig::BM_Normal;
}

// The order of the tests decides: a waiting result wins over a guide, and a guide over the battle
// mode.
std::string BattleEntry::SceneName() {
    if (GameConfig::TestCaptain) {
        return "battle_captain_skill";
    }
    if (GameData::GameOverDataTmp) {
        return "battle_gameover_b";
    }
    if (GameData::IsGuide && GameData::GuideBattleMode > 0) {
        return "battle_guide2";
    }
    if (GameData::BattleMode == GameConfig::BM_Boss) {
        return "battle_boss";
    }
    if (GameData::BattleMode == GameConfig::BM_Pve) {
        const int chapter = GameData::PveInfo->pveindex();
        // The final chapter has a fixed scene. For the others the table decides, so a chapter
        // whose map is 3 gives "battle_pve3".
        return chapter == FinalChapter ? "battle_pve5" : fmt::format("battle_pve{}", MapOfChapter(chapter));
    }
    return ModeSceneName();
}

std::string BattleEntry::ModeSceneName() {
    return fmt::format("battle{}_{}", GameData::Mode, GameData::MapID);
}

Task<bool> BattleEntry::IEnterChapter() {
    if (GameData::UseShipId != 0) {
        co_return co_await IStartChapter(GameData::UseShipId);
    }
    co_await IContinueChapter();
    co_return true;
}

int BattleEntry::StartingHp(const MyShip& ship) {
    const float skinShare = GameData::GetSkinAdd(static_cast<int>(SkinStat::HP), ship.Skins);
    const int base = GameData::GetShipCurHp(ship.CfgId, ship.Grade, ship.Lv, ship.ArmorActived);
    // The shares are added together before they are applied, not multiplied one by one: crew 0.1,
    // skins 0.05 and coating 0.1 on a base of 1000 give a factor of 1.25, about 1250.
    return ToInt((CrewShare(ship) + 1 + skinShare + CoatingShare(ship)) * static_cast<float>(base));
}
