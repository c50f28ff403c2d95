/*
 * Shows one past period of the clan ranking in a list row: its time text and a slot for each clan,
 * up to the number of slots in Items. Init also copies the shown clans to Infos, so that Onclick
 * can find the tapped clan by its slot number.
 */
#include "ui/social/ranks/ClanRankHistoryItemUI.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/ranks/ClanRankHistoryMgr.h"
#include "ui/widgets/ClanInfoView.h"

REGISTER(ClanRankHistoryItemUI);

void ClanRankHistoryItemUI::ScrollCellIndex(int index) {
    Init(index);
}

void ClanRankHistoryItemUI::Init(int index) {
    const Ref<ClanRankHistoryMgr> mgr = ClanRankHistoryMgr::Ins;
    if (!mgr) {
        return;
    }
    const Msg::HistoryClanRankInfo& period = mgr->InfoList.at(index);
    Infos.clear();
    TimeLabel->SetLiteral(period.timestr());
    for (int i = 0; i < std::ssize(Items); ++i) {
        // Slots without a clan are hidden. With three slots and two clans, the third is switched
        // off and Infos holds two entries, so Onclick(2) returns without opening anything.
        const bool shown = i < period.clans_size();
        Items[i]->SetActive(shown);
        if (shown) {
            const Msg::ClanData4RankHistory& clan = period.clans(i);
            ShipResources::SetGuildIcon(Items[i]->Find<Image>("ClanIcon"), clan.icon(), clan.lv());
            Items[i]->Find<Text>("Name")->SetLiteral(clan.clanname());
            Infos.push_back(clan);
        }
    }
}

void ClanRankHistoryItemUI::Onclick(int i) {
    Audio::Play(SoundMgr::ButtonOn);
    if (i < 0 || i >= std::ssize(Infos)) {
        return;
    }
    const std::string& tag = Infos[i].clantag();
    // An entry without a tag has no clan to open, so the tip is shown instead.
    if (tag.empty()) {
        MenuMgr::Ins->ShowTips("[[clan_destroy_tips]]");
        return;
    }
    OpenClanInfo(tag, {MenuMgr::Ins.Get(), [] { MenuMgr::Ins->ShowTips("[[clan_destroy_tips]]"); }});
}
