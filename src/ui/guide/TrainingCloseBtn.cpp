/*
 * Asks before the player leaves a practice battle or a tutorial, and leaves once the prompt's
 * first button is pressed. SureExit then hands a running tutorial its own way out, or ends the
 * practice battle and loads the next scene itself.
 */
#include "ui/guide/TrainingCloseBtn.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "ui/battle/BattleUI.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/guide/battle/GuideDriver.h"

REGISTER(TrainingCloseBtn);

void TrainingCloseBtn::OnCreate() {
    if (!GameData::IsTraning2 && !GameData::IsGuide) {
        GetNode()->Destroy();
    }
}

void TrainingCloseBtn::OnClickCallBack() {
    const auto prompt = PromptDialogMgr::Create(
        BattleUI::Ins->GetNode(), GameData::IsGuide ? "[[skip_guide_tips]]" : "[[exit_training_tips]]", 2);
    prompt->SetBtn1ClickedEvent({this, &TrainingCloseBtn::SureExit});
    // Only the tutorial's question gets yes and no; otherwise the prompt keeps its own labels.
    if (GameData::IsGuide) {
        prompt->SetBtn1Text("[[yes]]");
        prompt->SetBtn2Text("[[no]]");
    }
}

void TrainingCloseBtn::SureExit() {
    Audio::Play(SoundMgr::ButtonOn);
    // Finish changes the scene by itself, so the practice exit below must not run as well.
    if (GuideDriver::Running) {
        GuideDriver::Running->Finish();
        return;
    }
    BattleInfo::Ins->GameOver = true;
    Battle::Send(Msg::ExitTraining());
    Scenes::Load("to_menu");
}
