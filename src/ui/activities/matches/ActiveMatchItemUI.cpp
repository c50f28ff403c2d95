/*
 * Draws one card of the event match list and keeps its clock running. Init binds the card to a
 * place in the shared list; from then on OnFrame renews the end time and the state text until the
 * match is settled. Touches go by the match's id and not by the bound place, which may be out of
 * date after a sort.
 */
#include "ui/activities/matches/ActiveMatchItemUI.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/activities/matches/ActiveMatchListMgr.h"
#include "ui/activities/matches/MatchLook.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/RankList.h"

REGISTER(ActiveMatchItemUI);

void ActiveMatchItemUI::Init(int idx) {
    // A cell can be asked for a place that a shorter list no longer has; it then keeps what it
    // showed before.
    if (!ActiveMatchListMgr::Ins || idx >= std::ssize(GameData::ActiveMatchList)) {
        return;
    }
    Index = idx;
    match = GameData::ActiveMatchList.at(idx);
    Name->Show(MatchLook::NameKey(match->type), MatchLook::NameParams(*match));
    GetNode()->GetBelow<ActiveMatchArt>()->Show(*match);
    SelfRank->SetText(RankList::PlaceText(match->selfRank));
    SelfPoint->SetText(std::to_string(match->selfPoint));
    CheckOver();
    CheckRemaingTime();
}

void ActiveMatchItemUI::OnFrame() {
    if (match && !IsOver) {
        CheckOver();
        CheckRemaingTime();
    }
}

void ActiveMatchItemUI::CheckOver() {
    if (!match) {
        return;
    }
    // This is worked out afresh for each binding, so a recycled cell that last showed a settled
    // match starts counting again for a running one.
    IsOver = MatchLook::StateOf(*match) == MatchLook::State::Settled;
    if (IsOver) {
        EndTime->Show("[[active_match_has_end]]", {});
    } else {
        const int left = GameData::GetNowTimeSpanSec(match->settlementTime);
        EndTime->Show("[[active_match_end_time]]", {GameData::GetRemainingTime(left)});
    }
}

void ActiveMatchItemUI::CheckRemaingTime() {
    if (match) {
        MatchLook::ShowState(*StateText, *match, "[[active_match_receive]]", CanReceiveColor, WaitOpenCplor);
        // A settled match counts down to nothing: its claim stands without the clock.
        GetNode()->Find("Clock")->SetActive(MatchLook::StateOf(*match) != MatchLook::State::Settled);
    }
}

void ActiveMatchItemUI::OnClick() {
    Audio::Play(SoundMgr::ButtonOn);
    const int index = match ? MatchLook::IndexOf(match->matchId) : -1;
    // The match may have left the list since the card was drawn, for instance after its reward was
    // claimed; the touch then opens nothing.
    if (index < 0) {
        return;
    }
    if (MatchLook::StateOf(*match) == MatchLook::State::Settled) {
        MenuMgr::Ins->ChangeToActiveMatchReward(index);
    } else {
        MenuMgr::Ins->ChangeToActiveMatchDetail(index);
    }
}

void ActiveMatchItemUI::ShowRank() {
    Audio::Play(SoundMgr::ButtonOn);
    if (match) {
        Start(MatchLook::IShowRanking(match, Name->GetText()->GetText()));
    }
}
