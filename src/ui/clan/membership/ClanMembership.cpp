/*
 * Carries the steps around joining and leaving a clan that several screens share. IJoined records
 * the membership first and then fetches what belongs to it, while Quite picks the way out by the
 * player's job and the member count. Both paths end in GuildSceneMgr::InitState, which rebuilds
 * the tabs for the new membership.
 */
#include "ui/clan/membership/ClanMembership.h"

#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"
#include "net/ClanUpdates.h"
#include "net/MainClient.h"
#include "rules/ClanJobs.h"
#include "ui/clan/host/GuildSceneMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/menu/root/MenuMgr.h"

namespace {

bool LeadsOthers(int memberCount) {
    return !ClanJobs::MayLeave(GameData::MyPlayerInfo->clanJob, memberCount);
}

// Takes the callback by value, so it lives in the coroutine until the request is over.
Task<> ILeaveThen(Callback<> onLeft) {
    co_await ClanMembership::IQuite();
    onLeft();
}

} // namespace

Task<> ClanMembership::IJoined(std::string tag, std::string name, int icon) {
    ClanUpdates::Joined(tag, name, icon);
    {
        const LoadingGuard loading;
        // The own clan's record lets the clan's pushes in, and brings its level, by which its prices go.
        co_await MainClient::Ins->ClanData(tag);
        co_await MainClient::Ins->FetchClanActivity();
    }
    // Looked up after the waits, since the scene may have closed or opened meanwhile.
    if (GuildSceneMgr::Ins) {
        GuildSceneMgr::Ins->InitState();
    }
    if (MenuMgr::Ins) {
        MenuMgr::Ins->CheckAchiDot();
    }
}

void ClanMembership::Quite(Component& owner, int memberCount, Callback<> onLeft) {
    Audio::Play(SoundMgr::ButtonOn);
    if (GameData::MyPlayerInfo->clanJob != Msg::Leader) {
        owner.Start(ILeaveThen(onLeft));
    } else if (LeadsOthers(memberCount)) {
        // `onLeft` is not passed to this dialog, so it does not run on this path.
        MenuMgr::Ins->ShowDialog("GiveUpGuildDialog");
    } else {
        const Ref<PromptDialogMgr> prompt = MenuMgr::Ins->ShowPromptDialog("[[quite_guild_prompt]]", 2);
        // The leave request starts only from this button, and the callback is bound to `owner`, on
        // which the task then runs.
        prompt->SetBtn1ClickedEvent({&owner, [&owner, onLeft] { owner.Start(ILeaveThen(onLeft)); }});
    }
}

Task<> ClanMembership::IQuite() {
    {
        const LoadingGuard loading;
        co_await MainClient::Ins->LeaveClan();
    }
    if (GuildSceneMgr::Ins) {
        GuildSceneMgr::Ins->InitState();
    }
}

std::string ClanMembership::QuiteLabel(int memberCount) {
    return LeadsOthers(memberCount) ? "[[hand_over_guild]]" : "[[quite]]";
}
