/*
 * Shows one picture notice of the selected activity title and opens its page when tapped. Init
 * takes the notice from ActiveMgr by index and copies what OpenUrl needs later, so a tap does not
 * depend on the notice still being there. Both record seen notices in GameData::SavedNotices.
 */
#include "ui/activities/centre/ActivePicItemUI.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/files/Files.h"
#include "engine/os/ImageFormats.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "platform/plugin/MorvanePlugin.h"
#include "ui/activities/centre/ActiveMgr.h"

REGISTER(ActivePicItemUI);

namespace {

// Must equal the value of the same name in ActiveMgr.cpp, since both files index SavedNotices with
// it.
constexpr int PictureNotice = 1;

bool IsSeen(const std::string& id) {
    const auto& seen = GameData::SavedNotices.at(PictureNotice);
    return std::ranges::find(seen, id) != seen.end();
}

bool Holds(const std::string& text, std::string_view mark) {
    return text.find(mark) != std::string::npos;
}

} // namespace

void ActivePicItemUI::GetImage(const std::string& path, Image& image) {
    if (path.empty()) {
        return;
    }
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) {
        return;
    }
    try {
        image.SetSprite(Sprite::FromBitmap(DecodeImage(*bytes)));
    } catch (const FormatError&) {
        // The operator's picture is his to get right; a bad one leaves the banner as it was.
    }
}

void ActivePicItemUI::Init(int idx) {
    const Ref<ActiveMgr> centre = ActiveMgr::Ins;
    const Nerio::NoticeInfo* notice = centre ? centre->GetActive(idx) : nullptr;
    if (!notice) {
        return;
    }
    if (!notice->picArray.empty()) {
        // Of several pictures the last one is shown.
        GetImage(notice->picArray.back().picPath, *Get<Image>());
    }
    Extra = notice->msg_custom;
    MsgId = notice->msg_id;
    GetNode()->Find("Dot")->SetActive(!IsSeen(MsgId));
    Url = notice->msg_url;
    Get<Button>()->SetInteractable(!Url.empty());
    // A banner without a page cannot be tapped, so showing it counts as seeing it. The dot was set
    // before this, so it shows this once and is off at the next Init.
    if (Url.empty() && !IsSeen(MsgId)) {
        GameData::SavedNotices.at(PictureNotice).push_back(MsgId);
    }
}

void ActivePicItemUI::OpenUrl() {
    if (Url.empty()) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    if (!IsSeen(MsgId)) {
        GameData::SavedNotices.at(PictureNotice).push_back(MsgId);
        GetNode()->Find("Dot")->SetActive(false);
    }
    // Marks within the notice's custom text switch the page's options, and their order here is
    // that of OpenUrl's parameters.
    MorvanePlugin::Instance()->OpenUrl(Url, true, Holds(Extra, "{nn}"), Holds(Extra, "{ap}"), Holds(Extra, "{ngn}"));
}
