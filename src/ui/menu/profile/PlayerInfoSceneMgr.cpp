/*
 * Fills the profile dialog from one PlayerPublish summary, either fetched for another player or
 * put together from the viewer's own data by OwnSummary. Open fetches first and creates the dialog
 * afterwards; Init then keeps the summary in Member and runs the Show functions, which each fill
 * one part of the dialog. Experience and VIP time are shown only for the own player and come
 * straight from GameData. The end of the opening animation and the closing of the dialog also give
 * the tutorial a chance to go on.
 */
#include "ui/menu/profile/PlayerInfoSceneMgr.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "platform/device/ShareMediator.h"
#include "protocol/Common.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/AvatarMgr.h"
#include "ui/widgets/MenuGuide.h"

REGISTER(PlayerInfoSceneMgr);

namespace {

/// The own player as others would see him, so that one set of functions shows both.
Msg::PlayerPublish OwnSummary() {
    const MyPlayer& own = *GameData::MyPlayerInfo;
    Msg::PlayerPublish summary;
    summary.set_id(own.id);
    summary.set_name(own.name);
    summary.set_region(own.region);
    summary.set_lv(own.lv);
    summary.set_score(own.score);
    summary.set_bestscore(own.bestScore);
    summary.set_wintimes(own.winTimes);
    summary.set_mvptimes(own.mvpTimes);

    summary.set_clantag(own.clanTag);
    summary.set_clanname(own.clanName);
    summary.set_clanjob(own.clanJob);
    summary.set_clanicon(own.clanIcon);
    summary.set_clanlv(own.clanLv);

    // The current ship is looked up without a fallback, so nowShip must name an entry of AllShips.
    // The captain below is optional, and without one captainlv stays unset.
    const MyShip& ship = *GameData::AllShips.at(own.nowShip);
    summary.set_nowship(own.nowShip);
    summary.set_shiplv(ship.Lv);
    summary.set_shipgrade(ship.Grade);
    summary.set_nowcaptain(own.nowCaptain);
    // A ship may sail without a captain.
    if (const Shared<MyCaptain> captain = GameData::AllCaptains.ValueOr(own.nowCaptain)) {
        summary.set_captainlv(captain->Lv);
    }
    return summary;
}

// The own ship is copied whole from AllShips; another player's has to be rebuilt from what the
// summary carries.
MyShip ShipOf(const Msg::PlayerPublish& player) {
    if (GameData::IsMe(player.id())) {
        return *GameData::AllShips.at(player.nowship());
    }
    return MyShip::OfSummary(player);
}

Color QualityColor(int quality) {
    // Qualities count from 1 and the colours from 0: quality 1 takes the first colour, and a
    // quality of 0 would ask for index -1.
    return GameConfig::ShipNameColors.at(quality - 1);
}

} // namespace

void PlayerInfoSceneMgr::Open(std::int64_t playerId) {
    // The coroutine runs on MenuMgr because the dialog does not exist yet while the summary is
    // being fetched.
    MenuMgr::Ins->Start(IOpen(playerId));
}

Task<> PlayerInfoSceneMgr::IOpen(std::int64_t playerId) {
    const LoadingGuard loading;
    Shared<Msg::PlayerPublish> summary;
    // For the own id the summary stays null, which Init reads as the own profile.
    if (!GameData::IsMe(playerId)) {
        summary = co_await MainClient::Ins->GetPlayerPublish(playerId);
        // Without a summary the dialog would show the own profile.
        if (!summary) {
            co_return;
        }
    }
    MenuMgr::Ins->ShowDialog("PlayerInfoPanel")->Get<PlayerInfoSceneMgr>()->Init(summary);
}

void PlayerInfoSceneMgr::Init(Shared<Msg::PlayerPublish> other) {
    Member = std::move(other);
    // Member is dereferenced only when it is not null. A summary that carries the own id is also
    // replaced by OwnSummary for display, so the own profile shows local data either way.
    const bool self = !Member || GameData::IsMe(Member->id());
    const Msg::PlayerPublish player = self ? OwnSummary() : *Member;
    ShowPlayer(player);
    ShowRecord(player);
    ShowClan(player);
    ShowClanButtons();
    ShowFriendship(self);
    ShowShip(player);
    ShowCaptain(player);

    EditNameBtn->SetActive(self);
    OwnButtons->SetActive(self);
    ExpPorgressBg->SetActive(self);
    VipPanel->SetActive(self && GameConfig::ShowVip);
    if (self) {
        ShowExperience();
        ShowVip();
    }
}

void PlayerInfoSceneMgr::RefreshName() {
    // Takes the name from the viewer's own data, not from Member.
    Name->SetLiteral(GameData::MyPlayerInfo->name);
}

void PlayerInfoSceneMgr::CopyId() {
    Audio::Play(SoundMgr::ButtonOn);
    // IdStr is the text ShowPlayer put on the label, so the player copies exactly what he sees.
    ShareMediator::CopyTextToClipboard(IdStr);
    MenuMgr::Ins->ShowTips("[[copy_success]]");
}

void PlayerInfoSceneMgr::ShowRename() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowDialog("ModifyInfoPanel");
}

// The menu's own way to the card plays the sound.
void PlayerInfoSceneMgr::ToVipShop() {
    GetNode()->Destroy();
    MenuMgr::Ins->ToVipShop();
}

void PlayerInfoSceneMgr::ShowSetting() {
    GetNode()->Destroy();
    MenuMgr::Ins->ShowSetting();
}

void PlayerInfoSceneMgr::ShowUnLock() {
    Audio::Play(SoundMgr::ButtonOn);
    GetNode()->Destroy();
    MenuMgr::Ins->ShowUnlockItem();
}

void PlayerInfoSceneMgr::OnCreate() {
    Ins = this;
    AnimationEndCallBack = {this, [this] {
                                if (MenuGuide::IsAt(MenuGuide::TapInfoBtn)) {
                                    MenuGuide::NextStep(EditNameBtn, 1);
                                }
                            }};
}

void PlayerInfoSceneMgr::OnDestroy() {
    // Closing the profile lets the main panel check its guide again, but only while that panel is
    // on show. When the whole scene is being left there is nothing to return to.
    if (!Scenes::IsLeaving() && MainSceneMgr::Ins && MainSceneMgr::Ins->GetNode()->ActiveInScene()) {
        MainSceneMgr::Ins->CheckGuide();
    }
}

void PlayerInfoSceneMgr::ShowPlayer(const Msg::PlayerPublish& player) {
    Name->SetLiteral(player.name());
    IdStr = Common::ID2String(player.id());
    IdText->UpdateParams({IdStr});
    // The label gets a text key with the number behind it: level 12 gives "[[lv]]12".
    LvText->UpdateValue(fmt::format("[[lv]]{}", player.lv()));
    AvatarMgr::AddAvatarMgr(player.region(), Avatar->GetNode());
}

void PlayerInfoSceneMgr::ShowExperience() const {
    const auto levels = CfgMgr::GetTable<Config::player_lv>();
    // Record lv - 1 holds the experience at which level lv begins, and the next record holds its
    // end. With thresholds 100 and 250 and 160 experience, the text reads "60/150" and the bar is
    // filled to 0.4. The upper clamp keeps the top level on the last interval: with 50 records,
    // level 50 uses records 48 and 49. The table needs at least two records for this range to
    // exist.
    const int next = Clamp(GameData::MyPlayerInfo->lv, 1, levels->records_size() - 1);
    const int base = levels->records(next - 1).exp();
    const int need = levels->records(next).exp() - base;
    const int have = Clamp(GameData::MyPlayerInfo->exp - base, 0, need);
    ExpText->SetText(fmt::format("{}/{}", have, need));
    // Two neighbouring records with the same experience make need 0, hence the guarded division.
    ExpProgress->SetFill(SafeDivide(static_cast<float>(have), static_cast<float>(need)));
}

void PlayerInfoSceneMgr::ShowVip() const {
    const Duration left = Duration::FromSeconds(GameData::GetNowTimeSpanSec(GameData::VipEndTime));
    // Remaining time and the purchase button exclude each other; an end time that is reached or
    // past counts as no VIP.
    const bool active = left > Duration();
    VipText->GetNode()->SetActive(active);
    VipBtn->SetActive(!active);
    VipIcon->Grey = !active;
    // When Days() has dropped to 0 the second text takes over.
    VipText->Show(left.Days() > 0 ? "[[vip_remaining]]" : "[[vip_remaining2]]", {std::to_string(left.Days())});
}

void PlayerInfoSceneMgr::ShowRecord(const Msg::PlayerPublish& player) const {
    // The current score, not the best one, picks the league. League 3 uses the sprite
    // "leagues/league3" and the text "[[league_lv3]]".
    const int league = GameData::GetArenaLvByScore(player.score());
    LeagueIcon->SetSprite(Sprite::Find(fmt::format("leagues/league{}", league)));
    CupLvName->UpdateValue(fmt::format("[[league_lv{}]]", league));
    ScoreText->SetText(std::to_string(player.score()));
    BestValue->SetText(std::to_string(player.mvptimes()));
    WinValue->SetText(std::to_string(player.wintimes()));
    HeighestScoreValue->SetText(std::to_string(player.bestscore()));
}

void PlayerInfoSceneMgr::ShowShip(const Msg::PlayerPublish& player) const {
    const auto row = CfgMgr::GetRecordById<Config::ships>(player.nowship());
    // A grade of 0 is valid but a level of 0 is not. Without a config row or usable values the
    // icon's parent is hidden and the rest is left unfilled.
    const bool known = row && player.shiplv() > 0 && player.shipgrade() >= 0;
    ShipIcon->GetNode()->Parent()->SetActive(known);
    if (!known) {
        return;
    }
    ShipIcon->SetSprite(ShipResources::GetShipSprById(row->id()));
    ShipName->UpdateValue(row->name());
    ShipName->GetText()->SetColor(QualityColor(row->quality()));
    ShipLvValue->SetText(std::to_string(player.shiplv()));
    PRText->SetText(std::to_string(GameData::GetShipPR(ShipOf(player), false)));
    PrBg->SetColor(QualityColor(row->quality()));
    GradeIcon->SetSprite(MenuMgr::Ins->GetShipGradeSpr(GameData::GetShipGradeLv(player.shipgrade()) - 1));
    // Lights the leading stars: a star count of 2 turns on slots 0 and 1 and turns the others off.
    for (int star = 0; star < std::ssize(GradeStars); ++star) {
        GradeStars[star]->SetActive(star < GameData::GetShipGradeStar(player.shipgrade()));
    }
}

void PlayerInfoSceneMgr::ShowCaptain(const Msg::PlayerPublish& player) const {
    const auto row = CfgMgr::GetRecordById<Config::captains>(player.nowcaptain());
    // A player without a captain has no matching row, so the whole captain block disappears.
    CaptainIcon->GetNode()->Parent()->SetActive(static_cast<bool>(row));
    if (!row) {
        return;
    }
    CaptainIcon->SetSprite(ShipResources::GetCaptainCardSprById(row->id()));
    // The text key is built from the id, so captain 7 is named by "[[captain7]]"; ship names come
    // from their config row instead.
    CaptainName->UpdateValue(fmt::format("[[captain{}]]", row->id()));
    CaptainName->GetText()->SetColor(QualityColor(row->quality()));
    CaptainLvValue->SetText(std::to_string(player.captainlv()));
}
