/*
 * Turns accounts into battle entries and fills the remaining seats with bots. `EntryOf` copies
 * what an account says of a player, one ship and one captain. `FillRoster` models each bot on one
 * of the players through `BotFor`, then deals out teams and positions in seat order. Chance comes
 * from the generator passed in, so the order of the draws is part of the result: the same
 * generator state and the same input give the same roster.
 */
#include "server/lobby/Roster.h"

#include "server/WorldClock.h"

#include "engine/core/maths/Math.h"
#include "rules/Fleet.h"

namespace Server {
namespace {

constexpr int TeamSize = 5;
constexpr int FreeForAllSize = 6;

/// Below every player's id.
constexpr PlayerId FirstBotId = 1;

/// Bots show the ships and captains of the next arena too.
constexpr int ArenasAhead = 1;

// Must hold at least as many names as a battle can have bots, which is 9 for one player in a mode
// of 10 seats. `FillRoster` takes each name once, by index.
const std::vector<std::string> BotNames = {
    "逐浪",   "老舵手", "北极星", "铁锚",   "海燕",   "小水手", "破晓",   "信天翁", "灯塔守望", "白鲸",
    "季风",   "望远镜", "珊瑚礁", "满帆",   "夜航人", "飞鱼",   "潮汐",   "罗盘",   "红胡子",   "海雾",
    "顺风耳", "大副",   "浪里白", "南十字", "火药桶", "寄居蟹", "远航者", "落日湾", "桅杆猫",   "深蓝",
};

Msg::PVPPlayer BotFor(const Tables& tables, RandomGenerator& random, const Msg::PVPPlayer& rival) {
    // The level band follows the present score, while the choice of ships and captains below
    // follows the best score.
    const auto& band = RowForScore<Config::matching>(tables, rival.score());
    const int arena = Rules::ArenaOfScore(tables, rival.bestscore()) + ArenasAhead;
    const auto ship = tables.At<Config::ships>(random.Pick(UnlockedBy<Config::ships>(tables, arena)));
    const auto captain = tables.At<Config::captains>(random.Pick(UnlockedBy<Config::captains>(tables, arena)));
    // Ordered by ship quality, which counts from 1, so quality 3 reads the epic level. If the band
    // says 12 and the rival's ship is at 8, the bot's ship gets 8.
    const std::array levels = {band.ordinary_level(), band.rare_level(), band.epic_level(), band.legend_level()};

    Msg::PVPPlayer bot;
    bot.set_isai(true);
    bot.set_region(rival.region());
    bot.set_lv(rival.lv());
    bot.set_score(rival.score());
    bot.set_bestscore(rival.bestscore());
    bot.set_shipcfgid(ship->id());
    // Never above the player: his score can outrun what he has been able to afford.
    bot.set_shiplv(Clamp(levels.at(ship->quality() - 1), 1, rival.shiplv()));
    // Worked out from the level just set, so that grade and level agree.
    bot.set_shipgrade(Rules::GradeOfLevel(tables, bot.shiplv()));
    bot.set_yokeskillid(ship->yoke_skill_id());
    bot.set_captaincfgid(captain->id());
    // Here the quality is the index as it stands, unlike the ship's. The limit keeps the level a
    // valid index into `cd`: with 11 entries the highest level is 10.
    bot.set_captainlv(Clamp(Entry(band.captains_level(), captain->quality()), 1, captain->cd_size() - 1));
    return bot;
}

} // namespace

int SeatsOf(Mode mode) {
    return mode == Mode::FreeForAll ? FreeForAllSize : 2 * TeamSize;
}

Msg::PVPPlayer EntryOf(const Tables& tables, const Account& account) {
    const Msg::Player& player = account.player();
    // A ship that has no captain yet sails under the one that every player starts with.
    const int starter = tables.Settings<Config::player_init>()->defalut_captain();
    return EntryOf(tables, account, player.nowship(), player.nowcaptain() != 0 ? player.nowcaptain() : starter);
}

Msg::PVPPlayer EntryOf(const Tables& tables, const Account& account, int shipId, int captainId) {
    const Msg::Player& player = account.player();
    const Msg::Ship* ship = FindById(account.ships(), shipId);
    const Msg::Captain* captain = FindById(account.captains(), captainId);
    // Having the records is enough. Whether the ship is built or the captain owned is not asked
    // here.
    if (ship == nullptr || captain == nullptr) {
        // This is a `std::logic_error`, so the router's catch of `std::runtime_error` lets it pass
        // instead of answering with a refusal.
        throw std::out_of_range("No such ship or captain");
    }
    Msg::PVPPlayer entry;
    entry.set_id(player.id());
    entry.set_name(player.name());
    entry.set_region(player.region());
    entry.set_lv(player.lv());
    entry.set_score(player.score());
    entry.set_bestscore(player.bestscore());
    entry.set_fighttimes(player.fighttimes());
    entry.set_captaincfgid(captainId);
    entry.set_captainlv(captain->lv());

    entry.set_shipcfgid(shipId);
    entry.set_shiplv(ship->lv());
    entry.set_shipgrade(ship->grade());
    entry.set_armorbuilded(ship->armoractive());
    entry.set_cannonbuilded(ship->cannonactive());
    entry.set_torpedobuilded(ship->torpedoactive());
    entry.set_hornsbuiled(ship->hornsactive());
    entry.set_shiparmorskin(ship->armorskin());
    entry.set_shipcannonskin(ship->cannonskin());
    entry.set_shipsailskin(ship->sailskin());
    entry.set_shiphornsskin(ship->hornsskin());
    // The ship can still name a coating whose time is up. It is shown only while its end lies in
    // the future; at the very second of the end it is already left out.
    if (const auto end = account.coating_ends().find(shipId);
        end != account.coating_ends().end() && end->second > WorldClock::Now()) {
        entry.set_coatingid(ship->coatingid());
    }
    // Form indices count from 1, and an unset index of 0 is read as the first form. So 0 and 1
    // both give position 0, and 3 gives position 2.
    entry.set_crews(Entry(player.crewforms(), std::max(ship->crewformindex(), 1) - 1).formstr());
    entry.set_yokeskillid(tables.At<Config::ships>(shipId)->yoke_skill_id());
    entry.set_yokeskilllv(Rules::BondLevel(tables, shipId, [&](int partnerId) {
        const Msg::Ship* partner = FindById(account.ships(), partnerId);
        // As the ship screens count it: every ship of the fleet, built or not.
        return partner != nullptr ? partner->lv() : 0;
    }));
    return entry;
}

std::vector<Msg::PVPPlayer> FillRoster(const Tables& tables, RandomGenerator& random, Mode mode,
                                       std::vector<Msg::PVPPlayer> players) {
    std::vector<std::string> names = BotNames;
    // Shuffles a copy, and does so even when no bot is needed, so the draws after it do not depend
    // on that.
    random.Shuffle(names);
    std::vector<Msg::PVPPlayer> roster = players;
    for (int index = 0; std::ssize(roster) < SeatsOf(mode); ++index) {
        // The players take turns as the model: with 3 players and 10 seats, the 7 bots follow
        // players 1, 2, 3, 1, 2, 3, 1. `players` must not be empty while seats are open, since the
        // remainder by its size would divide by zero.
        Msg::PVPPlayer bot = BotFor(tables, random, players.at(index % players.size()));
        bot.set_id(FirstBotId + index);
        bot.set_name(names.at(index));
        roster.push_back(std::move(bot));
    }
    const int teams = mode == Mode::FreeForAll ? FreeForAllSize : 2;
    for (int seat = 0; seat < std::ssize(roster); ++seat) {
        // With two teams, seats 0, 1 and 2 become team 1 position 1, team 2 position 1 and team 1
        // position 2. In free-for-all, seat 4 is team 5, and every position is 1.
        roster[seat].set_teamid(seat % teams + 1);
        roster[seat].set_posidx(seat / teams + 1);
    }
    return roster;
}

} // namespace Server
