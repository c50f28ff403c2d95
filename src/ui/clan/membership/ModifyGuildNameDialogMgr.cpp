/*
 * Renames the own clan for a price taken from the clan settings. Rename takes the typed text into
 * NameStr and sets whether the button can be pressed; Save checks the gems and starts the request.
 * On success the new name goes to the clan screens that exist and the dialog closes, while a
 * failure leaves it open for another name.
 */
#include "ui/clan/membership/ModifyGuildNameDialogMgr.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "net/MainClient.h"
#include "ui/clan/membership/EditGuildInfoDialogMgr.h"
#include "ui/clan/page/GuildInfoMgr.h"
#include "ui/clan/page/GuildMainMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(ModifyGuildNameDialogMgr);

void ModifyGuildNameDialogMgr::OnCreate() {
    NameStr = GameData::MyPlayerInfo->clanName;
    CostGem = CfgMgr::Settings<Config::clan>()->rename_price();
    Cost->SetText(std::to_string(CostGem));
    RenameField->SetText(NameStr);
    CheckBtnEnable();
}

void ModifyGuildNameDialogMgr::CheckBtnEnable() {
    // The name has to differ from the current one, from which OnCreate starts, so the button is
    // disabled at first.
    Btn->SetInteractable(!NameStr.empty() && NameStr != GameData::MyPlayerInfo->clanName);
}

void ModifyGuildNameDialogMgr::Rename() {
    if (RenameField->GetText().empty()) {
        MenuMgr::Ins->ShowPromptDialog("[[name_empty_prompt]]", 1);
    } else {
        NameStr = RenameField->GetText();
    }
    CheckBtnEnable();
}

void ModifyGuildNameDialogMgr::Save() {
    if (!MenuMgr::Ins->CheckDiamondEnough(CostGem)) {
        Audio::Play(SoundMgr::ErrorSound);
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    Start(IRename());
}

Task<> ModifyGuildNameDialogMgr::IRename() {
    // Held until the task ends, so it also covers the updates after the answer.
    const LoadingGuard loading;
    const auto result = co_await MainClient::Ins->GuildRename(NameStr, GameData::MyPlayerInfo->clanTag);
    if (result == Msg::RenameGuildA::Err_Sensitive) {
        MenuMgr::Ins->ShowPromptDialog("[[name_sensitive_prompt]]", 1);
    } else if (result == Msg::RenameGuildA::Err_Illegal) {
        MenuMgr::Ins->ShowPromptDialog("[[name_illegal_prompt]]", 1);
    }
    // The two failures above come here after their prompt; other failures end without one.
    if (result != Msg::RenameGuildA::Success) {
        co_return;
    }
    // The count is read from MyPlayerInfo after the answer, not worked out from CostGem here.
    MenuMgr::Ins->SetGem(GameData::MyPlayerInfo->gem, true);
    MenuMgr::Ins->RefereshName();
    if (EditGuildInfoDialogMgr::Ins) {
        EditGuildInfoDialogMgr::Ins->SetName(NameStr);
    }
    if (GuildInfoMgr::Ins) {
        GuildInfoMgr::Ins->SetName(NameStr);
    }
    if (GuildMainMgr::Ins) {
        GuildMainMgr::Ins->SetName(NameStr);
    }
    CloseAnim("");
}
