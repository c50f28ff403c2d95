#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <vector>

class Image;
class LanguageLabel;
class Sprite;
class Text;

/// A clan battle room's line in the clan's chat: a room that opens, with a button that joins it; a room whose battle
/// runs; or its result, with its players. A newer record of the room fills the same line again.
class GuildBattleResultItemUI : public Component {
public:
    /// `str` is the record: room id, state ("0" lost, "1" won, "2" open, "3" fighting), then an avatar and a name for
    /// each player; an open room's record may instead end with its creator's name alone.
    void Init(const std::string& str, std::int64_t roomId, std::int64_t chatId);
    void DestroyItem();
    void JoinBtnClick();

    std::int64_t RoomId = 0;
    std::int64_t ChatId = 0;

    /// Wider rows of players are scaled down to this.
    static constexpr float WidestStrip = 1000;

private:
    REFLECT(GuildBattleResultItemUI, Component,
            Fields(Item, Avatar, PlayerName, Icon, WinSpr, FailSpr, JoinBtn, CreateText, BattleIcon),
            Actions(JoinBtnClick));

    Ref<Node> Item;
    Ref<Node> Avatar;
    Ref<Text> PlayerName;
    Ref<Image> Icon;
    Shared<Sprite> WinSpr;
    Shared<Sprite> FailSpr;
    Ref<Node> JoinBtn;
    Ref<LanguageLabel> CreateText;
    Ref<Node> BattleIcon;
    std::vector<Ref<Node>> NewInfos;
};
