#pragma once

#include "ui/widgets/PaidOutcome.h"

#include "engine/scene/Node.h"

class LanguageLabel;
class PaidAction;
class Text;

/// The chosen coating: its effect, length and price in gems, and a note while the ship wears one. Buying the one that
/// runs asks before it extends it.
class ShipCoatingDetailUI : public Component {
public:
    void Init(int shipId, int coatingId);
    void Use();
    void SureContinue();
    void ShowRules();

    int ShipId = 0;
    int CoatingId = 0;

private:
    REFLECT(ShipCoatingDetailUI, Component, Fields(Name, Content, TimeText, ContinueText, Cost, Paid),
            Actions(Use, ShowRules));

    bool IsRunning() const;
    void Buy();
    Task<PaidOutcome> IUse();
    void OnUsed();

    Ref<LanguageLabel> Name;
    Ref<Text> Content;
    Ref<LanguageLabel> TimeText;
    Ref<Node> ContinueText;
    Ref<Text> Cost;
    Ref<PaidAction> Paid;
};
