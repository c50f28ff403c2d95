/*
 * Claims one day at a time and redraws the cards from the server's index, which counts from 0
 * while the config rows count from 1.
 */
#include "ui/activities/signin/TimeLimitSignMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"

REGISTER(TimeLimitSignMgr);

namespace {

constexpr int LastClaimableIndex = 6;

bool IsInWeek(int index) {
    return index >= 0 && index <= LastClaimableIndex;
}

} // namespace

void TimeLimitSignMgr::OnCreate() {
    BuildCards(DaysOf<Config::time_limit_sign>(), true);
    CheckSign();
}

void TimeLimitSignMgr::CheckSign() {
    const int index = GameData::TimeLimitSignIndex;
    // After the claim at index 6, an index outside 0 to 6 shows CurIndex + 1 = 7.
    ShowClaimed(IsInWeek(index) ? index : CurIndex + 1);
    Btn->SetInteractable(IsInWeek(index) && GameData::TimeLimitSignNextTime <= DateTime::Now());
}

void TimeLimitSignMgr::Sign() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(ISign());
}

Task<> TimeLimitSignMgr::ISign() {
    const int day = GameData::TimeLimitSignIndex + 1;
    // Kept before the request, since the index may have moved on when the reply arrives.
    CurIndex = GameData::TimeLimitSignIndex;
    bool isGranted = false;
    {
        // The inner scope ends the guard before the grant is shown.
        const LoadingGuard loading;
        isGranted = co_await MainClient::Ins->ReceiveTimeLimitSign(day);
    }
    const auto row = CfgMgr::GetRecordById<Config::time_limit_sign>(day);
    if (isGranted && row) {
        co_await IGrant(DayOf(*row), true);
    }
    CheckSign();
}
