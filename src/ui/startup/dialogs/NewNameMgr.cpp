/*
 * Lets the player confirm or replace a proposed name and sends it to the server. Rename keeps the
 * typed text in NameStr, Save checks it, and IRename closes the dialog only once the server has
 * accepted the name.
 */
#include "ui/startup/dialogs/NewNameMgr.h"

#include "data/GameData.h"
#include "data/Presence.h"
#include "data/account/Account.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/TextInput.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"

REGISTER(NewNameMgr);

namespace {

constexpr int NamingGuide = 2;

// Refusals that have a text of their own. Any other failure leaves the dialog open without a
// prompt.
const std::map<Msg::RenameA::Rlt, std::string> Refusals{
    {Msg::RenameA::Err_Sensitive, "[[name_sensitive_prompt]]"},
    {Msg::RenameA::Err_Illegal, "[[name_illegal_prompt]]"},
    {Msg::RenameA::Err_Repeated, "[[repeated_name_tips]]"},
};

void Prompt(const std::string& text) {
    Presence::Menu.Prompt.Raise(text, nullptr);
}

} // namespace

void NewNameMgr::OnCreate() {
    GameData::IsGuide = true;
    // The name is cut in decoded form, because cutting the UTF-8 bytes could split a character in
    // the middle.
    NameStr = EncodeUtf8(DecodeUtf8(Account::Current().Info().name).substr(0, RenameField->Limit));
    RenameField->SetText(NameStr);
}

void NewNameMgr::Rename() {
    if (RenameField->GetText().empty()) {
        Prompt("[[name_empty_prompt]]");
    } else {
        NameStr = RenameField->GetText();
    }
}

void NewNameMgr::Save() {
    if (NameStr.empty()) {
        Audio::Play(SoundMgr::ErrorSound);
        Prompt("[[name_empty_prompt]]");
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    Start(IRename());
}

Task<> NewNameMgr::IRename() {
    const LoadingGuard loading;
    const auto result = co_await MainClient::Ins->Rename(NameStr, GameData::MyPlayerInfo->region);
    if (result != Msg::RenameA::Success) {
        if (Refusals.contains(result)) {
            Prompt(Refusals.at(result));
        }
        co_return;
    }
    // Reached only on success: the guild's member list is told to refresh, and the guide is
    // completed before the dialog closes.
    Presence::GuildInfo.RefreshSelfGuildMembersList.Raise();
    co_await MainClient::Ins->CompleteGuide(NamingGuide);
    CloseAnim("");
}
