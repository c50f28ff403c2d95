#include "ui/widgets/PlayerRow.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/files/Theme.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/profile/PlayerInfoSceneMgr.h"
#include "ui/widgets/AvatarMgr.h"
#include "ui/widgets/ClanInfoView.h"

#include <fmt/format.h>

REGISTER(PlayerRow);

namespace {

constexpr float OddRowAlpha = 0.75F;

} // namespace

void PlayerRow::Show(const PlayerRowData& shown, int index) {
    player = shown;
    Name->SetLiteral(player.Name);
    AvatarMgr::AddAvatarMgr(player.Avatar, Avatar);
    const Ref<Image> background = Background ? Background : Get<Image>();
    if (background) {
        background->SetSprite(Sprite::Get(GameData::IsMe(player.Id) ? "kit/card_lit" : "kit/card"));
        background->SetAlpha(index % 2 == 1 ? OddRowAlpha : 1);
    }
    if (Arena) {
        Arena->GetNode()->SetActive(player.Score >= 0);
        if (player.Score >= 0) {
            Arena->SetSprite(Sprite::Find(fmt::format("leagues/league{}", GameData::GetArenaLvByScore(player.Score))));
        }
    }
    ShowClan();
    ShowPlace();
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
        ClanName->SetWritten("[[no_guild]]");
    }
}

void PlayerRow::ShowPlace() const {
    const std::string_view key = PlaceKey(player.Place);
    if (Place) {
        Place->GetNode()->SetActive(!key.empty());
        Place->UpdateValue(key);
    }
    if (PlaceDot) {
        PlaceDot->GetNode()->SetActive(!key.empty());
        const bool online = player.Place != PlayerPlace::Offline;
        PlaceDot->SetColor(Theme::GetColor(online ? "good" : "muted"));
    }
}

std::string_view PlayerRow::PlaceKey(PlayerPlace place) {
    switch (place) {
    case PlayerPlace::Offline:
        return "[[presence_offline]]";
    case PlayerPlace::Menu:
        return "[[presence_menu]]";
    case PlayerPlace::Room:
        return "[[presence_room]]";
    case PlayerPlace::Battle:
        return "[[presence_battle]]";
    default:
        return {};
    }
}

void PlayerRow::OnClick() {
    Audio::Play(SoundMgr::ButtonOn);
    PlayerInfoSceneMgr::Open(player.Id);
}

void PlayerRow::OnClanClick() {
    Audio::Play(SoundMgr::ButtonOn);
    OpenClanInfo(player.ClanTag);
}
