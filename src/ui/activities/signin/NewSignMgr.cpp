/*
 * Builds the cards from the sign-in table on creation and claims the next day on a tap. The server
 * is asked first, and the reward is granted on the client only after a positive reply.
 */
#include "ui/activities/signin/NewSignMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"

REGISTER(NewSignMgr);

namespace {

/// The index after which nothing more can be claimed.
constexpr int LastClaimableIndex = 7;

} // namespace

void NewSignMgr::OnCreate() {
    BuildCards(DaysOf<Config::new_sign>(), false);
    CheckSign();
}

void NewSignMgr::CheckSign() {
    ShowClaimed(GameData::NewSignIndex);
    Btn->SetInteractable(GameData::NewSignIndex <= LastClaimableIndex && GameData::NewSignNextTime <= DateTime::Now());
}

void NewSignMgr::Sign() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(ISign());
}

Task<> NewSignMgr::ISign() {
    // With 2 days claimed this asks for day 3, which is also the id of the row looked up below.
    const int day = GameData::NewSignIndex + 1;
    bool isGranted = false;
    {
        const LoadingGuard loading;
        isGranted = co_await MainClient::Ins->ReceiveNewSign(day);
    }
    const auto row = CfgMgr::GetRecordById<Config::new_sign>(day);
    if (isGranted && row) {
        co_await IGrant(DayOf(*row), false);
    }
    // Runs after a refusal as well, so the cards and the button follow GameData either way.
    CheckSign();
}
