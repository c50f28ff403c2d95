#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

class LanguageLabel;

/// A short tip that pops up over a node: 0.15 s to grow, then it stays until `Hide` or the next `ShowAt`, and 0.08 s
/// to shrink away. One per screen, moved to whatever it explains: a drop rate, a reward, a locked button.
///
///     <Bubble name="Tip"><TipBubble/></Bubble>  ...  Tip->ShowAt(RateIcon->GetNode(), "[[drop_rate_tips]]", {"12%"});
class TipBubble : public Component {
public:
    /// Stands over the middle of `anchor`'s top edge; a null anchor leaves it where it is.
    void ShowAt(const Ref<Node>& anchor, std::string_view key, std::vector<std::string> params = {});
    void Hide();
    bool IsShown() const { return shown; }

    void OnEnable() override;

private:
    REFLECT(TipBubble, Component, Fields(Words));

    Ref<LanguageLabel> Words;
    TaskHandle scaling;
    bool shown = false;
};
