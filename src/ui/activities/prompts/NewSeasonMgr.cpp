/*
 * Shows the scores before and after the season change, each with its arena's icon, and the tokens
 * gained.
 */
#include "ui/activities/prompts/NewSeasonMgr.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER(NewSeasonMgr);

void NewSeasonMgr::OnCreate() {
    // Taking the info clears it, so it is shown once. It must be set before this dialog is
    // created.
    const Shared<Msg::SeasonChangeInfoA> change = std::exchange(GameData::SeasonChangeInfo, nullptr);
    ShowScore(*PreScore, *PreIcon, change->presocre());
    ShowScore(*CurScore, *CurIcon, change->curscore());
    GetToken->SetText(std::to_string(change->addseascontoken()));
    Audio::Play(SoundMgr::LvUp2);
}

void NewSeasonMgr::ShowScore(Text& number, Image& icon, int score) const {
    number.SetText(std::to_string(score));
    const int arena = std::clamp(GameData::GetArenaLvByScore(score), 1, static_cast<int>(Sprites.size()));
    icon.SetSprite(Sprites[arena - 1]);
}
