/*
 * Groups ships and captains by the arena that unlocks them and opens a list with one row for each
 * arena. The rows read those groups through Ins, so the maps are filled before the list is shown.
 * The menu's two layers are hidden meanwhile, and BackMain puts them back as they were found.
 */
#include "ui/fleet/unlocks/UnlockItemSceneMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/os/Input.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/RecycledList.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(UnlockItemSceneMgr);

void UnlockItemSceneMgr::OnCreate() {
    Ins = this;
    Count = CfgMgr::GetTable<Config::arena>()->records_size();
    Audio::Stop(SoundMgr::TavernSound);
    Audio::Stop(SoundMgr::DockSound);
    if (MenuMgr::Ins) {
        MainActive = MenuMgr::Ins->MainPanel->Active();
        OtherActive = MenuMgr::Ins->OtherLayer->Active();
        MenuMgr::Ins->MainPanel->SetActive(false);
        MenuMgr::Ins->OtherLayer->SetActive(false);
    }
    for (int level = 1; level <= Count; ++level) {
        // Indexing creates an empty list, so an arena that opens nothing has an entry too.
        ShipItemIds[level];
        CaptainItemIds[level];
    }
    for (const auto& [id, ship] : GameData::AllShips) {
        if (const auto row = CfgMgr::GetRecordById<Config::ships>(id)) {
            ShipItemIds[row->unlock_arena()].push_back(id);
        }
    }
    for (const auto& [id, captain] : GameData::AllCaptains) {
        if (const auto row = CfgMgr::GetRecordById<Config::captains>(id)) {
            CaptainItemIds[row->unlock_arena()].push_back(id);
        }
    }
    // Arena 5 opens the list at row 4. The inner max keeps the upper bound at 0 when the table is
    // empty.
    ListView->Show(Count, std::clamp(GameData::MyArenaLv() - 1, 0, std::max(Count - 1, 0)));
}

void UnlockItemSceneMgr::OnFrame() {
    // The back key is left alone while the parent holds another child besides this screen.
    if (Input::WasBackPressed() && GetNode()->Parent()->ChildCount() == 1) {
        BackMain();
    }
}

void UnlockItemSceneMgr::BackMain() {
    Audio::Play("ButtonOff");
    GetNode()->Destroy();
    if (MenuMgr::Ins) {
        MenuMgr::Ins->ChangeToMain(false);
        // The saved states are set after ChangeToMain, so they have the last word.
        MenuMgr::Ins->MainPanel->SetActive(MainActive);
        MenuMgr::Ins->OtherLayer->SetActive(OtherActive);
    }
}
