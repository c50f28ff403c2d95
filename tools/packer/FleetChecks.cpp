/*
 * Checks the tables for ships, captains, crew and skins against fixed limits, against each other
 * and against the game's settings. CheckFleet is the entry point and hands one Checker to a
 * function per topic; these state column rules through Columns and rules that compare cells
 * through Expect. Some limits come from the data itself: the first rows of ship_cost and
 * captain_cost set the number of grades and of captain levels that the other lists must match.
 */
#include "engine/core/strings/Parse.h"
#include "rules/Fleet.h"
#include "tools/packer/Checker.h"
#include "tools/packer/Validation.h"

#include <array>
#include <numeric>
#include <set>

namespace {

constexpr int ShipCount = 15;
// The lists by level are held to one entry more, 201, so that level 200 is itself a valid index.
constexpr int TopShipLevel = 200;
constexpr int CrewSlots = 30;
// Caps crossbow_firing_rate at 1.0 / 10 = 0.1 a card, so ten cards at the cap add up to 1 at most.
constexpr int CrewSlotsInRow = 10;
constexpr int CrewColors = 3;
constexpr int RatingCount = 7;
// Types 1 to 3 make up a set. CheckSkins also accepts type 4, which StartsFullSet never counts as
// a piece.
constexpr int SkinsInSet = 3;

// Where a skin comes from.
constexpr int ForSkinTokens = 0;
constexpr int ForTokens = 2;

// Ships that the tutorials and the skill showcase count on.
constexpr int TorpedoShip = 5;
constexpr int CrossbowShip = 7;
constexpr int FlameShip = 14;

template <class Kind>
constexpr int Code(Kind kind) {
    return static_cast<int>(kind);
}

/// The values that each captain's skill plays with: durations, hit points, reach, the speed of what it sends.
struct SkillNeeds {
    CaptainSkill Skill;
    const char* Columns;
};

// The names in one string are parted by spaces and go straight to Columns. CheckCaptains uses each
// skill's code as a captain id, so the enum and the captains table must keep the same numbering. A
// skill that is not listed here gets no check of its values.
constexpr std::array SkillColumns{
    SkillNeeds{CaptainSkill::FireRing, "sp1"},
    SkillNeeds{CaptainSkill::CircleShield, "sp1 sp2"},
    SkillNeeds{CaptainSkill::ShieldWall, "sp1 sp2"},
    SkillNeeds{CaptainSkill::Freeze, "sp1 bullet_speed"},
    SkillNeeds{CaptainSkill::Heal, "sp1 bullet_speed"},
    SkillNeeds{CaptainSkill::Slow, "sp1 bullet_speed"},
    SkillNeeds{CaptainSkill::Mines, "sp1 sp3"},
    SkillNeeds{CaptainSkill::ShockWave, "range"},
    SkillNeeds{CaptainSkill::Invisibility, "sp1 sp2"},
    SkillNeeds{CaptainSkill::Rage, "sp1"},
    SkillNeeds{CaptainSkill::Turret, "sp1 sp2 sp3 range"},
    SkillNeeds{CaptainSkill::Nova, "range"},
    SkillNeeds{CaptainSkill::Shark, "range bullet_speed"},
    SkillNeeds{CaptainSkill::Seal, "sp1 bullet_speed"},
    SkillNeeds{CaptainSkill::CounterShield, "sp3"},
    SkillNeeds{CaptainSkill::Blessing, "sp1"},
};

// Gives the last index of the first row's list: 11 entries make the top grade 10. The table must
// have a row, and CheckGrowth holds the other rows to the same length.
int TopGrade(const Checker& check) {
    return check.Data.Get<Config::ship_cost>()->records(0).lv_pices_size() - 1;
}

void CheckWeapons(Checker& check) {
    // Flame stands for the highest code here, so a ship type numbered after it would be refused
    // until this bound moves.
    check.Columns("ships", "type").Within(1, Code(ShipType::Flame));
    check.Columns("ships", "type").Where("id", {TorpedoShip}).OneOf({Code(ShipType::Torpedo)});
    check.Columns("ships", "type").Where("id", {CrossbowShip}).OneOf({Code(ShipType::Crossbow)});
    check.Columns("ships", "type").Where("id", {FlameShip}).OneOf({Code(ShipType::Flame)});
    check.Columns("ships", "main_cd main_cnt main_speed sub_range sub_cd sub_cnt sub_speed").Positive();
    check.Columns("ships", "sub_batch").Within(1, 2);
    check.Columns("ships", "sub_dur").Where("type", {Code(ShipType::Crossbow)}).Positive();
    check.Columns("ships", "sub_off_angle").Where("type", {Code(ShipType::Flame)}).Positive();
    check.Columns("ships", "crit_probability").Within(0, 100);
    check.Columns("ships", "crit_damage").Positive();
    check.Columns("ships", "rotate_speed_down").Within(0, 1);

    const auto constants = check.Data.Settings<Config::game_config>();
    // The largest of the four distances covers both modes in a single comparison. With a widest of
    // 50 and a ship factor of 1.2, main_range must exceed 60, and exactly 60 is a fault.
    const float widest = std::max({constants->max_damage_dis_dd(), constants->max_damage_dis_qte(),
                                   constants->mode3_max_damage_dis_dd(), constants->mode3_max_damage_dis_qte()});
    // The larger share of the two modes is the stricter case. A share of 50 with a ship factor of
    // 2 gives 100 and passes, while a factor of 2.1 gives 105 and fails.
    const float aimedLeft = std::max(constants->min_damage_per_qte(), constants->mode3_min_damage_per_qte());
    for (const auto& ship : check.Data.Get<Config::ships>()->records()) {
        check.Expect(ship.main_range() > widest * ship.max_damage_dis_qte(), ship, "main_range",
                     "must lie beyond the distance of full damage");
        // What is left at the end of the range is a percent of the full damage.
        check.Expect(aimedLeft * ship.min_damage_per_qte() <= 100, ship, "min_damage_per_qte",
                     "leaves more than the full damage at the end of the range");
        check.Expect(constants->min_damage_per_dd() * ship.min_damage_per_dd() <= 100, ship, "min_damage_per_dd",
                     "leaves more than the full damage at the end of the range");
    }
}

void CheckShips(Checker& check) {
    check.KeysAre("ships", ShipCount);
    check.Columns("ships", "id").NamesText("ship_detail_feature");
    // One quality cell serves as the key into three tables, so a new quality needs a row in each
    // of them.
    check.Columns("ships", "quality").RefersTo("ship_cost").RefersTo("parts_promotion").RefersTo("daily_parts");
    check.Columns("ships", "unlock_arena").RefersTo("arena");
    check.Columns("ships", "skill_id").RefersTo("ship_skill");
    check.Columns("ships", "yoke_skill_id").RefersTo("yoke_skill");
    check.Columns("ships", "speed rotate_speed speed_up_cd speed_up_dur").Positive();
    check.Columns("ships", "ship_size").Within(1, 3);
    check.Columns("ships", "hps damages sub_damages horns_damages").Length(TopShipLevel + 1).Positive();
    check.Columns("ships", "hps_start_up damages_start_up sub_damages_start_up horns_damages_start_up")
        .Length(TopGrade(check) + 1)
        .RisesAlongList();

    // Speed, handling and the speed text each pick one of three words.
    check.Columns("ships", "parts_star").Length(RatingCount).Within(1, 5);
    // These are positions counted from 0. The rule above lets all seven ratings run to 5, so a 4
    // is fine at position 4 but a fault at position 5.
    for (const int worded : {0, 5, 6}) {
        check.Columns("ships", "parts_star").OnlyEntry(worded).Within(1, 3);
    }
}

void CheckGrowth(Checker& check) {
    check.KeysAre("ship_cost", QualityCount);
    // The wanted length comes from the first row of this same table, so that row would agree with
    // itself even with a single entry. MinLength is what guarantees at least one grade above 0.
    check.Columns("ship_cost", "lv_pices moudle_prices ship_prices lv_exps").MinLength(2).Length(TopGrade(check) + 1);
    check.Columns("ship_cost", "lv_pices need_token").Positive();
    check.Columns("ship_cost", "start_grade").Within(0, TopGrade(check));
    check.Columns("ship_cost", "start_lv").RefersTo("ships_exp");
    check.KeysAre("ships_exp", TopShipLevel);
    check.Columns("ships_exp", "need_q_lv").Within(0, TopGrade(check)).RisesByRow();
    check.Columns("ships_exp", "exp").ClimbsByRow();
    for (const auto& cost : check.Data.Get<Config::ship_cost>()->records()) {
        // A missing level row is left to the RefersTo rule on start_lv, so it passes here and is
        // not dereferenced. If level 20 needs grade 2, a row with start_lv 20 and start_grade 1 is
        // a fault.
        const auto start = check.Data.Find<Config::ships_exp>(cost.start_lv());
        check.Expect(!start || start->need_q_lv() <= cost.start_grade(), cost, "start_lv",
                     "needs a higher grade than start_grade");
    }
    check.KeysRun("ship_exp_package", 1);
    check.Columns("ship_exp_package", "exp").Positive();

    const auto scale = check.Data.Settings<Config::attr_config>();
    // All eight axes share one flag, so the fault cannot tell which of them failed. The comparison
    // is strict: an axis from 50 to 50 has no width and fails too.
    const bool spans = scale->max_hp() > scale->min_hp() && scale->max_damage() > scale->min_damage() &&
                       scale->max_torpedo_damage() > scale->min_torpedo_damage() &&
                       scale->max_sub_damage() > scale->min_sub_damage() &&
                       scale->max_flame_damage() > scale->min_flame_damage() &&
                       scale->max_ram_damage() > scale->min_ram_damage() && scale->max_speed() > scale->min_speed() &&
                       scale->max_pr() > scale->min_pr();
    check.Expect(spans, *scale, "max_*", "each axis must end above its start");
}

// Checks one level of a bond, whose two cells are lists parted by colons and matched by position:
// "3:7" with "20:40" pairs ship 3 with level 20 and ship 7 with level 40. A part that is not a
// number becomes 0 and is looked up as row 0 instead of being skipped.
void CheckPartners(Checker& check, const Config::yoke_skill::Record& bond, int level) {
    const auto ships = Split(bond.yoke_ships(level), ':');
    const auto levels = Split(bond.yoke_ships_lv(level), ':');
    check.Expect(ships.size() == levels.size(), bond, "yoke_ships_lv", "needs one level for each ship");
    for (const std::string& ship : ships) {
        check.ExpectRow("ships", TryParse<int>(ship).value_or(0), bond, "yoke_ships");
    }
    for (const std::string& needed : levels) {
        check.ExpectRow("ships_exp", TryParse<int>(needed).value_or(0), bond, "yoke_ships_lv");
    }
}

void CheckSkills(Checker& check) {
    // The code of SlopedArmor doubles as the number of rows, which holds only while no passive
    // skill has a higher code. BondSkill::SubReload below and Blessing in CheckCaptains are used
    // the same way.
    check.KeysAre("ship_skill", Code(PassiveSkill::SlopedArmor));
    check.Columns("ship_skill", "id").NamesText("ship_passive_skill_des");
    check.Columns("ship_skill", "param1").Where("id", {Code(PassiveSkill::DeepRepair)}).Within(1, 100);
    check.Columns("ship_skill", "param2").Where("id", {Code(PassiveSkill::SlopedArmor)}).Within(1, 1000);

    check.KeysAre("yoke_skill", Code(BondSkill::SubReload));
    check.Columns("yoke_skill", "id").NamesText("yoke_skill");
    check.Columns("yoke_skill", "yoke_ships yoke_ships_lv param1 param2 param3").MinLength(2).EqualLengths();
    for (const auto& bond : check.Data.Get<Config::yoke_skill>()->records()) {
        // Entry 0 is left unchecked, as the levels count from 1. Uneven lists are a matter for
        // EqualLengths above; the minimum only keeps the index inside both, so sizes 6 and 5 check
        // levels 1 to 4.
        for (int level = 1; level < std::min(bond.yoke_ships_size(), bond.yoke_ships_lv_size()); ++level) {
            CheckPartners(check, bond, level);
        }
    }
}

void CheckCaptains(Checker& check) {
    using enum CaptainSkill;
    // The first row sets the length for the other rows and for the captains' own lists, so
    // captain_cost must not be empty.
    const int levels = check.Data.Get<Config::captain_cost>()->records(0).lv_pices_size();
    check.KeysAre("captain_cost", QualityCount);
    check.Columns("captain_cost", "lv_pices lv_prices").MinLength(2).Length(levels);
    check.Columns("captain_cost", "lv_pices need_token").Positive();

    check.KeysAre("captains", Code(Blessing));
    for (const char* text : {"captain", "captain_skill_name", "captain_skill_des", "captain_skill_up_des"}) {
        check.Columns("captains", "id").NamesText(text);
    }
    check.Columns("captains", "quality").RefersTo("captain_cost");
    check.Columns("captains", "unlock_arena").RefersTo("arena");
    check.Columns("captains", "sp1 sp2 sp3 cd").Length(levels);
    check.Columns("captains", "cd").Positive();
    for (const auto& [skill, columns] : SkillColumns) {
        check.Columns("captains", columns).Where("id", {Code(skill)}).Positive();
    }
    // Each mine is a charge, and the count is rounded.
    check.Columns("captains", "sp3").Where("id", {Code(Mines)}).Within(1, 99);
}

void CheckCrew(Checker& check) {
    const auto recruiting = check.Data.Settings<Config::sailor_config>();
    check
        .Columns("sailor_config", "sailor_enlist sailor_dismiss gold_probability gold_quintic_probability "
                                  "gem_probability gem_quintic_probability")
        .EqualLengths();
    check.KeysAre("sailor_unlock", CrewSlots);
    check.Columns("sailor_unlock", "player_level").RefersTo("player_lv");
    check.Columns("sailor", "id").Positive().NamesText("sailor_name");
    check.Columns("sailor", "color").Within(1, CrewColors);
    // A level is an index into the enlist list, whose entry 0 belongs to no card: six entries
    // allow levels 1 to 5.
    check.Columns("sailor", "level").Within(1, recruiting->sailor_enlist_size() - 1);
    check.Columns("sailor", "column_number").MinLength(1).Within(1, CrewBonuses::Count).NamesText("sailor_effect_des");
    // A row of such cards must still leave the crossbow an interval between its bolts.
    check.Columns("sailor", "crossbow_firing_rate").Within(0, 1.0 / CrewSlotsInRow);

    // The screens show each recruit's chances by level, which together make the whole.
    const std::pair<const char*, const google::protobuf::RepeatedField<float>&> recruits[]{
        {"gold_probability", recruiting->gold_probability()},
        {"gold_quintic_probability", recruiting->gold_quintic_probability()},
        {"gem_probability", recruiting->gem_probability()},
        {"gem_quintic_probability", recruiting->gem_quintic_probability()},
    };
    for (const auto& [column, chances] : recruits) {
        // Fractions such as 0.1 have no exact float, so the sum is compared with a tolerance:
        // 0.9995 passes and 0.998 does not.
        const float sum = std::accumulate(chances.begin(), chances.end(), 0.0f);
        check.Expect(std::abs(sum - 1) < 0.001f, *recruiting, column, fmt::format("adds up to {:.3g}, not 1", sum));
    }

    std::set<int> granted;
    for (const auto& card : check.Data.Get<Config::sailor>()->records()) {
        for (const int code : card.column_number()) {
            // A code out of range is already covered by Within above. Testing it first keeps such
            // a code from being cast to CrewAttribute and passed to CrewCardValue.
            const bool known = code >= 1 && code <= CrewBonuses::Count;
            check.Expect(!known || Rules::CrewCardValue(card, static_cast<CrewAttribute>(code)) > 0, card,
                         "column_number", fmt::format("the column of attribute {} is empty", code));
            granted.insert(code);
        }
    }
    // Looks from the other side: every attribute needs at least one card. Such a gap belongs to no
    // row, so the fault is written directly with only the table and column.
    for (int code = 1; code <= CrewBonuses::Count; ++code) {
        if (!granted.contains(code)) {
            check.Faults.push_back(fmt::format("table sailor, column column_number: no card grants {}", code));
        }
    }
}

// A set is three rows with consecutive ids, the same ship and types 1, 2, 3 in that order, such as
// ids 40, 41 and 42. The first turn looks up the hull itself, so a row of another type fails at
// once.
bool StartsFullSet(const Checker& check, const Config::ship_skin::Record& hull) {
    for (int piece = 0; piece < SkinsInSet; ++piece) {
        const auto skin = check.Data.Find<Config::ship_skin>(hull.id() + piece);
        if (!skin || skin->ship_id() != hull.ship_id() || skin->type() != piece + 1) {
            return false;
        }
    }
    return true;
}

void CheckSkins(Checker& check) {
    check.Columns("ship_skin", "id").Positive();
    check.Columns("ship_skin", "ship_id").UnlessZero().RefersTo("ships");
    check.Columns("ship_skin", "type").Within(1, SkinsInSet + 1);
    check.Columns("ship_skin", "quality").Within(1, QualityCount);
    check.Columns("ship_skin", "from").Within(0, 2);
    check.Columns("ship_skin", "cost_token").Where("from", {ForSkinTokens}).Positive();
    check.Columns("ship_skin", "price").Where("from", {ForTokens}).Positive();
    const auto skins = check.Data.Get<Config::ship_skin>();
    for (const auto& ship : check.Data.Get<Config::ships>()->records()) {
        // One full set is enough. The ship is compared first, so the id lookups run only for skins
        // of this ship.
        const bool dressed = std::ranges::any_of(skins->records(), [&](const auto& skin) {
            return skin.ship_id() == ship.id() && StartsFullSet(check, skin);
        });
        check.Expect(dressed, ship, "id", "ship_skin has no full set for it");
    }
    check.KeysRun("coating", 1);
    check.Columns("coating", "id").NamesText("coating_name");
    check.Columns("coating", "dur price").Positive();
}

} // namespace

void CheckFleet(Checker& check) {
    CheckShips(check);
    CheckWeapons(check);
    CheckGrowth(check);
    CheckSkills(check);
    CheckCaptains(check);
    CheckCrew(check);
    CheckSkins(check);
}
