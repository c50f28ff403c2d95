#include "ui/social/league/LeagueChestClaim.h"

#include "data/GameData.h"
#include "data/Rewards.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/league/LeagueChestPreview.h"
#include "ui/widgets/ChestReveal.h"

namespace LeagueChestClaim {

Task<bool> Claim(Ref<Node> origin, bool tellRefusal) {
    Rewards::Cards.clear();
    const int quality = LeagueChestPreview::QualityAt(GameData::MyArenaLv());
    Msg::PickLeagueChestA::Rlt result = Msg::PickLeagueChestA::Other;
    {
        const LoadingGuard loading;
        result = co_await MainClient::Ins->PickLeagueChest();
    }
    if (result != Msg::PickLeagueChestA::Success) {
        if (tellRefusal) {
            MenuMgr::Ins->ShowTips(ResultName(result));
        }
        co_return false;
    }
    MenuMgr::Ins->SetGold(GameData::MyPlayerInfo->gold, true);
    MenuMgr::Ins->SetGem(GameData::MyPlayerInfo->gem, true);
    co_await ChestReveal::Open(MenuMgr::Ins->DialogPanel, origin, quality, Rewards::Cards);
    co_return true;
}

} // namespace LeagueChestClaim
