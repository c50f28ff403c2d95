#include "ui/clan/page/ClanCard.h"

#include "battle/assets/ShipResources.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"
#include "ui/clan/page/MemberListHost.h"
#include "ui/common/language/LanguageLabel.h"

void ClanCard::Show(const Msg::ClanData& clan) const {
    Name->SetLiteral(clan.name());
    Id->UpdateParams({Markup::Literal(clan.tag())});
    if (clan.description().empty()) {
        Description->SetWritten("[[guild_no_des]]");
    } else {
        Description->SetLiteral(clan.description());
    }
    ShipResources::SetGuildIcon(Emblem, clan.icon(), clan.lv());
    NeedCup->SetText(ClanMembers::RequiredScoreText(clan.requirescoreidx()));
    Condition->UpdateValue(fmt::format("[[join_guild_condition{}]]", std::clamp(clan.condition(), 1, 3)));
}
