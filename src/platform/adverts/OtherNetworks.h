#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

/// The base of the advert networks that other editions use. In this one they never have an advert.
class IdleAdNetwork : public Component {
public:
    bool IsReady() const { return false; }
    void ShowAd() const;

    Callback<> CompleteCallback;

private:
    REFLECT(IdleAdNetwork, Component, Actions(IsReady, ShowAd));
};

class ADVideo : public IdleAdNetwork {
public:
    static constexpr std::string_view placementId = "rewardedVideo";

    std::string gameId;

private:
    REFLECT(ADVideo, IdleAdNetwork, Fields(gameId));
};

class ADNetwork2 : public IdleAdNetwork {
public:
    std::string SceneId;

private:
    REFLECT(ADNetwork2, IdleAdNetwork, Fields(SceneId));
};

class ADNetwork3 : public IdleAdNetwork {
private:
    REFLECT(ADNetwork3, IdleAdNetwork);
};
