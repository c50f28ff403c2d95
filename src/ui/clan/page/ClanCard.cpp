/*
 * Writes a clan's record into the labels and the emblem of a card. Show fills all of it but the
 * member count, which a caller hands to ShowMembers. The smaller methods can also be called alone,
 * to renew one part without the rest.
 */
#include "ui/clan/page/ClanCard.h"

#include "battle/assets/ShipResources.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/clan/page/MemberListHost.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(ClanCard);

void ClanCard::Show(const Msg::ClanData& clan) const {
    SetName(clan.name());
    IdText->UpdateParams({Markup::Literal(clan.tag())});
    // The fallback is a text key, while a description is the clan's own text and is set as a
    // literal.
    if (clan.description().empty()) {
        Des->SetWritten("[[guild_no_des]]");
    } else {
        Des->SetLiteral(clan.description());
    }
    ShowEmblem(clan.icon(), clan.lv());
    NeedCup->SetText(ClanMembers::RequiredScoreText(clan.requirescoreidx()));
    // A value outside 1 to 3 shows the nearest text: 0 the first, 4 the third.
    Condition->UpdateValue(fmt::format("[[join_guild_condition{}]]", std::clamp(clan.condition(), 1, 3)));
    ShowActivity(clan);
}

void ClanCard::ShowActivity(const Msg::ClanData& clan) const {
    WeeklyActive->SetText(std::to_string(clan.donateweekly()));
    SeasonActive->SetText(std::to_string(clan.donations()));
}

void ClanCard::ShowMembers(int count, int most) const {
    MemberNum->SetText(fmt::format("{}/{}", count, most));
}

void ClanCard::ShowEmblem(int icon, int lv) const {
    ShipResources::SetGuildIcon(Icon, icon, lv);
}

void ClanCard::SetName(const std::string& name) const {
    NameText->SetLiteral(name);
}
