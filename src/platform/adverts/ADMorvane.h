#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

/// Loads and shows a rewarded advert, with the game muted meanwhile. A screen sets both callbacks, calls `LoadAd`, and
/// clears each callback when it has run.
class ADMorvane : public Component {
public:
    static Ref<ADMorvane> Instance() { return instance; }

    /// The two ids come from the main server. Outside the menu, `p` is where an explanation may be shown.
    void LoadAd(const std::string& app_id, const std::string& pos_id, const Ref<Node>& p = nullptr);

    /// The first time that no advert is ready, it has one loaded in the background.
    bool IsReady();

    /// With whether an advert could be loaded. It is shown straight afterwards.
    Callback<bool> LoadCallback;
    /// The advert was watched to its reward, and has been closed.
    Callback<> CompleteCallback;

    /// Asks the screens to lift their overlay and explain missing permissions: with the text, the parent that `LoadAd`
    /// was given, and what to call when the dialog has closed and the overlay is back.
    static inline Signal<const std::string&, const Ref<Node>&, Callback<>> ExplainPermissions;

private:
    REFLECT(ADMorvane, Component, Actions(OnADLoad, OnADReward, OnADClose));

    void OnCreate() override;

    void RealLoad(const std::string& app_id, const std::string& pos_id);
    void ShowAD();
    void OnADLoad(const std::string& ret);
    void OnADReward(const std::string& ret);
    void OnADClose(const std::string& ret);

    static inline Ref<ADMorvane> instance;

    bool IsReqLoad = false;
    bool IsReward = false;
    /// The volumes from before the advert.
    float MusicLv = 0;
    float SoundLv = 0;
};
