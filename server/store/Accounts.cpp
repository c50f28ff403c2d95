#include "server/store/Accounts.h"

#include <fmt/format.h>

namespace Server {
namespace {

constexpr PlayerId FirstPlayerId = 100001;

} // namespace

Accounts::Accounts(const std::filesystem::path& dataFolder) : database(dataFolder / "accounts.sqlite") {
    for (const auto& [id, record] : database.ReadAccounts()) {
        if (!accounts[id].ParseFromString(record)) {
            throw std::runtime_error(fmt::format("The stored account {} is damaged", id));
        }
    }
}

const Account* Accounts::Find(PlayerId id) const {
    const auto found = accounts.find(id);
    return found != accounts.end() ? &found->second : nullptr;
}

const Account* Accounts::FindByLogin(std::string_view login) const {
    const auto found = std::ranges::find_if(accounts, [&](const auto& entry) { return entry.second.login() == login; });
    return found != accounts.end() ? &found->second : nullptr;
}

PlayerId Accounts::NextId() const {
    return accounts.empty() ? FirstPlayerId : accounts.rbegin()->first + 1;
}

const Account& Accounts::Add(Account account) {
    const PlayerId id = account.player().id();
    database.WriteAccount(id, account.SerializeAsString());
    return accounts[id] = std::move(account);
}

void Accounts::Edit(PlayerId id, const std::function<void(Account&)>& change) {
    Account& stored = accounts.at(id);
    Account changed = stored;
    change(changed);
    const std::string record = changed.SerializeAsString();
    if (record != stored.SerializeAsString()) {
        database.WriteAccount(id, record);
        stored = std::move(changed);
    }
}

} // namespace Server
