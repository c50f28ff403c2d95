/*
 * Turns a pushed notice into a text key and the parameters that fill it, chosen by the kind of
 * notice. Message text that is shown as it came goes through Markup::Literal first. A donation is
 * taken apart by Donation, which looks up the ship and gives an empty result when the message
 * can't be used.
 */
#include "ui/menu/root/NoticeText.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "data/records/MyNotice.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "engine/text/Markup.h"

namespace {

// Indexed by quality - 1, so a ship's quality must lie between 1 and 4; at() throws for anything
// else.
constexpr std::array QualityTags{"<color=#2D4257FF>", "<color=#036499FF>", "<color=#6C148EFF>", "<color=#984700FF>"};

// These are the numbers in the second field of a donation message. They start at 1, so the 0 that
// stands for an unreadable number names no part.
enum PartKind { Armor = 1, Cannon, SubWeapon, Ram };

std::string PartName(int kind, const Config::ships::Record& ship) {
    switch (kind) {
    case Armor:
        return LanguagesTool::ConvertKey("armor");
    case Cannon:
        return LanguagesTool::ConvertKey("cannon");
    case SubWeapon:
        return LanguagesTool::Compose(GameData::GetSubStrByType(ship.type(), ship.sub_batch()));
    case Ram:
        return LanguagesTool::ConvertKey("ram");
    default:
        return {};
    }
}

/// The message is "ship,part,donor", and the donor's name may hold commas of its own.
NoticeText Donation(std::string_view message) {
    const std::vector<std::string> fields = Split(message, ',');
    if (fields.size() < 3) {
        return {};
    }
    const auto ship = CfgMgr::GetRecordById<Config::ships>(TryParse<int>(fields[0]).value_or(0));
    if (!ship) {
        return {};
    }
    // For "5,2,a,b" the fields from the third on are joined again, which gives the donor "a,b".
    const std::string donor = Join({fields.begin() + 2, fields.end()}, ",");
    return {"[[donated_notice]]",
            {Markup::Literal(donor), QualityTags.at(ship->quality() - 1), LanguagesTool::Compose(ship->name()),
             PartName(TryParse<int>(fields[1]).value_or(0), *ship)}};
}

} // namespace

NoticeText NoticeText::Of(const MyNotice& notice) {
    const std::string message = Markup::Literal(notice.msg);
    switch (notice.msgType) {
    case Msg::NT_Email:
        return {"[[new_mail_notice]]", {}};
    case Msg::NT_ChangeJob:
        // The message is the end of a key here, not text to show: "2" looks up "guild_job2".
        return {"[[job_change_notice]]", {LanguagesTool::ConvertKey("guild_job" + notice.msg)}};
    case Msg::NT_ClanExpel:
        return {"[[fired_notice]]", {}};
    case Msg::NT_BeDonated:
        return Donation(notice.msg);
    case Msg::NT_NewBattleRoom:
        return {"[[guild_battle_notice]]", {message}};
    case Msg::NT_Wage:
        return {"[[send_clan_wage_notice]]", {message}};
    case Msg::NT_ClanLvUp:
        return {"[[clan_lvup_notice]]", {message}};
    case Msg::NT_ClanPack:
        return {"[[clan_pack_notice]]", {message}};
    default:
        return {};
    }
}
