#include "platform/adverts/ADMorvane.h"

#include "assets/SoundMgr.h"
#include "data/Presence.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "platform/device/ShareMediator.h"
#include "platform/local/MainActivity.h"

REGISTER(ADMorvane);

namespace {

constexpr int NeededPermissions[] = {ShareMediator::KPermissionType_定位, ShareMediator::KPermissionType_设备,
                                     ShareMediator::KPermissionType_存储};

void SetVolumes(float music, float sound) {
    Audio::SetCategoryVolume(SoundMgr::CategoryMusic, music);
    Audio::SetCategoryVolume(SoundMgr::CategorySound2D, sound);
    Audio::SetCategoryVolume(SoundMgr::CategorySound3D, sound);
}

} // namespace

void ADMorvane::OnCreate() {
    if (instance) {
        return;
    }
    instance = this;
    MainActivity::OnADLoad.Join(this, &ADMorvane::OnADLoad);
    MainActivity::OnADReward.Join(this, &ADMorvane::OnADReward);
    MainActivity::OnADClose.Join(this, &ADMorvane::OnADClose);
}

void ADMorvane::LoadAd(const std::string& app_id, const std::string& pos_id, const Ref<Node>& p) {
    const bool canExplain = (Presence::Menu.Exists() || p) && ExplainPermissions.HasListeners();
    if (!canExplain || std::ranges::all_of(NeededPermissions, &ShareMediator::IsPermissionAccept)) {
        RealLoad(app_id, pos_id);
        return;
    }
    ExplainPermissions.Raise("[[ad_premission_tips]]", p, {this, [=, this] { RealLoad(app_id, pos_id); }});
}

bool ADMorvane::IsReady() {
    const bool isReady = MainActivity::IsLoadAdOk();
    if (!isReady && !std::exchange(IsReqLoad, true)) {
        LoadAd("", "");
    }
    Log::Debug("ADMorvane ADIsReady = {}", isReady);
    return isReady;
}

void ADMorvane::RealLoad(const std::string& app_id, const std::string& pos_id) {
    MusicLv = Audio::CategoryVolume(SoundMgr::CategoryMusic);
    SoundLv = Audio::CategoryVolume(SoundMgr::CategorySound2D);
    Log::Debug("ADMorvane LoadAD {}", MainActivity::LoadAD(app_id, pos_id));
}

void ADMorvane::OnADLoad(const std::string& ret) {
    Log::Debug("ADMorvane OnADLoad {}", ret);
    if (!LoadCallback) {
        return;
    }
    const bool isLoaded = ret == "LoadOk";
    LoadCallback(isLoaded);
    if (isLoaded) {
        ShowAD();
    } else {
        SetVolumes(MusicLv, SoundLv);
    }
}

void ADMorvane::ShowAD() {
    IsReward = false;
    Log::Debug("ADMorvane ShowAd {}", MainActivity::ShowAd());
    SetVolumes(0, 0);
}

void ADMorvane::OnADReward(const std::string&) {
    Log::Debug("ADMorvane OnADReward");
    IsReward = true;
}

void ADMorvane::OnADClose(const std::string&) {
    Log::Debug("ADMorvane OnADClose IsReward = {}", IsReward);
    if (IsReward && CompleteCallback) {
        CompleteCallback();
        IsReward = false;
    }
    SetVolumes(MusicLv, SoundLv);
}
