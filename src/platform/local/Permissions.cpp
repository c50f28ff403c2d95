/*
 * Keeps a yes or no for each permission of a fixed table, stored as 1 or 0 under a key made from
 * its name. Until a decision is stored, the table's own value applies. Request asks about one
 * permission that is still undecided and not granted, while ShowSettings lists them all and flips
 * the one picked. Both write the answer through Set, which saves at once.
 */
#include "platform/local/Permissions.h"

#include "data/LanguagesTool.h"
#include "engine/core/files/StoredSettings.h"
#include "engine/os/Window.h"
#include "platform/local/SystemPanel.h"

#include <fmt/format.h>

namespace {

struct Permission {
    std::string_view Name;
    const char* LabelKey;
    bool IsGrantedAtFirst;
};

constexpr Permission All[] = {
    {Permissions::RecordAudio, "local_permission_microphone", false},
    {Permissions::Notifications, "local_permission_notifications", true},
    {Permissions::Storage, "local_permission_storage", true},
    {Permissions::PhoneState, "local_permission_device", true},
    {Permissions::Location, "local_permission_location", true},
};

// The panel of the latest Request. While it exists, further requests are dropped, not queued.
Ref<SystemPanel> question;

const Permission* Find(std::string_view name) {
    const auto found = std::ranges::find(All, name, &Permission::Name);
    return found != std::end(All) ? found : nullptr;
}

std::string KeyOf(std::string_view name) {
    return fmt::format("permission:{}", name);
}

} // namespace

bool Permissions::IsGranted(std::string_view name) {
    const Permission* permission = Find(name);
    // With nothing stored, the microphone reads 0 and is refused, while the others read 1 and are
    // granted.
    return permission != nullptr && StoredSettings::GetInt(KeyOf(name), permission->IsGrantedAtFirst ? 1 : 0) != 0;
}

void Permissions::Set(std::string_view name, bool granted) {
    StoredSettings::SetInt(KeyOf(name), granted ? 1 : 0);
    StoredSettings::Save();
}

void Permissions::Request(std::string_view name) {
    const Permission* permission = Find(name);
    // Has tells a stored refusal from no decision at all, so a player who has refused is not asked
    // again.
    if (permission == nullptr || IsGranted(name) || StoredSettings::Has(KeyOf(name)) || question) {
        return;
    }
    const PanelRequest panel{.Title = "[[local_permission_title]]",
                             .Icon = "icons/lock",
                             .Text = "[[local_permission_ask]]",
                             .Detail = LanguagesTool::ConvertKey(permission->LabelKey),
                             .Confirm = "[[local_permission_allow]]",
                             .Cancel = "[[local_permission_deny]]"};
    question =
        SystemPanel::Show(panel, {Object::Forever(), [permission](const std::string& choice, const std::string&) {
                                      // Closing the panel answers with the empty text, so it is
                                      // stored as a refusal.
                                      Set(permission->Name, choice == PanelRequest::Confirmed);
                                  }});
}

void Permissions::ShowSettings() {
    PanelRequest panel{
        .Title = "[[local_permission_title]]", .Text = "[[local_permission_text]]", .Confirm = "[[local_ok]]"};
    for (const Permission& permission : All) {
        panel.Entries.push_back({LanguagesTool::ConvertKey(permission.LabelKey), std::string(permission.Name),
                                 IsGranted(permission.Name) ? "[[local_permission_on]]" : "[[local_permission_off]]"});
    }
    const auto onAnswer = [](const std::string& choice, const std::string&) {
        // An entry answers with its permission's name, which flips that permission and opens a
        // fresh panel showing the new state. The confirm button and closing give no such name, and
        // end the round.
        if (Find(choice) != nullptr) {
            Set(choice, !IsGranted(choice));
            ShowSettings();
        } else {
            // Listeners to the focus, such as LocalAdapterHost, then act as if the player had come
            // back from another window.
            Window::FocusChanged.Raise(true);
        }
    };
    SystemPanel::Show(panel, {Object::Forever(), onAnswer});
}
