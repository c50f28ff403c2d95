/*
 * Tests the tables that battles read: constants, arenas, bots, modes, the boss and the chapters.
 * CheckBattle runs the groups one after another on the same Checker, and a broken rule adds a
 * fault to its list without stopping the rules after it. Plain rules are chains on Columns, while
 * rules that join tables or compare fields loop over the records and call Expect. The groups only
 * read the tables, so their order decides nothing but the order of the faults.
 */
#include "engine/core/strings/Strings.h"
#include "rules/Bonuses.h"
#include "tools/packer/Checker.h"
#include "tools/packer/Validation.h"

#include <fmt/format.h>

namespace {

// Positions run from 1 to this number, and the birth_pos lists hold one entry more, so that a
// position can serve as an index.
constexpr int SeatsInTeam = 5;
// The bot tables are keyed by the lower end of a score band: 0, 100, 200 and so on.
constexpr int BotScoreBand = 100;
constexpr int LeagueBrackets = 6;
constexpr int BattleItems = 5;

// The items whose effects the client applies or counts itself.
constexpr int SpeedItem = 3;
constexpr int ReloadItem = 4;
constexpr int DiamondItem = 5;
constexpr int Modes = 7;
constexpr int Chapters = 10;

void CheckConstants(Checker& check) {
    check
        .Columns("game_config", "hp_split_delta recovery_time tips_num chat_report_num stronghold_dur max_speed "
                                "min_main_cd min_sub_cd min_ram_cd new_skill_cd view_inertia_dur")
        .Positive();
    // These are fractions, with both ends allowed.
    check.Columns("game_config", "module_up_rate grade_up_rate").Within(0, 1);
    check.Columns("game_config", "matching_palyer_score matching_palyer_count").EqualLengths();
    check.Columns("game_config", "league_box_id").RefersTo("chest");
    check.Columns("team_battle_config", "battle_mic_state battle_voice_state").Within(0, 2);
    check.Columns("game_config", "notify_ids").NamesText("notify_content");

    const auto constants = check.Data.Settings<Config::game_config>();
    // With tips_num 3 the texts tips1, tips2 and tips3 must exist, so raising the number calls for
    // new texts first.
    for (int tip = 1; tip <= constants->tips_num(); ++tip) {
        check.ExpectText(fmt::format("tips{}", tip), *constants, "tips_num");
    }
    // The column is one string with commas between the regions, so RefersTo, which reads numbers,
    // cannot check it.
    for (const std::string& region : Split(constants->chat_ignore_counties(), ',')) {
        check.Expect(check.Data.Find<Config::country>(region).Get(), *constants, "chat_ignore_counties",
                     "country has no row " + region);
    }
    // A team room of players who have their rams takes scores from there up to free_score.
    const auto teams = check.Data.Settings<Config::team_battle_config>();
    check.Expect(teams->free_score() > constants->ram_unlock_score(), *teams, "free_score",
                 "must lie above ram_unlock_score of game_config");
}

void CheckBots(Checker& check) {
    // The last arena has the highest score because CheckArenas demands scores that climb by row.
    const int topScore = check.Data.Get<Config::arena>()->records().rbegin()->score();
    for (const char* bots : {"aicfg", "husong_aicfg", "star_aicfg", "kill_aicfg"}) {
        // A top score of 4250 needs 4250 / 100 + 1 = 43 rows, with the keys 0 to 4200, so that the
        // last band still covers it. Further rows are allowed as long as the keys keep their step.
        check.KeysRun(bots, topScore / BotScoreBand + 1, 0, BotScoreBand);
    }
    // Capture and escort progress are both read in percent.
    for (const char* rules : {"ai_other", "husong_ai_other"}) {
        check.Columns(rules, "seize_process ai_weaken1 ai_weane2").Within(0, 100);
    }
}

void CheckArenas(Checker& check) {
    check.KeysRun("arena", 1);
    check.Columns("arena", "lv").NamesText("league_lv");
    check.Columns("arena", "score").ClimbsByRow();
    check.Columns("arena", "unlock_maps").MinLength(1).RefersTo("mode3_config");
    check.KeysAre("league_level", LeagueBrackets);
    // The six brackets are checked in two halves because the ranking starts afresh at row 4. Rows
    // of 10, 20, 30 and then 5, 15, 25 pass, while one rule over the whole table would reject the
    // 5.
    check.Columns("league_level", "rewards_ranking").Where("id", {1, 2, 3}).Positive().ClimbsByRow();
    check.Columns("league_level", "rewards_ranking").Where("id", {4, 5, 6}).Positive().ClimbsByRow();
    // Equal neighbours are allowed here, unlike in the arena scores above.
    check.Columns("matching", "score").RisesByRow();
    check.Columns("matching", "ordinary_level rare_level epic_level legend_level").RefersTo("ships_exp");
    // A level must be a valid index into the cd list of the first captain, with 0 left out: a list
    // of 11 entries allows 1 to 10. The bounds hold for entry 0 of captains_level as well.
    check.Columns("matching", "captains_level")
        .Length(QualityCount + 1)
        .Within(1, check.Data.Get<Config::captains>()->records(0).cd_size() - 1);
}

void CheckModes(Checker& check) {
    check.KeysRun("mode3_config", 1);
    check.Columns("mode3_config", "full_path_time start_time").Positive();
    check.Columns("mode3_config", "speed_factor").Length(4);
    // Each name stands for three parallel columns, x, z and r, which must have six entries apiece.
    for (const char* line : {"s1_t1", "s1_t2", "s2_t1", "s2_t2"}) {
        check.Columns("mode3_config", fmt::format("birth_pos_{0}_x birth_pos_{0}_z birth_pos_{0}_r", line))
            .Length(SeatsInTeam + 1);
    }

    // The display cuts a full team's stars into five pieces.
    check.Columns("mode5_config", "team_full").Within(5, 100);
    check.Columns("mode5_config", "star_interval birth_count").Positive();
    // The map ids run from 1 without gaps, as the first rule here demands, so the highest id
    // equals the row count. With 8 maps the lists need 9 entries for index 8 to exist.
    check.Columns("mode5_config", "star_birth_pos_x star_birth_pos_z star_birth_near star_birth_far")
        .MinLength(check.RowCount("mode3_config") + 1);
    check.Columns("death_match_config", "item_point_x item_point_z").MinLength(1).EqualLengths();
    check.Columns("death_match_config", "win_point item_birth_interval").Positive();
    // Further items may follow these five, since KeysRun sets only a lower limit.
    check.KeysRun("battle_item", BattleItems);
    check.Columns("battle_item", "rate").Length(Modes + 1);
    // Item 3 needs the text battle_item3_des.
    check.Columns("battle_item", "id").NamesText("battle_item", "_des");
    // Other items may leave these columns at 0.
    check.Columns("battle_item", "dur param").Where("id", {SpeedItem, ReloadItem}).Positive();
    check.Columns("battle_item", "max_num").Where("id", {DiamondItem}).Positive();
}

void CheckBoss(Checker& check) {
    check.Columns("boss_config", "battle_duration_time main_range main_speed main_cd speed rotate_speed").Positive();
    const auto boss = check.Data.Settings<Config::boss_config>();
    // With sub_batch 0 the other three columns are ignored and may hold anything.
    check.Expect(boss->sub_batch() == 0 || (boss->sub_cnt() > 0 && boss->sub_cd() > 0 && boss->sub_speed() > 0), *boss,
                 "sub_batch", "a boss with torpedoes needs sub_cnt, sub_cd and sub_speed");
    check.KeysRun("boss_lv", 1);
    check.Columns("boss_lv", "hp").Positive();
    // The two lists are read in pairs, so a rank without an award is a fault.
    check.Columns("boss_lv", "kill_rank kill_rank_award").EqualLengths();
    check.Columns("boss_lv", "kill_rank").Positive().ClimbsAlongList();
}

void CheckChapterLevels(Checker& check) {
    check.Columns("pve", "area").RefersTo("pve_reward");
    // Entry n of the three lists describes the same ship, hence the equal lengths.
    check.Columns("pve", "ai_ship_id ai_ship_lv ai_ship_pos").MinLength(1).EqualLengths();
    check.Columns("pve", "ai_ship_id").RefersTo("ships");
    check.Columns("pve", "ai_ship_lv").RefersTo("ships_exp");
    check.Columns("pve", "ai_ship_pos self_pos").Within(1, SeatsInTeam);
    check.Columns("pve", "map_id").Positive();
    // Both tables hold the same three layout columns, so the same rules serve them.
    for (const char* layouts : {"pve", "pve_fm_map_info"}) {
        check.Columns(layouts, "show_item_index show_item_x show_item_z").EqualLengths();
        check.Columns(layouts, "show_item_index").Positive();
    }
    for (const auto& level : check.Data.Get<Config::pve>()->records()) {
        // The names are one string with commas between them, and each is itself a key of the
        // language table. When their number is wrong, the names that are there are still looked
        // up.
        const auto names = Split(level.ai_ship_name(), ',');
        check.Expect(std::ssize(names) == level.ai_ship_id_size(), level, "ai_ship_name", "needs a name for each ship");
        for (const std::string& name : names) {
            check.ExpectText(name, level, "ai_ship_name");
        }
    }
}

void CheckChapters(Checker& check) {
    check.KeysAre("pve_reward", Chapters);
    check.Columns("pve_reward", "id").NamesText("pve_level");
    check.Columns("pve_reward", "level reward_gem").MinLength(1).EqualLengths();
    check.Columns("pve_reward", "level").Positive().ClimbsAlongList();
    const auto levels = check.Data.Get<Config::pve>();
    for (const auto& chapter : check.Data.Get<Config::pve_reward>()->records()) {
        // Counts the rows of pve whose area is this chapter. With 12 such rows a level list of 4,
        // 8, 12 passes and one of 4, 8, 10 is a fault. The emptiness test must come first, because
        // an empty list has no last entry to read.
        const auto count = std::ranges::count(levels->records(), chapter.id(), &Config::pve::Record::area);
        check.Expect(!chapter.level().empty() && *chapter.level().rbegin() == count, chapter, "level",
                     fmt::format("must end at the chapter's last level, {}", count));
    }
    check.Columns("pve_config", "f_mode_reward_level battle_dur_time rebirth_remaining").Positive();
    check.KeysAre("pve_buff", ChapterBuffs::Count);
    check.Columns("pve_buff", "id").NamesText("pve_buff").NamesText("pve_buff_des");
    // Only a lower limit of two ranks; more may be added at the end.
    check.KeysRun("pve_f_mode_rank", 2);
    check.Columns("pve_f_mode_rank", "rank").Positive().ClimbsByRow();
    check.Columns("pve_buff", "max_count").Positive();
}

} // namespace

void CheckBattle(Checker& check) {
    CheckConstants(check);
    CheckArenas(check);
    CheckBots(check);
    CheckModes(check);
    CheckBoss(check);
    CheckChapterLevels(check);
    CheckChapters(check);
}
