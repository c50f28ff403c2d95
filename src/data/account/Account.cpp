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
    switch (loginType) {
    case Messenger:
        return "Vexu";
    case Im:
        return "Tavi";
    case Apple:
        return "APPLE";
    default:
        return "GUEST";
    }
}
