#pragma once

#include "engine/scene/ActionCall.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

/// A button that may look grey and still take taps: grey, a tap says why it cannot act (a toast of its reason)
/// instead of running its action. For actions that wait on a level, a time or a balance.
///
///     <Button name="Claim" text="[[receive]]"><GreyButton act="OnClaim"/></Button>   <!-- not the button's click -->
///     Claim->Get<GreyButton>()->SetGrey(!ready, "[[task_not_done]]");
class GreyButton : public Component {
public:
    void SetGrey(bool grey, std::string reasonKey = {}, std::vector<std::string> params = {});
    bool IsGrey() const { return grey; }

    void OnTap();

    /// What a tap does while it is not grey. The button itself has no click of its own.
    ActionCall Act;

    void OnStart() override;

private:
    REFLECT(GreyButton, Component, Fields(Act), Actions(OnTap));

    void Paint() const;

    bool grey = false;
    std::string reason;
    std::vector<std::string> reasonParams;
};
