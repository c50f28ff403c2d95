/*
 * Remembers which mails, chat lines and notices the player has seen, as comma separated id lists
 * in the stored settings. A save writes the ids held now, so marks of entries that are gone drop
 * out. The chat loads compare the stored ids with the lines in memory and rebuild the unread
 * counts and flags, so the lines have to be there first. Notices also use the dates under the
 * notice_time keys, which decide whether a daily picture is shown again.
 */
#include "data/GameData.h"

#include "data/account/Account.h"
#include "engine/core/files/StoredSettings.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"

#include <algorithm>
#include <unordered_set>

namespace {

constexpr int LargestBadge = 99;

/// In a picture notice's custom text: show it again every day.
constexpr std::string_view DailyMark = "{dr}";

std::unordered_set<int64_t> ReadIds(std::string_view key) {
    std::unordered_set<int64_t> ids;
    // Pieces that are no number are skipped, so lists with and without a closing comma read alike:
    // "4,5," and "4,5" both give 4 and 5.
    for (const std::string& piece : Split(StoredSettings::GetString(key), ',')) {
        if (const auto id = TryParse<int64_t>(piece)) {
            ids.insert(*id);
        }
    }
    return ids;
}

void Store(std::string_view key, std::string_view list) {
    StoredSettings::SetString(key, list);
    StoredSettings::Save();
}

/// Chat ids are stored with a comma after each, mail and notice ids with commas between them.
template <class Lines>
std::string TerminatedIds(const Lines& lines) {
    std::string list;
    for (const auto& [id, line] : lines) {
        list += std::to_string(id) + ",";
    }
    return list;
}

template <class Mailbox>
std::string MarkLooked(const Mailbox& mails) {
    std::vector<std::string> ids;
    for (const auto& [id, mail] : mails) {
        mail->isLooked = true;
        ids.push_back(std::to_string(id));
    }
    return Join(ids, ",");
}

const char* MailKey(bool isFriend) {
    return isFriend ? "looked_friend_mails" : "looked_mails";
}

std::string FriendKey(int64_t id) {
    return "friend_chats" + std::to_string(id);
}

std::string NoticeKey(int type) {
    return "yiri_notice" + std::to_string(type);
}

} // namespace

void GameData::SaveMailLooked(bool isFriend) {
    Store(MailKey(isFriend), isFriend ? MarkLooked(FriendMails) : MarkLooked(Mails));
}

bool GameData::LoadMailLooked(int64_t id, bool isFriend) {
    return ReadIds(MailKey(isFriend)).contains(id);
}

GameData::ClanChatTab GameData::TabOf(Msg::ClanChatType kind) {
    switch (kind) {
    case Msg::CCT_Request:
        return RequestTab;
    case Msg::CCT_BattleResult:
        return BattleResultTab;
    default:
        return TalkTab;
    }
}

void GameData::SaveGuildMessageLooked() {
    Store("guild_chats", TerminatedIds(ClanChats));
    NewGuidMessageNum = 0;
    NewGuidMessageTypes = {};
}

void GameData::LoadNewGuildMessageNum() {
    const auto seen = ReadIds("guild_chats");
    NewGuidMessageNum = 0;
    NewGuidMessageTypes = {};
    for (const auto& [id, line] : ClanChats) {
        if (!seen.contains(id)) {
            ++NewGuidMessageNum;
            NewGuidMessageTypes[TabOf(line->msgType)] = true;
        }
    }
}

int GameData::GetNewGuildMessageNum() {
    // Only the number returned is capped, not the count itself: 120 reads as 99.
    return std::min(NewGuidMessageNum, LargestBadge);
}

void GameData::SaveWorldMessageLooked() {
    Store("world_chats", TerminatedIds(WorldChats));
    HasNewWorldMessage = false;
}

void GameData::LoadWorldMessageState() {
    const auto seen = ReadIds("world_chats");
    HasNewWorldMessage = std::ranges::any_of(WorldChats, [&](const auto& line) { return !seen.contains(line.first); });
}

void GameData::SaveFriendMessageLooked(int64_t id) {
    const Shared<MyFriend> companion = MyFriends.ValueOr(id);
    // An unknown friend leaves the stored list as it is, instead of replacing it with an empty
    // one.
    if (!companion) {
        return;
    }
    std::string list;
    for (const auto& line : companion->chatList) {
        list += std::to_string(line->id) + ",";
    }
    Store(FriendKey(id), list);
    std::erase(NewFriendMessage, id);
}

void GameData::LoadFriendMessageState() {
    NewFriendMessage.clear();
    for (const auto& [id, companion] : MyFriends) {
        const auto seen = ReadIds(FriendKey(id));
        if (std::ranges::any_of(companion->chatList, [&](const auto& line) { return !seen.contains(line->id); })) {
            NewFriendMessage.push_back(id);
        }
    }
}

void GameData::SaveNotice() {
    SaveNotice(Account::Notice::Text);
    SaveNotice(Account::Notice::Picture);
}

void GameData::SaveNotice(int type) {
    const std::vector<std::string>& seen = SavedNotices.at(type);
    const bool pictures = type == Account::Notice::Picture;
    if (pictures) {
        // Must come before the loop below: it drops the dates of every picture seen, and the loop
        // writes today's date again just for those still offered that carry the daily mark.
        for (const std::string& id : seen) {
            StoredSettings::Remove("notice_time" + id);
        }
    }
    std::vector<std::string> stillOffered;
    for (const Account::Notice& notice : Account::Current().Notices()) {
        if (notice.ContentType != type || std::ranges::find(seen, notice.Id) == seen.end()) {
            continue;
        }
        stillOffered.push_back(notice.Id);
        if (pictures && Contains(notice.Custom, DailyMark)) {
            SaveNoticeTime(notice.Id);
        }
    }
    Store(NoticeKey(type), Join(stillOffered, ","));
}

void GameData::LoadNotice() {
    LoadNotice(Account::Notice::Text);
    LoadNotice(Account::Notice::Picture);
}

void GameData::LoadNotice(int type) {
    std::vector<std::string>& seen = SavedNotices.at(type);
    seen = Split(StoredSettings::GetString(NoticeKey(type)), ',');
    std::erase_if(seen, [type](const std::string& id) {
        // A picture whose date is from another day is forgotten here and so counts as unseen
        // again. One without a date stays in the list, because NewNoticeTime then falls back to
        // today.
        return id.empty() || (type == Account::Notice::Picture && NewNoticeTime(id));
    });
}
