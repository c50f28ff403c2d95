// Pictures that are shared, and invitations between accounts.

#include "platform/local/nerio/Adapter.h"

namespace {

// An open id can be arbitrary text, and NameFor turns it into a single folder name, with a slash
// written as "2f".
Path InboxOf(const std::string& openId) {
    return Adapter::Instance().SharedFolder / "inbox" / Store::NameFor(openId);
}

// Asks before storing the picture, and reports the outcome through OnShareNotify. An absent
// picture or a player who is not logged in on this platform is an error at once, without a panel.
void Share(ePlatform platform, std::optional<std::string> picture, int cancelFlag) {
    Adapter& adapter = Adapter::Instance();
    if (!adapter.IsLoggedInOn(platform) || !picture) {
        adapter.Notify("OnShareNotify", eFlag::eFlag_Error);
        return;
    }
    const Path folder = adapter.SharedFolder / "shares";
    const PanelRequest panel{.Title = "[[local_share_title]]",
                             .Icon = "icons/share",
                             .Text = "[[local_share_text]]",
                             .Detail = folder.string(),
                             .Confirm = "[[local_share_confirm]]",
                             .Cancel = "[[local_cancel]]"};
    // The callback owns the picture's bytes, because the caller's buffer need not outlast the
    // call.
    adapter.Ask(panel, [=, picture = std::move(*picture)](const std::string& choice, const std::string&) {
        // Stands unless the panel is confirmed. A confirmed share replaces it with success or, if
        // the file cannot be written, with an error.
        int flag = cancelFlag;
        if (choice == PanelRequest::Confirmed) {
            flag =
                Store::Write(folder / (Store::FreshName() + ".png"), picture) ? eFlag::eFlag_Succ : eFlag::eFlag_Error;
        }
        Adapter::Instance().Notify("OnShareNotify", flag);
    });
}

/// A sender's newer invitation replaces their older one.
NativeBool Invite(ePlatform platform, NativeText openId, NativeText text, NativeText messageExt) {
    const Adapter& adapter = Adapter::Instance();
    // The login is checked first because Player is dereferenced below. The receiver must be an
    // account of the same platform, so no inbox is made for an unknown open id.
    if (!adapter.IsLoggedInOn(platform) || !LocalAccount::Find(platform, Given(openId))) {
        return false;
    }
    const Json invitation{{"from", adapter.Player->Name}, {"text", Given(text)}, {"messageExt", Given(messageExt)}};
    // The file is named after the sender, which is what limits an inbox to one invitation per
    // sender.
    return Store::WriteJson(InboxOf(openId) / (Store::NameFor(adapter.Player->OpenId) + ".json"), invitation);
}

} // namespace

void SendToTaviWithPhoto(eTaviScene, NativeText imgPath) {
    Share(ePlatform_Tavi, Store::Read(Given(imgPath)), eFlag::eFlag_Tavi_UserCancel);
}

void SendToParloWithPhoto(eParloScene, NativeText, NativeBytes imgData, int imgDataLen, NativeText, NativeText) {
    // A negative length would turn into a huge size in the string's constructor, so it counts as
    // no picture.
    const bool hasPicture = imgData != nullptr && imgDataLen > 0;
    Share(ePlatform_Parlo, hasPicture ? std::optional(std::string(imgData, imgDataLen)) : std::nullopt,
          eFlag::eFlag_Vexu_UserCancel);
}

// Of the many texts, summary becomes the invitation's text and nerioExtInfo the data handed to the
// receiver when it is opened.
NativeBool SendToTaviGameFriend(int, NativeText fopenid, NativeText, NativeText summary, NativeText, NativeText,
                                NativeText, NativeText, NativeText nerioExtInfo) {
    return Invite(ePlatform_Tavi, fopenid, summary, nerioExtInfo);
}

NativeBool SendToVexuGameFriend(NativeText fOpenId, NativeText, NativeText desc, NativeText, NativeText messageExt,
                                NativeText, NativeText) {
    return Invite(ePlatform_Parlo, fOpenId, desc, messageExt);
}

// Offers the waiting invitations one at a time. They come in the order of their file names, which
// follow the senders' open ids and not the time of sending.
void CheckInbox() {
    Adapter& adapter = Adapter::Instance();
    const std::vector<Path> waiting =
        adapter.Player ? Store::List(InboxOf(adapter.Player->OpenId)) : std::vector<Path>();
    if (waiting.empty()) {
        return;
    }
    const Json invitation = Store::ReadJson(waiting.front());
    // Removed before the panel is answered, so an invitation is not offered again, and a file that
    // holds no valid JSON cannot block those behind it.
    Store::Remove(waiting.front());
    const PanelRequest panel{.Title = "[[local_invite_title]]",
                             .Icon = "icons/mail",
                             .Text = "[[local_invite_text]]",
                             .Detail = Store::TextOf(invitation, "from") + "：" + Store::TextOf(invitation, "text"),
                             .Confirm = "[[local_invite_open]]",
                             .Cancel = "[[local_invite_ignore]]"};
    adapter.Ask(panel, [invitation](const std::string& choice, const std::string&) {
        if (choice == PanelRequest::Confirmed) {
            Adapter::Instance().Notify("OnWakeupNotify", eFlag::eFlag_Succ,
                                       {{"messageExt", Store::TextOf(invitation, "messageExt")}});
        } else {
            // Ignoring moves on to the next invitation, while opening stops here. With A and B
            // waiting, opening A leaves B's file in place for a later call.
            CheckInbox();
        }
    });
}
