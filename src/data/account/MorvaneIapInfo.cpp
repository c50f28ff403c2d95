/*
 * Turns a platform login into session credentials; the platform type decides the session id, the
 * session type and whether the login's key is kept.
 */
#include "data/account/MorvaneIapInfo.h"

#include "data/GameConfig.h"

MorvaneIapInfo MorvaneIapInfo::SessionOf(const MorvaneInfo& login) {
    MorvaneIapInfo session;
    session.OpenId = login.open_id;
    session.OpenKey = login.open_key;
    session.Pf = login.pf;
    session.Pfkey = login.pf_key;
    session.SessionId = GameConfig::GameSessionId;
    if (login.platform_type == MorvaneInfo::Im) {
        session.SessionId = GameConfig::ImSessionId;
        session.SessionType = GameConfig::ImSessionType;
    } else if (login.platform_type == MorvaneInfo::Messenger) {
        session.SessionType = GameConfig::MessengerSessionType;
    } else {
        // Guest, Apple and NoPlatform all land here, where the fixed guest key replaces the
        // login's own.
        session.SessionType = GameConfig::GuestSessionType;
        session.OpenKey = GameConfig::GuestOpenKey;
    }
    return session;
}
