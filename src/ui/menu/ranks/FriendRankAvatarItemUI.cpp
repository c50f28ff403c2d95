/*
 * Shows one friend's avatar with a badge for a leading place, and leads to the ranking on a tap.
 */
#include "ui/menu/ranks/FriendRankAvatarItemUI.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "ui/menu/MenuMgr.h"
#include "ui/widgets/AvatarMgr.h"

REGISTER(FriendRankAvatarItemUI);

void FriendRankAvatarItemUI::Init(int index) {
    // Places past the last badge get no sprite: with three badges, index 3 passes nullptr.
    RankIcon->SetSprite(index < std::ssize(RankSprs) ? RankSprs.at(index) : nullptr);
    Msg::Player4Rank& entry = *GameData::FriendRankList.at(index);
    if (GameData::IsMe(entry.id())) {
        // The entry is a reference, so the own region is also brought up to date in FriendRankList
        // itself.
        entry.set_region(GameData::MyPlayerInfo->region);
    }
    AvatarMgr::AddAvatarMgr(entry.region(), Avatar);
}

void FriendRankAvatarItemUI::OnClick() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ChangeToRank(true);
}
