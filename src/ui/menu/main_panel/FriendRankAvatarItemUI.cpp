/*
 * Fills one cell of the recycled friend strip from the ranking in GameData, so Init has to reset
 * whatever an earlier index left in the cell.
 */
#include "ui/menu/main_panel/FriendRankAvatarItemUI.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/draw/Sprite.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/AvatarMgr.h"

REGISTER(FriendRankAvatarItemUI);

void FriendRankAvatarItemUI::Init(int index) {
    // With three medal sprites, indices 0 to 2 show one and index 3 hides the icon.
    const bool hasMedal = index < std::ssize(RankSprs);
    RankIcon->GetNode()->SetActive(hasMedal);
    if (hasMedal) {
        RankIcon->SetSprite(RankSprs.at(index));
    }
    Msg::Player4Rank& entry = *GameData::FriendRankList.at(index);
    if (GameData::IsMe(entry.id())) {
        entry.set_region(GameData::MyPlayerInfo->region);
    }
    AvatarMgr::AddAvatarMgr(entry.region(), Avatar->GetNode());
}

void FriendRankAvatarItemUI::OnClick() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ChangeToRank(true);
}
