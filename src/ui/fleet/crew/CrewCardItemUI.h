#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/RecycledList.h"

class Image;
class LanguageLabel;
class Sprite;
class Text;

/// A crew card in a list: its picture, name, up to two effects and the copies counted.
class CrewCardItemUI : public Component, public ListCell {
public:
    void Init(int id, int own);
    void ScrollCellIndex(int idx) override;
    void Onclick();
    /// The owned count anew.
    void ChangeNum();

    /// The effects of a card into two pairs of label and value; those it lacks are hidden.
    static void ShowEffects(int id, const std::vector<Ref<LanguageLabel>>& labels,
                            const std::vector<Ref<Text>>& values);

    int CrewId = 0;

private:
    REFLECT(CrewCardItemUI, Component, Fields(Name, AttrLabels, AttrValues, Num, CardPos, Bg, BgSpr1, BgSpr2),
            Optional(Mask), Actions(Onclick));

    /// Only in the dismissal's list, where it covers a card that is not owned.
    Ref<Node> Mask;
    Ref<LanguageLabel> Name;
    std::vector<Ref<LanguageLabel>> AttrLabels;
    std::vector<Ref<Text>> AttrValues;
    Ref<Text> Num;
    Ref<Node> CardPos;
    Ref<Image> Bg;
    Shared<Sprite> BgSpr1;
    Shared<Sprite> BgSpr2;
    Ref<Node> picture;
};
