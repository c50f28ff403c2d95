/*
 * Fills the menu's table of clan hooks, so that the clan screens can be driven through plain
 * nodes. Most hooks take a node, get the clan component on it and pass the call on. They do so
 * only once `FillClanHooks` has run.
 */
#include "ui/clan/ClanHooks.h"

#include "ui/clan/boss/BossBattleSceneMgr.h"
#include "ui/clan/chat/ClanBoard.h"
#include "ui/clan/chat/ClanTalkList.h"
#include "ui/clan/host/GuildSceneMgr.h"
#include "ui/clan/membership/InviteMgr.h"
#include "ui/clan/rooms/ClanRoomLines.h"
#include "ui/clan/rooms/GuildBattleMgr.h"
#include "ui/menu/hooks/ClanScreens.h"

namespace {

// The node handed to each of these hooks must carry the component asked for, as the result of
// `Get` is used at once.
void FillChatTabHooks(ClanScreens& hooks) {
    hooks.ClearTalk.Fill([](const Ref<Node>& talk) { talk->Get<ClanTalkList>()->Clear(); });
    hooks.RebuildTalk.Fill([](const Ref<Node>& talk) { talk->Get<ClanTalkList>()->Rebuild(); });
    hooks.ClearBoard.Fill([](const Ref<Node>& board) { board->Get<ClanBoard>()->Clear(); });
    hooks.RebuildBoard.Fill(
        [](const Ref<Node>& board, Msg::ClanChatType kind) { board->Get<ClanBoard>()->Rebuild(kind); });
    hooks.CheckBoardGifts.Fill([](const Ref<Node>& board) { board->Get<ClanBoard>()->CheckAllSelfItemDonateCd(); });
    hooks.RebuildRoomLines.Fill([](const Ref<Node>& rooms) { rooms->Get<ClanRoomLines>()->Rebuild(); });
}

} // namespace

void FillClanHooks() {
    ClanScreens& hooks = MenuHooks::Clan;
    FillChatTabHooks(hooks);
    hooks.InitBoss.Fill([](const Ref<Node>& panel, const Msg::GetClanBossInfoA& boss) {
        panel->Get<BossBattleSceneMgr>()->Init(boss);
    });
    hooks.ShowBattleRoomFromChat.Fill([](const Ref<Node>& panel, std::int64_t roomId) {
        panel->Get<GuildSceneMgr>()->ShowBattleRoomFromChat(roomId);
    });
    hooks.ClanBattleMatch.Fill(&GuildBattleMgr::ClanBattleMatch);
    // An invitation counts as open for as long as an `InviteMgr` exists; nothing of its state is
    // looked at.
    hooks.IsInviting.Fill([] { return static_cast<bool>(InviteMgr::Ins); });
}
