/*
 * Fills one recycled row with a clan member. The list calls ScrollCellIndex with a position, and
 * the row finds its MemberListHost above itself, reads the member there and overwrites what it
 * showed before. It keeps just the member's id, which a later tap uses to open the profile.
 */
#include "ui/clan/page/GuildMemberItemUI.h"

#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/clan/page/MemberListHost.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/profile/PlayerInfoSceneMgr.h"
#include "ui/widgets/AvatarMgr.h"
#include "ui/widgets/ClanJobLabel.h"

REGISTER(GuildMemberItemUI);

namespace {

constexpr int InBattle = -2;
constexpr int SecondsPerDay = 86400;
constexpr int MostDaysShown = 7;

// Alternates the row backgrounds. It returns a reference to one of its arguments, so these must
// outlive the call.
template <class Entry>
const Entry& ByParity(int index, const Entry& even, const Entry& odd) {
    return index % 2 == 0 ? even : odd;
}

} // namespace

void GuildMemberItemUI::ScrollCellIndex(int index) {
    const Ref<MemberListHost> host = GetNode()->GetAbove<MemberListHost>();
    // A row outside a host, or a position past the end of the list, keeps its old content.
    if (!host || index >= std::ssize(host->ListedMembers())) {
        return;
    }
    const Msg::Player4Clan& member = *host->ListedMembers().at(index);
    memberId = member.id();
    const bool presence = host->ShowsPresence();
    OnlineIcon->SetActive(presence && member.state() == 0);
    InBattleIcon->SetActive(presence && member.state() == InBattle);
    OffLineTime->GetNode()->SetActive(presence);
    if (presence) {
        ShowPresence(member.state());
    }
    LvIcon->SetSprite(Sprite::Find(fmt::format("leagues/league{}", GameData::GetArenaLvByScore(member.score()))));
    Name->SetLiteral(member.name());
    AvatarMgr::AddAvatarMgr(member.region(), Avatar);
    ScoreText->SetText(std::to_string(member.score()));
    Donation->SetText(std::to_string(member.contribution()));
    ShowClanJob(*Job, member.clanjob());
    const bool own = GameData::IsMe(member.id());
    Bg->SetSprite(own ? ByParity(index, SelfBg, SelfBg2) : ByParity(index, BgSpr, BgSpr2));
    RankText->SetText(std::to_string(index + 1));
    // Places beyond the configured colours are white; with three colours, the fourth place is the
    // first white one.
    RankText->SetColor(index < std::ssize(RankColors) ? RankColors.at(index) : Color::White);
}

// Zero and below are states of presence, positive values are seconds away. State 0 gives
// friend_state1 and -2 gives friend_state3, each with its own colour, or the last one if there are
// fewer. 3600 gives offline1; 90000 gives offline2 with 1 day; 864000 is 10 days but is shown as
// 7.
void GuildMemberItemUI::ShowPresence(int state) const {
    if (state < 1) {
        const int away = std::min(-state, static_cast<int>(OnlineColor.size()) - 1);
        OffLineTime->Show(fmt::format("[[friend_state{}]]", std::clamp(-state, 0, 2) + 1), {});
        OffLineTime->GetText()->SetColor(OnlineColor.at(std::max(away, 0)));
    } else if (state < SecondsPerDay) {
        OffLineTime->Show("[[offline1]]", {});
        OffLineTime->GetText()->SetColor(OfflineColor);
    } else {
        const int days = std::clamp(state / SecondsPerDay, 1, MostDaysShown);
        OffLineTime->Show("[[offline2]]", {std::to_string(days)});
        OffLineTime->GetText()->SetColor(OfflineColor);
    }
}

void GuildMemberItemUI::Onclick() {
    Audio::Play(SoundMgr::ButtonOn);
    PlayerInfoSceneMgr::Open(memberId);
}
