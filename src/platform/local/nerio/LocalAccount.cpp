/*
 * Keeps each account as a JSON file named after its platform number and the hexadecimal form of
 * its name. Lookups by open id or name both go through AllOn, which reads the folder anew, so
 * nothing is cached between calls. Named also creates an account when the name is new: it writes
 * the file and then fetches the result back through Find.
 */
#include "platform/local/nerio/LocalAccount.h"

#include "platform/local/nerio/Adapter.h"

namespace {

constexpr size_t OpenIdBytes = 12;
constexpr size_t TokenBytes = 24;

Path FolderOf(ePlatform platform) {
    const Adapter& adapter = Adapter::Instance();
    return (platform == ePlatform_Guest ? adapter.DeviceFolder : adapter.SharedFolder) / "accounts";
}

// On whichever platform, the name "guest" ends up as "6775657374.json" after the platform number
// and a hyphen.
Path FileOf(const LocalAccount& account) {
    return FolderOf(account.Platform) /
           (std::to_string(account.Platform) + "-" + Store::NameFor(account.Name) + ".json");
}

} // namespace

std::vector<LocalAccount> LocalAccount::AllOn(ePlatform platform) {
    std::vector<LocalAccount> accounts;
    for (const Path& file : Store::List(FolderOf(platform))) {
        const Json stored = Store::ReadJson(file);
        LocalAccount account{.Platform = platform,
                             .OpenId = Store::TextOf(stored, "open_id"),
                             .Name = Store::TextOf(stored, "name"),
                             .Token = Store::TextOf(stored, "token")};
        // The shared folder holds files of several platforms, and the number in the file name
        // sorts out the others here. A renamed copy fails the same comparison, so it does not
        // count as a second account.
        if (!account.OpenId.empty() && FileOf(account) == file) {
            accounts.push_back(std::move(account));
        }
    }
    return accounts;
}

std::optional<LocalAccount> LocalAccount::Find(ePlatform platform, const std::string& openId) {
    const std::vector<LocalAccount> accounts = AllOn(platform);
    const auto found = std::ranges::find(accounts, openId, &LocalAccount::OpenId);
    return found != accounts.end() ? std::optional(*found) : std::nullopt;
}

std::optional<LocalAccount> LocalAccount::Named(ePlatform platform, const std::string& name) {
    const std::vector<LocalAccount> accounts = AllOn(platform);
    if (const auto found = std::ranges::find(accounts, name, &LocalAccount::Name); found != accounts.end()) {
        return *found;
    }
    const LocalAccount account{platform, Store::RandomText(OpenIdBytes), name, Store::RandomText(TokenBytes)};
    const Json stored{{"open_id", account.OpenId}, {"name", name}, {"token", account.Token}};
    // A file that is there but cannot be read may still be mended, and its token is the only key to its player.
    if (name.empty() || Store::Read(FileOf(account)) || !Store::WriteJson(FileOf(account), stored)) {
        return std::nullopt;
    }
    // Reading the file back makes sure that later lookups will find the account too.
    return Find(platform, account.OpenId);
}

bool LocalAccount::Delete() const {
    return Store::Remove(FileOf(*this));
}
