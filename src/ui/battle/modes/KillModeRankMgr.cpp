/*
 * Builds the table from `BattleInfo::AloneItems` when the dialog is enabled, and once more three
 * seconds later. Each build drops the old rows and makes new ones in the order of the list, which
 * must therefore already be sorted by rank.
 */
#include "ui/battle/modes/KillModeRankMgr.h"

#include "battle/flow/Battle.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER(KillModeRankMgr);

namespace {

constexpr float RefreshDelay = 3;
constexpr int Thousand = 1000;

} // namespace

void KillModeRankMgr::OnCreate() {
    // Lets `AloneKillBattleUI` find an open ranking and remove it when the battle ends.
    Ins = this;
}

void KillModeRankMgr::OnEnable() {
    Init();
    Start(IRefresh());
}

void KillModeRankMgr::Init() {
    // Hidden too, or they would stay in the column until the frame ends.
    for (const Ref<Node>& row : Items->Children()) {
        row->SetActive(false);
        row->Destroy();
    }
    for (int rank = 1; const Msg::AloneItem& entry : BattleInfo::Ins->AloneItems) {
        const Shared<PVPPlayer> player = BattleInfo::Ins->PlayerMap.ValueOr(entry.player());
        // The template must not itself lie in `Items`, whose children are all destroyed above.
        const Ref<Node> row = RowTemplate->Instantiate(Items);
        row->SetActive(true);
        row->Get<Image>()->SetColor(entry.player() == Battle::MyId() ? SelfBgColor : Color::White);
        // The rank is just the place in the list, so players with equal kills get different
        // numbers.
        row->Find<Text>("Rank")->SetText(std::to_string(rank++));
        // A player who is not in the map keeps his row, with an empty name.
        row->Find<Text>("Name")->SetLiteral(player ? player->Name : "");
        row->Find<Text>("Kill")->SetText(std::to_string(entry.kills()));
        row->Find<Text>("Damage")->SetText(fmt::format("{}k", entry.damage() / Thousand));
    }
}

Task<> KillModeRankMgr::IRefresh() {
    co_await Seconds(RefreshDelay);
    Init();
}
