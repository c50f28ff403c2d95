#include "ui/clan/ClanHooks.h"

#include "ui/clan/boss/BossBattleSceneMgr.h"
#include "ui/clan/host/GuildSceneMgr.h"
#include "ui/menu/hooks/ClanScreens.h"

void FillClanHooks() {
    ClanScreens& hooks = MenuHooks::Clan;
    hooks.InitBoss.Fill([](const Ref<Node>& panel, const Msg::GetClanBossInfoA& boss) {
        panel->Get<BossBattleSceneMgr>()->Init(boss);
    });
    hooks.ShowBattleRoom.Fill([](const Ref<Node>& panel, std::int64_t roomId) {
        panel->Get<GuildSceneMgr>()->ShowBattleRoomFromChat(roomId);
    });
}
