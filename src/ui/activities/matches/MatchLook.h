#pragma once

#include "config/config.pb.h"
#include "engine/core/Shared.h"
#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

#include <string>
#include <vector>

class Image;
class LanguageLabel;
class Sprite;
struct MyActiveMatchInfo;

/// What an event match looks like and does by its type, for its card, its detail, its ranking and its rewards.
namespace MatchLook {

enum class State { Settled, Running, Waiting };
/// Judged against the clock each time it is asked.
State StateOf(const MyActiveMatchInfo& match);

/// The list's order: the settled first, then the one open longest, then the one that opens soonest, then by id.
bool ListsBefore(const MyActiveMatchInfo& x, const MyActiveMatchInfo& y);

/// Clan matches rank clans, and are fought in clan battle rooms.
bool IsForClans(int type);
std::string NameKey(int type);
std::string RuleKey(int type);
/// The ship's name for the one-ship types, the name label's parameter.
std::vector<std::string> NameParams(const MyActiveMatchInfo& match);
std::string ShipName(int shipId);
bool HasRules(int type);

/// The reward brackets of its kind, in table order.
std::vector<Config::active_match::Record> Brackets(int type);

/// The state's text and colour: the claim, the stage's time left in white, or the time until the next stage.
void ShowState(LanguageLabel& label, const MyActiveMatchInfo& match, std::string_view settledKey, Color canReceiveColor,
               Color waitOpenColor);

/// Fills the slots with the match's tasks in order: their text, progress, gold and a tick once done. A slot without
/// a task hides.
void ShowTasks(const std::vector<Ref<Node>>& slots, const std::vector<Msg::ActiveMatchTask>& tasks,
               Color unfinishedColor, Color finishedColor);

/// The position of a match among the refetched list, by its id; -1 once it has left the list.
int IndexOf(std::int64_t matchId);

/// Opens its ranking, players' or clans', with that title.
Task<> IShowRanking(Shared<MyActiveMatchInfo> match, std::string title);

} // namespace MatchLook

/// The picture and the badge of an event match, by its type. It stands on the node of the picture.
class ActiveMatchArt : public Component {
public:
    enum class Placing { Card, Detail };

    void Show(const MyActiveMatchInfo& match);

    Placing Where = Placing::Card;

private:
    REFLECT(ActiveMatchArt, Component,
            Fields(Where, Icon, Icon4Type3, IconSprs, Icon4Type3Sprs, Icon4Type1Spr, Icon4Type5Spr, Icon4Type6Spr));

    void Place(Vec3 position, float scale) const;
    void ShowBadge(const Shared<Sprite>& badge) const;

    Ref<Image> Icon;
    Ref<Image> Icon4Type3;
    /// The top-level, fleet and clan pictures.
    std::vector<Shared<Sprite>> IconSprs;
    /// The fleet's badge by quality.
    std::vector<Shared<Sprite>> Icon4Type3Sprs;
    Shared<Sprite> Icon4Type1Spr;
    Shared<Sprite> Icon4Type5Spr;
    Shared<Sprite> Icon4Type6Spr;
};
REFLECT_ENUM(ActiveMatchArt::Placing, Card, Detail);
