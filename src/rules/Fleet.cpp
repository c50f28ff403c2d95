/*
 * Turns table rows into a ship's numbers: base stats, power rating, the bonuses of skins, crew,
 * bond and buffs, and the grade or arena that belongs to a level or score. It keeps no state and
 * works out each result from the tables and its arguments. Both power ratings end in the same
 * formula; the one for a loadout first turns active modules into fractions of a grade. A skin,
 * crew card or bond that the tables lack adds nothing.
 */
#include "rules/Fleet.h"

#include "engine/core/maths/Math.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"

#include <algorithm>
#include <stdexcept>

namespace {

using Numbers = google::protobuf::RepeatedField<int>;
using Card = Config::sailor::Record;

// `PowerRating` divides the module rate by this list's size, so it must hold each part once.
constexpr std::array AllParts{ShipPart::Armor, ShipPart::Cannon, ShipPart::Sub, ShipPart::Ram};

/// In the order of CrewAttribute.
constexpr std::array<float (Card::*)() const, CrewBonuses::Count> CardColumns{
    &Card::hp_max,
    &Card::hp_recover,
    &Card::speed_up,
    &Card::cannon_range,
    &Card::cannon_crits,
    &Card::cannon_cooldown,
    &Card::single_torpedo_crits,
    &Card::single_torpedo_cooldown,
    &Card::single_torpedo_speedup,
    &Card::double_torpedo_crits,
    &Card::double_torpedo_cooldown,
    &Card::double_torpedo_speedup,
    &Card::crossbow_crits,
    &Card::crossbow_cooldown,
    &Card::crossbow_superheat,
    &Card::crossbow_firing_rate,
    &Card::horns_crits,
    &Card::horns_cooldown,
    &Card::horns_duration,
    &Card::flame_crits,
    &Card::flame_cooldown,
    &Card::flame_speedup,
};

// Refers into the ship's record without copying, so the record must stay alive while this is used.
struct Growth {
    const Numbers& ByLevel;
    const Numbers& ByGrade;
};

Growth GrowthOf(const Config::ships::Record& ship, ShipPart part) {
    switch (part) {
    case ShipPart::Armor:
        return {ship.hps(), ship.hps_start_up()};
    case ShipPart::Cannon:
        return {ship.damages(), ship.damages_start_up()};
    case ShipPart::Sub:
        return {ship.sub_damages(), ship.sub_damages_start_up()};
    case ShipPart::Ram:
        return {ship.horns_damages(), ship.horns_damages_start_up()};
    }
    throw std::out_of_range("no such ship part");
}

float SkinColumn(const Config::ship_skin::Record& skin, SkinStat stat) {
    switch (stat) {
    case SkinStat::HP:
        return skin.add_hp();
    case SkinStat::MainDamage:
        return skin.add_main_damage();
    case SkinStat::Speed:
        return skin.add_speed();
    // A stat not named above reads the ram column.
    default:
        return skin.add_ram_damage();
    }
}

int Rating(const Tables& tables, const Config::ships::Record& ship, int level, float grade) {
    const auto scale = tables.Settings<Config::attr_config>();
    const float gradeWeight = tables.Settings<Config::game_config>()->grade_up_rate();
    // With a grade weight of 0.5, 11 `hps` entries and level 4, the level's share is 0.5 * 5 / 10
    // = 0.25. Grade 2 of 5 entries adds 2 * 0.5 / 4 = 0.25, and a share of 0.5 between 100 and
    // 1100 gives 600.
    const float levelShare = SafeDivide((1 - gradeWeight) * (level + 1), ship.hps_size() - 1);
    const float gradeShare = SafeDivide(grade * gradeWeight, ship.hps_start_up_size() - 1);
    return scale->min_pr() + CeilToInt((levelShare + gradeShare) * (scale->max_pr() - scale->min_pr()));
}

bool PartnersReach(std::string_view ships, std::string_view levels, const std::function<int(int)>& levelOfShip) {
    const auto ids = Split(ships, ':');
    const auto needed = Split(levels, ':');
    for (std::size_t index = 0; index < ids.size(); ++index) {
        // "3:7" with "5:10" asks for level 5 of ship 3 and level 10 of ship 7. `at` throws if the
        // check reaches a ship that has no level listed.
        if (levelOfShip(Parse<int>(ids[index])) < Parse<int>(needed.at(index))) {
            return false;
        }
    }
    return true;
}

} // namespace

int Rules::BaseStat(const Tables& tables, ShipPart part, int shipId, int grade, int level, bool moduleActive) {
    const auto ship = tables.At<Config::ships>(shipId);
    const Growth growth = GrowthOf(*ship, part);
    const int gradeBonus = Entry(growth.ByGrade, grade);
    // The last grade has no next one to take a step from, so an active module adds nothing there.
    const bool moduleCounts = moduleActive && grade + 1 < growth.ByGrade.size();
    const int step = moduleCounts ? growth.ByGrade[grade + 1] - gradeBonus : 0;
    // The module gives part of the next grade's gain early: from 100 to 160 the step is 60, and a
    // rate of 0.5 adds 30.
    const int moduleBonus = FloorToInt(step * tables.Settings<Config::game_config>()->module_up_rate());
    return Entry(growth.ByLevel, level) + gradeBonus + moduleBonus;
}

int Rules::PowerRating(const Tables& tables, const ShipLoadout& ship) {
    const auto row = tables.At<Config::ships>(ship.ShipId);
    const float perModule = tables.Settings<Config::game_config>()->module_up_rate() / AllParts.size();
    auto grade = static_cast<float>(ship.Grade);
    for (const ShipPart part : AllParts) {
        if (ship.IsActive(part) && ship.Grade < row->damages_start_up_size() - 1) {
            // With a module rate of 0.5 each active part adds 0.125, so two of them lift grade 2
            // to 2.25.
            grade += perModule;
        }
    }
    return Rating(tables, *row, ship.Level, grade);
}

// Rated at the start level and grade that `ship_cost` gives for the ship's quality, with no
// modules.
int Rules::NewShipPowerRating(const Tables& tables, int shipId) {
    const auto ship = tables.At<Config::ships>(shipId);
    const auto cost = tables.At<Config::ship_cost>(ship->quality());
    return Rating(tables, *ship, cost->start_lv(), cost->start_grade());
}

float Rules::SkinBonus(const Tables& tables, SkinStat stat, std::span<const int> skinIds) {
    float sum = 0;
    for (const int id : skinIds) {
        if (const auto skin = tables.Find<Config::ship_skin>(id)) {
            // An id listed twice counts twice.
            sum += SkinColumn(*skin, stat);
        }
    }
    return sum;
}

float Rules::CrewCardValue(const Card& card, CrewAttribute attribute) {
    // Attributes count from 1 and the columns from 0; `at` throws for an attribute outside them.
    return (card.*CardColumns.at(static_cast<int>(attribute) - 1))();
}

CrewBonuses Rules::SumCrew(const Tables& tables, std::string_view form) {
    CrewBonuses sums;
    for (const auto& slot : Split(form, ',')) {
        // A slot that is not a number is looked up as card 0, so it does not stop the reading of
        // the rest.
        const auto card = tables.Find<Config::sailor>(TryParse<int>(slot).value_or(0));
        if (!card) {
            continue;
        }
        for (const int code : card->column_number()) {
            // A column that no crew attribute reads would otherwise end the whole roster's reading.
            if (code > CrewBonuses::Count) {
                continue;
            }
            // A code below 1 counts as 1, the `hp_max` column.
            const auto attribute = static_cast<CrewAttribute>(std::max(code, 1));
            sums[attribute] += CrewCardValue(*card, attribute);
        }
    }
    return sums;
}

int Rules::BondLevel(const Tables& tables, int shipId, const std::function<int(int shipId)>& levelOfShip) {
    const auto bond = tables.Find<Config::yoke_skill>(tables.At<Config::ships>(shipId)->yoke_skill_id());
    // Runs from the top down, so the highest level whose partners qualify wins, even if a lower
    // one would fail. Entry 0 is not tested, since 0 is the answer for no bond; without a bond row
    // the loop does not run.
    for (int level = bond ? bond->yoke_ships_size() - 1 : 0; level >= 1; --level) {
        if (PartnersReach(bond->yoke_ships(level), Entry(bond->yoke_ships_lv(), level), levelOfShip)) {
            return level;
        }
    }
    return 0;
}

int Rules::GradeOfLevel(const Tables& tables, int shipLevel) {
    return tables.At<Config::ships_exp>(shipLevel)->need_q_lv();
}

int Rules::ArenaOfScore(const Tables& tables, int score) {
    const auto table = tables.Get<Config::arena>();
    int position = 0;
    // Stops at the first arena whose score is not reached, so the rows must rise by score: with 0,
    // 400 and 800, a score of 500 stops at position 1. A score below the first arena's still gets
    // the first.
    while (position + 1 < table->records_size() && score >= table->records(position + 1).score()) {
        ++position;
    }
    return Entry(table->records(), position).lv();
}

float Rules::BuffStrength(const Tables& tables, ChapterBuff buff, int stacks) {
    // Returns before the lookup, so a buff without stacks needs no row.
    if (stacks <= 0) {
        return 0;
    }
    const auto amount = static_cast<float>(tables.At<Config::pve_buff>(static_cast<int>(buff))->param() * stacks);
    // A comparison by range, so it depends on the order of the enumerators. A param of 5 with 3
    // stacks gives 15 inside the range and 0.15 outside it.
    const bool inOwnUnit = buff >= ChapterBuff::MainCooldown && buff <= ChapterBuff::CritChance;
    return inOwnUnit ? amount : amount / 100;
}
