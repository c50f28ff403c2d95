/*
 * Checks the tables that shape a player's progress: guides, levels, tasks, sign-in rewards, island
 * quests and clans. CheckProgress passes one Checker through a function per topic, and the larger
 * topics hand their cross-row rules to helpers. Simple rules on cells are stated as chains on
 * Columns, while rules that compare rows or tables loop over the records and call Expect. Many
 * reward columns change meaning with a kind column beside them, so the same cell is checked
 * against different tables.
 */
#include "rules/Kinds.h"
#include "tools/packer/Checker.h"
#include "tools/packer/Validation.h"

#include <fmt/format.h>
#include <map>
#include <set>

// The numbers given to Where and OneOf are the kind codes of that table; content/tables names them.

namespace {

// The adventure table goes one further: a single closing row carries island 11, which has no row
// in the island table.
constexpr int Islands = 10;
constexpr int Achievements = 7;
constexpr int TaskAwards = 7;
constexpr int KillModeScores = 9;
constexpr int AdvertsInDay = 5;
constexpr int ContributionKinds = 4;
// Tasks with a lower id each need a text of their own, daily_quest_content followed by the id;
// from 12 on none is asked for.
constexpr int FirstBattleTask = 12;
// A score of 15 passes and 12 does not. The fault text in CheckTasks spells out the 5, so change
// both together.
constexpr int PointsInIcon = 5;
constexpr int ShipLevelQuest = 24;
constexpr int CaptainLevelQuest = 25;
constexpr int MemberJob = 1;
constexpr int LeaderJob = 4;

/// The steps that each guide knows, as its rows number them.
struct GuideSteps {
    int type;
    // Both ends belong to the range: {9, 1, 3} accepts steps 1, 2 and 3.
    int first;
    int last;
};

// The first battle closes with a row of its own, step 29; the new player's battle knows steps up to 248.
constexpr GuideSteps KnownGuideSteps[] = {
    {1, 1, 29}, {2000, 201, 248}, {2, 1, 7},  {3, 1, 11},  {4, 1, 5},  {5, 1, 5},  {6, 1, 5},  {7, 1, 4},  {8, 1, 3},
    {9, 1, 3},  {10, 1, 14},      {11, 1, 4}, {12, 1, 10}, {13, 1, 9}, {14, 1, 4}, {15, 1, 3}, {16, 1, 2}, {17, 1, 10},
};

// These begin in the menu with two steps, and the battle that they lead to plays the rest.
constexpr int TrainingGuides[] = {12, 13, 17};
constexpr int StepsInMenu = 2;

void CheckGuides(Checker& check) {
    std::set<int> types;
    for (const GuideSteps& guide : KnownGuideSteps) {
        types.insert(guide.type);
        check.Columns("guide", "step").Where("type", {guide.type}).Within(guide.first, guide.last);
    }
    // Counts the active rows met so far for each training, in table order.
    std::map<int, int> activeRows;
    for (const auto& row : check.Data.Get<Config::guide>()->records()) {
        check.Expect(types.contains(row.type()), row, "type", "is no guide");
        // Inactive rows are skipped before the count, so they may stand between the steps without
        // shifting the places.
        if (std::ranges::count(TrainingGuides, row.type()) == 0 || row.active() != 1) {
            continue;
        }
        // A new key starts at 0, so the first active row gets place 1. Active rows with steps 1
        // and 3 fail at place 2, as 3 is not 2; from place 3 on, any known step will do.
        const int place = ++activeRows[row.type()];
        check.Expect(place > StepsInMenu || row.step() == place, row, "step",
                     "a training must begin with its two steps in the menu");
    }
}

/// The region pickers number the areas from 1 by position.
void CheckRegions(Checker& check) {
    const auto regions = check.Data.Get<Config::country>();
    // Several regions may share an area, so only the distinct numbers count.
    std::set<int> areas;
    for (const auto& region : regions->records()) {
        areas.insert(region.area());
    }
    for (const auto& region : regions->records()) {
        // If all of n distinct numbers lie between 1 and n, none can be missing. Areas 1, 2 and 4
        // make n = 3, so the region with area 4 is reported.
        check.Expect(region.area() >= 1 && region.area() <= std::ssize(areas), region, "area",
                     "the areas must run from 1 without a gap");
    }
    check.Columns("country", "area").NamesText("area");
}

void CheckPlayer(Checker& check) {
    check.Columns("player_init", "ship default_ship").RefersTo("ships");
    check.Columns("player_init", "defalut_captain").RefersTo("captains");
    check.KeysRun("player_lv", 2);
    // The profile's bar divides by the step from one level to the next.
    check.Columns("player_lv", "exp").ClimbsByRow();
    check.Columns("unlock_sys", "shop league quest gift rank battle3 daily_parts battle_pass battle5 pve")
        .UnlessZero()
        .RefersTo("arena");
    check.Columns("unlock_sys", "guild crew replaykit").UnlessZero().RefersTo("player_lv");

    check.Columns("other", "battle_chat_cd").Positive();
    check.Columns("other", "ad_gem_times").OneOf({AdvertsInDay});
    check.Columns("other", "main_ad_rewards_type main_ad_rewards_num").Length(AdvertsInDay);
    // All five entries take types 1 to 4, but the last one must be 4. The next rule relies on that
    // and reads the last number as a chest id; the other four numbers are not looked up.
    check.Columns("other", "main_ad_rewards_type").Within(1, 4).OnlyEntry(AdvertsInDay - 1).OneOf({4});
    check.Columns("other", "main_ad_rewards_num").OnlyEntry(AdvertsInDay - 1).RefersTo("chest");

    check.KeysRun("new_player_score", 2);
    check.Columns("new_player_score", "need_score").Positive().RisesByRow();
    // For these two types the reward is a quality and not a row id, so it is held to a range
    // instead of a table.
    check.Columns("new_player_score", "reward_id").Where("type_id", {4, 5}).Within(1, QualityCount);
    CheckGuides(check);
    CheckRegions(check);
}

void CheckTasks(Checker& check) {
    check.KeysAre("achievement", Achievements);
    check.Columns("achievement", "id").NamesText("achievement_content");
    check.Columns("achievement", "condition gem exp").MinLength(2).EqualLengths().RisesAlongList();
    // Only the second entry has to be above zero; RisesAlongList covers those after it, and the
    // first may be 0.
    check.Columns("achievement", "condition").OnlyEntry(1).Positive();
    // The share of stars won counts every achievement as having as many as the first.
    const auto achievements = check.Data.Get<Config::achievement>();
    for (const auto& achievement : achievements->records()) {
        check.Expect(achievement.condition_size() == achievements->records(0).condition_size(), achievement,
                     "condition", "has not as many stars as the first achievement");
    }

    check.Columns("new_quest", "id").NamesText("daily_quest_name");
    check.Columns("new_quest", "count score").Positive();
    for (const auto& task : check.Data.Get<Config::new_quest>()->records()) {
        check.Expect(task.score() % PointsInIcon == 0, task, "score", "must be a multiple of 5");
        if (task.id() < FirstBattleTask) {
            check.ExpectText("daily_quest_content" + std::to_string(task.id()), task, "id");
        }
    }
    check.KeysAre("quest_award", TaskAwards);
    check.Columns("quest_award", "need_score").Positive().RisesByRow();
    check.Columns("quest_award", "award_gold award_gem").Length(ArenaListLength(check));
    check.Columns("quest_award", "award_chest_id").Where("id", {5, 6, 7}).RefersTo("chest");

    for (const int group : {1, 2}) {
        // The two types are checked apart because each has its own ranking, and the start of type
        // 2 need not continue from the end of type 1.
        check.Columns("active_match", "rewards_ranking").Where("type", {group}).RisesByRow();
    }
    check.Columns("active_match_quest", "id").NamesText("active_match_quest");
    check.Columns("active_match_quest", "condition rewards_gold").EqualLengths();
    check.KeysRun("kill_mode_rank", KillModeScores);
}

// Checks one sign-in calendar with a row for each day; `kinds` is the highest type_id it may use.
// The type decides which table reward_id points into, and types without a line here, such as 1 and
// 2, get no lookup.
void CheckSignIn(Checker& check, std::string_view table, int days, int kinds) {
    const auto rewardsOfKind = [&](std::initializer_list<int> codes) {
        return check.Columns(table, "reward_id").Where("type_id", codes);
    };
    check.KeysAre(table, days);
    check.Columns(table, "type_id").Within(1, kinds);
    rewardsOfKind({3}).RefersTo("ship_exp_package");
    rewardsOfKind({4}).RefersTo("ship_skin");
    // Both types name a ship. Type 8 also names one of its parts in `param`, which the last rule
    // holds to the codes of ShipPart.
    rewardsOfKind({6, 8}).RefersTo("ships");
    rewardsOfKind({7}).RefersTo("captains");
    rewardsOfKind({9}).RefersTo("sailor");
    check.Columns(table, "param").Where("type_id", {8}).Within(1, static_cast<int>(ShipPart::Ram));
}

void CheckActivities(Checker& check) {
    // The calendars differ in length and kinds: eight days with types up to 9 here, seven days
    // with types up to 10 below.
    CheckSignIn(check, "new_sign", 8, 9);
    CheckSignIn(check, "time_limit_sign", 7, 10);
    check.Columns("sign", "num").Length(ArenaListLength(check));
    check.Columns("checkin", "chest_id").UnlessZero().RefersTo("chest");
    check.KeysRun("sp_active", 1);
    check.Columns("sp_active", "type_id").Within(1, 7);
    check.Columns("sp_active", "reward_id").Where("type_id", {4, 5, 6}).Within(1, QualityCount);
    check.Columns("sp_active", "max_num cost").Positive();
}

/// Ids have no gaps, so each island's chain is a run of neighbouring rows.
void CheckQuestChains(Checker& check) {
    const auto table = check.Data.Get<Config::adventure>();
    const auto& quests = table->records();
    // The row before the first counts as island 0, which forces the table to open with island 1.
    // There is no guard at the upper end, so callers must stay below the row count.
    const auto islandAt = [&](int place) { return place >= 0 ? quests[place].island_id() : 0; };
    // Stops before the last row, which is the closing row of island 11 and has its own rule after
    // the loop.
    for (int place = 0; place + 1 < quests.size(); ++place) {
        const auto& quest = quests[place];
        // A row opens or closes a chain where its neighbour has another island. If ids 1 to 3 are
        // island 1 and id 4 is island 2, row 3 needs last_id 2 and next_id 0, and row 4 needs
        // last_id 0 and next_id 5.
        const bool opens = islandAt(place - 1) != quest.island_id();
        const bool closes = islandAt(place + 1) != quest.island_id();
        check.Expect(!opens || quest.island_id() == islandAt(place - 1) + 1, quest, "island_id", "skips an island");
        check.Expect(quest.last_id() == (opens ? 0 : quest.id() - 1), quest, "last_id", "breaks the chain");
        check.Expect(quest.next_id() == (closes ? 0 : quest.id() + 1), quest, "next_id", "breaks the chain");
        check.Expect(quest.param_size() == 1 || quest.param_size() == 4, quest, "param", "needs one entry or four");
        check.Expect(quest.ships_moudle_size() == 0 || quest.ships_moudle_size() == 5, quest, "ships_moudle",
                     "needs a ship and four counts");
    }
    const int last = quests.size() - 1;
    check.Expect(islandAt(last) == Islands + 1 && islandAt(last - 1) == Islands, quests[last], "island_id",
                 "one row of island 11 must follow the last island's chain");
}

/// The quests that name a ship, a captain or a level read all four entries of `param`.
void CheckQuestTargets(Checker& check) {
    check.Columns("adventure", "param")
        .Where("quest_type", {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, ShipLevelQuest, CaptainLevelQuest, 28, 30})
        .Length(4);
    const int topShipLevel = check.RowCount("ships_exp");
    // The list has an entry for level 0 too, so 11 entries make 10 the top level. Ship levels are
    // rows instead, so their count is the top level as it stands.
    const int topCaptainLevel = check.Data.Get<Config::captain_cost>()->records(0).lv_pices_size() - 1;
    check.Columns("adventure", "param").Where("quest_type", {ShipLevelQuest}).OnlyEntry(2).Within(2, topShipLevel);
    check.Columns("adventure", "param")
        .Where("quest_type", {CaptainLevelQuest})
        .OnlyEntry(2)
        .Within(2, topCaptainLevel);
    // An island's quests name only ships and captains that the island's arena has opened.
    for (const auto& quest : check.Data.Get<Config::adventure>()->records()) {
        const auto island = check.Data.Find<Config::island>(quest.island_id());
        // The closing row has no island to compare with, and a `param` of one entry has no captain
        // to read.
        if (!island || quest.param_size() < 2) {
            continue;
        }
        // A 0 or an unknown id finds no row and passes here; CheckAdventure already looks the ids
        // up. A ship of arena 4 on an island of arena 3 is a fault, while equal arenas pass.
        const auto ship = check.Data.Find<Config::ships>(quest.param(0));
        const auto captain = check.Data.Find<Config::captains>(quest.param(1));
        check.Expect(!ship || ship->unlock_arena() <= island->unlock_arena_lv(), quest, "param",
                     "names a ship of a later arena than its island's");
        check.Expect(!captain || captain->unlock_arena() <= island->unlock_arena_lv(), quest, "param",
                     "names a captain of a later arena than its island's");
    }
}

void CheckAdventure(Checker& check) {
    check.KeysAre("island", Islands);
    check.Columns("island", "id").NamesText("island_name");
    check.Columns("island", "unlock_arena_lv").RefersTo("arena");
    check.Columns("island", "unlock_player_lv").RefersTo("player_lv");

    // Starts a rule that leaves out the closing row, whose island 11 would fail the lookup in the
    // island table.
    const auto quests = [&](std::string_view columns) {
        return check.Columns("adventure", columns).Except("island_id", Islands + 1);
    };
    check.KeysRun("adventure", Islands + 1);
    check.Columns("adventure", "condition").Positive();
    quests("island_id").RefersTo("island");
    quests("quest_type").NamesText("adventure_content");
    quests("chest_id").UnlessZero().RefersTo("chest");
    quests("captains").OnlyEntry(0).RefersTo("captains");
    quests("ships_moudle ships_random").OnlyEntry(0).RefersTo("ships");
    // Entry 0 is a ship and entry 1 a captain, so one chain looks them up in two tables. A 0 in
    // either place names none.
    quests("param").UnlessZero().OnlyEntry(0).RefersTo("ships").OnlyEntry(1).RefersTo("captains");
    CheckQuestChains(check);
    CheckQuestTargets(check);

    check.KeysRun("on_hook", 1);
    check.Columns("on_hook", "event_frequency").Positive();
    // Eleven entries let island numbers 1 to 10 serve as indexes, with entry 0 to spare.
    check.Columns("on_hook", "online_gold offline_gold").Length(Islands + 1);
    check.Columns("on_hook_config", "profit_lvs").MinLength(4).RisesAlongList();
    check.Columns("on_hook_config", "monsters_life gem_drop_rate sailors_drop_rate").MinLength(3);
    check.Columns("on_hook_config", "monsters_interval").Positive();
    check.Columns("on_hook_config", "drifters_rate").Within(0, 1);
}

/// A request takes donations only below the cap of the donor's arena, so a donor of its own arena must fill it.
void CheckDonationCaps(Checker& check) {
    const auto rules = check.Data.Settings<Config::donate>();
    // Pairs each quality's donation cap with its request size. The members are references into
    // `rules`, which must outlive the array.
    const struct {
        std::string_view column;
        const google::protobuf::RepeatedField<int>& caps;
        const google::protobuf::RepeatedField<int>& sizes;
    } qualities[] = {{"donate_ordinary", rules->donate_ordinary(), rules->request_ordinary()},
                     {"donate_rare", rules->donate_rare(), rules->request_rare()},
                     {"donate_epic", rules->donate_epic(), rules->request_epic()},
                     {"donate_legend", rules->donate_legend(), rules->request_legend()}};
    for (const auto& quality : qualities) {
        // Uneven lists are reported by the Length rule in CheckClans, so the minimum only keeps
        // both reads in range. With a cap of 20, a request for 20 passes and one for 40 is a
        // fault.
        for (int arena = 0; arena < std::min(quality.caps.size(), quality.sizes.size()); ++arena) {
            check.Expect(quality.caps.Get(arena) >= quality.sizes.Get(arena), *rules, quality.column,
                         fmt::format("a request of arena {} cannot fill", arena));
        }
    }
}

void CheckClans(Checker& check) {
    check.Columns("clan", "max_member clan_token_price battle_room_dur contribution_times").Positive();
    check.Columns("clan", "super_job").Within(MemberJob, LeaderJob);
    check.KeysRun("clan_lvup", 1);
    check.KeysAre("contribution", ContributionKinds);
    check.KeysRun("clan_gift", 3);
    // One entry for each clan level and one for index 0: ten levels need eleven entries. The list
    // must grow whenever clan_lvup gains a row.
    check.Columns("clan_shop", "max_num").Length(check.RowCount("clan_lvup") + 1);
    check
        .Columns("donate", "donate_ordinary donate_rare donate_epic donate_legend "
                           "request_ordinary request_rare request_epic request_legend")
        .Length(ArenaListLength(check));
    // Qualities count from 1 and index this list directly, hence the extra entry at 0.
    check.Columns("donate", "reward_contribution").Length(QualityCount + 1);
    CheckDonationCaps(check);
}

} // namespace

void CheckProgress(Checker& check) {
    CheckPlayer(check);
    CheckTasks(check);
    CheckActivities(check);
    CheckAdventure(check);
    CheckClans(check);
}
