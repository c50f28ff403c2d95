/*
 * Packs a message once and queues it for the sessions of the players concerned. The calls for one
 * player, a list, a clan or everyone differ only in how they pick sessions; all end in Send, which
 * waits for the store's commit.
 */
#include "server/world/Pushes.h"

namespace Server::Pushes {
namespace {

std::string BodyOf(const google::protobuf::Message& message) {
    return Common::PackMsg(message, MsgTypes::CodeOf(message));
}

/// Once the change that it tells of is stored: a request or settlement that fails tells nobody.
void Send(World& world, Link& link, std::string body) {
    // The body is held by value, as the caller's may be gone by then, but the link by reference,
    // so it must live until this runs.
    world.Store.AfterCommit([&link, body = std::move(body)] { link.PushBody(body); });
}

} // namespace

bool ToPlayer(World& world, PlayerId player, const google::protobuf::Message& message) {
    // Id 0 stands for no player, and a session may carry it too, so it is never looked up. True
    // means that he has a session, not that the message has gone out.
    Session* session = player != 0 ? world.SessionOf(player) : nullptr;
    if (session != nullptr) {
        Send(world, session->Client, BodyOf(message));
    }
    return session != nullptr;
}

void ToPlayers(World& world, std::span<const PlayerId> players, const google::protobuf::Message& message) {
    const std::string body = BodyOf(message);
    for (const PlayerId player : players) {
        if (Session* session = player != 0 ? world.SessionOf(player) : nullptr) {
            Send(world, session->Client, body);
        }
    }
}

void ToClan(World& world, const Clan& clan, const google::protobuf::Message& message, PlayerId except) {
    std::vector<PlayerId> members;
    for (const ClanMember& member : clan.members()) {
        if (member.player() != except) {
            members.push_back(member.player());
        }
    }
    ToPlayers(world, members, message);
}

void ToEveryone(World& world, const google::protobuf::Message& message) {
    const std::string body = BodyOf(message);
    for (const Session& session : world.Sessions) {
        if (session.Player() != 0) {
            Send(world, session.Client, body);
        }
    }
}

} // namespace Server::Pushes
