#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <string>

class Image;
class LanguageLabel;
class Text;

/// Where a player is, as rows of friends, members and rooms show it.
enum class PlayerPlace { Unknown = 0, Offline, Menu, Room, Battle };

/// What a player row shows. Screens fill it from whichever message their list comes in.
struct PlayerRowData {
    std::int64_t Id = 0;
    /// As the player wrote it: always shown as a literal run.
    std::string Name;
    /// The `region` of the player: border and picture (see AvatarMgr).
    std::string Avatar;
    /// Trophies, from which the arena's badge follows; below 0 shows none.
    int Score = -1;
    PlayerPlace Place = PlayerPlace::Unknown;
    std::string ClanTag;
    std::string ClanName;
    int ClanIcon = 0;
    int ClanLevel = 0;
};

/// One player in a list: picture with border, name, arena badge, clan and where he is. Rows alternate their
/// background by parity, the own row is lit, and a tap opens the player's profile. Optional parts that the template
/// lacks are skipped, so that one component serves every list of players.
///
///     <PlayerRow>  ... the list's own columns ...  </PlayerRow>        <!-- content/widgets/shared/PlayerRow.xml -->
///     void FriendCell::ScrollCellIndex(int index) { Row->Show(ToRow(friends.at(index)), index); }
class PlayerRow : public Component {
public:
    /// `index` is the row's place in its list.
    void Show(const PlayerRowData& player, int index);
    std::int64_t PlayerId() const { return player.Id; }
    const PlayerRowData& Shown() const { return player; }

    void OnClick();
    void OnClanClick();

    /// The text key of a place, such as "[[presence_battle]]"; empty for `Unknown`.
    static std::string_view PlaceKey(PlayerPlace place);

private:
    REFLECT(PlayerRow, Component, Fields(Name, Avatar),
            Optional(Background, Arena, Place, PlaceDot, ClanIcon, ClanName), Actions(OnClick, OnClanClick));

    void ShowClan() const;
    void ShowPlace() const;

    Ref<Text> Name;
    Ref<Node> Avatar;
    Ref<Image> Background;
    Ref<Image> Arena;
    Ref<LanguageLabel> Place;
    Ref<Image> PlaceDot;
    Ref<Image> ClanIcon;
    Ref<Text> ClanName;
    PlayerRowData player;
};
