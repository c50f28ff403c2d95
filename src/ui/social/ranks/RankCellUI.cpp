/*
 * Passes a ranking row the entry at its index, with Source naming the screen and list to read. The
 * row's own component then does the drawing, and it must be the type that the case asks for. If
 * the screen is not there, the row is left as it was.
 */
#include "ui/social/ranks/RankCellUI.h"

#include "engine/scene/Register.h"
#include "ui/menu/ranks/RankRowUI.h"
#include "ui/social/league/LeagueState3Mgr.h"
#include "ui/social/ranks/PrRankMgr.h"
#include "ui/social/ranks/RankSceneMgr.h"

REGISTER(RankCellUI);

void RankCellUI::ScrollCellIndex(int index) {
    switch (Source) {
    case RankSource::Weekly:
    case RankSource::Season:
        if (RankSceneMgr::Ins) {
            // Weekly and season rows share a component; the last argument of Init tells it which
            // of the two it shows.
            const int tab = Source == RankSource::Weekly ? RankSceneMgr::Weekly : RankSceneMgr::Season;
            Get<TopRankItemUI>()->Init(RankSceneMgr::Ins->Players.at(tab).at(index), index,
                                       tab == RankSceneMgr::Weekly);
        }
        break;
    case RankSource::Power:
        if (PrRankMgr::Ins) {
            Get<PrRankItemUI>()->Init(PrRankMgr::Ins->Shown().at(index), index);
        }
        break;
    case RankSource::League:
        if (LeagueState3Mgr::Ins) {
            Get<PersonalRankItemUI>()->Init(LeagueState3Mgr::Ins->Players.at(index), index);
        }
        break;
    }
}
