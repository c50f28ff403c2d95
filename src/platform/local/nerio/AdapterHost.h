#pragma once

#include "platform/native/NativeTypes.h"

struct PanelRequest;

/// What the local adapter needs of the game, which hands it over through `SetHost`. The adapter copies the texts.
struct AdapterHost {
    /// Accounts, groups, invitations, shares and notices. Several clients may use the same one.
    NativeText SharedFolder = nullptr;
    /// What belongs to this device alone, such as the stored login.
    NativeText DeviceFolder = nullptr;
    /// The texts behind the addresses that begin with "skarnell://pages/".
    NativeText PagesFolder = nullptr;

    /// The game answers through `AnswerPanel`, with the same number.
    void (*ShowPanel)(int panel, const PanelRequest* request) = nullptr;
    NativeBool (*OpenInBrowser)(NativeText address) = nullptr;
};

// The entry points that the local adapter has besides those of the platform's.

NATIVE_EXPORT void SetHost(const AdapterHost* host);
NATIVE_EXPORT void AnswerPanel(int panel, NativeText choice, NativeText typed);

/// Shows an invitation that waits for the account that is logged in.
NATIVE_EXPORT void CheckInbox();

/// Stores a login for the messenger account of that name, which is made if it is new.
NATIVE_EXPORT NativeBool AdoptAccount(NativeText name);
