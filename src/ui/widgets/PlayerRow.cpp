/*
 * Fills one row of a player list from a copy of its data, which the tap handlers read later. Show
 * writes the name, picture and background itself, then hands the clan and the whereabouts to their
 * own steps. Parts that the template may lack are tested before use, while the name and the avatar
 * are required.
 */
#include "ui/widgets/PlayerRow.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/files/Theme.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/MenuServices.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/widgets/AvatarMgr.h"
#include "ui/widgets/ClanInfoView.h"
#include "ui/widgets/FriendState.h"

#include <fmt/format.h>

REGISTER(PlayerRow);

namespace {

constexpr float OddRowAlpha = 0.75F;
constexpr int Medals = 3;

} // namespace

void PlayerRow::Show(const PlayerRowData& shown, int index) {
    // Stored first, because the clan and place steps below read the member and not the argument.
    player = shown;
    Name->SetLiteral(player.Name);
    AvatarMgr::AddAvatarMgr(player.Avatar, Avatar);
    // A row without a background of its own uses the image on its node, if there is one.
    const Ref<Image> background = Background ? Background : Get<Image>();
    if (background) {
        ShowBackground(*background, GameData::IsMe(player.Id), index);
    }
    // Rows are shown again with other players, so the badge is switched both ways: a score of 0
    // shows a league, -1 hides it.
    if (Arena) {
        Arena->GetNode()->SetActive(player.Score >= 0);
        if (player.Score >= 0) {
            Arena->SetSprite(Sprite::Find(fmt::format("leagues/league{}", GameData::GetArenaLvByScore(player.Score))));
        }
    }
    if (Badge) {
        const bool medal = player.Rank >= 1 && player.Rank <= Medals;
        Badge->GetNode()->SetActive(medal);
        if (medal) {
            Badge->SetSprite(Sprite::Get(fmt::format("ranks/place{}", player.Rank)));
        }
    }
    ShowClan();
    ShowPlace();
}

void PlayerRow::ShowBackground(Image& background, bool isOwn, int index) {
    background.SetSprite(Sprite::Get(isOwn ? "kit/card_lit" : "kit/card"));
    // Set on even rows too, since a reused row may still carry the fainter alpha of an odd index.
    background.SetAlpha(index % 2 == 1 ? OddRowAlpha : 1);
}

void PlayerRow::ShowClan() const {
    if (ClanIcon) {
        ShipResources::SetGuildIcon(ClanIcon, player.ClanIcon, player.ClanLevel);
    }
    if (!ClanName) {
        return;
    }
    if (!player.ClanName.empty()) {
        ClanName->SetLiteral(player.ClanName);
    } else {
        // The placeholder is a text key and goes through the written form; a clan's name is player
        // text and stays literal.
        ClanName->SetWritten("[[no_guild]]");
    }
}

void PlayerRow::ShowPlace() const {
    if (Place) {
        Place->GetNode()->SetActive(player.State.has_value());
        if (player.State) {
            FriendState::Show(*Place, StateColors, *player.State);
        }
    }
    if (PlaceDot) {
        PlaceDot->GetNode()->SetActive(player.State.has_value());
        // A room (-1) and a battle (-2) lie below online (0), so they light the dot as well; 60, a
        // minute since he left, does not.
        const bool online = player.State && *player.State <= FriendState::Online;
        PlaceDot->SetColor(Theme::GetColor(online ? "good" : "muted"));
    }
}

void PlayerRow::OnClick() {
    Audio::Play(SoundMgr::ButtonOn);
    // The profile is a dialog of the menu; out of it a row has nothing to open.
    MenuServices* menu = MenuServices::Current();
    // An id of 0 marks a row without a player, so a tap on it only plays the sound.
    if (menu && player.Id != 0) {
        menu->OpenPlayerInfo(player.Id);
    }
}

void PlayerRow::OnClanClick() {
    Audio::Play(SoundMgr::ButtonOn);
    OpenClanInfo(player.ClanTag);
}
