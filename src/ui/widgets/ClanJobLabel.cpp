/*
 * Clamps the job to the range from Member to Leader, then picks text and colour by it; the colour
 * table starts at job 1.
 */
#include "ui/widgets/ClanJobLabel.h"

#include "data/GameConfig.h"
#include "engine/ui/Text.h"
#include "protocol/msg.pb.h"
#include "ui/common/language/LanguageLabel.h"

#include <algorithm>

void ShowClanJob(LanguageLabel& label, int job) {
    const int shown = std::clamp<int>(job, Msg::Member, Msg::Leader);
    label.UpdateValue(fmt::format("[[guild_job{}]]", shown));
    label.GetText()->SetColor(GameConfig::GuildJobColors.at(shown - 1));
}
