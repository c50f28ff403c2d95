// The clans' chat groups. Both services keep theirs in the same form, and differ in how they answer.

#include "platform/local/nerio/Adapter.h"

namespace {

/// One clan's group on one service, as the player sees it.
class Group {
public:
    // The members are initialised in the order of their declaration, which matters because the
    // file's name needs the id and the content needs the file. The file is read once for each
    // object, and each entry point makes a new one, so it sees what other clients have written
    // since.
    Group(ePlatform platform, NativeText guildId)
        : isAllowed(Adapter::Instance().IsLoggedInOn(platform)),
          id(Given(guildId)),
          file(Adapter::Instance().SharedFolder / "groups" /
               (std::to_string(platform) + "-" + Store::NameFor(id) + ".json")),
          stored(Store::ReadJson(file)) {}

    // The check that the other methods build on. Success implies a logged-in player, so they may
    // then use Player without testing it.
    int Query() const {
        if (!isAllowed) {
            return eFlag::eFlag_NeedLogin;
        }
        return Exists() ? eFlag::eFlag_Succ : eFlag::eFlag_Vexu_Group_IDNotExist;
    }

    int Create(NativeText name) {
        // Only a missing group may be created. Otherwise the answer is that it exists already or,
        // without a login, that one is needed.
        if (Query() != eFlag::eFlag_Vexu_Group_IDNotExist) {
            return isAllowed ? eFlag::eFlag_Vexu_Group_HadExist : Query();
        }
        stored = {{"name", Given(name)}, {"members", Json::array()}};
        // The group exists only in memory until here. Join now finds it, adds its creator as the
        // first member and writes the file.
        return Join();
    }

    int Join() {
        // A player who is already a member gets success without a second entry or a write.
        if (Query() != eFlag::eFlag_Succ || HasPlayer()) {
            return Query();
        }
        stored["members"].push_back(Adapter::Instance().Player->OpenId);
        return Store::WriteJson(file, stored) ? eFlag::eFlag_Succ : eFlag::eFlag_Error;
    }

    /// The game's server decides who in a clan may do this.
    int Unbind() const {
        if (Query() != eFlag::eFlag_Succ) {
            return Query();
        }
        // Removes the group for all of its members, not just for this player.
        return Store::Remove(file) ? eFlag::eFlag_Succ : eFlag::eFlag_Error;
    }

    // Content without a list of members counts as no group, so Create may replace it.
    bool Exists() const { return stored.contains("members") && stored["members"].is_array(); }

    bool HasPlayer() const {
        if (Query() != eFlag::eFlag_Succ) {
            return false;
        }
        const Json& members = stored["members"];
        return std::find(members.begin(), members.end(), Json(Adapter::Instance().Player->OpenId)) != members.end();
    }

    // Without a login or a group the player is a stranger. The list of groups depends on the
    // stored content alone, so it can be filled even then.
    Json AsImInfo() const {
        const Json group{{"groupId", id}, {"groupName", Store::TextOf(stored, "name")}};
        const Json info{{"relation", HasPlayer() ? eGroupRelation::Member : eGroupRelation::Stranger},
                        {"guildId", id},
                        {"taviGroups", Exists() ? Json::array({group}) : Json::array()}};
        return {{"mTaviGroupInfoV2", info}};
    }

private:
    bool isAllowed;
    std::string id;
    Path file;
    Json stored;
};

} // namespace

NativeBool QueryVexuGroupStatus(NativeText unionid, eStatusType type) {
    const Group group(ePlatform_Parlo, unionid);
    // Any type other than ISCREATED asks whether the player is a member.
    const bool holds = type == ISCREATED ? group.Exists() : group.HasPlayer();
    const bool isAllowed = group.Query() != eFlag::eFlag_NeedLogin;
    // A missing group is no failure here: the flag is success and the status 0. Only a missing
    // login is passed on as a flag.
    Adapter::Instance().Notify("OnQueryVexuGroupStatusNotify", isAllowed ? eFlag::eFlag_Succ : group.Query(),
                               {{"mVexuGroupInfo", {{"status", holds ? 1 : 0}}}});
    return isAllowed;
}

void CreateVexuGroup(NativeText unionid, NativeText chatRoomName, NativeText) {
    Adapter::Instance().Notify("OnCreateVexuGroupNotify", Group(ePlatform_Parlo, unionid).Create(chatRoomName));
}

void JoinVexuGroup(NativeText unionid, NativeText) {
    Adapter::Instance().Notify("OnJoinVexuGroupNotify", Group(ePlatform_Parlo, unionid).Join());
}

NativeBool UnbindParloGroup(NativeText unionid) {
    // Kept because the result goes two ways, as the flag of the notification and as the return
    // value.
    const int flag = Group(ePlatform_Parlo, unionid).Unbind();
    Adapter::Instance().Notify("OnUnbindGroupNotify", flag);
    return flag == eFlag::eFlag_Succ;
}

void GetTaviGroupCodeV2(NERIO_GUILD_TEXTS) {
    const Group group(ePlatform_Tavi, guildId);
    // Unlike the Parlo query, this one reports a missing group in the flag itself, along with an
    // empty list.
    Adapter::Instance().Notify("OnGetGroupCodeV2Notify", group.Query(), group.AsImInfo());
}

void CreateTaviGroupV2(NERIO_GUILD_TEXTS) {
    Adapter::Instance().Notify("OnCreateGroupV2Notify", Group(ePlatform_Tavi, guildId).Create(guildName));
}

void JoinTaviGroupV2(NERIO_GUILD_TEXTS, NativeText) {
    Adapter::Instance().Notify("OnJoinGroupV2Notify", Group(ePlatform_Tavi, guildId).Join());
}

void UnbindTaviGroupV2(NERIO_GUILD_TEXTS) {
    // Nothing is returned for this service, so the notification is the only place where the game
    // learns of a failure.
    Adapter::Instance().Notify("OnUnbindGroupV2Notify", Group(ePlatform_Tavi, guildId).Unbind());
}
