/*
 * Keeps the accounts on a shelf by player id, with indexes by name and by login that a watch
 * updates as accounts change. Changes therefore have to go through `Add` and `Edit`, or the
 * lookups would miss them.
 */
#include "server/store/Accounts.h"

#include "protocol/LoginChannels.h"

#include <fmt/format.h>

namespace Server {
namespace {

constexpr PlayerId FirstPlayerId = 100001;

} // namespace

int LoginKindOf(const Account& account) {
    const std::string_view login = account.login();
    if (!login.starts_with(ChannelLogin)) {
        return LoginChannels::Guest;
    }
    const std::string_view channel = login.substr(ChannelLogin.size());
    // The channel's name runs up to the first line break: "abc\nxyz" gives "abc". Without a break,
    // `find` returns `npos` and the whole rest is taken.
    return LoginChannels::KindOf(channel.substr(0, channel.find('\n')));
}

Accounts::Accounts(Database& database, NameIndex::KeyOf nameKeyOf)
    : accounts(database, "accounts"),
      names(std::move(nameKeyOf)),
      logins([](std::string_view login) { return std::string(login); }) {
    accounts.Watch([this](PlayerId id, const Account* account) {
        names.Set(id, account ? account->player().name() : "");
        logins.Set(id, account ? account->login() : "");
    });
}

const Account* Accounts::Find(PlayerId id) const {
    return accounts.Find(id);
}

const Account* Accounts::FindByLogin(std::string_view login) const {
    const std::optional<PlayerId> holder = logins.FirstHolder(login);
    return holder ? accounts.Find(*holder) : nullptr;
}

PlayerId Accounts::NextId() const {
    return accounts.NextId(FirstPlayerId);
}

const Account& Accounts::Add(Account account) {
    // Read before the account is moved from. The caller must have set the id already.
    const PlayerId id = account.player().id();
    return accounts.Add(id, std::move(account));
}

void Accounts::Edit(PlayerId id, const std::function<void(Account&)>& change) {
    // An unknown id throws before `change` runs, so an edit cannot start an account.
    if (accounts.Find(id) == nullptr) {
        throw std::out_of_range(fmt::format("No account {}", id));
    }
    accounts.Edit(id, change);
}

bool Accounts::IsNameTaken(std::string_view name, PlayerId except) const {
    return names.IsTaken(name, except);
}

} // namespace Server
