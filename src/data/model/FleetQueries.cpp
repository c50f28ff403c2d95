/*
 * Answers questions about the player's ships, crew and skins from the data in `GameData` and the
 * configuration tables. The stat getters differ only in the ship part that they pass to the shared
 * rules. The crew check joins three sources: the form of the ship in use, the slots opened in each
 * group and the cards owned. Nothing here changes the stored data.
 */
#include "data/GameData.h"

#include "config/CfgMgr.h"
#include "data/ServerValues.h"
#include "engine/core/maths/Math.h"
#include "engine/core/strings/Format.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "rules/Fleet.h"

#include <algorithm>

namespace {

constexpr int StarsPerBand = 5;
// A form's slots are one flat list: 0 to 9 belong to group 0, 10 to 19 to group 1, so slot 23 is
// in group 2.
constexpr size_t SlotsPerCrewGroup = 10;
// The `ship_id` of a skin that fits every ship.
constexpr int AnyShip = 0;

struct AttributeText {
    std::string_view Sign;
    std::string_view Unit;
};

constexpr AttributeText Percent{"+", "%"};
constexpr AttributeText Speed{"+", "米/秒"};
constexpr AttributeText Distance{"+", "米"};
constexpr AttributeText Sooner{"-", "秒"};
constexpr AttributeText Longer{"+", "秒"};

/// In the order of `CrewAttribute`.
constexpr std::array AttributeTexts{
    Percent,  Percent, Speed,           // hull
    Distance, Percent, Sooner,          // cannons
    Percent,  Sooner,  Speed,           // single torpedoes
    Percent,  Sooner,  Speed,           // double torpedoes
    Percent,  Sooner,  Longer, Percent, // crossbow, whose rate has a text of its own
    Percent,  Sooner,  Longer,          // ram
    Percent,  Sooner,  Speed,           // flame
};

/// The crossbow's rate is stored as an interval, and shown as points.
int CrossbowRatePoints(float interval) {
    constexpr int MostPoints = 150;
    constexpr float IntervalScale = 0.3f;
    // A longer interval gives more points: 0.07 makes 0.3 / 0.07 = 4.29, rounded up to 5, hence
    // 145. At 0.001 the quotient is held at 150, which leaves 0. The test for 0 avoids the
    // division.
    return interval == 0 ? 0 : MostPoints - std::clamp(CeilToInt(IntervalScale / interval), 0, MostPoints);
}

// Null if the player's data, the ship or the form is absent. A result therefore implies that
// `MyPlayerInfo` is set, which `CheckHasActiveCrew` relies on.
Shared<Msg::CrewForm> FormInUse() {
    const auto ship = GameData::MyPlayerInfo ? GameData::AllShips.ValueOr(GameData::MyPlayerInfo->nowShip) : nullptr;
    // Forms count from 1. A ship with no form chosen falls back to the first, while a missing ship
    // gives 0, which `HasEntry` rejects.
    const int form = ship ? std::max(1, ship->CrewFromIndex) : 0;
    return HasEntry(GameData::CrewFormList, form) ? GameData::CrewFormList[form - 1] : nullptr;
}

int64_t CardsOwnedIn(size_t group) {
    int64_t owned = 0;
    for (const auto& [id, crew] : GameData::CrewList) {
        const auto card = CfgMgr::GetRecordById<Config::sailor>(id);
        // Colours count from 1 and groups from 0, so group 0 collects colour 1. Cards without a
        // configuration row are left out.
        if (card && card->color() == static_cast<int>(group) + 1) {
            owned += crew->ownnum();
        }
    }
    return owned;
}

int CardsPlacedIn(size_t group, const std::vector<std::string>& slots) {
    int placed = 0;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        // A slot whose text is empty, 0 or no number counts as free.
        if (slot / SlotsPerCrewGroup == group && TryParse<int>(slots[slot]).value_or(0) > 0) {
            ++placed;
        }
    }
    return placed;
}

} // namespace

int GameData::GetShipCurHp(int shipId, int grade, int lv, bool isActived) {
    return Rules::BaseStat(CfgMgr::All(), ShipPart::Armor, shipId, grade, lv, isActived);
}

int GameData::GetShipCurDamage(int shipId, int grade, int lv, bool isActived) {
    return Rules::BaseStat(CfgMgr::All(), ShipPart::Cannon, shipId, grade, lv, isActived);
}

int GameData::GetShipCurSubDamage(int shipId, int grade, int lv, bool isActived) {
    return Rules::BaseStat(CfgMgr::All(), ShipPart::Sub, shipId, grade, lv, isActived);
}

int GameData::GetShipCurHornsDamage(int shipId, int grade, int lv, bool isActived) {
    return Rules::BaseStat(CfgMgr::All(), ShipPart::Ram, shipId, grade, lv, isActived);
}

int GameData::GetShipPR(const MyShip& ship, bool ignoreLv) {
    if (ignoreLv) {
        return Rules::NewShipPowerRating(CfgMgr::All(), ship.CfgId);
    }
    // Skins, coating, captain, bond and crew keep their defaults, so the rating covers the ship
    // and its parts alone.
    return Rules::PowerRating(CfgMgr::All(), {.ShipId = ship.CfgId,
                                              .Level = ship.Lv,
                                              .Grade = ship.Grade,
                                              .ArmorActive = ship.ArmorActived,
                                              .CannonActive = ship.CannonActived,
                                              .SubActive = ship.TorpedoActived,
                                              .RamActive = ship.RamActived});
}

// Each band has five stars: grade 5 is band 1 with star 5, grade 6 is band 2 with star 1. Grade 0
// comes out as band 1 with star 0, because -1 / 5 truncates to 0.
int GameData::GetShipGradeLv(int shipGrade) {
    return Increased(shipGrade, -1) / StarsPerBand + 1;
}

int GameData::GetShipGradeStar(int shipGrade) {
    return Increased(shipGrade, -1) % StarsPerBand + 1;
}

int GameData::GetYokeSkillLevel(int shipId) {
    return Rules::BondLevel(CfgMgr::All(), shipId, [](int partnerId) {
        const auto partner = AllShips.ValueOr(partnerId);
        // A partner ship that the player does not own counts as level 0.
        return partner ? partner->Lv : 0;
    });
}

bool GameData::CheckHasActiveCrew() {
    const Shared<Msg::CrewForm> form = FormInUse();
    if (!form || form->formstr().empty()) {
        return false;
    }
    const std::vector<std::string> slots = Split(form->formstr(), ',');
    for (size_t group = 0; group < MyPlayerInfo->crewOpenState.size(); ++group) {
        const int placed = CardsPlacedIn(group, slots);
        // There must be an open slot left and a card to put in it: with 3 open, 2 placed and 3
        // owned the answer is yes, with only 2 owned it is no.
        if (MyPlayerInfo->crewOpenState[group] > placed && CardsOwnedIn(group) > placed) {
            return true;
        }
    }
    return false;
}

std::string GameData::GetCrewAttrStr(int index, std::string_view s) {
    if (!HasEntry(AttributeTexts, index)) {
        return "";
    }
    const std::string value = FormatShort(Parse<float>(s), 3);
    // The points come from the shortened text, not from the full value. The table still holds an
    // entry for this attribute, so that the positions after it stay right.
    if (index == static_cast<int>(CrewAttribute::CrossbowRate)) {
        return "+" + std::to_string(CrossbowRatePoints(Parse<float>(value)));
    }
    const AttributeText& text = AttributeTexts[index - 1];
    return std::string(text.Sign).append(value).append(text.Unit);
}

float GameData::GetSkinAdd(int type, std::span<const int> skins) {
    // Any number outside the range from `HP` to `Speed` is taken as ram damage.
    const bool named = type >= static_cast<int>(SkinStat::HP) && type <= static_cast<int>(SkinStat::Speed);
    return Rules::SkinBonus(CfgMgr::All(), named ? static_cast<SkinStat>(type) : SkinStat::RamDamage, skins);
}

bool GameData::HasNewShipSkin(int shipId) {
    return std::ranges::any_of(AllShipSkins, [shipId](const auto& entry) {
        const auto& [id, skin] = entry;
        const auto row = CfgMgr::GetRecordById<Config::ship_skin>(id);
        return skin->own() && skin->isnew() && row && (row->ship_id() == shipId || row->ship_id() == AnyShip);
    });
}

std::string GameData::GetSubStrByType(int type, int batch) {
    switch (static_cast<ShipType>(type)) {
    case ShipType::Flame:
        return "[[flame]]";
    case ShipType::Crossbow:
        return "[[crossbow]]";
    case ShipType::Torpedo:
        // Only torpedoes look at the batch; an unknown type gets the single torpedo's text.
        return batch == 1 ? "[[torpedo1]]" : "[[torpedo2]]";
    }
    return "[[torpedo1]]";
}
