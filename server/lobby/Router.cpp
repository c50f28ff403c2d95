/*
 * Finds the handler for a message, runs it within one database batch and sends the answer.
 * `Dispatch` makes the message and its answer from the type, `RouteOf` picks the registered
 * handler or the fallback, and `Handle` gives it either a bare session or an account open for
 * editing. When a request is malformed and has an answer, `Refuse` turns that answer into a marked
 * refusal; other faults go on to whoever called `Dispatch`.
 */
#include "server/lobby/Router.h"

#include "engine/core/Log.h"
#include "engine/core/strings/Strings.h"
#include "server/lobby/AdventureCount.h"
#include "server/world/Balances.h"
#include "server/world/Refusals.h"

namespace Server {
namespace {

/// The others belong to the battle link, to the servers among themselves, or to the operators' tools.
bool IsPlayersRequest(Msg::MsgType type) {
    const bool elsewhere = type == Msg::TheAIHR || type == Msg::TheBattleRecordsR || type == Msg::TheNewRoomR;
    // A type without an answer fails here, so such a message is accepted only if it has a route of
    // its own.
    return MsgTypes::AnswerTo(type) && !elsewhere && !Contains(Msg::MsgType_Name(type), "4KORVA");
}

} // namespace

Router::Router()
    : refusals(0, [](const GatheredLog::Minute& minute) {
          Log::Warning("Refused {} requests in a minute{}", minute.Count, minute.Most("reasons"));
      }) {}

void Router::Dispatch(World& world, Session& session, std::string_view body) {
    const Msg::MsgType type = Common::UnpackMsgType(body);
    const auto message = MsgTypes::Create(type);
    if (!message) {
        throw BadInput("an unknown message");
    }
    // Stands outside the `try`, as there is no answer yet to refuse with. A type that has no place
    // on this link therefore throws to the caller.
    const Route route = RouteOf(*message);
    const auto answer = route.Answers ? MsgTypes::Create(*MsgTypes::AnswerTo(type)) : nullptr;
    try {
        Common::UnpackMsg(body, *message);
        // `erase` both asks and clears, so the refusal happens once. It comes after the unpacking,
        // so a body that cannot be read does not use it up, and before the batch, so nothing has
        // been changed.
        if (refusedNext.erase(type) > 0) {
            throw BadInput("refused once, as asked");
        }
        // All that the request changes is stored together before its answer leaves, or, if it throws, nothing.
        Database::Batch batch(world.Store);
        Handle(world, session, route, *message, answer.get());
        batch.Commit();
    } catch (const std::runtime_error& fault) {
        const bool malformed = dynamic_cast<const BadInput*>(&fault) || dynamic_cast<const FormatError*>(&fault);
        // Without an answer there is nothing to carry a refusal, so even a malformed request is
        // thrown on.
        if (!malformed || !answer) {
            throw;
        }
        Refuse(world, session, *answer, fault.what());
    }
    if (answer) {
        session.Client.SendBody(Common::PackMsg(*answer, MsgTypes::CodeOf(*answer)));
    }
}

void Router::Handle(World& world, Session& session, const Route& route, const Message& message, Message* answer) const {
    // Visitor handlers are tried first, because they have to work before a login. They get no
    // account, and no balances are filled in for them.
    if (const auto* handle = std::get_if<Handler<Visitor>>(&route.Handle)) {
        (*handle)({world, session}, message, answer);
    } else if (session.Player() == 0) {
        // Thrown inside the `try` of `Dispatch`, so a request that has an answer is refused rather
        // than passed on as a fault.
        throw BadInput(message.GetTypeName() + " before the login");
    } else {
        world.Players.Edit(session.Player(), [&](Account& account) {
            std::get<Handler<Caller>>(route.Handle)({world, session, account}, message, answer);
            // Any request may have raised what an adventure quest of holdings counts.
            AdventureCount::CountGrowth(world.Data, account);
            if (answer != nullptr) {
                // Filled in last, so that the balances include what the handler and the growth
                // count have changed.
                Balances::Fill(account.player(), *answer);
            }
        });
    }
}

void Router::Refuse(World& world, const Session& session, Message& answer, std::string_view reason) {
    refusals.Logs(fmt::format("player {}: {}", session.Player(), reason));
    // The handler may have filled in part of the answer before it threw. That has to go before the
    // mark is set.
    answer.Clear();
    Refusals::Mark(answer);
    if (const Account* account = world.Players.Find(session.Player())) {
        Balances::Fill(account->player(), answer);
    }
}

Router::Route Router::RouteOf(const Message& message) const {
    const Msg::MsgType type = MsgTypes::CodeOf(message);
    // A registered route is used without the test below, so a type that `IsPlayersRequest` turns
    // down can still be served by registering it.
    if (const auto route = routes.find(type); route != routes.end()) {
        return route->second;
    }
    if (!IsPlayersRequest(type)) {
        throw BadInput(message.GetTypeName() + " on the main link");
    }
    const Handler<Caller> handler = [this](const Caller& caller, const Message&, Message* answer) {
        // The answer can be dereferenced: `IsPlayersRequest` has shown that the type has one, and
        // the route returned below says that it answers. `fallback` is read when the handler runs,
        // not when the route is made.
        fallback(caller, *answer);
    };
    return {true, handler};
}

} // namespace Server
