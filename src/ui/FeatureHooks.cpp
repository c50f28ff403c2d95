/*
 * Has each feature area fill its hooks, then reports those left unfilled; the report comes last so
 * that it sees every area's work.
 */
#include "ui/FeatureHooks.h"

#include "ui/activities/ActivitiesHooks.h"
#include "ui/clan/ClanHooks.h"
#include "ui/economy/EconomyHooks.h"
#include "ui/fleet/FleetHooks.h"
#include "ui/guide/GuideHooks.h"
#include "ui/menu/hooks/Hook.h"
#include "ui/social/SocialHooks.h"

void FillFeatureHooks() {
    FillActivitiesHooks();
    FillClanHooks();
    FillEconomyHooks();
    FillFleetHooks();
    FillGuideHooks();
    FillSocialHooks();
    AnyHook::ReportUnfilled();
}
