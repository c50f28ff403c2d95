/*
 * Fills one chat row as either a player's talk or a notice. Both ways first store the kind, the
 * sender and the action, then show one of the three parts and fill its children by name. Later
 * taps read that stored state, so each way also resets what the other would have left, while the
 * talk action set from outside stays.
 */
#include "ui/widgets/ChatLineView.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/MenuServices.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/widgets/AvatarMgr.h"

#include <fmt/format.h>

REGISTER(ChatLineView);

namespace {

// An empty key means that the kind has no button, as for talk, results and system notices.
std::string_view ActionKey(ChatLineKind kind) {
    switch (kind) {
    case ChatLineKind::Request:
        return "[[chat_give]]";
    case ChatLineKind::Room:
        return "[[chat_join]]";
    default:
        return {};
    }
}

/// A line without its sender's data (score -1) shows the picture that the menu shows for the player, unloaded.
void ShowAvatar(const Ref<Node>& avatar, const ChatRecord& record) {
    MenuServices* menu = MenuServices::Current();
    if (record.Score < 0 && menu && menu->PlayerPicture()) {
        if (const Ref<Image> picture = avatar->Get<Image>()) {
            picture->SetSprite(menu->PlayerPicture());
        }
        return;
    }
    AvatarMgr::AddAvatarMgr(record.Avatar, avatar);
}

} // namespace

void ChatLineView::ShowTalk(const ChatRecord& record, std::int64_t sentAt, bool isSelf, std::int64_t senderId,
                            const std::string& replyName) {
    kind = ChatLineKind::Talk;
    sender = senderId;
    action = {};
    const Ref<Node>& part = isSelf ? OwnTalkPart : TalkPart;
    ShowOnly(part);
    FillTalk(part, record, sentAt > 0 ? TimeText(sentAt, DateTime::Now().UnixSeconds()) : std::string(), isSelf,
             replyName);
    if (ActionButton) {
        ActionButton->SetActive(false);
    }
}

void ChatLineView::FillTalk(const Ref<Node>& part, const ChatRecord& record, const std::string& time, bool isSelf,
                            const std::string& replyName) {
    part->Find<Text>("Name")->SetLiteral(record.Name);
    // Only the mention and the own colour are markup; the names and the words show as they were written.
    const std::string mention = replyName.empty() ? "" : "<color=#6d67ac>@" + Markup::Literal(replyName) + "</color> ";
    const std::string words = Markup::Literal(record.Text);
    // The mention stays outside the run of the own colour, so that it keeps its own.
    part->Find<Text>("Words")->SetText(mention + (isSelf ? "<color=#889FA7>" + words + "</color>" : words));
    part->Find<Text>("Time")->SetText(time);
    ShowAvatar(part->Find("Avatar"), record);
    if (const Ref<Image> league = part->Find<Image>("League")) {
        // A record with score -1 takes the player's own score if MyPlayerInfo is set: with 1200
        // there, the badge is that of 1200. Without it the score stays negative and the badge is
        // hidden.
        const int score = record.Score >= 0 || !GameData::MyPlayerInfo ? record.Score : GameData::MyPlayerInfo->score;
        league->GetNode()->SetActive(score >= 0);
        league->SetSprite(Sprite::Find(fmt::format("leagues/league{}", GameData::GetArenaLvByScore(score))));
    }
}

void ChatLineView::ShowNotice(ChatLineKind shownKind, std::string_view key, std::vector<std::string> params,
                              Callback<> onAction, std::int64_t sentAt) {
    kind = shownKind;
    sender = 0;
    action = std::move(onAction);
    ShowOnly(NoticePart);
    const Ref<LanguageLabel> words = NoticePart->Find<LanguageLabel>("Words");
    // The parameters go in as given, so a caller passes a player's name through Markup::Literal
    // first.
    words->Show(key, std::move(params));
    NoticePart->Find<Text>("Time")->SetText(sentAt > 0 ? TimeText(sentAt, DateTime::Now().UnixSeconds()) : "");
    const std::string_view actionKey = ActionKey(kind);
    if (ActionButton) {
        // The test reads the member, as the callback was moved out of the parameter above. A room
        // invitation without a callback thus shows no button.
        ActionButton->SetActive(!actionKey.empty() && static_cast<bool>(action));
    }
    if (ActionLabel && !actionKey.empty()) {
        ActionLabel->UpdateValue(actionKey);
    }
}

void ChatLineView::ShowOnly(const Ref<Node>& part) const {
    for (const Ref<Node>& each : {TalkPart, OwnTalkPart, NoticePart}) {
        each->SetActive(each == part);
    }
}

void ChatLineView::OnAction() {
    Audio::Play(SoundMgr::ButtonOn);
    action();
}

void ChatLineView::OnAvatar() {
    // A talk action takes precedence over the profile, even for sender 0. Without one, sender 0
    // has no profile to open and the tap does nothing.
    if (kind == ChatLineKind::Talk && talkAction) {
        talkAction();
    } else if (kind == ChatLineKind::Talk && sender != 0) {
        Audio::Play(SoundMgr::ButtonOn);
        if (MenuServices* menu = MenuServices::Current()) {
            menu->OpenPlayerInfo(sender);
        }
    }
}

std::string ChatLineView::TimeText(std::int64_t sentAt, std::int64_t now) {
    const Calendar sent = DateTime::FromUnixSeconds(sentAt).Local();
    const Calendar today = DateTime::FromUnixSeconds(now).Local();
    // Calendar days are compared, not hours passed: a line sent on 5 March at 23:50 and read at
    // 00:10 shows 03.05, not 23:50.
    if (sent.Year == today.Year && sent.Month == today.Month && sent.Day == today.Day) {
        return fmt::format("{:02}:{:02}", sent.Hour, sent.Minute);
    }
    return fmt::format("{:02}.{:02}", sent.Month, sent.Day);
}
