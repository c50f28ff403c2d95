// Logging in and out, and the accounts' profiles.

#include "platform/local/nerio/Adapter.h"

namespace {

constexpr const char* Pf = "local";
constexpr const char* Channel = "local";
constexpr int NameLimit = 16;

// What differs between platforms at login. CancelFlag is reported when the panel yields no
// account, and Tokens lists the token types that go into the login record.
struct LoginKind {
    ePlatform Platform;
    const char* Title;
    int CancelFlag;
    std::vector<int> Tokens;
};

const LoginKind LoginKinds[] = {
    {ePlatform_Parlo, "[[local_login_messenger]]", eFlag::eFlag_Vexu_UserCancel, {eTokenType::eToken_Vexu_Access}},
    {ePlatform_Tavi,
     "[[local_login_im]]",
     eFlag::eFlag_Tavi_UserCancel,
     {eTokenType::eToken_Tavi_Access, eTokenType::eToken_Tavi_Pay}},
    {ePlatform_Apple, "[[local_login_store]]", eFlag::eFlag_Apple_UserCancel, {eTokenType::eToken_Apple_Access}},
    {ePlatform_Guest, "", eFlag::eFlag_Guest_LoginFailed, {eTokenType::eToken_Guest_Access}},
};

// Null for a platform without a row in LoginKinds. The rows are static, so the pointer stays valid
// for the whole run.
const LoginKind* KindOf(ePlatform platform) {
    const auto found = std::ranges::find(LoginKinds, platform, &LoginKind::Platform);
    return found != std::end(LoginKinds) ? found : nullptr;
}

Path StoredLoginFile() {
    return Adapter::Instance().DeviceFolder / "login.json";
}

// The token is left out on purpose of the lookup: StoredLogin takes it from the account's own
// file, so a login whose account has been deleted no longer resolves.
bool StoreLogin(const LocalAccount& account) {
    return Store::WriteJson(StoredLoginFile(), {{"platform", account.Platform}, {"open_id", account.OpenId}});
}

std::optional<LocalAccount> StoredLogin() {
    const Json stored = Store::ReadJson(StoredLoginFile());
    const auto platform = static_cast<ePlatform>(Store::NumberOf(stored, "platform"));
    // The platform number comes from a file that may hold anything, and LoginRecord dereferences
    // KindOf's result unchecked, so a number without a row has to be turned away here.
    return KindOf(platform) != nullptr ? LocalAccount::Find(platform, Store::TextOf(stored, "open_id")) : std::nullopt;
}

// The account's platform must have a row in LoginKinds. Each token type carries the same value, so
// a Tavi account gets two entries that differ in their type alone.
Json LoginRecord(const LocalAccount& account) {
    Json tokens = Json::array();
    for (const int type : KindOf(account.Platform)->Tokens) {
        tokens.push_back({{"type", type}, {"value", account.Token}});
    }
    return {{"flag", eFlag::eFlag_Succ},
            {"platform", account.Platform},
            {"open_id", account.OpenId},
            {"pf", Pf},
            {"pf_key", Pf},
            {"token", tokens}};
}

void Finish(const std::optional<LocalAccount>& account, ePlatform platform, int failure) {
    Adapter& adapter = Adapter::Instance();
    // A failed or cancelled login leaves the current player and the stored login as they were.
    if (!account) {
        adapter.Notify("OnLoginNotify", failure, {{"platform", platform}});
        return;
    }
    // The player is set before the notification goes out, so a query made in answer to it already
    // passes IsLoggedInOn.
    adapter.Player = account;
    StoreLogin(*account);
    adapter.Notify("OnLoginNotify", eFlag::eFlag_Succ, LoginRecord(*account));
}

void AskForAccount(const LoginKind& kind) {
    PanelRequest panel{.Title = kind.Title,
                       .Icon = "icons/avatar",
                       .Text = "[[local_login_text]]",
                       .InputHint = "[[local_login_hint]]",
                       .InputLimit = NameLimit,
                       .Confirm = "[[local_login_confirm]]",
                       .Cancel = "[[local_cancel]]"};
    for (const LocalAccount& account : LocalAccount::AllOn(kind.Platform)) {
        // The open id serves as the entry's key, and comes back as the choice when the entry is
        // picked.
        panel.Entries.push_back({account.Name, account.OpenId, "[[local_login_pick]]"});
    }
    // The row is held by reference, which still works after this function has returned because
    // LoginKinds lasts as long as the program.
    Adapter::Instance().Ask(panel, [&kind](const std::string& choice, const std::string& typed) {
        if (choice == PanelRequest::Confirmed) {
            Finish(LocalAccount::Named(kind.Platform, typed), kind.Platform, eFlag::eFlag_Error);
        } else {
            // Whatever is not a confirmation is looked up as an open id. A picked entry finds its
            // account, while a cancelled panel matches none, and Finish then reports the kind's
            // CancelFlag.
            Finish(LocalAccount::Find(kind.Platform, choice), kind.Platform, kind.CancelFlag);
        }
    });
}

/// The friends of an account are the other accounts of its kind.
NativeBool AnswerRelation(ePlatform platform, int query) {
    const Adapter& adapter = Adapter::Instance();
    // This check has to come first, because the loop below dereferences Player.
    if (!adapter.IsLoggedInOn(platform)) {
        adapter.Notify("OnRelationNotify", eFlag::eFlag_NeedLogin, {{"type", query}});
        return false;
    }
    Json persons = Json::array();
    for (const LocalAccount& account : LocalAccount::AllOn(platform)) {
        const bool isFriend = account.OpenId != adapter.Player->OpenId;
        // Both queries share this one comparison. With accounts A, B and C and A logged in, the
        // friends query makes the right side true and keeps B and C; the other query makes it
        // false and keeps A.
        if (isFriend == (query == eRelationRetType::eRet_QueryGameFriends)) {
            persons.push_back({{"nickName", account.Name}, {"openId", account.OpenId}, {"isFriend", isFriend}});
        }
    }
    adapter.Notify("OnRelationNotify", eFlag::eFlag_Succ, {{"type", query}, {"persons", persons}});
    return true;
}

} // namespace

void Login(ePlatform platform) {
    if (platform == ePlatform_None) {
        // No platform means resuming the login that an earlier run or AdoptAccount has stored,
        // without a panel.
        Finish(StoredLogin(), platform, eFlag::eFlag_Local_Invalid);
    } else if (platform == ePlatform_Guest) {
        // The name is fixed, so the first guest login makes the account and later ones find it
        // again.
        Finish(LocalAccount::Named(platform, "guest"), platform, eFlag::eFlag_Guest_RegisterFailed);
    } else if (const LoginKind* kind = KindOf(platform)) {
        AskForAccount(*kind);
    } else {
        Finish(std::nullopt, platform, eFlag::eFlag_Error);
    }
}

void QrCodeLogin(ePlatform platform) {
    Login(platform);
}

// Reads the stored login rather than Player, so it can answer before Login has been called. Null
// if no stored login resolves to an account.
OwnedText GetLoginRecord() {
    const std::optional<LocalAccount> account = StoredLogin();
    return account ? HandOver(Store::ToText(LoginRecord(*account))) : nullptr;
}

NativeBool Logout() {
    Adapter::Instance().Player.reset();
    Store::Remove(StoredLoginFile());
    // Success is judged by what is left and not by Remove's result, so logging out without a
    // stored login also returns true.
    return !StoredLogin();
}

NativeBool SwitchUser(NativeBool isSwitch) {
    // An invitation only ever reaches the account that is logged in, so there is no other one to switch to.
    return !isSwitch;
}

// Makes the account if necessary and stores it as the login, but neither sets Player nor notifies.
// The account takes effect when Login is next called without a platform.
NativeBool AdoptAccount(NativeText name) {
    const std::optional<LocalAccount> account = LocalAccount::Named(ePlatform_Parlo, Given(name));
    return account && StoreLogin(*account);
}

NativeBool QueryVexuMyInfo() {
    return AnswerRelation(ePlatform_Parlo, eRelationRetType::eRet_QueryMyInfo);
}

NativeBool QueryVexuGameFriendsInfo() {
    return AnswerRelation(ePlatform_Parlo, eRelationRetType::eRet_QueryGameFriends);
}

NativeBool QueryTaviMyInfo() {
    return AnswerRelation(ePlatform_Tavi, eRelationRetType::eRet_QueryMyInfo);
}

NativeBool QueryTaviGameFriendsInfo() {
    return AnswerRelation(ePlatform_Tavi, eRelationRetType::eRet_QueryGameFriends);
}

NativeBool IsPlatformInstalled(ePlatform platform) {
    return KindOf(platform) != nullptr;
}

OwnedText GetPf() {
    return HandOver(Pf);
}

OwnedText GetChannelId() {
    return HandOver(Channel);
}

OwnedText GetRegisterChannelId() {
    return HandOver(Channel);
}
