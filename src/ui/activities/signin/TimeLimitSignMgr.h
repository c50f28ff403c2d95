#pragma once

#include "ui/activities/signin/DaySignPanel.h"

/// The time-limited sign-in: a day of `time_limit_sign` a day, seven at most, while the server runs it.
class TimeLimitSignMgr : public DaySignPanel {
public:
    void CheckSign();
    void Sign();

    void OnCreate() override;

    /// The claimed count before the latest claim, which stays shown once the server's count leaves the week.
    int CurIndex = 0;

private:
    REFLECT(TimeLimitSignMgr, DaySignPanel, Actions(Sign));

    Task<> ISign();
};
