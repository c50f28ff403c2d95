/*
 * Works out which menu buttons are locked and which carry a dot, from the player's stored state
 * and the configured thresholds. Each check of a left menu item sets that item's dot first and
 * then calls CheckMenuDot, which counts the lit dots for the menu button. The order matters,
 * because the count is read from the dots themselves and not from the data behind them.
 */
#include "ui/menu/root/MenuMgr.h"

#include "data/GameData.h"
#include "engine/ui/Text.h"
#include "ui/common/TopInfoMgr.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/LeftMenuMgr.h"
#include "ui/menu/root/Unlocks.h"
#include "ui/widgets/ButtonTouch.h"

namespace {

/// The values of the player's `giftProcess` at which a gift of the day is left.
enum GiftProcess { FirstGift = 1, SecondGift, ThirdGift };

// The tip is set for unlocked buttons too; the parameter carries the league, level or number of
// battles that the button asks for.
void Lock(const Ref<Node>& button, bool isUnlocked, std::string_view tip, const std::string& parameter) {
    const Ref<ButtonTouch> touch = button->Get<ButtonTouch>();
    touch->SetInteractable(isUnlocked, tip);
    touch->SetTipsText(tip, parameter);
}

// Reaching the threshold is enough: a button set to arena 3 opens at arena level 3.
void LockByArena(const Ref<Node>& button, int arena) {
    Lock(button, Unlocks::ArenaLevel() >= arena, "[[unlock_condition]]", Unlocks::LeagueName(arena));
}

void LockByLevel(const Ref<Node>& button, int level) {
    Lock(button, GameData::MyPlayerInfo->lv >= level, "[[unlock_condition]]", Unlocks::LevelText(level));
}

void ShowDot(const Ref<Node>& button, bool isShown) {
    button->Find("Dot")->SetActive(isShown);
}

// The first gift is due at once, the next two only after gift_dur seconds from lastDaily. With
// 3600 seconds and a lastDaily of 10:00, the gift is due from 11:00 on. Any other giftProcess
// means no gift.
bool IsGiftDue(const MyPlayer& player) {
    if (player.giftProcess == SecondGift || player.giftProcess == ThirdGift) {
        const Duration wait = Duration::FromSeconds(CfgMgr::Settings<Config::game_config>()->gift_dur());
        return player.lastDaily + wait <= DateTime::Now();
    }
    return player.giftProcess == FirstGift;
}

} // namespace

// Three measures are in play: arena level, player level and battles fought. The adventure button
// is hidden until its time, whereas the others stay in view with a tip. The top bar, main panel
// and left menu must all be set by now.
void MenuMgr::CheckUnlock() {
    const auto opensAt = Unlocks::Thresholds();
    const int battles = GameData::MyPlayerInfo->fightTimes;
    LockByArena(TopMgr->ShopBtn, opensAt->shop());
    LockByLevel(Msm->GuildBtn, opensAt->guild());
    LockByArena(Msm->BattlePassBtn, opensAt->battle_pass());
    LockByArena(Msm->QuestBtn, opensAt->quest());
    LockByLevel(Msm->CrewBtn, opensAt->crew());
    LockByArena(LMM->RankItem, opensAt->rank());
    Lock(LMM->SignItem, battles >= opensAt->sign(), "[[fight_unlock]]", std::to_string(opensAt->sign()));
    Msm->AdventureBtn->SetActive(battles >= opensAt->adventure());
}

void MenuMgr::CheckShopDot() {
    // A locked shop shows no dot, even with a gift due, since the player could not go in to
    // collect it.
    ShowDot(TopMgr->ShopBtn, Unlocks::ArenaLevel() >= Unlocks::Thresholds()->shop() &&
                                 (IsGiftDue(*GameData::MyPlayerInfo) || GameData::HasUnseenShop()));
}

void MenuMgr::CheckFriendDot() {
    ShowDot(TopMgr->FriendBtn, !GameData::NewFriendMessage.empty());
}

void MenuMgr::CheckNoticeDot() {
    if (!MainSceneMgr::Ins) {
        return;
    }
    const bool hasAnniversaryToken = GameData::AnniversaryInfo && GameData::AnniversaryInfo->token() >= 1;
    MainSceneMgr::Ins->NoticeCRVTag->SetActive(Unlocks::HasUnseenNotice() || Unlocks::CanReceiveNewSign() ||
                                               Unlocks::CanReceiveTimeLimitSign() || GameData::TopUpCanReceive() ||
                                               hasAnniversaryToken || Unlocks::CanReceiveNewPlayerScore());
}

void MenuMgr::CheckMailDot() {
    // Read marks come from two places: ordinary mails are looked up by their key, while a friend's
    // mail carries its own flag.
    const auto isUnread = [](const auto& mail) { return !GameData::LoadMailLooked(mail.first, false); };
    const auto isUnreadFromFriend = [](const auto& mail) { return !mail.second->isLooked; };
    ShowDot(LMM->MailItem, std::ranges::any_of(GameData::Mails, isUnread) ||
                               std::ranges::any_of(GameData::FriendMails, isUnreadFromFriend));
    CheckMenuDot();
}

void MenuMgr::CheckSignDot() {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    ShowDot(LMM->SignItem, player.fightTimes >= Unlocks::Thresholds()->sign() && player.signRemainingTimes > 0);
    CheckMenuDot();
}

void MenuMgr::CheckSettingDot() {
    ShowDot(LMM->SettingItem,
            !GameData::HasDoQuestionnaire && !GameData::QuestionnaireUrl.empty() && !GameData::HasLookQuestionnaire());
    CheckMenuDot();
}

void MenuMgr::CheckAchiDot() {
    ShowDot(LMM->AchievementItem, std::ranges::any_of(GameData::Achs, [](const auto& entry) {
                return Unlocks::HasEarnedNextStar(*entry.second);
            }));
    CheckMenuDot();
}

void MenuMgr::CheckRankDot() {
    const auto opensAt = Unlocks::Thresholds();
    // The larger threshold counts, so both features must be open: with rank at 4 and league at 6,
    // the dot can appear only from arena level 6.
    ShowDot(LMM->RankItem, GameData::MyPlayerInfo->leagueState == 1 &&
                               Unlocks::ArenaLevel() >= std::max(opensAt->rank(), opensAt->league()));
    CheckMenuDot();
}

void MenuMgr::CheckMenuDot() {
    // A left menu item that gains a dot must be added here as well, or the menu button will not
    // count it.
    const std::array items{LMM->MailItem, LMM->AchievementItem, LMM->SignItem, LMM->SettingItem, LMM->RankItem};
    const auto count = std::ranges::count_if(items, [](const Ref<Node>& item) { return item->Find("Dot")->Active(); });
    ShowDot(TopMgr->MenuBtn, count > 0);
    // With mail and sign lit the text reads "2". At zero it is still written, but the dot that
    // holds it has just been switched off.
    TopMgr->MenuBtn->Find<Text>("Dot/Text")->SetText(std::to_string(count));
}
