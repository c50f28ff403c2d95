#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "rules/Reward.h"

class Image;
class LanguageLabel;
class Text;

/// One reward on screen: its icon in the frame of its quality, "×count" and, where the template has one, its name.
/// A tap shows what it is: the screen's `OnDetails` if it set one, else a tip with the name.
///
///     <RewardIcon bind="Prize"/>                         <!-- content/widgets/shared/RewardIcon.xml -->
///     Prize->Show(RewardNumberings::Pass(row->type(), row->reward_id(), row->num(), row->module_type()));
class RewardView : public Component {
public:
    void Show(const Reward& reward);
    const Reward& Shown() const { return reward; }

    void OnTap();

    /// "×12"; a count of 1 for a single thing shows nothing.
    static std::string CountText(const Reward& reward);

    Callback<const Reward&> OnDetails;

private:
    REFLECT(RewardView, Component, Fields(Icon, Frame, Count), Optional(Name), Actions(OnTap));

    Ref<Image> Icon;
    Ref<Image> Frame;
    Ref<Text> Count;
    Ref<LanguageLabel> Name;
    Reward reward;
};
