#pragma once

#include "server/store/NameIndex.h"
#include "server/store/Shelf.h"
#include "server/store/account.pb.h"

#include <functional>
#include <string_view>

namespace Server {

using PlayerId = std::int64_t;

/// How an account's `login` begins when the player came in through a channel: this and the channel's word, then on a
/// line of its own his id there. One from a device begins "device" instead.
constexpr std::string_view ChannelLogin = "channel ";

/// The kind of login by which the account came in (`LoginChannels::Kind`); a device's counts as a guest's.
int LoginKindOf(const Account& account);

/// Every account, in memory and on disk. The only way to change one is Edit, so no change can be left unstored.
class Accounts {
public:
    /// `nameKeyOf` tells the names that look the same (`PlayerText::NameKey`).
    Accounts(Database& database, NameIndex::KeyOf nameKeyOf);

    const std::map<PlayerId, Account>& All() const { return accounts.All(); }
    const Account* Find(PlayerId id) const;
    /// One lookup, however many accounts there are.
    const Account* FindByLogin(std::string_view login) const;

    PlayerId NextId() const;
    const Account& Add(Account account);

    /// Runs `change` on a copy and commits it. If either throws, the account is as it was. Throws for an id that has
    /// no account.
    void Edit(PlayerId id, const std::function<void(Account&)>& change);

    /// Tells `watcher` of every account, and later of every change, as `Shelf::Watch` does.
    void Watch(Shelf<Account>::Watcher watcher) { accounts.Watch(std::move(watcher)); }

    /// Whether a player other than `except` has a name that looks the same.
    bool IsNameTaken(std::string_view name, PlayerId except) const;

private:
    Shelf<Account> accounts;
    NameIndex names;
    /// A login is its own key; an account with none is filed under none.
    NameIndex logins;
};

/// The ship or captain with that id in its table, or null.
template <class Records>
auto* FindById(Records& records, std::int64_t id) {
    const auto found = std::find_if(records.begin(), records.end(), [&](auto& record) { return record.cfgid() == id; });
    return found != records.end() ? &*found : nullptr;
}

template <class Numbers>
bool Holds(const Numbers& numbers, std::int64_t number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

} // namespace Server
