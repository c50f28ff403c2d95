/*
 * Holds the account last handed to `Use`, and answers with a default, logged-out one while there
 * is none.
 */
#include "data/account/Account.h"

#include <utility>

namespace {

Ref<Account> current;

} // namespace

Account& Account::Current() {
    static Account nobody;
    return current ? *current : nobody;
}

void Account::Use(Ref<Account> account) {
    current = std::move(account);
}

std::string Account::ChannelTypeOf(int loginType) {
    return std::string(LoginChannels::WordOf(loginType));
}
