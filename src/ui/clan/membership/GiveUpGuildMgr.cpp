/*
 * Rebuilds the possible successors each time the dialog is enabled: the own clan's members without
 * the player himself, sorted by job.
 */
#include "ui/clan/membership/GiveUpGuildMgr.h"

#include "engine/scene/Register.h"
#include "engine/ui/controls/RecycledList.h"
#include "ui/clan/page/MemberListHost.h"

REGISTER(GiveUpGuildMgr);

void GiveUpGuildMgr::OnCreate() {
    Ins = this;
}

void GiveUpGuildMgr::OnEnable() {
    InitList();
}

void GiveUpGuildMgr::InitList() {
    Members.clear();
    if (const Shared<Msg::ClanData> clan = GameData::OwnClanData()) {
        Members = ClanMembers::Of(*clan);
    }
    std::erase_if(Members, [](const auto& member) { return GameData::IsMe(member->id()); });
    ClanMembers::SortByJob(Members);
    // Comes last, because rows look members up by their index in the finished list.
    ListView->Show(static_cast<int>(Members.size()));
}
