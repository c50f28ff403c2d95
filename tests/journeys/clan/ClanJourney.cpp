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

void ClanJourney::CloseGreetings(GameRig& rig) {
    for (int second = 0; second < 10; ++second) {
        rig.RunFor(1);
        if (MenuMgr::Ins->DialogPanel->ChildCount() == 0) {
            continue;
        }
        const Ref<Node> dialog = MenuMgr::Ins->DialogPanel->Child(0);
        // A dialog that still opens lets no close through.
        rig.RunFor(1.5);
        if (const Ref<Node> collect = dialog->FindDeep("Collect")) {
            rig.Tap(collect);
        } else if (const Ref<Node> close = dialog->FindDeep("Close")) {
            rig.Tap(close);
        } else {
            rig.PressBack();
        }
        rig.RunUntil([&] { return !dialog; }, 5);
    }
}
