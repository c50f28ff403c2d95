#pragma once

#include "engine/core/Shared.h"

class Sprite;

/// What shows a list of the player's crew forms and picks among them: the battle preparation's picker, or the forms
/// panel of the crew's quarters. The rows find it above them.
class CrewFormHost {
public:
    virtual int CurFormIndex() const = 0;
    virtual void FormBtnOnclick(int index) = 0;
    /// The background of a row, or of the current form's.
    virtual Shared<Sprite> FormRowSprite(bool current) const = 0;

protected:
    ~CrewFormHost() = default;
};
