/*
 * Fills the panel at the end of a chapter run, whose button loads the menu. `Init` shows one of
 * two boxes by the way the run ended, and writes the texts of both, whichever is visible.
 */
#include "ui/battle/chapter/dialogs/PveOverMgr.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "rules/ChapterRewards.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(PveOverMgr);

void PveOverMgr::Init(ChapterEnd state) {
    SuccessDes->GetNode()->Parent()->SetActive(state == ChapterEnd::Cleared);
    Name->GetNode()->Parent()->SetActive(state != ChapterEnd::Cleared);
    NewScore->SetActive(state == ChapterEnd::NewBest);

    const int chapter = GameData::PveInfo->pveindex();
    // Chapters below the final one have numbered names; from the final one on they share a single
    // name.
    const std::string name =
        chapter < ChapterRewards::FinalChapter ? fmt::format("[[pve_level{}]]", chapter) : "[[pve_name]]";
    SuccessDes->UpdateParams({LanguagesTool::Compose(name)});
    Name->UpdateValue(name);
    // One less than `PveIndex`: an index of 8 shows as 7.
    Level->UpdateParams({std::to_string(BattleInfo::Ins->PveIndex - 1)});
}

void PveOverMgr::Continue() {
    Audio::Play(SoundMgr::ButtonOn);
    Scenes::Load("to_menu");
}
