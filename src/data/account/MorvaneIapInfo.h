#pragma once

#include "data/account/MorvaneInfo.h"

#include <string>

/// The credentials with which the game server checks a session or one order against the payment service.
/// They are secrets: never log them.
struct MorvaneIapInfo {
    /// The session of a platform login. An order differs in that it always carries the login's own key.
    static MorvaneIapInfo SessionOf(const MorvaneInfo& login);

    void Clear() { *this = {}; }

    /// Fills the six credential fields that such requests have in common.
    template <class Request>
    void Sign(Request& request) const {
        request.set_openid(OpenId);
        request.set_openkey(OpenKey);
        request.set_pf(Pf);
        request.set_pfkey(Pfkey);
        request.set_sessionid(SessionId);
        request.set_sessiontype(SessionType);
    }

    std::string OpenId;
    std::string OpenKey;
    std::string Pf;
    std::string Pfkey;
    std::string SessionId;
    std::string SessionType;

    // Of an order only. The server's answer to it fills the last two.
    std::string ProductId;
    std::string Num;
    std::string Token;
    std::string Url;
};
