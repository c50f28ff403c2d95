/*
 * Formats a chat line's sending time and fills in its sender's picture and league icon.
 */
#include "ui/clan/chat/GuildChatLine.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/AvatarMgr.h"

#include <fmt/format.h>

REGISTER(GuildChatLine);

// The year is compared too, so this day last year shows as a date. 9:05 today gives "09:05", 3
// February "02.03".
std::string GuildChatLine::SendTimeText(DateTime sendAt) {
    const Calendar sent = sendAt.Local();
    const Calendar today = DateTime::Now().Local();
    if (sent.Year == today.Year && sent.Month == today.Month && sent.Day == today.Day) {
        return fmt::format("{:02}:{:02}", sent.Hour, sent.Minute);
    }
    return fmt::format("{:02}.{:02}", sent.Month, sent.Day);
}

// Any negative score sets the key aside and takes the player's own region and league level.
void GuildChatLine::ShowSender(const std::string& avatarKey, int score) const {
    const bool known = score >= 0;
    AvatarMgr::AddAvatarMgr(known ? avatarKey : GameData::MyPlayerInfo->region, Avatar);
    const int level = known ? GameData::GetArenaLvByScore(score) : GameData::MyArenaLv();
    LvIcon->SetSprite(Sprite::Find(fmt::format("leagues/league{}", level)));
}

void GuildChatLine::ShowTime(DateTime sendAt) const {
    TimeLabel->SetText(SendTimeText(sendAt));
}
