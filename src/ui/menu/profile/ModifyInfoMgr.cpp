/*
 * Edits a draft of the player's name and region and sends both in one request. OnCreate fills the
 * draft from GameData::MyPlayerInfo; typing and the country picker change only pendingName and
 * Region, after which ShowPending redraws them and decides whether the save buttons respond. Save
 * checks the price and starts IRename, which closes the dialog on success and leaves the draft
 * standing on a refusal. Several steps also move the tutorial of MenuGuide forwards or back, so
 * each checks which step the guide is at first.
 */
#include "ui/menu/profile/ModifyInfoMgr.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "net/MainClient.h"
#include "rules/Renaming.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/menu/profile/CountryPicker.h"
#include "ui/menu/profile/PlayerInfoSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/MenuGuide.h"

REGISTER(ModifyInfoMgr);

namespace {

// Maps a refused rename to the prompt that explains it. A result that is neither Success nor
// listed here ends IRename without a prompt and with the dialog still open.
const std::map<Msg::RenameA::Rlt, std::string_view> Refusals{
    {Msg::RenameA::Err_Sensitive, "[[name_sensitive_prompt]]"},
    {Msg::RenameA::Err_Illegal, "[[name_illegal_prompt]]"},
    {Msg::RenameA::Err_Repeated, "[[repeated_name_tips]]"},
};

} // namespace

void ModifyInfoMgr::ShowRename() {
    Audio::Play(SoundMgr::ButtonOn);
    RenameField->GetNode()->SetActive(true);
    // The field opens empty instead of holding the current name, so ending the input without
    // typing takes the empty-name branch in Rename.
    RenameField->SetText("");
    RenameField->Focus();
    if (MenuGuide::IsAt(MenuGuide::TapEditNameBtn)) {
        MenuGuide::NextStep(nullptr, 1);
    }
}

void ModifyInfoMgr::Rename() {
    // Hiding the field takes the keyboard from it, which reports once more that typing has ended.
    if (!RenameField->GetNode()->Active()) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    RenameField->GetNode()->SetActive(false);
    const bool isGuided = MenuGuide::IsAt(MenuGuide::EditName);
    // An empty field leaves pendingName untouched, so ShowPending below redraws the previous
    // draft.
    if (RenameField->GetText().empty()) {
        const Ref<PromptDialogMgr> prompt = MenuMgr::Ins->ShowPromptDialog("[[name_empty_prompt]]", 1);
        if (isGuided) {
            prompt->SetBtn1ClickedEvent({this, &ModifyInfoMgr::ReturnGuide});
        }
    } else {
        pendingName = RenameField->GetText();
        if (isGuided) {
            MenuGuide::NextStep(Btn1->GetNode(), 1);
        }
    }
    ShowPending();
}

void ModifyInfoMgr::ChangeCountry() {
    Audio::Play(SoundMgr::ButtonOn);
    ShowPicker(true);
    CountryPanel->Open(GameData::MyPlayerInfo->region);
}

void ModifyInfoMgr::Save() {
    Audio::Play(SoundMgr::ButtonOn);
    // The gem balance is checked only when this rename has a price; a free one goes straight to
    // the request.
    if (!CostsGems() || MenuMgr::Ins->CheckDiamondEnough(Rd->cost())) {
        Start(IRename());
    }
}

void ModifyInfoMgr::Close() {
    if (MainPanel->Active()) {
        CloseAnim();
        return;
    }
    Audio::Play(SoundMgr::ButtonOff);
    // StepBack tells whether the picker still has a page to show: true keeps it open, false brings
    // back the main page.
    ShowPicker(CountryPanel->StepBack());
}

void ModifyInfoMgr::OnCreate() {
    Ins = this;
    pendingName = GameData::MyPlayerInfo->name;
    Region = GameData::MyPlayerInfo->region;
    Rd = CfgMgr::Settings<Config::rename_cost>();
    // Exactly one of the two save buttons is visible, chosen once from the number of renames made
    // before the dialog opened.
    Btn1->GetNode()->SetActive(!CostsGems());
    Btn2->GetNode()->SetActive(CostsGems());
    Cost->SetText(std::to_string(Rd->cost()));
    CountryPanel->Chosen.Join(this, &ModifyInfoMgr::ChangeCountryEnd);
    ShowPending();
    AnimationEndCallBack = {this, [this] {
                                if (MenuGuide::IsAt(MenuGuide::TapEditBtn)) {
                                    MenuGuide::NextStep(EditNameBtn, 1);
                                }
                            }};
}

void ModifyInfoMgr::ReturnGuide() {
    // A name refused at the SaveName step goes two steps back, while an empty one, caught a step
    // earlier at EditName, goes one back.
    const int back = MenuGuide::IsAt(MenuGuide::SaveName) ? 2 : 1;
    MenuGuide::Reshow();
    MenuGuide::PreStep(EditNameBtn, back);
}

bool ModifyInfoMgr::CostsGems() const {
    return Renaming::PriceAfter(CfgMgr::All(), GameData::MyPlayerInfo->renameTimes) > 0;
}

void ModifyInfoMgr::ShowPending() {
    Name->SetLiteral(pendingName);
    Flag->SetSprite(ShipResources::FlagSpr(GameData::GetFalgName(Region)));
    CheckBtnEnable();
}

// The picker page is titled by what it asks for; the main page keeps the dialog's own title.
void ModifyInfoMgr::ShowPicker(bool show) {
    CountryPanel->GetNode()->SetActive(show);
    MainPanel->SetActive(!show);
    GetNode()->FindDeep("Title")->Get<Text>()->SetWritten(show ? "[[country]]" : "[[modify_info_title]]");
}

void ModifyInfoMgr::ChangeCountryEnd(const std::string& region) {
    ShowPicker(false);
    Region = region;
    ShowPending();
}

void ModifyInfoMgr::CheckBtnEnable() {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    // Outside the guide, a save needs a name or region that differs from the stored profile.
    // During the guide the buttons respond even to an unchanged draft, so the lesson can go on.
    const bool canSave = GameData::IsGuide || pendingName != player.name || Region != player.region;
    Btn1->SetInteractable(canSave);
    Btn2->SetInteractable(canSave);
}

Task<> ModifyInfoMgr::IRename() {
    // Lives in the coroutine's frame, so it lasts through the request and the wait for the guide
    // below, until the coroutine ends.
    const LoadingGuard loading;
    const Msg::RenameA::Rlt result = co_await MainClient::Ins->Rename(pendingName, Region);
    if (result == Msg::RenameA::Success) {
        OnRenamed();
        // A guide that teaches renaming ends before the dialog closes, under the loading overlay.
        while (GameData::IsGuide) {
            co_await NextFrame();
        }
        CloseAnim("");
    } else if (Refusals.contains(result)) {
        const Ref<PromptDialogMgr> prompt = MenuMgr::Ins->ShowPromptDialog(Refusals.at(result), 1);
        if (result == Msg::RenameA::Err_Sensitive && MenuGuide::IsAt(MenuGuide::SaveName)) {
            MenuGuide::Hide();
            prompt->SetBtn1ClickedEvent({this, &ModifyInfoMgr::ReturnGuide});
        }
    }
}

void ModifyInfoMgr::OnRenamed() {
    // Gems and name are read from MyPlayerInfo, not from the reply, so the profile has to be up to
    // date by the time the request returns.
    MenuMgr::Ins->SetGem(GameData::MyPlayerInfo->gem, true);
    MenuMgr::Ins->RefereshName();
    if (PlayerInfoSceneMgr::Ins) {
        PlayerInfoSceneMgr::Ins->RefreshName();
    }
    Presence::GuildInfo.RefreshSelfGuildMembersList.Raise();
    Presence::GuildMain.RefreshSelfGuildMembersList.Raise();
    if (MenuGuide::IsAt(MenuGuide::SaveName)) {
        MenuGuide::NextStep(nullptr, 1);
    }
}
