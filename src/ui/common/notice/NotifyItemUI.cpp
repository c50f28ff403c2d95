/*
 * Fills one notice page and keeps the list of notices already seen. Init chooses between the text
 * layout and the picture layout by content type, and stores what OpenUrl needs later. MarkSeen
 * changes the list in memory only; the dialog saves it when it is destroyed.
 */
#include "ui/common/notice/NotifyItemUI.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/files/Files.h"
#include "engine/os/ImageFormats.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "platform/nerio/Codes.h"
#include "platform/nerio/Results.h"
#include "platform/plugin/MorvanePlugin.h"

REGISTER(NotifyItemUI);

namespace {

/// The publisher escapes angle brackets, and closes a colour with the bare tag.
std::string Unescaped(std::string_view text) {
    // The bare closing tag has to be replaced first, while it is still escaped:
    // "&lt;color=red&gt;Hi&lt;color&gt;" becomes "<color=red>Hi</color>". Unescaping the brackets
    // first would leave nothing for that pattern to match.
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "&lt;color&gt;", "</color>"), "&lt;", "<"), "&gt;", ">");
}

} // namespace

void NotifyItemUI::MarkSeen(int contentType, const std::string& msgId) {
    std::vector<std::string>& seen = GameData::SavedNotices.at(contentType);
    if (std::ranges::find(seen, msgId) == seen.end()) {
        seen.push_back(msgId);
    }
}

void NotifyItemUI::Init(const Nerio::NoticeInfo& notice) {
    MsgId = notice.msg_id;
    Extra = notice.msg_custom;
    if (notice.content_type == Nerio::eMSG_CONTENTTYPE::eMSG_CONTENTTYPE_TEXT) {
        Title->SetText(Unescaped(notice.msg_title));
        Content->SetText(Unescaped(notice.msg_content));
    } else if (notice.content_type == Nerio::eMSG_CONTENTTYPE::eMSG_CONTENTTYPE_IMAGE) {
        if (!notice.picArray.empty()) {
            GetImage(notice.picArray.back().picPath, *TextBg);
        }
        TopBg->SetActive(false);
        TextScrollView->SetActive(false);
        Url = notice.msg_url;
        // A picture without a link cannot be pressed, so the button does not reach OpenUrl with an
        // empty address.
        TextBg->Get<Button>()->SetEnabled(!Url.empty());
    }
}

void NotifyItemUI::OpenUrl() {
    Audio::Play(SoundMgr::ButtonOn);
    MarkSeen(Nerio::eMSG_CONTENTTYPE::eMSG_CONTENTTYPE_IMAGE, MsgId);
    MorvanePlugin::Instance()->OpenUrl(Url, true, Contains(Extra, "{nn}"), Contains(Extra, "{ap}"),
                                       Contains(Extra, "{ngn}"));
}

void NotifyItemUI::GetImage(const std::string& path, Image& target) {
    const std::optional<std::string> bytes = path.empty() ? std::nullopt : Files::Read(path);
    if (!bytes) {
        return;
    }
    try {
        // DecodeImage throws on bytes it cannot read; the catch below logs that, and the page
        // stays usable.
        target.SetSprite(Sprite::FromBitmap(DecodeImage(*bytes)));
    } catch (const FormatError& error) {
        Log::Warning("{}: {}", path, error.what());
    }
}
