#pragma once

#include "ui/activities/signin/DaySignPanel.h"

/// The new player's sign-in: a day of `new_sign` a day, each once the server's waiting time has passed.
class NewSignMgr : public DaySignPanel {
public:
    /// Redraws the claimed days and the button.
    void CheckSign();
    void Sign();

    void OnCreate() override;

private:
    REFLECT(NewSignMgr, DaySignPanel, Actions(Sign));

    Task<> ISign();
};
