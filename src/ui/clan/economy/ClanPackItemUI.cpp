/*
 * Fills one cell of the pack list from GameData::ClanPackList and takes that pack's gems through
 * the server. A pack that is taken, or that the server says was taken before, leaves the shared
 * list, and the list dialog then redraws its cells from what remains.
 */
#include "ui/clan/economy/ClanPackItemUI.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "ui/clan/economy/ClanPackListMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/profile/PlayerInfoSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/AvatarMgr.h"
#include "ui/widgets/ClanJobLabel.h"

REGISTER(ClanPackItemUI);

void ClanPackItemUI::ScrollCellIndex(int index) {
    // An index past the end of the shared list leaves the cell as it was.
    if (index >= std::ssize(GameData::ClanPackList)) {
        return;
    }
    Member = GameData::ClanPackList.at(index);
    LvIcon->SetSprite(Sprite::Find(fmt::format("leagues/league{}", GameData::GetArenaLvByScore(Member->score()))));
    Name->SetLiteral(Member->name());
    AvatarMgr::AddAvatarMgr(Member->avatar(), Avatar);
    ScoreText->SetText(std::to_string(Member->score()));
    DiamondNum->SetText(std::to_string(Member->amount()));
    ShowClanJob(*Job, Member->clanjob());
    Bg->SetSprite(index % 2 == 0 ? BgSpr1 : BgSpr2);
    Btn->SetActive(!Member->isreceived());
}

void ClanPackItemUI::Receive() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IReceive());
}

Task<> ClanPackItemUI::IReceive() {
    // The cell can be filled with another pack during the wait, which changes Member. This copy of
    // the pointer keeps the request and the removal on the pack that was tapped.
    const Shared<Msg::ClanPack> pack = Member;
    Msg::PickOneClanPackA::Rlt result = Msg::PickOneClanPackA::Other;
    {
        const LoadingGuard loading;
        result = co_await MainClient::Ins->PickOneClanPack(pack->packid());
    }
    if (result == Msg::PickOneClanPackA::Success) {
        MenuMgr::Ins->AnimationGetDiamond(DiamondIcon, 0, false);
    } else {
        MenuMgr::Ins->SetGem(GameData::MyPlayerInfo->gem, true);
    }
    // A pack already received is as good as taken: it leaves the list without a message.
    if (result == Msg::PickOneClanPackA::Success || result == Msg::PickOneClanPackA::HasReceived_Err) {
        std::erase(GameData::ClanPackList, pack);
    } else {
        MenuMgr::Ins->ShowTips(ResultName(result));
    }
    if (ClanPackListMgr::Ins) {
        ClanPackListMgr::Ins->Refresh();
    }
}

void ClanPackItemUI::Onclick() {
    Audio::Play(SoundMgr::ButtonOn);
    // Member is empty until the cell has been filled once.
    if (Member) {
        PlayerInfoSceneMgr::Open(Member->senderid());
    }
}
