#pragma once

#include "server/store/account.pb.h"
#include "tests/rig/game/GameRig.h"

#include <functional>

#include <string>

/// Steps that the clan's journeys share.
namespace ClanJourney {

/// Opens the clan scene from the menu and waits for it.
void OpenClanScene(GameRig& rig);

/// Founds a clan of that name through the create dialog, stepping its rule of joining forward that many times.
void Found(GameRig& rig, const std::string& name, int conditionSteps);

/// Searches for a clan by name on the search tab.
void Search(GameRig& rig, const std::string& name);

/// Waits until the banners of the clan's news have come and gone, so that a picture shows the screen under them.
void AwaitNoticesGone(GameRig& rig);

/// Closes the pop-ups that greet a player back in the menu on a new day.
void CloseGreetings(GameRig& rig);

/// Logs in a new player of that name, who finds that clan on the search tab and joins it.
void JoinAsNewcomer(GameRig& rig, const std::string& player, const std::string& clan);

/// The own clan as the server holds it, and a change to it there.
Server::Clan OwnClan(GameRig& rig);
void EditOwnClan(GameRig& rig, const std::function<void(Server::Clan&)>& change);

/// Opens a room from the rooms' tab, with the ship that the battle preparation offers.
void OpenRoom(GameRig& rig);

/// Moves both clocks into the next clan-battle window, a minute after it opens.
void MoveIntoClanBattle(GameRig& rig);

/// Moves both clocks on by whole hours until the boss has stood for an hour and stays five more.
void MoveToTheBoss(GameRig& rig);

} // namespace ClanJourney
