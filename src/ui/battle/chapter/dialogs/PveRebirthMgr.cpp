/*
 * Settles whether a run goes on after the ship is sunk. A countdown starts with the dialog and
 * gives up when it runs out, while each button stops it first. Gems and giving up go straight to
 * `IRebirth`, an advert only once it has been paid for. `IRebirth` sends the choice to the server,
 * closes the dialog and then revives the player or lets the run check its state.
 */
#include "ui/battle/chapter/dialogs/PveRebirthMgr.h"

#include "battle/pve/chapter/PVPMgrPve.h"
#include "config/CfgMgr.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "net/AskUntilAnswered.h"
#include "protocol/MessageValues.h"
#include "ui/common/TextTipsMgr.h"

REGISTER(PveRebirthMgr);

void PveRebirthMgr::OnCreate() {
    // The base class turns off the back key and listens for permission requests.
    ChapterAdvertDialog::OnCreate();
    const int price = CfgMgr::Settings<Config::pve_config>()->rebirth_gem();
    NeedGemText->SetText(std::to_string(price));
    // With a price of 50, the button shows at 50 gems and is hidden at 49.
    NeedGemText->GetNode()->Parent()->SetActive(GameData::MyPlayerInfo->gem >= price);
    countdown = Start(IRemaining());
}

Task<> PveRebirthMgr::IRemaining() {
    for (float left = CfgMgr::Settings<Config::pve_config>()->rebirth_remaining(); left > 0; left -= Time::Delta()) {
        // Rounded up, so 2.3 seconds read as 3 and the 0 appears only when time is up.
        RemaingingTime->SetText(std::to_string(ToInt(std::ceil(left))));
        co_await NextFrame();
    }
    RemaingingTime->SetText("0");
    co_await IRebirth(Choice::GiveUp);
}

void PveRebirthMgr::StopRemaining() {
    Audio::Play(SoundMgr::ButtonOn);
    RemaingingTime->GetNode()->SetActive(false);
    // Otherwise the countdown could still give up while a payment or an advert is under way.
    countdown.Stop();
}

void PveRebirthMgr::RebirthByGem() {
    StopRemaining();
    Start(IRebirth(Choice::Gems));
}

void PveRebirthMgr::RebirthByAd() {
    StopRemaining();
    WatchAdvert(Msg::GetChestAdChannelR::PveRebirth);
}

void PveRebirthMgr::GiveUp() {
    StopRemaining();
    Start(IRebirth(Choice::GiveUp));
}

void PveRebirthMgr::OnAdvertPaid() {
    Start(IRebirth(Choice::Advert));
}

Task<> PveRebirthMgr::IRebirth(Choice choice) {
    const auto run = PVPMgrPve::Ins;
    run->NeedWait(true);
    const auto result = co_await IAskUntilAnswered<Msg::PveRebornA::Rlt>(
        [choice] { return MainClient::Ins->PveReborn(static_cast<int>(choice)); });
    run->NeedWait(false);
    GetNode()->Destroy();

    const bool isAccepted = result == Msg::PveRebornA::Success;
    // The server can accept giving up as well, so success alone does not mean a revival.
    if (isAccepted && choice != Choice::GiveUp) {
        run->Rebirth();
        co_return;
    }
    // A refused payment ends like giving up: the chance is gone, and the player is told why.
    BattleInfo::Ins->HasPveReBirthTime = false;
    run->CheckState();
    if (!isAccepted) {
        TextTipsMgr::Create(GetNode()->Parent(), ResultName(result));
    }
}
