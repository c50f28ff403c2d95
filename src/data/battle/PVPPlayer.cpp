/*
 * Converts a roster entry of the server into the client's own record, and that record into the
 * loadout that the battle formulas take. The crew is summed once, in `Parse`; `GetCrewAddAttr` and
 * `Loadout` both read that stored sum.
 */
#include "data/battle/PVPPlayer.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "rules/Fleet.h"

Shared<PVPPlayer> PVPPlayer::Parse(const Msg::PVPPlayer& message) {
    const auto player = MakeShared<PVPPlayer>();
    player->Id = message.id();
    player->Name = message.name();
    player->Region = message.region();
    player->Lv = message.lv();
    player->Score = message.score();
    player->BestScore = message.bestscore();
    player->IsAI = message.isai();
    player->TeamID = message.teamid();
    player->PosIdx = message.posidx();
    player->ClanTag = message.clantag();
    player->ClanName = message.clanname();
    player->ClanLv = message.clanlv();
    player->ClanIcon = message.clanicon();
    player->ShipCfgId = message.shipcfgid();
    player->ShipLv = message.shiplv();
    player->ShipGrade = message.shipgrade();
    player->IsArmorActived = message.armorbuilded();
    player->IsCannonActived = message.cannonbuilded();
    // The message's torpedo and horns flags become the Sub and Ram parts here, the names that
    // `Loadout` passes on.
    player->IsSubActived = message.torpedobuilded();
    player->IsRamActived = message.hornsbuiled();
    player->ShipArmorSkin = message.shiparmorskin();
    player->ShipCannonSkin = message.shipcannonskin();
    player->ShipSailSkin = message.shipsailskin();
    player->ShipHornsSkin = message.shiphornsskin();
    player->CoatingId = message.coatingid();
    player->YokeSkillId = message.yokeskillid();
    player->YokeSkillLv = message.yokeskilllv();
    player->CaptainCfgId = message.captaincfgid();
    player->CaptainLv = message.captainlv();
    player->SameShip = message.sameship();
    player->SameCaptain = message.samecaptain();
    // Only the totals are kept, so single crew members cannot be recovered from the record later.
    player->CrewAddAttrs = Rules::SumCrew(CfgMgr::All(), message.crews());
    return player;
}

float PVPPlayer::GetCrewAddAttr(int key) const {
    // The range test comes before the cast, so that only 1 to `Count` reaches the lookup. The
    // battle mode is read at each call, not at parsing, so it must be set before the attributes
    // are asked for.
    if (GameData::BattleMode == GameConfig::BM_Boss || key < 1 || key > CrewBonuses::Count) {
        return 0;
    }
    return CrewAddAttrs[static_cast<CrewAttribute>(key)];
}

// The crew's sums go in whatever the battle mode is; the exception for the boss applies in
// `GetCrewAddAttr` alone.
ShipLoadout PVPPlayer::Loadout() const {
    return {.ShipId = ShipCfgId,
            .Level = ShipLv,
            .Grade = ShipGrade,
            .ArmorActive = IsArmorActived,
            .CannonActive = IsCannonActived,
            .SubActive = IsSubActived,
            .RamActive = IsRamActived,
            .Skins = {ShipArmorSkin, ShipCannonSkin, ShipSailSkin, ShipHornsSkin},
            .CoatingId = CoatingId,
            .CaptainId = CaptainCfgId,
            .CaptainLevel = CaptainLv,
            .BondId = YokeSkillId,
            .BondLevel = YokeSkillLv,
            .Crew = CrewAddAttrs,
            .SameShip = SameShip};
}
