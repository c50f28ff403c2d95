#include "tests/journeys/clan/ClanJourney.h"

#include "ui/clan/membership/EditGuildInfoDialogMgr.h"
#include "ui/menu/root/MenuMgr.h"

void ClanJourney::OpenClanScene(GameRig& rig) {
    MenuMgr::Ins->ChangeToGuild();
    rig.WaitFor("GuildPanel");
    rig.RunFor(1);
}

void ClanJourney::Found(GameRig& rig, const std::string& name, int conditionSteps) {
    OpenClanScene(rig);
    rig.Tap("CreateTabBtn");
    rig.Tap("CreateGuildBtn");
    rig.WaitFor("EditGuildInfoPanel");
    rig.RunFor(1);
    rig.TypeInto("GuildNameInput", name);
    for (int step = 0; step < conditionSteps; ++step) {
        rig.Tap("ConditionNext");
    }
    rig.Tap("CreateBtn");
    rig.RunUntil([] { return !EditGuildInfoDialogMgr::Ins; }, 5);
    rig.RunFor(1);
}

void ClanJourney::Search(GameRig& rig, const std::string& name) {
    rig.TypeInto("NameInput", name);
    rig.Tap("SearchBtn");
    rig.RunFor(1);
}
