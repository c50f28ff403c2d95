/*
 * Fills one player's line, moves it in and out, and answers its two buttons. `Fill` has to come
 * first, since the buttons and the dialog act on the `PlayerId` that it stores. Reporting hands
 * the row to a dialog, while befriending asks the server and may show a tip.
 */
#include "ui/battle/results/scoreboard/ScoreboardRow.h"

#include "assets/Resources.h"
#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "battle/flow/Battle.h"
#include "data/GameData.h"
#include "data/battle/PVPPlayer.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/battle/results/GameOverStep.h"
#include "ui/battle/results/Results.h"
#include "ui/battle/results/scoreboard/ProsecutionDialog.h"
#include "ui/common/TextTipsMgr.h"

REGISTER(ScoreboardRow);

namespace {

/// Empty for an answer that is not worth a tip.
std::string_view TipFor(Msg::MakeFriendA::Rlt result) {
    switch (result) {
    case Msg::MakeFriendA::Success:
        return "[[make_friends_tips]]";
    case Msg::MakeFriendA::Err_Repeated:
        return "[[make_friends_repeated_tips]]";
    case Msg::MakeFriendA::Err_TaFriendsFull:
        return "[[ta_friends_full_tips]]";
    case Msg::MakeFriendA::Err_FriendsFull:
        return "[[friends_full_tips]]";
    default:
        return {};
    }
}

} // namespace

void ScoreboardRow::Fill(const PVPPlayer& player, const Msg::BattleRecord& record) {
    PlayerId = player.Id;
    Name->SetLiteral(player.Name);
    KillNum->SetText(std::to_string(record.kills()));
    DamageNum->SetText(Results::Thousands(record.dps()));
    CaptainIcon->SetSprite(ShipResources::GetCaptainAvatarById(player.CaptainCfgId));
    ShipIcon->SetSprite(ShipResources::GetShipSprById(player.ShipCfgId));

    const bool isOwn = player.Id == Battle::MyId();
    if (isOwn) {
        Name->SetColor(OwnNameColor);
    }
    MakeFriendBtn->SetActive(!isOwn && !GameData::MyFriends.contains(player.Id));
}

void ScoreboardRow::ToClorA(bool fadeIn, float diffX, float dur) {
    // Two slides at once would both write the position and the alpha. The new one measures from
    // where the row stands, so a fade out brings it home only after a finished fade in.
    ToClorAC.Stop();
    ToClorAC = Start(IToClorA(fadeIn, diffX, dur));
}

void ScoreboardRow::SetColorA(float a) {
    Get<AlphaGroup>()->Alpha = a;
}

void ScoreboardRow::ShowPromptDialog() {
    Audio::Play(SoundMgr::ButtonOn);
    Resources::Load("Scenes/ProsecutionPanel")->Instantiate<ProsecutionDialog>(Panel())->Init(this);
}

void ScoreboardRow::MakeFriend() {
    Audio::Play(SoundMgr::ButtonOn);
    // Hidden before the request goes out, so that a second click cannot send another. It stays
    // hidden whatever the answer.
    MakeFriendBtn->SetActive(false);
    Start(IMakeFriend());
}

Ref<Node> ScoreboardRow::Panel() const {
    // The row has to stand somewhere under a `GameOverStep`, whose node becomes the parent of the
    // dialog and the tip.
    return GetNode()->GetAbove<GameOverStep>()->GetNode();
}

Task<> ScoreboardRow::IToClorA(bool fadeIn, float diffX, float dur) {
    const Ref<Rect> rect = Get<Rect>();
    const float beginX = rect->LocalPosition().x;
    // Halfway through a fade in by 319, the alpha is 0.5 and the row is 159.5 from its start.
    const auto showAt = [&](float share) {
        SetColorA(fadeIn ? share : 1 - share);
        rect->SetLocalX(beginX + (fadeIn ? diffX : -diffX) * share);
    };
    for (float t = 0; t < dur; t += Time::Delta()) {
        showAt(t / dur);
        co_await NextFrame();
    }
    // The loop stops short of the full share, so the end state is set here. A `dur` of 0 comes
    // straight here and is never divided by.
    showAt(1);
}

Task<> ScoreboardRow::IMakeFriend() {
    const std::string_view tip = TipFor(co_await MainClient::Ins->MakeFriends(PlayerId));
    if (!tip.empty()) {
        TextTipsMgr::Create(Panel(), tip);
    }
}
