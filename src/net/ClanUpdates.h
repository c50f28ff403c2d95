#pragma once

#include "protocol/msg.pb.h"

#include <string>
#include <string_view>

/// The steps that the clan requests and the clan pushes have in common.
class ClanUpdates {
public:
    /// Makes the player a plain member of that clan.
    static void Joined(const std::string& tag, const std::string& name, int icon);

    /// Drops what only a member sees. The last clan record stays.
    static void Left();

    /// A job's number in a comma record. Throws FormatError for one that names no job.
    static Msg::ClanJob ParseJob(std::string_view text);

    /// Copies the settings that a clan's record and the push of an edit share with its summary.
    template <class Source>
    static void CopySettings(const Source& source, Msg::ShortClanData& summary) {
        summary.set_name(source.name());
        summary.set_icon(source.icon());
        summary.set_region(source.region());
        summary.set_description(source.description());
        summary.set_condition(source.condition());
        summary.set_requirescoreidx(source.requirescoreidx());
    }

    /// The own clan has gained or lost a member.
    static void RefreshMemberLists();

    /// The clan button's badges on the main panel, if that shows.
    static void RefreshBadges();
};
