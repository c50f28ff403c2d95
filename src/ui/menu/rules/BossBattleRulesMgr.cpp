/*
 * Fills the dialog with one copied row per rank bracket, then the total kill reward. Init adds
 * rows without removing earlier ones.
 */
#include "ui/menu/rules/BossBattleRulesMgr.h"

#include "config/CfgMgr.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"

REGISTER(BossBattleRulesMgr);

void BossBattleRulesMgr::Init(int lv) {
    const auto boss = CfgMgr::GetRecordByLv<Config::boss_lv>(lv);
    int first = 1;
    for (int bracket = 0; bracket < boss->kill_rank_size(); ++bracket) {
        // Each entry is the last rank of its bracket: 1, 3, 10 become "1:", "2~3:" and "4~10:".
        const int last = boss->kill_rank(bracket);
        const Ref<Node> item = Item->Instantiate(Item->Parent());
        item->SetActive(true);
        item->Find<Text>("Rank")->SetText(last > first ? fmt::format("{}~{}:", first, last) : fmt::format("{}:", last));
        item->Find<Text>("RewardNum")->SetText(std::to_string(Entry(boss->kill_rank_award(), bracket)));
        first = last + 1;
    }
    KillReward->SetText(std::to_string(boss->kill_award_all()));
}
