/*
 * Fills the view of a battle chest from its record: contents, drop rates, best-player marks and
 * name. Show sets everything in one pass and can be called again for another chest.
 */
#include "ui/economy/chests/BattleChestView.h"

#include "config/CfgMgr.h"
#include "data/LanguagesTool.h"
#include "data/records/MyChest.h"
#include "engine/scene/Register.h"
#include "rules/ChestContents.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/widgets/ChestContentsView.h"

REGISTER(BattleChestView);

namespace {

/// Chests are named by their id less this.
constexpr int FirstNamedChest = 2;

} // namespace

void BattleChestView::Show(const MyChest& chest) {
    Contents->Show(chest.BoxId, chest.Arena, ChestContentsView::GlowRule::ByLook);
    if (CfgMgr::GetRecordById<Config::chest>(chest.BoxId)) {
        Contents->ShowLook(chest.Quality);
    }
    Contents->ShowDoubled(chest.Mvp);
    ChestContentsView::ShowRates(ChestContents::Of(CfgMgr::All(), chest.BoxId, chest.Arena), Rates);
    MVPBack->SetActive(chest.Mvp);
    MVPTag->SetActive(chest.Mvp);
    // The name is a key with the league as its parameter: BoxId 5 gives "[[chest3]]", and arena 0
    // is raised to 1, giving "league_lv1".
    BoxName->Show(fmt::format("[[chest{}]]", chest.BoxId - FirstNamedChest),
                  {LanguagesTool::ConvertKey(fmt::format("league_lv{}", std::max(chest.Arena, 1)))});
}

void BattleChestView::ShowTips(bool show) {
    TipsToggle.Show(*this, Tips, show);
}
