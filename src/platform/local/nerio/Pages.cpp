// Notices and web pages. The game's own pages appear in a panel, and all others in the desktop's browser.

#include "platform/local/nerio/Adapter.h"

namespace {

constexpr std::string_view OwnPages = "skarnell://pages/";
constexpr int FeedbackLimit = 200;

// Sends a webview notification. The text in msgData is filled for an event raised by the page, and
// stays empty when a page merely opens, closes or fails.
void Report(int flag, const char* pageEvent = "") {
    Adapter::Instance().Notify("OnWebviewNotify", flag, {{"msgData", pageEvent}});
}

/// `act` runs if the panel is confirmed.
void ShowPage(const PanelRequest& panel, const std::function<void(const std::string& typed)>& act = {}) {
    Report(eFlag::eFlag_Succ);
    // The action runs before the closing report, so what it reports itself arrives while the page
    // still counts as open. A confirmed write-off thus gives success, then the page event, then
    // closed.
    Adapter::Instance().Ask(panel, [act](const std::string& choice, const std::string& typed) {
        if (choice == PanelRequest::Confirmed && act) {
            act(typed);
        }
        Report(eFlag::eFlag_Webview_closed);
    });
}

// Reports the error at once and shows a panel whose answer is ignored. Unlike ShowPage, it sends
// no closing report of its own.
void ShowFailure(const char* text, const std::string& detail) {
    Report(eFlag::eFlag_Error);
    Adapter::Instance().Ask({.Title = "[[local_page_title]]",
                             .Icon = "icons/warning",
                             .Text = text,
                             .Detail = detail,
                             .Confirm = "[[local_ok]]"},
                            [](const std::string&, const std::string&) {});
}

void ShowWriteOff() {
    // A copy, which the callback below keeps, so the account that is deleted is the one named in
    // the panel even if Player has changed by then.
    const std::optional<LocalAccount> account = Adapter::Instance().Player;
    if (!account) {
        ShowFailure("[[local_page_needs_login]]", "");
        return;
    }
    const PanelRequest panel{.Title = "[[local_writeoff_title]]",
                             .Icon = "icons/warning",
                             .Text = "[[local_writeoff_text]]",
                             .Detail = account->Name,
                             .Confirm = "[[local_writeoff_confirm]]",
                             .Cancel = "[[local_cancel]]"};
    ShowPage(panel, [account](const std::string&) {
        if (account->Delete()) {
            Report(eFlag::eFlag_Webview_page_event, "kordu:write_off_success");
        } else {
            ShowFailure("[[local_page_not_stored]]", account->Name);
        }
    });
}

void ShowFeedback(const std::string& address) {
    const Path folder = Adapter::Instance().SharedFolder / "feedback";
    const PanelRequest panel{.Title = "[[local_feedback_title]]",
                             .Icon = "icons/chat",
                             .Text = "[[local_feedback_text]]",
                             .InputHint = "[[local_feedback_hint]]",
                             .InputLimit = FeedbackLimit,
                             .Confirm = "[[local_feedback_confirm]]",
                             .Cancel = "[[local_cancel]]"};
    // The address is stored whole, with its query, next to the typed text. Each message gets a
    // fresh file name, so earlier feedback is not replaced.
    ShowPage(panel, [=](const std::string& typed) {
        if (!Store::WriteJson(folder / (Store::FreshName() + ".json"), {{"address", address}, {"text", typed}})) {
            ShowFailure("[[local_page_not_stored]]", "");
        }
    });
}

/// The first line of a page's file is its title.
void ShowText(const std::string& name) {
    // Without dots and slashes the name cannot lead out of the pages folder: "user-terms" passes,
    // and "../login" is refused before a file is touched.
    const bool isPlainName = name.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") == std::string::npos;
    const auto text = isPlainName ? Store::Read(Adapter::Instance().PagesFolder / (name + ".txt")) : std::nullopt;
    // A refused name, an unreadable file and a text without a blank line all end up as npos, and
    // so share one failure below. For "News\n\nHello" this is 4, which makes "News" the title and,
    // from 6 on, "Hello" the page.
    const size_t titleEnd = text ? text->find("\n\n") : std::string::npos;
    if (titleEnd == std::string::npos) {
        ShowFailure("[[local_page_missing]]", name);
        return;
    }
    ShowPage({.Title = text->substr(0, titleEnd), .Page = text->substr(titleEnd + 2), .Confirm = "[[local_ok]]"});
}

void Open(const std::string& address) {
    if (!address.starts_with(OwnPages)) {
        // The host may leave this function null, which is reported as an error just like a browser
        // that fails to open.
        const auto openInBrowser = Adapter::Instance().Host.OpenInBrowser;
        Report(openInBrowser != nullptr && openInBrowser(address.c_str()) ? eFlag::eFlag_Succ : eFlag::eFlag_Error);
        return;
    }
    const std::string name = address.substr(0, address.find('?')).substr(OwnPages.size());
    if (name == "writeoff.html") {
        ShowWriteOff();
    } else if (name == "feedback") {
        ShowFeedback(address);
    } else {
        ShowText(name);
    }
}

} // namespace

void OpenUrl(NativeText openUrl, NativeText) {
    Open(Given(openUrl));
}

void OpenUrlWithScreenDir(NativeText openUrl, eNerio_SCREENDIR, NativeText) {
    Open(Given(openUrl));
}

void OpenFullScreenWebViewWithJson(NativeText jsonStr) {
    // With exceptions turned off, malformed JSON becomes a discarded value, in which TextOf finds
    // no member.
    Open(Store::TextOf(Json::parse(Given(jsonStr), nullptr, false), "url"));
}

/// Each notice is a file that holds a notice record. Its pictures are named from the file's folder.
OwnedText GetNoticeData(NativeText scene) {
    const Path folder = Adapter::Instance().SharedFolder / "notices";
    Json notices = Json::array();
    for (const Path& file : Store::List(folder)) {
        Json notice = Store::ReadJson(file);
        if (Store::TextOf(notice, "msg_scene") != Given(scene)) {
            continue;
        }
        // Does nothing if the record already has a msg_id, so the file's name is merely the
        // fallback.
        notice.emplace("msg_id", file.stem().string());
        // A notice without pictures gains a null picArray here, and a loop over null runs zero
        // times.
        for (Json& picture : notice["picArray"]) {
            // Folders in the given path are dropped, so "a/b/x.png" becomes "x.png" in the notices
            // folder. Other members of the picture are dropped as well.
            picture = {{"picPath", (folder / Path(Store::TextOf(picture, "picPath")).filename()).string()}};
        }
        notices.push_back(notice);
    }
    return HandOver(Store::ToText({{"_notice_list", notices}}));
}
