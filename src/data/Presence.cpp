/*
 * Holds the one shared record of each screen, through which other code asks about the screen or
 * raises its signals. A screen enters itself first; from then on Exists and Active follow its
 * reference.
 */
#include "data/Presence.h"

#include "data/GameData.h"
#include "engine/scene/Node.h"

Presence::MenuRecord Presence::Menu;
Presence::MainSceneRecord Presence::MainScene;
Presence::BattleReadyRecord Presence::BattleReady;
Presence::ChatRecord Presence::Chat;
Presence::FriendsRecord Presence::Friends;
Presence::FriendChatRecord Presence::FriendChat;
Presence::GuildSceneRecord Presence::GuildScene;
Presence::GuildChatRecord Presence::GuildChat;
Presence::GuildInfoRecord Presence::GuildInfo;
Presence::GuildMainRecord Presence::GuildMain;
Presence::GuildBattleRecord Presence::GuildBattle;
ScreenPresence Presence::ApplyJoinGuild;
Presence::TeamBattleRecord Presence::TeamBattle;
Presence::TeamBattleFriendListRecord Presence::TeamBattleFriendList;
ScreenPresence Presence::BattleGuide;
Presence::MenuGuideRecord Presence::MenuGuide;
Presence::TopUpRecord Presence::TopUp;
Presence::FleetListRecord Presence::ShipsView;
Presence::FleetListRecord Presence::ShipsScene;
Presence::ShipsDetailRecord Presence::ShipsDetail;
Presence::FleetListRecord Presence::Captains;
Presence::BattleRecord Presence::Battle;

void ScreenPresence::Enter(Component* component) {
    // A later screen replaces the earlier one, so a record knows one screen at a time.
    screen = component;
}

bool ScreenPresence::Active() const {
    // The reference is tested first, since a destroyed screen has no node to ask.
    return screen && screen->GetNode()->ActiveInScene();
}

bool Presence::GuildInfoRecord::ShowsOwnClan() const {
    // Tag stays in the record after the dialog is gone, so it counts only while the dialog exists.
    return Exists() && GameData::MyPlayerInfo && Tag == GameData::MyPlayerInfo->clanTag;
}
