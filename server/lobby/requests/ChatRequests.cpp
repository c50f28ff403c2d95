// The world chat: its last lines, a line from a player, who waits `world_chat_cd` before the next, and reports.

#include "engine/core/strings/Strings.h"
#include "server/WorldClock.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/ChatRecords.h"
#include "server/records/RecordKeys.h"
#include "server/world/PlayerRows.h"
#include "server/world/PlayerText.h"
#include "server/world/Pushes.h"

namespace Server {
namespace {

// Limits the reply name as well as the line itself.
constexpr std::size_t LongestLine = 100;
constexpr std::size_t LongestReport = 200;

// The field sendat carries the line's age rather than a time, so the message has to be built when
// it is sent, not kept for later.
Msg::WorldChat LineOf(const ChatLine& line) {
    Msg::WorldChat sent;
    sent.set_id(line.id());
    sent.set_senderid(line.sender());
    sent.set_msg(line.text());
    sent.set_sendat(ChatRecords::AgeOf(line));
    sent.set_replyname(line.reply_name());
    return sent;
}

void SendWorldChat(const Caller& caller, const Msg::WorldChatListR&, Msg::WorldChatListA& answer) {
    // Before anyone has talked there may be no conversation, and the answer stays empty.
    if (const Conversation* chat = caller.Game.Records.Chats.Find(RecordKeys::WorldChat)) {
        for (const ChatLine& line : chat->lines()) {
            *answer.add_chats() = LineOf(line);
        }
    }
}

void WorldTalk(const Caller& caller, const Msg::WorldChatTalkR& request, Msg::WorldChatTalkA&) {
    const std::string words = std::string(Trim(request.msg()));
    const int coolDown = caller.Game.Data.Settings<Config::game_config>()->world_chat_cd();
    // A stored 0 means the player has not talked yet and need not wait. With a wait of 10 seconds,
    // a line at 100 blocks one at 105 and allows one at 110.
    const bool cooling = caller.Me.world_talk_at() != 0 && WorldClock::Now() - caller.Me.world_talk_at() < coolDown;
    // The words as sent: a line break at their end is refused, not trimmed away.
    const bool storable = PlayerText::IsStorableLine(request.msg(), LongestLine) &&
                          PlayerText::IsStorable(request.replyname(), LongestLine, PlayerText::Carrier::Plain);
    if (cooling || !storable) {
        return;
    }
    // Set after the checks, so a refused line does not lengthen the wait.
    caller.Me.set_world_talk_at(WorldClock::Now());
    ChatLine line;
    caller.Game.Records.Chats.Edit(RecordKeys::WorldChat, [&](Conversation& chat) {
        // The text is stored as the sender's signature, a comma and the trimmed words.
        line = ChatRecords::Append(*chat.mutable_lines(), caller.Player().id(),
                                   PlayerRows::SignatureOf(caller.Me) + "," + words);
        // Append returns a copy, so the reply name goes both into the stored line, which is the
        // last one, and into the copy that is pushed below.
        chat.mutable_lines()->rbegin()->set_reply_name(request.replyname());
        line.set_reply_name(request.replyname());
    });
    Pushes::ToEveryone(caller.Game, LineOf(line));
}

// The report is kept on the account of the player who makes it. One about an unknown player, or
// with too long a text, is dropped without a word in the answer.
void ReportLine(const Caller& caller, const Msg::WorldChatReportR& request, Msg::WorldChatReportA&) {
    if (caller.Game.Players.Find(request.playerid()) == nullptr ||
        !PlayerText::IsWithin(request.chatcontent(), LongestReport)) {
        return;
    }
    ChatReport& report = *caller.Me.add_reports_made();
    report.set_player(request.playerid());
    report.set_reason(request.reporttype());
    report.set_words(request.chatcontent());
    report.set_at(WorldClock::Now());
}

} // namespace

void AddChatRequests(Router& router) {
    router.Add(SendWorldChat);
    router.Add(WorldTalk);
    router.Add(ReportLine);
}

} // namespace Server
