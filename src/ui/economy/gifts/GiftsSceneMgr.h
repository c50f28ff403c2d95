#pragma once

#include "engine/core/Shared.h"
#include "ui/common/BaseDialog.h"

#include <vector>

class Image;
class LanguageLabel;
class Sprite;
class Text;

/// The three free gift chests of a cycle side by side: the one to take now glows, the next counts down, the taken
/// ones are greyed, and after the third the time to a new cycle shows.
class GiftsSceneMgr : public BaseDialog {
public:
    static inline Ref<GiftsSceneMgr> Ins;

    void ReceiveGift(int index);

    /// Draws the boxes again from the player's record.
    void Redraw();

private:
    REFLECT(GiftsSceneMgr, BaseDialog,
            Fields(Btns, Boxs, Floors, Lights, LightPres, TimeBgs, FloorSpr, FloorSpr2, FloorSpr3, FloorSpr4, LightSpr1,
                   LightSpr2, LightPreSpr1, LightPreSpr2, ReceiveTexts, RefreshTime, RefreshTimeLabel, Des),
            Actions(ReceiveGift));

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;
    void Refresh();
    void ShowFloor(int box, bool lit);
    void ShowLights(int box, bool lit);
    Task<> IWaitReceiveAction(Ref<Image> light);

    std::vector<Ref<Node>> Btns;
    std::vector<Ref<Image>> Boxs;
    std::vector<Ref<Image>> Floors;
    /// The glow that breathes over the gift to take now, and the still rays behind it. The last gift has lights of
    /// its own.
    std::vector<Ref<Image>> Lights;
    std::vector<Ref<Image>> LightPres;
    std::vector<Ref<Node>> TimeBgs;
    Shared<Sprite> FloorSpr;
    Shared<Sprite> FloorSpr2;
    Shared<Sprite> FloorSpr3;
    Shared<Sprite> FloorSpr4;
    Shared<Sprite> LightSpr1;
    Shared<Sprite> LightSpr2;
    Shared<Sprite> LightPreSpr1;
    Shared<Sprite> LightPreSpr2;
    std::vector<Ref<Node>> ReceiveTexts;
    Ref<Text> RefreshTime;
    Ref<Node> RefreshTimeLabel;
    Ref<LanguageLabel> Des;
    TaskHandle WaitReceiveC;
};
