/*
 * Applies granted rewards to the player's data in GameData. The server's different messages are
 * first decoded by RewardNumberings into one Reward, and Grant then sends each kind to the
 * function that changes the matching balance, list or record. Chest contents also leave cards in
 * the shared Cards list. The functions that touch balances or the avatar border need
 * GameData::MyPlayerInfo to be set.
 */
#include "data/Rewards.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "data/ServerValues.h"
#include "engine/core/Log.h"
#include "rules/RewardNumberings.h"

#include <algorithm>

std::vector<MyCard> Rewards::Cards;

namespace {

constexpr std::string_view BorderSeparator = "::";

// The channel ids double as border names, and an id other than 1 or 2 gets the last of them.
const std::string& BorderName(int borderId) {
    switch (borderId) {
    case 1:
        return GameConfig::IOSChannelId;
    case 2:
        return GameConfig::TolvarChannelId;
    default:
        return GameConfig::ZelmarChannelId;
    }
}

// The border is the part of the region before the separator. The region "abc" first becomes
// "::abc" and then gets the name in front; in "old::abc" only "old" is replaced.
void SetAvatarBorder(int borderId) {
    std::string& region = GameData::MyPlayerInfo->region;
    if (region.find(BorderSeparator) == std::string::npos) {
        region.insert(0, BorderSeparator);
    }
    region.replace(0, region.find(BorderSeparator), BorderName(borderId));
    Presence::Menu.ChangeAvtar.Raise();
}

void AddExpPackages(int packageId, int count) {
    if (HasEntry(GameData::ExpPackageNums, packageId)) {
        // Package ids count from 1 and the list from 0, so package 3 is entry 2.
        Increase(GameData::ExpPackageNums[packageId - 1], count);
    }
}

void AddSkin(int skinId) {
    if (const auto skin = GameData::AllShipSkins.ValueOr(skinId)) {
        skin->set_own(true);
        skin->set_isnew(true);
    }
}

// Unlike ships, captains and skins, a crew member who is not in the list yet is added to it, with
// the count as the number owned.
void AddCrew(int sailorId, int count) {
    if (const auto crew = GameData::CrewList.ValueOr(sailorId)) {
        crew->set_ownnum(Increased(crew->ownnum(), count));
        return;
    }
    auto crew = std::make_shared<Msg::Crew>();
    crew->set_id(sailorId);
    crew->set_ownnum(count);
    GameData::CrewList[sailorId] = crew;
}

// The balances have two widths, so two functions share the currencies: this one finds the 64-bit
// fields and SmallBalanceOf the int ones. Each gives null for a currency that it does not hold,
// and callers try this one first. A new balance belongs in the function that matches its field's
// type.
std::int64_t* BalanceOf(MyPlayer& player, Currency currency) {
    switch (currency) {
    case Currency::Gold:
        return &player.gold;
    case Currency::RmbToken:
        return &player.rmbToken;
    default:
        return nullptr;
    }
}

int* SmallBalanceOf(MyPlayer& player, Currency currency) {
    switch (currency) {
    case Currency::Gems:
        return &player.gem;
    case Currency::CrewToken:
        return &player.crewToken;
    case Currency::SkinToken:
        return &player.skinToken;
    case Currency::ClanToken:
        return &player.clanToken;
    case Currency::SeasonToken:
        return &player.seasonToken;
    case Currency::ShipPartsToken:
        return &player.shipPartsToken;
    case Currency::CaptainPartsToken:
        return &player.captainPartsToken;
    default:
        return nullptr;
    }
}

} // namespace

// Overwrites, where AddToBalance adds. A value for one of the int balances is narrowed, so it
// should fit an int.
void Rewards::SetBalance(Currency currency, std::int64_t value) {
    MyPlayer& player = *GameData::MyPlayerInfo;
    if (std::int64_t* wide = BalanceOf(player, currency)) {
        *wide = value;
    } else if (int* narrow = SmallBalanceOf(player, currency)) {
        *narrow = static_cast<int>(value);
    }
}

void Rewards::AddToBalance(Currency currency, std::int64_t amount) {
    MyPlayer& player = *GameData::MyPlayerInfo;
    if (std::int64_t* wide = BalanceOf(player, currency)) {
        Increase(*wide, amount);
    } else if (int* narrow = SmallBalanceOf(player, currency)) {
        Increase(*narrow, amount);
    }
}

void Rewards::Grant(const Reward& reward) {
    // Counts of things are ints, so the 64-bit count is held between 0 and INT32_MAX: -5 becomes
    // 0, and 3000000000 becomes 2147483647. Currencies take the unclamped count, as gold and
    // RmbToken are 64 bits wide.
    const int count = static_cast<int>(std::clamp<std::int64_t>(reward.Count, 0, INT32_MAX));
    switch (reward.Kind) {
    case RewardKind::Currency:
        return AddToBalance(reward.Currency, reward.Count);
    case RewardKind::ShipExpPackage:
        return AddExpPackages(reward.Id, count);
    case RewardKind::ShipSkin:
        return AddSkin(reward.Id);
    case RewardKind::ShipParts:
        // Parts without a named module go to each module from armor to horns, and each gets the
        // full count, not a share of it. The loop relies on the enum values between the two being
        // consecutive.
        for (int module = Msg::MT_Armor; module <= Msg::MT_Horns; ++module) {
            AddShipPices(reward.Id, module, count);
        }
        return;
    case RewardKind::ShipModulePart:
        return AddShipPices(reward.Id, reward.Module, count);
    case RewardKind::CaptainPart:
        return AddCaptainPices(reward.Id, count);
    case RewardKind::Crew:
        return AddCrew(reward.Id, count);
    case RewardKind::AvatarBorder:
        return SetAvatarBorder(reward.Id);
    default:
        return;
    }
}

// One message type serves ships and captains; the decoder gets both ids and settles which kind of
// part it is.
void Rewards::AddPice(const Msg::Pice& pice) {
    Grant(RewardNumberings::Piece(pice.shipcfgid(), pice.capcfgid(), pice.picetype(), pice.picecnt()));
}

// The gold only sets the card's number. Outside a chest it is ignored, and in neither case does
// the balance change.
void Rewards::AddPices(const Pices& pices, bool isChest, int64_t goldCard) {
    if (isChest) {
        AddPicesWithCards(pices, goldCard);
    } else {
        std::ranges::for_each(pices, AddPice);
    }
}

void Rewards::AddShipPices(int shipId, int module, int count) {
    if (const auto ship = GameData::AllShips.ValueOr(shipId)) {
        ship->AddPices(module, count);
    }
}

void Rewards::AddCaptainPices(int captainId, int count) {
    if (const auto captain = GameData::AllCaptains.ValueOr(captainId)) {
        Increase(captain->Pices, count);
    }
}

namespace {

/// Parts that a chest gave make a card unless their count is below 1 or the tables lack their ship or captain.
bool DeservesCard(const Msg::Pice& pice) {
    if (pice.picecnt() <= 0) {
        return false;
    }
    // A ship id of 0 means that the parts are a captain's, so only then is the captain's table
    // consulted.
    const bool isKnown = pice.shipcfgid() == 0
                             ? static_cast<bool>(CfgMgr::GetRecordById<Config::captains>(pice.capcfgid()))
                             : static_cast<bool>(CfgMgr::GetRecordById<Config::ships>(pice.shipcfgid()));
    if (!isKnown) {
        Log::Warning("A chest gave parts of ship {} or captain {}, which the tables lack", pice.shipcfgid(),
                     pice.capcfgid());
    }
    return isKnown;
}

} // namespace

// The order of the pushes is the order of the cards: gems, then gold, then the parts as the server
// listed them. An amount of 0 makes no card.
void Rewards::AddPicesWithCards(const Pices& pices, int64_t goldCard, int64_t gemCard) {
    if (gemCard > 0) {
        Cards.push_back({.Type = MyCard::Gem, .Num = gemCard});
    }
    if (goldCard > 0) {
        Cards.push_back({.Type = MyCard::Gold, .Num = goldCard});
    }
    for (const Msg::Pice& pice : pices) {
        // Granted before the card is decided on, so parts that get no card still go through the
        // same path as the others.
        AddPice(pice);
        if (DeservesCard(pice)) {
            Cards.emplace_back().MergeMsg(pice);
        }
    }
}

void Rewards::AddChestContent(const Pices& pices, int64_t gold, int gems) {
    AddPicesWithCards(pices, gold, gems);
    // The cards above only display these amounts; this is where the player receives them.
    Increase(GameData::MyPlayerInfo->gold, gold);
    Increase(GameData::MyPlayerInfo->gem, gems);
}

void Rewards::AddMailReward(const Msg::MailReward& reward) {
    Grant(RewardNumberings::Mail(reward.rewardtype(), reward.configid(), reward.num(), reward.picetype()));
}

void Rewards::AddSignItem(const Msg::SignItem& item) {
    // Parts come in a nested message of their own, while the other item types are told by type and
    // number alone.
    if (item.itemtype() == Msg::SignItem::Pice) {
        AddPice(item.pices());
    } else {
        Grant(RewardNumberings::DailySign(item.itemtype(), item.num()));
    }
}

void Rewards::CountCrewForAdventure(int sailorLevel) {
    // The quest of recruiting crew of a level names that level as its third parameter.
    constexpr int CrewOfALevelQuest = 28;
    constexpr int LevelParameter = 2;
    if (!GameData::CurAdventure) {
        return;
    }
    const auto quest = CfgMgr::GetRecordById<Config::adventure>(GameData::CurAdventure->id());
    // The parameter count is tested before the third parameter is read, so a quest row with fewer
    // parameters is passed over. Progress rises by 1 for each call that matches.
    if (quest && quest->quest_type() == CrewOfALevelQuest && quest->param_size() > LevelParameter &&
        quest->param(LevelParameter) == sailorLevel) {
        GameData::CurAdventure->set_progress(GameData::CurAdventure->progress() + 1);
    }
}
