/*
 * Adds a gift's activity to the cached clan and redraws its page; without clan data or a page in
 * the scene it changes nothing.
 */
#include "ui/clan/economy/OwnClanActivity.h"

#include "data/GameData.h"
#include "rules/Contributions.h"
#include "ui/clan/page/GuildMainMgr.h"

void OwnClanActivity::Raise(int clanTokens) {
    const Shared<Msg::ClanData> clan = GameData::OwnClanData();
    if (!clan || !GuildMainMgr::Ins || !GuildMainMgr::Ins->GetNode()->ActiveInScene()) {
        return;
    }
    // The amount depends on the clan's level too, and both totals get the same.
    const int activity = Contributions::ActivityOf(clanTokens, clan->lv());
    clan->set_donations(clan->donations() + activity);
    clan->set_donateweekly(clan->donateweekly() + activity);
    GuildMainMgr::Ins->RefreshActiveP();
}
