/*
 * Declares a recycled row that is rebound to a member by index and acts on the id kept from its
 * last binding.
 */
#pragma once

#include "engine/core/Shared.h"
#include "engine/ui/controls/RecycledList.h"

class Image;
class LanguageLabel;
class Sprite;
class Text;

/// A member whom the leader may hand the clan to.
class GiveUpGuildItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int index) override;
    void Onclick();
    void HandOver();

private:
    REFLECT(GiveUpGuildItemUI, Component, Fields(Bg, LvIcon, Name, Avatar, Score, Job, BgSpr, BgSpr2),
            Actions(Onclick, HandOver));

    Task<> IHandOver();

    Ref<Image> Bg;
    Ref<Image> LvIcon;
    Ref<Text> Name;
    Ref<Node> Avatar;
    Ref<Text> Score;
    Ref<LanguageLabel> Job;
    // For even rows; BgSpr2 is for odd ones.
    Shared<Sprite> BgSpr;
    Shared<Sprite> BgSpr2;
    // 0 until the first binding.
    std::int64_t memberId = 0;
};
