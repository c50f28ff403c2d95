#pragma once

#include "battle/pve/chapter/ChapterDisplay.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

class Image;
class LoadingUI;

/// What a chapter lays over the battle's screen: the fade between two levels, the dialogs, and the waiting overlay.
/// The run's clock is the title bar's.
class ChapterScreen : public Component, public ChapterDisplay {
public:
    void ShowLevel(const std::vector<int64_t>& formerEnemies) override;
    bool IsTimeOut() const override;
    int GetDur() const override;

    void ShowWait(bool isWaiting) override;
    void ShowChooseBuff() override;
    void ShowRecoverUI() override;
    void ShowSuccessUI() override;
    void ShowRebirthUI() override;
    void ShowOverUI(ChapterEnd end) override;

    void OnCreate() override;

private:
    REFLECT(ChapterScreen, Component, Fields(Mask, UIPanel, Loading));

    void PlayMaskAnim();
    Ref<Node> Open(std::string_view dialog);

    Ref<Image> Mask;
    Ref<Node> UIPanel;
    Ref<LoadingUI> Loading;
    Tween fade;
};
