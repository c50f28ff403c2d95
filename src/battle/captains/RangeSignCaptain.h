#pragma once

#include "battle/captains/Captain.h"

/// A captain whose skill strikes all round the ship. While the button is held, a ring on the sea shows how far.
class RangeSignCaptain : public Captain {
public:
    void OnStart() override;
    void OnDestroy() override;

protected:
    using Captain::Captain;

    /// A new sign with a radius of 1.
    virtual Ref<Node> MakeSign() const = 0;
    virtual float Radius() const = 0;

private:
    REFLECT(RangeSignCaptain, Captain);

    void OnButtonDown();
    void OnButtonUp();
    void OnUpdate() override;

    Ref<Node> sign;
};
