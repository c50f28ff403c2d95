#pragma once

#include "engine/core/Shared.h"
#include "ui/common/BaseDialog.h"

class Image;
class Sprite;
class Text;

/// Tells the player, once, what the change of season did to his score and how many tokens it brought.
class NewSeasonMgr : public BaseDialog {
private:
    REFLECT(NewSeasonMgr, BaseDialog, Fields(PreScore, CurScore, GetToken, PreIcon, CurIcon, Sprites));

    void OnCreate() override;
    void ShowScore(Text& number, Image& icon, int score) const;

    Ref<Text> PreScore;
    Ref<Text> CurScore;
    Ref<Text> GetToken;
    Ref<Image> PreIcon;
    Ref<Image> CurIcon;
    std::vector<Shared<Sprite>> Sprites; ///< By arena, counted from 1.
};
