/*
 * Describes the other account that was found and, on the button, binds the store account and
 * restarts the login. The details come from GameData and are used up when the dialog is created.
 */
#include "ui/startup/dialogs/OtherAccountDialogMgr.h"

#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "data/account/Account.h"
#include "engine/os/Input.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Markup.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(OtherAccountDialogMgr);

void OtherAccountDialogMgr::OnCreate() {
    CanClose = false;
    const int league = GameData::GetArenaLvByScore(GameData::OtherAccountScore);
    // The names are free text, so they are passed as literals and not read as markup.
    label->UpdateParams({"Google Play", Markup::Literal(Account::Current().Store().Name),
                         Markup::Literal(GameData::OtherAccountName),
                         LanguagesTool::ConvertKey(fmt::format("league_lv{}", league))});
    // Has to come after the label has taken the name and the score.
    GameData::SetOtherAccout(false, "", 0);
}

// Also during a guide, when other dialogs ignore the key.
void OtherAccountDialogMgr::OnFrame() {
    if (Input::WasBackPressed()) {
        Close();
    }
}

void OtherAccountDialogMgr::BtnOnclick() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IBind(Account::Current().Store().Id, GooglePlay));
}

// The id is taken by value, so the task owns it across its waits. Only the Google Play branch
// fills in a name. An empty id is stored as NoAccount whatever the type.
Task<> OtherAccountDialogMgr::IBind(std::string id, int type) {
    const LoadingGuard loading;
    std::string name;
    if (type == GooglePlay) {
        co_await MainClient::Ins->ChannelBind("GP", id);
        name = Account::Current().Store().Name;
    } else if (type == Facebook) {
        co_await MainClient::Ins->ChannelBind("FB", id);
    } else if (type != Unbound) {
        co_await NextFrame();
    }
    if (id.empty()) {
        GameData::SaveLoginInfo(NoAccount, "", "");
    } else {
        GameData::SaveLoginInfo(type, id, name);
    }
    Scenes::Load("login");
}
