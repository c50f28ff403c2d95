/*
 * Turns a match's type, param and times into its place in a list, its texts, colours, task rows,
 * reward brackets and picture. The functions of MatchLook keep no state of their own: they read
 * the clock, the config tables and the match they are given, and both ListsBefore and ShowState
 * build on StateOf. IShowRanking first looks up the match's position in GameData::ActiveMatchList,
 * because the ranking requests take an index and not an id. ActiveMatchArt picks picture and badge
 * by type, then places the picture for a card or a detail.
 */
#include "ui/activities/matches/MatchLook.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "data/records/ActiveMatchKind.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/activities/matches/ActiveMatchRankMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"

#include <fmt/format.h>

REGISTER(ActiveMatchArt);

namespace MatchLook {
namespace {

/// Opens the progress of a task that is not yet done.
constexpr std::string_view ProgressOpen = "<color=#2B9F00>";

ActiveMatchKind KindOf(int type) {
    return static_cast<ActiveMatchKind>(type);
}

// For these types `param` is a ship id, and both NameParams and ActiveMatchArt::Show read it as
// one.
bool IsOneShip(int type) {
    return KindOf(type) == ActiveMatchKind::OneShip || KindOf(type) == ActiveMatchKind::OneShipKillRace;
}

} // namespace

// Settlement is tested first, so a match past its settlement time is Settled whatever its stage
// times say. The clock is read once, so that both tests judge the same moment. A stage that ends
// exactly now no longer counts as Running.
State StateOf(const MyActiveMatchInfo& match) {
    const DateTime now = DateTime::Now();
    if (match.settlementTime <= now) {
        return State::Settled;
    }
    return match.curEndTime > now ? State::Running : State::Waiting;
}

bool ListsBefore(const MyActiveMatchInfo& x, const MyActiveMatchInfo& y) {
    const bool xSettled = StateOf(x) == State::Settled;
    const bool ySettled = StateOf(y) == State::Settled;
    if (xSettled != ySettled) {
        return xSettled;
    }
    // The longer time left goes first, 600 seconds ahead of 60. Equal times fall through to the
    // start of the next stage, where the shorter wait goes first, and the id decides what is still
    // equal, so matches with different ids never tie.
    const int xOpen = GameData::GetNowTimeSpanSec(x.curEndTime);
    const int yOpen = GameData::GetNowTimeSpanSec(y.curEndTime);
    if (xOpen != yOpen) {
        return xOpen > yOpen;
    }
    const int xWait = GameData::GetNowTimeSpanSec(x.nextBeginTime);
    const int yWait = GameData::GetNowTimeSpanSec(y.nextBeginTime);
    if (xWait != yWait) {
        return xWait < yWait;
    }
    return x.matchId < y.matchId;
}

bool IsForClans(int type) {
    return KindOf(type) == ActiveMatchKind::Clan || KindOf(type) == ActiveMatchKind::LimitedClan;
}

std::string NameKey(int type) {
    return fmt::format("[[active_match_name{}]]", type);
}

std::string RuleKey(int type) {
    return fmt::format("[[active_match_rule{}]]", type);
}

std::string ShipName(int shipId) {
    const auto ship = CfgMgr::GetRecordById<Config::ships>(shipId);
    if (!ship) {
        return {};
    }
    std::string_view key = ship->name();
    // ConvertKey is given the bare key, so a name stored as "[[ship_7]]" is cut to "ship_7". A
    // name with both marks has at least four characters, so the length can't wrap below zero.
    if (key.starts_with("[[") && key.ends_with("]]")) {
        key = key.substr(2, key.size() - 4);
    }
    return LanguagesTool::ConvertKey(key);
}

std::vector<std::string> NameParams(const MyActiveMatchInfo& match) {
    if (IsOneShip(match.type)) {
        return {ShipName(match.param)};
    }
    return {};
}

bool HasRules(int type) {
    return IsForClans(type) || KindOf(type) == ActiveMatchKind::OneShipKillRace;
}

std::vector<Config::active_match::Record> Brackets(int type) {
    // Both clan types share the rows of type 2, and every other type uses the rows of type 1.
    const int bracketType = IsForClans(type) ? 2 : 1;
    std::vector<Config::active_match::Record> rows;
    for (const auto& row : CfgMgr::GetTable<Config::active_match>()->records()) {
        if (row.type() == bracketType) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Each case sets colour and text together, so a label that showed another state before keeps
// nothing of it. `settledKey` comes from the caller, since card and detail may word the claim
// differently.
void ShowState(LanguageLabel& label, const MyActiveMatchInfo& match, std::string_view settledKey, Color canReceiveColor,
               Color waitOpenColor) {
    const Ref<Text> text = label.GetText();
    switch (StateOf(match)) {
    case State::Settled:
        text->SetColor(canReceiveColor);
        label.Show(settledKey, {});
        break;
    case State::Running:
        text->SetColor(Color::White);
        label.Show(GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(match.curEndTime)), {});
        break;
    case State::Waiting:
        text->SetColor(waitOpenColor);
        label.Show("[[open_remaining]] " + GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(match.nextBeginTime)),
                   {});
        break;
    }
}

void ShowTasks(const std::vector<Ref<Node>>& slots, const std::vector<Msg::ActiveMatchTask>& tasks,
               Color unfinishedColor, Color finishedColor) {
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        const Ref<Node>& node = slots[slot];
        // The number of slots is the limit: tasks beyond the last slot are not shown.
        node->SetActive(slot < std::ssize(tasks));
        if (slot >= std::ssize(tasks)) {
            continue;
        }
        const Msg::ActiveMatchTask& task = tasks[slot];
        const bool done = task.progress() >= task.condition();
        const Ref<LanguageLabel> label = node->Find("Text")->Get<LanguageLabel>();
        label->GetText()->SetColor(done ? finishedColor : unfinishedColor);
        // Progress may run past the condition, so a done task shows the condition twice: 7 of 5
        // reads "5/5". An open one, 3 of 5, reads "3/5" with only the 3 in the ProgressOpen
        // colour.
        const std::string progress =
            done ? fmt::format("{}/{}", task.condition(), task.condition())
                 : fmt::format("{}{}</color>/{}", ProgressOpen, task.progress(), task.condition());
        label->Show(fmt::format("[[active_match_quest{}]]", task.cfgid()), {progress});
        node->Find("GoldNum")->Get<Text>()->SetText(std::to_string(task.rewardgold()));
        node->Find("CompleteIcon")->SetActive(done);
    }
}

int IndexOf(std::int64_t matchId) {
    const auto& list = GameData::ActiveMatchList;
    const auto found = std::ranges::find(list, matchId, [](const auto& match) { return match->matchId; });
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

// The match and the title are taken by value, because the coroutine still needs them after its
// caller has returned.
Task<> IShowRanking(Shared<MyActiveMatchInfo> match, std::string title) {
    const int index = IndexOf(match->matchId);
    // A match that has left the list has no index to ask the server with, so no ranking opens.
    if (index < 0) {
        co_return;
    }
    // Held until the coroutine ends, so it covers the wait for the answer as well as the opening
    // of the dialog.
    const LoadingGuard loading;
    if (IsForClans(match->type)) {
        const auto answer = co_await MainClient::Ins->GetActiveMatchRankClans(index);
        if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("ActiveMatchRankPanel")) {
            dialog->Get<ActiveMatchRankMgr>()->Init(answer, title);
        }
    } else {
        const auto answer = co_await MainClient::Ins->GetActiveMatchRank(index);
        if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("ActiveMatchRankPanel")) {
            dialog->Get<ActiveMatchRankMgr>()->Init(answer, title);
        }
    }
}

} // namespace MatchLook

namespace {

struct Placement {
    Vec3 Position;
    float Scale = 1;
};

constexpr float SmallPicture = 0.8F;
constexpr float ClanPicture = 0.6F;
constexpr float LargeShip = 1.5F;

// Fleet has no case of its own: it takes the default, unmoved and at full scale, on the card and
// in the detail alike.
Placement PlacementOf(ActiveMatchKind kind, ActiveMatchArt::Placing where) {
    const bool isCard = where == ActiveMatchArt::Placing::Card;
    switch (kind) {
    case ActiveMatchKind::OneShip:
    case ActiveMatchKind::OneShipKillRace:
        return isCard ? Placement{{47, 40, 0}, 1} : Placement{{167, 25, 0}, LargeShip};
    case ActiveMatchKind::TopLevel:
        return isCard ? Placement{{0, 50, 0}, SmallPicture} : Placement{{0, 20, 0}, 1};
    case ActiveMatchKind::Clan:
    case ActiveMatchKind::LimitedClan:
        return isCard ? Placement{{0, 50, 0}, ClanPicture} : Placement{{0, 0, 0}, 1};
    default:
        return {{0, 0, 0}, 1};
    }
}

} // namespace

// What `param` means depends on the type: a ship id for the two one-ship types, the badge's number
// for Fleet. The other cases don't read it.
void ActiveMatchArt::Show(const MyActiveMatchInfo& match) {
    const auto kind = static_cast<ActiveMatchKind>(match.type);
    switch (kind) {
    case ActiveMatchKind::OneShip:
    case ActiveMatchKind::OneShipKillRace:
        Icon->SetSprite(ShipResources::GetShipSprById(match.param));
        ShowBadge(kind == ActiveMatchKind::OneShip ? Icon4Type1Spr : Icon4Type5Spr);
        break;
    case ActiveMatchKind::TopLevel:
        Icon->SetSprite(IconSprs.at(0));
        ShowBadge(nullptr);
        break;
    case ActiveMatchKind::Fleet:
        Icon->SetSprite(IconSprs.at(1));
        // Badge numbers count from 1 and are held within the list: with four sprites, 0 gives the
        // first and 9 the last.
        ShowBadge(Icon4Type3Sprs.at(std::clamp(match.param, 1, static_cast<int>(Icon4Type3Sprs.size())) - 1));
        break;
    case ActiveMatchKind::Clan:
        Icon->SetSprite(IconSprs.at(2));
        ShowBadge(nullptr);
        break;
    case ActiveMatchKind::LimitedClan:
        Icon->SetSprite(IconSprs.at(2));
        ShowBadge(Icon4Type6Spr);
        break;
    default:
        // An unknown type keeps the template's picture and badge.
        return;
    }
    const Placement placement = PlacementOf(kind, Where);
    Place(placement.Position, placement.Scale);
}

void ActiveMatchArt::Place(Vec3 position, float scale) const {
    Icon->GetNode()->SetLocalPosition(position);
    Icon->GetNode()->SetLocalScale(scale);
}

// A null badge hides the node, which a later match with a badge turns on again.
void ActiveMatchArt::ShowBadge(const Shared<Sprite>& badge) const {
    Icon4Type3->GetNode()->SetActive(static_cast<bool>(badge));
    if (badge) {
        Icon4Type3->SetSprite(badge);
    }
}
