#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "rules/Reward.h"

class Image;
class LanguageLabel;
class Sprite;
class Text;

/// One reward on screen: its icon in the frame of its quality, "×count", the badge of the module that ship parts are
/// for and, where the template has one, its name.
/// A tap shows what it is: the screen's `OnDetails` if it set one, else a tip with the name.
///
///     <RewardIcon bind="Prize"/>                         <!-- content/widgets/shared/RewardIcon.xml -->
///     Prize->Show(RewardNumberings::Pass(row->type(), row->reward_id(), row->num(), row->module_type()));
class RewardView : public Component {
public:
    void Show(const Reward& reward);
    const Reward& Shown() const { return reward; }
    /// Draws the reward in another picture, as a screen's own art may have it.
    void SetPicture(const Shared<Sprite>& picture);
    /// Frames it in another picture, where a screen marks the reward apart from its quality.
    void SetFrame(const Shared<Sprite>& frame);

    void OnTap();

    /// "×12"; a count of 1 for a single thing shows nothing.
    static std::string CountText(const Reward& reward);

    /// A screen's own answer to a tap, which plays its own sound, if any.
    Callback<const Reward&> OnDetails;
    /// Off, no reward shows a count of 1.
    bool ShowsCountOfOne = true;

private:
    REFLECT(RewardView, Component, Fields(Icon, Frame, Count), Optional(Name, ModuleBadge, ModuleIcon), Actions(OnTap));

    void ShowModule();

    Ref<Image> Icon;
    Ref<Image> Frame;
    Ref<Text> Count;
    Ref<LanguageLabel> Name;
    Ref<Image> ModuleBadge;
    Ref<Image> ModuleIcon;
    Reward reward;
};
