#pragma once

#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Image;
class LanguageLabel;
class Text;

/// What a player row shows. Screens fill it from whichever message their list comes in.
struct PlayerRowData {
    std::int64_t Id = 0;
    /// As the player wrote it: always shown as a literal run.
    std::string Name;
    /// The `region` of the player: border and picture (see AvatarMgr).
    std::string Avatar;
    /// Trophies, from which the arena's badge follows; below 0 shows none.
    int Score = -1;
    /// Where he is, as the server sends it for friends and clan members (0 online, -1 in a room, -2 in a battle,
    /// above 0 the seconds since he left); none shows nothing.
    std::optional<int> State;
    std::string ClanTag;
    std::string ClanName;
    int ClanIcon = 0;
    int ClanLevel = 0;
    /// A place in a ranking: 1 to 3 put their medal on the badge, others none.
    int Rank = 0;
};

/// One player in a list: picture with border, name, arena badge, medal, clan and where he is. Rows alternate their
/// background by parity, the own row is lit, and a tap opens the player's profile. Optional parts that the template
/// lacks are skipped, so that one component serves every list of players.
///
///     <PlayerRow>  ... the list's own columns ...  </PlayerRow>        <!-- content/widgets/shared/PlayerRow.xml -->
///     void FriendCell::ScrollCellIndex(int index) { Row->Show(ToRow(friends.at(index)), index); }
///
/// A row of a layout of its own takes the bare component with `<With.PlayerRow/>` and binds `Name` and `Avatar`.
class PlayerRow : public Component {
public:
    /// `index` is the row's place in its list.
    void Show(const PlayerRowData& player, int index);
    std::int64_t PlayerId() const { return player.Id; }
    const PlayerRowData& Shown() const { return player; }

    void OnClick();
    void OnClanClick();

    /// The background of a row of a ranked list: lit for the player's own, fainter on odd rows.
    static void ShowBackground(Image& background, bool isOwn, int index);

    /// The colours of the state: online, in a room, in a battle, offline.
    std::vector<Color> StateColors{Color::White, Color::White, Color::White, Color::White};

private:
    REFLECT(PlayerRow, Component, Fields(Name, Avatar, StateColors),
            Optional(Background, Arena, Badge, Place, PlaceDot, ClanIcon, ClanName), Actions(OnClick, OnClanClick));

    void ShowClan() const;
    void ShowPlace() const;

    Ref<Text> Name;
    Ref<Node> Avatar;
    Ref<Image> Background;
    Ref<Image> Arena;
    Ref<Image> Badge;
    Ref<LanguageLabel> Place;
    Ref<Image> PlaceDot;
    Ref<Image> ClanIcon;
    Ref<Text> ClanName;
    PlayerRowData player;
};
