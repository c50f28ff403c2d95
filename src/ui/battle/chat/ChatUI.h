#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Button;
class Image;
class Sprite;
class VoiceSwitch;

/// The chat bar of a battle between players: phrases, emoji, and the switches of the voice chat.
class ChatUI : public Component {
public:
    void ShowMessage() { Toggle(Message); }
    void ShowEmoji() { Toggle(Emoji); }
    void ShowMc() { Toggle(McBg); }
    void ShowSound() { Toggle(SoundBg); }
    void HideAll(bool withSound);

    void ChooseMessage(int index);
    /// The index after the last emoji switches the showing of emoji on or off.
    void ChooseEmoji(int index);
    void ChooseMc(int index);
    void ChooseSound(int index);

    void OnStart() override;
    void OnFrame() override;

private:
    REFLECT(ChatUI, Component,
            Fields(Message, Emoji, McBg, SoundBg, McBtn, SoundBtn, SendBtns, CdMasks, EmojiItems, EmojiBtnIcon,
                   EmojiCloseIcon, EmojiCloseSpr, EmojiOpenSpr, EmojiBtnSpr1, EmojiBtnSpr2),
            Actions(ShowMessage, ShowEmoji, ShowMc, ShowSound, HideAll, ChooseMessage, ChooseEmoji, ChooseMc,
                    ChooseSound));

    void Toggle(const Ref<Node>& panel);
    void ShowOnly(const Ref<Node>& panel);
    void Send(int64_t id, int type, int index);
    void ShowEmojiSetting();

    // The panels
    Ref<Node> Message;
    Ref<Node> Emoji;
    Ref<Node> McBg;
    Ref<Node> SoundBg;

    Ref<VoiceSwitch> McBtn;
    Ref<VoiceSwitch> SoundBtn;
    /// The buttons of phrases and emoji, which share one cool-down.
    std::vector<Ref<Button>> SendBtns;
    std::vector<Ref<Image>> CdMasks;

    std::vector<Ref<Button>> EmojiItems;
    Ref<Image> EmojiBtnIcon;
    Ref<Image> EmojiCloseIcon;
    Shared<Sprite> EmojiCloseSpr;
    Shared<Sprite> EmojiOpenSpr;
    /// While emoji are shown, and while they are not.
    Shared<Sprite> EmojiBtnSpr1;
    Shared<Sprite> EmojiBtnSpr2;

    float MaxCd = 0;
    float Cd = 0;
};
