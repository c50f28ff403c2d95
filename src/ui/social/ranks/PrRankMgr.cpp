/*
 * Shows the ranking by ship power, with one tab row for the quality and one for all players or
 * friends. SelectBtn shows a quality's list from Players if it has entries, and otherwise loads it
 * through Reload and IInit. Both ways end in ChangeList, which sets CurIndex, shows the rows and
 * fills the own entry below them. Players and SelfInfos are keyed by quality alone, so they hold
 * either everyone's lists or the friends', as IsFriend says.
 */
#include "ui/social/ranks/PrRankMgr.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/RecycledList.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/ranks/RankRowUI.h"
#include "ui/widgets/RankList.h"

#include <algorithm>

REGISTER(PrRankMgr);

namespace {

constexpr int AllTab = 0;
constexpr int FriendsTab = 1;
constexpr float SelectedScale = 1;
constexpr float OtherScale = 0.8f;

} // namespace

void PrRankMgr::OnCreate() {
    Ins = this;
}

void PrRankMgr::OnDestroy() {
    Ins = nullptr;
}

void PrRankMgr::OnEnable() {
    ChangeRank(IsFriend);
}

void PrRankMgr::ChangRankBtnCallback(int index) {
    // A tap on the choice already shown changes nothing: index 1 with IsFriend true compares true
    // with true and returns.
    if ((index == FriendsTab) == IsFriend) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    // The keys do not tell whose list it is, so without this SelectBtn would show the lists of the
    // former choice.
    Players.clear();
    ChangeRank(index == FriendsTab);
}

void PrRankMgr::ChangeRank(bool showFriend) {
    IsFriend = showFriend;
    WhoseTabs->Show(showFriend ? FriendsTab : AllTab);
    Selected = -1;
    SelectBtn(AnyQualityTab);
}

void PrRankMgr::OnclickBtn(int index) {
    if (index == Selected) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    SelectBtn(index);
}

void PrRankMgr::SelectBtn(int index) {
    Selected = index;
    QualityTabs->Show(index);
    for (int i = 0; i < QualityTabs->GetNode()->ChildCount(); ++i) {
        if (const Ref<Node> image = QualityTabs->GetNode()->Child(i)->Find("Image")) {
            image->SetLocalScale(i == index ? SelectedScale : OtherScale);
        }
    }
    // Tabs count from 0 and qualities from 1: AnyQualityTab, 4, becomes quality 5, which is also
    // where CurIndex starts.
    const int quality = index + 1;
    // Indexing adds an empty list for a quality not seen yet. A list that came back empty is
    // loaded again at each visit.
    if (!Players[quality].empty()) {
        ChangeList(quality);
    } else {
        Reload(quality);
    }
}

void PrRankMgr::Reload(int quality) {
    Start(IInit(quality));
}

Task<> PrRankMgr::IInit(int quality) {
    co_await NextFrame();
    Players[quality].clear();
    ListView->Show(0);
    Msg::PrRankMembersA answer;
    {
        const LoadingGuard loading;
        answer = co_await MainClient::Ins->PrRankMembers(quality, IsFriend);
    }
    // Looked up again after the wait, because ChangRankBtnCallback may have cleared the map in the
    // meantime and a reference taken earlier would dangle.
    auto& players = Players[quality];
    players.assign(answer.players().begin(), answer.players().end());
    std::ranges::stable_sort(players, {}, &Msg::Player4PrRank::rank);
    SelfInfos[quality] = answer.selfinfo();
    ChangeList(quality);
}

void PrRankMgr::ChangeList(int quality) {
    // Set first, since the rows fetch their entries through Shown, which goes by CurIndex, and so
    // does the check in InitSelfInfo.
    CurIndex = quality;
    ListView->Show(static_cast<int>(Players[quality].size()));
    const auto own = SelfInfos.find(quality);
    InitSelfInfo(own == SelfInfos.end() ? nullptr : &own->second);
}

void PrRankMgr::InitSelfInfo(const Msg::Player4PrRank* entry) {
    // A missing entry and one with a power of 0 both count as unranked.
    const bool ranked = entry != nullptr && entry->pr() != 0;
    NoHasText->SetActive(!ranked);
    SelfInfoItem->SetActive(ranked);
    if (!ranked) {
        return;
    }
    SelfRow->Init(*entry, 0);
    SelfRow->ShowOwnPlace(entry->rank());
    // The jump needs a place within the loaded list: rank 120 in a list of 100 is shown, but the
    // button is off.
    const bool listed = entry->rank() >= 1 && entry->rank() <= std::ssize(Players[CurIndex]);
    SelfBtn->SetInteractable(listed);
}

void PrRankMgr::SelfItemOnclick() {
    Audio::Play(SoundMgr::ButtonOn);
    const auto own = SelfInfos.find(CurIndex);
    if (own != SelfInfos.end()) {
        ListView->RefillCells(RankList::JumpStart(own->second.rank(), ListView->Count()));
    }
}
