/*
 * Fills the entry for the viewer's own clan, or shows the note when its tag is empty. A press is
 * only passed on through Pressed, so the owner of the list decides what follows.
 */
#include "ui/menu/ranks/OwnClanEntry.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "ui/menu/ranks/RankRowUI.h"
#include "ui/widgets/RankList.h"

REGISTER(OwnClanEntry);

void OwnClanEntry::Show(const Msg::ClanData4Rank& clan, int listedRows) {
    const bool inClan = !clan.tag().empty();
    SelfGuildNoHasText->SetActive(!inClan);
    SelfGuildContent->SetActive(inClan);
    // With 50 listed rows, rank 50 can be pressed, while 51 and an unranked 0 cannot.
    Btn->SetInteractable(inClan && clan.rank() >= 1 && clan.rank() <= listedRows);
    if (!inClan) {
        return;
    }
    ShipResources::SetGuildIcon(Icon4Guild, clan.icon(), clan.lv());
    Name4Guild->SetLiteral(clan.name());
    ScoreText4Guild->SetText(std::to_string(clan.weekscore()));
    const int most = CfgMgr::Settings<Config::clan>()->max_member();
    MemberNum4Guild->SetText(fmt::format("{}/{}", clan.membernum(), most));
    RankList::ShowChange(*ChangeArrow4Guild, *ChangeText4Guild, clan.rankchange());
    // ShowPlace sets the colour and the plain number; the next line then replaces the number with
    // the capped text. In the opposite order the "1000+" would be lost.
    RankRowUI::ShowPlace(*RankText4Guild, clan.rank());
    RankText4Guild->SetText(RankList::PlaceText(clan.rank()));
}

void OwnClanEntry::OnClick() {
    Audio::Play(SoundMgr::ButtonOn);
    Pressed.Raise();
}
