/*
 * Keeps sessions in a list, with one lookup by link and one by signed-in player pointing into it.
 * List elements stay where they are as others come and go, so those pointers hold until Close
 * erases the session. SignIn and SignOut change the session's player and its lookup together.
 */
#include "server/world/World.h"

namespace Server {

Session& SessionBook::Open(Link& link) {
    const auto known = byLink.find(&link);
    if (known != byLink.end()) {
        return *known->second;
    }
    const auto opened = sessions.emplace(sessions.end(), link);
    byLink.emplace(&link, opened);
    return *opened;
}

void SessionBook::Close(const Link& link) {
    const auto known = byLink.find(&link);
    if (known == byLink.end()) {
        return;
    }
    // Done before the erase, since the player lookup may still point at this session.
    SignOut(*known->second);
    sessions.erase(known->second);
    byLink.erase(known);
}

Session* SessionBook::Find(const Link& link) {
    const auto known = byLink.find(&link);
    return known != byLink.end() ? &*known->second : nullptr;
}

Session* SessionBook::OfPlayer(PlayerId player) {
    const auto known = byPlayer.find(player);
    return known != byPlayer.end() ? known->second : nullptr;
}

void SessionBook::SignIn(Session& session, PlayerId player) {
    if (session.player == player) {
        return;
    }
    SignOut(session);
    if (player == 0) {
        return;
    }
    // Frees the player's lookup entry, since emplace would not replace it.
    if (Session* earlier = OfPlayer(player)) {
        SignOut(*earlier);
    }
    session.player = player;
    byPlayer.emplace(player, &session);
    moves.insert(player);
}

void SessionBook::SignOut(Session& session) {
    if (session.player == 0) {
        return;
    }
    byPlayer.erase(session.player);
    moves.insert(session.player);
    session.player = 0;
}

} // namespace Server
