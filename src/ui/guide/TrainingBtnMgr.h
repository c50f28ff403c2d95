#pragma once

#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"

class Image;
class Text;

/// The menu's offer of the training chest: how many of its battles are fought.
/// It removes itself once the chest has been opened.
class TrainingBtnMgr : public Component {
public:
    void OnClick();
    /// The preview of the training box, whose button fights the next training battle or opens the box.
    static void ShowBoxDialog();

    void OnCreate() override;

private:
    REFLECT(TrainingBtnMgr, Component, Fields(color1, color2, Progress, ProgressText, Chest), Actions(OnClick));

    void Bounce();
    void Shake();

    /// Of a battle's label once it is fought, and before.
    Color color1;
    Color color2;
    Ref<Image> Progress;
    std::vector<Ref<Text>> ProgressText;
    Ref<Node> Chest;
};
