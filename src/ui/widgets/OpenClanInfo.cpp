/*
 * Fetches the clan in a coroutine that the menu runs, then opens the dialog from the shared clan
 * record.
 */
#include "ui/widgets/OpenClanInfo.h"

#include "data/GameData.h"
#include "net/MainClient.h"
#include "ui/clan/page/GuildInfoMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/root/MenuMgr.h"

namespace {

// The tag is taken by value because the caller's string may be gone once the coroutine resumes.
Task<> IOpenClanInfo(std::string tag) {
    Msg::ClanInfoA answer;
    {
        const LoadingGuard loading;
        answer = co_await MainClient::Ins->ClanData(tag);
    }
    if (!answer.has_clandata() || !GameData::TempClan || GameData::TempClan->tag() != tag) {
        co_return;
    }
    // The dialog's callback holds this clan itself, so a later fetch that replaces the shared
    // record cannot swap it.
    const Shared<Msg::ClanData> clan = GameData::TempClan;
    MenuMgr::Ins->LoadDialog("GuildInfoPanel", {MenuMgr::Ins.Get(), [clan](const Ref<Node>& dialog) {
                                                    dialog->Get<GuildInfoMgr>()->Init(clan, true);
                                                }});
}

} // namespace

void OpenClanInfo(const std::string& tag) {
    if (MenuMgr::Ins) {
        MenuMgr::Ins->Start(IOpenClanInfo(tag));
    }
}
