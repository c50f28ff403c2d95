/*
 * Defines the shared payment state, which starts out empty.
 */
#include "data/account/PaymentSession.h"

MorvaneIapInfo PaymentSession::PubIapInfo;
std::map<std::string, MorvaneIapInfo> PaymentSession::IapInfoMap;
Signal<> PaymentSession::InitializePurchasing;
