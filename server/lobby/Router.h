#pragma once

#include "server/links/GatheredLog.h"
#include "server/world/World.h"

#include <set>
#include <variant>

namespace Server {

/// Leads each message of the main link to its handler. A handler's parameters say what it handles and whether that
/// needs a login:
///
///     void Rename(const Caller& caller, const Msg::RenameR& request, Msg::RenameA& answer);
///     void Queue(const Visitor& visitor, const Msg::QueuingR& request, Msg::QueuingA& answer);
///     void LookAtSkin(const Caller& caller, const Msg::LookShipSkin& notice);
///
/// A request that cannot be parsed, that needs a login before one, or whose handler throws BadInput, is answered with
/// a refusal and the player's true balances, and the link stays. Each request is one batch of the store: what its
/// handler did to `Me`, to other accounts and to `Records` is stored together before the answer leaves, and dropped
/// together when it throws. A handler that fails otherwise, as a store that cannot write does, closes the link.
class Router {
public:
    using Message = google::protobuf::Message;

    Router();

    template <class Sender, class Request>
    void Add(void (*handler)(const Sender&, const Request&, AnswerOf<Request>&)) {
        AddAny<Sender>(MsgTypeOf<Request>, true, [handler](const Sender& sender, const Message& in, Message* out) {
            handler(sender, static_cast<const Request&>(in), static_cast<AnswerOf<Request>&>(*out));
        });
    }

    /// For a message that has no answer, or whose handler sees to the answer itself.
    template <class Sender, class Notice>
    void Add(void (*handler)(const Sender&, const Notice&)) {
        AddAny<Sender>(MsgTypeOf<Notice>, false, [handler](const Sender& sender, const Message& in, Message*) {
            handler(sender, static_cast<const Notice&>(in));
        });
    }

    /// For all requests that have no handler of their own.
    void SetFallback(void (*handler)(const Caller&, Message& answer)) { fallback = handler; }

    void Dispatch(World& world, Session& session, std::string_view body);

    /// Refuses the next request of that type as a malformed one is refused, whatever the rules would say: how a test
    /// shows a refusal that the rules would not give at that moment.
    void RefuseNext(Msg::MsgType type) { refusedNext.insert(type); }

    /// The refusals are logged together, on one line a minute after the first of them, so that a client which sends
    /// what is refused as fast as it can does not flood the log.
    void LogMinute() { refusals.LogMinute(); }
    void LogGathered() { refusals.LogGathered(); }

private:
    template <class Sender>
    using Handler = std::function<void(const Sender&, const Message&, Message*)>;

    struct Route {
        bool Answers = false;
        std::variant<Handler<Visitor>, Handler<Caller>> Handle;
    };

    template <class Sender>
    void AddAny(Msg::MsgType type, bool answers, Handler<Sender> handler) {
        routes[type] = {answers, std::move(handler)};
    }

    Route RouteOf(const Message& message) const;
    void Handle(World& world, Session& session, const Route& route, const Message& message, Message* answer) const;

    /// What a malformed request, or one that needs a login before it, is answered with. The link stays.
    void Refuse(World& world, const Session& session, Message& answer, std::string_view reason);

    std::map<Msg::MsgType, Route> routes;
    std::set<Msg::MsgType> refusedNext;
    GatheredLog refusals;
    void (*fallback)(const Caller&, Message&) = nullptr;
};

} // namespace Server
