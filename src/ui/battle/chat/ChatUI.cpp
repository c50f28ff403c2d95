/*
 * Runs the chat bar, where opening one panel closes the other three and a choice either sends a
 * quick message or changes a setting. Both kinds of message go through Send, which closes the
 * panels and starts the cool-down that OnFrame counts down on the masks and buttons. OnStart
 * removes the bar when there is no PVPMgr, and the voice choices rely on that when they use it.
 */
#include "ui/battle/chat/ChatUI.h"

#include "assets/SoundMgr.h"
#include "battle/flow/Battle.h"
#include "battle/flow/PVPMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "ui/battle/chat/QuickChat.h"
#include "ui/battle/chat/VoiceSwitch.h"

REGISTER(ChatUI);

namespace {

constexpr int EmojiSwitch = QuickChat::EmojiCount + 1;

} // namespace

void ChatUI::OnStart() {
    if (GameData::IsGuide || !Battle::IsNormal() || GameData::IsTraning || GameData::IsTraning2 || !PVPMgr::Ins) {
        GetNode()->SetActive(false);
        GetNode()->Destroy();
        return;
    }
    const auto voice = CfgMgr::Settings<Config::team_battle_config>();
    McBtn->Show(voice->battle_mic_state());
    SoundBtn->Show(voice->battle_voice_state());
    ShowEmojiSetting();
    MaxCd = static_cast<float>(CfgMgr::Settings<Config::other>()->battle_chat_cd());
}

void ChatUI::OnFrame() {
    Cd = std::max(Cd - Time::Delta(), 0.0f);
    for (const Ref<Image>& mask : CdMasks) {
        // SafeDivide covers a configured cool-down of 0, where a plain division would be 0 / 0.
        mask->SetFill(SafeDivide(Cd, MaxCd));
    }
    for (const Ref<Button>& button : SendBtns) {
        // The exact comparison works because the clamp above ends the countdown on precisely 0.
        button->SetInteractable(Cd == 0);
    }
}

void ChatUI::Toggle(const Ref<Node>& panel) {
    if (panel->Active()) {
        HideAll(true);
    } else {
        Audio::Play(SoundMgr::ButtonOn);
        ShowOnly(panel);
    }
}

void ChatUI::HideAll(bool withSound) {
    if (withSound) {
        Audio::Play(SoundMgr::ButtonOff);
    }
    // Null matches none of the panels, so all four close.
    ShowOnly(nullptr);
}

void ChatUI::ShowOnly(const Ref<Node>& panel) {
    for (const Ref<Node>& each : {Message, Emoji, McBg, SoundBg}) {
        each->SetActive(each == panel);
    }
}

void ChatUI::ChooseMessage(int index) {
    Audio::Play(SoundMgr::ButtonOn);
    // A phrase carries the id 0, whereas an emoji carries the player's own id.
    Send(0, QuickChat::PhraseType, index);
}

void ChatUI::ChooseEmoji(int index) {
    Audio::Play(SoundMgr::ButtonOn);
    // With 11 emoji, the indices 1 to 11 are sent and 12 flips the setting, which starts no
    // cool-down.
    if (index != EmojiSwitch) {
        Send(Battle::MyId(), QuickChat::EmojiType, index);
        return;
    }
    GameData::SetReceiveEmoji(!GameData::ReceiveEmoji());
    ShowEmojiSetting();
    // After switching emoji on, the panel stays open so that one can be picked straight away.
    if (!GameData::ReceiveEmoji()) {
        HideAll(false);
    }
}

void ChatUI::ChooseMc(int index) {
    Audio::Play(SoundMgr::ButtonOn);
    const int state = VoiceSwitch::OfOption(index);
    McBtn->Show(state);
    PVPMgr::Ins->SetMic(state);
    HideAll(false);
}

void ChatUI::ChooseSound(int index) {
    Audio::Play(SoundMgr::ButtonOn);
    const int state = VoiceSwitch::OfOption(index);
    SoundBtn->Show(state);
    PVPMgr::Ins->SetSpeaker(state);
    HideAll(false);
}

void ChatUI::Send(int64_t id, int type, int index) {
    HideAll(false);
    Msg::SendBattleQuickMsg message;
    message.set_id(id);
    message.set_type(type);
    message.set_index(index);
    Battle::Send(message);
    // Phrases and emoji share this value, so sending one also holds back the other.
    Cd = MaxCd;
}

void ChatUI::ShowEmojiSetting() {
    const bool areShown = GameData::ReceiveEmoji();
    EmojiCloseIcon->SetSprite(areShown ? EmojiCloseSpr : EmojiOpenSpr);
    EmojiBtnIcon->SetSprite(areShown ? EmojiBtnSpr1 : EmojiBtnSpr2);
    for (const Ref<Button>& item : EmojiItems) {
        item->SetInteractable(areShown);
    }
}
