#include "platform/device/ShareUIMgr.h"

#include "assets/SoundMgr.h"
#include "data/Presence.h"
#include "engine/os/Input.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "net/MainClient.h"
#include "platform/plugin/MorvanePlugin.h"

REGISTER(ShareUIMgr);

namespace {

constexpr float PhotoScale = 0.8f;
constexpr float ShrinkSeconds = 0.4f;
constexpr int ShareToTimeline = 2;

/// The server numbers the IM service's two channels first, and then the messenger's.
constexpr int ChannelsPerService = 2;

} // namespace

void ShareUIMgr::OnCreate() {
    if (MorvanePlugin::Instance()->LoginType() == Account::Im) {
        Btn1->SetSprite(BtnSpr1);
        Btn2->SetSprite(BtnSpr2);
    }
    MorvanePlugin::Instance()->YiriShareResult = {this, &ShareUIMgr::ShareCallback};
    Tween::Scale(Photo, PhotoScale, ShrinkSeconds).OnComplete(this, [this] {
        Buttons->SetActive(true);
        BackBtn->SetActive(true);
    });
}

void ShareUIMgr::Init(Bitmap tex, int type) {
    Tex = std::move(tex);
    shareKind = type;
    Ima->SetSprite(Sprite::FromBitmap(Tex));
}

void ShareUIMgr::OnFrame() {
    if (Input::WasBackPressed()) {
        Close();
    }
}

void ShareUIMgr::Btn1Callback() {
    ShareTo(MorvanePlugin::ShareToChat);
}

void ShareUIMgr::Btn2Callback() {
    ShareTo(ShareToTimeline);
}

void ShareUIMgr::ShareTo(int shareType) {
    Audio::Play(SoundMgr::ButtonOn);
    Channel = shareType + (MorvanePlugin::Instance()->LoginType() == Account::Messenger ? ChannelsPerService : 0);
    MorvanePlugin::Instance()->Share(Tex, shareType);
}

void ShareUIMgr::ShareCallback(bool ok, const std::string& errStr) {
    if (ok) {
        GetNode()->Destroy();
    } else if (!errStr.empty()) {
        Presence::ShowTips.Raise(GetNode()->Parent(), errStr);
    }
    MainClient::Ins->ToShare(shareKind, Channel, ok);
}

void ShareUIMgr::Close() {
    Audio::Play(SoundMgr::ButtonOff);
    GetNode()->Destroy();
}
