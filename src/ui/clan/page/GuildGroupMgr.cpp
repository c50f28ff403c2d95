/*
 * Ties the own clan to a chat group of the service the player is logged in with, and shows either
 * a tip or a button for the state it finds. Plugin requests answer through a handler that is set
 * before the call and cleared first when the answer comes. CheckYiriGuildState decides what to
 * show; binding and unbinding tell the game server, change the clan's local record and then run
 * that check again. needCheck asks for another check when the app regains focus.
 */
#include "ui/clan/page/GuildGroupMgr.h"

#include "app/App.h"
#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "data/account/Account.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "net/MainClient.h"
#include "platform/plugin/MorvanePlugin.h"
#include "rules/ClanJobs.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(GuildGroupMgr);

namespace {

int LoginType() {
    return MorvanePlugin::Instance() ? MorvanePlugin::Instance()->LoginType() : Account::NotLoggedIn;
}

bool HasService(int type) {
    // Groups exist for these two logins only.
    return type == Account::Messenger || type == Account::Im;
}

int GroupType() {
    const Shared<Msg::ClanData> clan = GameData::OwnClanData();
    // 0 means no group, and is also the answer while there is no clan data.
    return clan ? clan->morvanegrouptype() : 0;
}

void SetGroupType(int type) {
    // Changes the local record only; the callers tell the game server first.
    if (const Shared<Msg::ClanData> clan = GameData::OwnClanData()) {
        clan->set_morvanegrouptype(type);
    }
}

/// Whether the player creates and unbinds the clan's group.
bool ManagesGroup() {
    return ClanJobs::ManagesGroup(GameData::MyPlayerInfo->clanJob);
}

std::string ClanName() {
    const Shared<Msg::ClanData> clan = GameData::OwnClanData();
    return clan ? clan->name() : GameData::MyPlayerInfo->clanName;
}

} // namespace

void GuildGroupMgr::OnCreate() {
    Ins = this;
    // With a login that has no groups this starts as false, and neither the loading of the clan
    // nor a return to the app asks anything.
    needCheck = HasService(LoginType());
    // Hidden until ShowTip or ShowButton has something to show.
    GroupArea->SetActive(false);
    UnBindClubBtn->SetActive(false);
    App::Ins->OnGainFocus.Join(this, &GuildGroupMgr::OnBack);
}

void GuildGroupMgr::OnBack() {
    // The check clears the flag, so coming back again does not repeat it unless something set the
    // flag anew.
    if (needCheck) {
        CheckYiriGuildState();
    }
}

void GuildGroupMgr::AfterClanLoaded() {
    if (!needCheck || !MorvanePlugin::Instance()) {
        return;
    }
    Ask(&GuildGroupMgr::QueryGroupIsCreateResult, true);
}

void GuildGroupMgr::Ask(void (GuildGroupMgr::*handler)(bool, const std::string&), bool exists) {
    // Both queries share one handler slot, and a second one would replace the handler of the
    // first. It is put off instead, to the next return of focus.
    if (queryPending) {
        needCheck = true;
        return;
    }
    queryPending = true;
    const Ref<MorvanePlugin> plugin = MorvanePlugin::Instance();
    plugin->YiriQueryGroupResult = {this, handler};
    // Whether the group exists is asked for the login's service, as the record may still say 0.
    // Membership is asked for the service on record.
    if (exists) {
        plugin->QueryGroupIsCreate(LoginType(), GameData::MyPlayerInfo->clanTag);
    } else {
        plugin->QueryGroup(GroupType(), GameData::MyPlayerInfo->clanTag);
    }
}

void GuildGroupMgr::QueryGroupIsCreateResult(bool ok, const std::string&) {
    // Slot and flag are freed first, because the check below may ask the next question at once,
    // and a flag still set would put it off.
    MorvanePlugin::Instance()->YiriQueryGroupResult = nullptr;
    queryPending = false;
    UnBindClubBtn->SetActive(ok && ManagesGroup());
    // Brings the record in line with the service. A group that exists but is recorded as 0 gets
    // bound, and one recorded for this login but not confirmed gets unbound, both without a toast.
    // In other cases the record stays and only the display is worked out.
    if (ok && GroupType() == 0) {
        Start(IToBingGroup(true));
    } else if (!ok && GroupType() == LoginType()) {
        Start(IToUnBingGroup(true));
    } else {
        CheckYiriGuildState();
    }
}

// Tip and button share the area, so this and ShowButton each hide what the other shows.
void GuildGroupMgr::ShowTip(const std::string& text) {
    GroupArea->SetActive(true);
    UnHasGruopTips->GetNode()->SetActive(true);
    UnHasGruopTips->UpdateValue(text);
    GroupBtn->SetActive(false);
}

void GuildGroupMgr::ShowButton(int groupType, const std::string& caption, Action action) {
    GroupArea->SetActive(true);
    GroupBtn->SetActive(true);
    UnHasGruopTips->GetNode()->SetActive(false);
    YiriGroupBtnIcon1->SetActive(groupType == Account::Messenger);
    YiriGroupBtnIcon2->SetActive(groupType == Account::Im);
    YiriGroupBtnText->UpdateValue(caption);
    // Tells YiriBtnOnclick what the one button does now.
    State = action;
}

void GuildGroupMgr::CheckYiriGuildState() {
    // Cleared before the cases below, since Ask sets it again if a query is still pending.
    needCheck = false;
    const int group = GroupType();
    const int login = LoginType();
    // A group of the login's own service leads to the membership query. One of the other service
    // only names the login it needs: a Messenger group seen with an Im login shows
    // need_vexu_login. Without a group, whoever manages it may create one and the others are told
    // there is none. A manager whose login has no groups matches no case, and the area stays as it
    // was.
    if (HasService(group)) {
        if (group == login) {
            Ask(&GuildGroupMgr::QueryGroupResult, false);
        } else {
            ShowTip(group == Account::Messenger ? "[[need_vexu_login]]" : "[[need_tavi_login]]");
        }
    } else if (ManagesGroup() && HasService(login)) {
        ShowButton(login, "[[create_yiri_club]]", CreateGroup);
    } else if (!ManagesGroup()) {
        ShowTip("[[not_has_yiri_club]]");
    }
}

void GuildGroupMgr::QueryGroupResult(bool ok, const std::string&) {
    MorvanePlugin::Instance()->YiriQueryGroupResult = nullptr;
    queryPending = false;
    // Here ok means that the player is in the group already; otherwise he is offered to join.
    if (ok) {
        UnBindClubBtn->SetActive(ManagesGroup());
        ShowTip("[[has_join_yiri_club]]");
    } else {
        ShowButton(GroupType(), "[[join_yiri_club]]", JoinGroup);
    }
}

void GuildGroupMgr::YiriBtnOnclick() {
    Audio::Play(SoundMgr::ButtonOn);
    if (State == JoinGroup) {
        JoinYiriGroup();
    } else if (State == CreateGroup) {
        CreateYiriGroup();
    }
}

void GuildGroupMgr::CreateYiriGroup() {
    // Stays on over two waits, for the plugin and then for the game server. CreateGroupResult ends
    // it on failure, IToBingGroup on success.
    MenuMgr::Ins->ShowLoading(true);
    needCheck = true;
    MorvanePlugin::Instance()->YiriCreateGroupResult = {this, &GuildGroupMgr::CreateGroupResult};
    MorvanePlugin::Instance()->CreateGroup(GameData::MyPlayerInfo->clanTag, ClanName());
}

void GuildGroupMgr::CreateGroupResult(bool ok, const std::string& err) {
    MorvanePlugin::Instance()->YiriCreateGroupResult = nullptr;
    if (ok) {
        Start(IToBingGroup(false));
        return;
    }
    MenuMgr::Ins->ShowTips(err);
    MenuMgr::Ins->ShowLoading(false);
}

void GuildGroupMgr::JoinYiriGroup() {
    needCheck = true;
    MorvanePlugin::Instance()->YiriJoinGroupResult = {this, &GuildGroupMgr::JoinGroupResult};
    MorvanePlugin::Instance()->JoinGroup(GameData::MyPlayerInfo->clanTag);
}

void GuildGroupMgr::JoinGroupResult(bool ok, const std::string& err) {
    MorvanePlugin::Instance()->YiriJoinGroupResult = nullptr;
    // Success needs no step here: JoinYiriGroup has set needCheck, so the next return to the app
    // finds the new state.
    if (!ok) {
        MenuMgr::Ins->ShowTips(err);
    }
}

void GuildGroupMgr::UnBindGrop() {
    Audio::Play(SoundMgr::ButtonOn);
    // Nothing is unbound until the prompt's button calls SureUnbind.
    MenuMgr::Ins->ShowPromptDialog("[[unbind_yiri_club_tips]]", 2)
        ->SetBtn1ClickedEvent({this, &GuildGroupMgr::SureUnbind});
}

void GuildGroupMgr::SureUnbind() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowLoading(true);
    MorvanePlugin::Instance()->YiriUnBindGroupResult = {this, &GuildGroupMgr::UnBindGroupResult};
    MorvanePlugin::Instance()->UnbindGroup(GameData::MyPlayerInfo->clanTag, ClanName());
}

void GuildGroupMgr::UnBindGroupResult(bool ok, const std::string&) {
    MorvanePlugin::Instance()->YiriUnBindGroupResult = nullptr;
    // The game server forgets the group either way; the toast says only what the service did.
    Start(IToUnBingGroup(!ok));
    // After a failure the task above runs as automatic and leaves the loading alone, so it is
    // ended here. After a success the task ends it.
    if (!ok) {
        MenuMgr::Ins->ShowLoading(false);
    }
}

Task<> GuildGroupMgr::IToBingGroup(bool automatic) {
    co_await MainClient::Ins->BindMorvaneGroup(GameData::MyPlayerInfo->clanTag);
    // Must come before the check, which reads the group type from this record.
    SetGroupType(LoginType());
    CheckYiriGuildState();
    // An automatic binding follows the query made after the clan was loaded, which turned no
    // loading on and gets no toast.
    if (!automatic) {
        MenuMgr::Ins->ShowTips("[[create_yiri_club_success]]");
        MenuMgr::Ins->ShowLoading(false);
    }
}

Task<> GuildGroupMgr::IToUnBingGroup(bool automatic) {
    co_await MainClient::Ins->BindMorvaneGroup("");
    SetGroupType(0);
    // With no group left, nothing is there to unbind.
    UnBindClubBtn->SetActive(false);
    // With the record at 0, this offers a manager a new group, given a login that has them, and
    // tells other members that there is none.
    CheckYiriGuildState();
    if (!automatic) {
        MenuMgr::Ins->ShowTips("[[unbind_yiri_club_success]]");
        MenuMgr::Ins->ShowLoading(false);
    }
}
