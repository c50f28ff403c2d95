/*
 * Builds the cards of a sign-in calendar and hands out a day's reward. BuildCards makes one card
 * per day, choosing frame and icon by the kind of reward, and keeps them in Items; ShowClaimed
 * then dims those already taken. IGrant credits the player's local data through Add and shows the
 * gain, except for whole ship parts, which IShowShipParts credits and presents in the chest view.
 * IGrant finds its card at Items[Id - 1], so the days have to be built in order of Id, starting
 * from 1.
 */
#include "ui/activities/signin/DaySignPanel.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Rewards.h"
#include "data/ServerValues.h"
#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "ui/activities/signin/SignRewardIcons.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/common/art/CrewCardResourceMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(DaySignPanel);

namespace {

/// The sign-in tables' kinds of reward.
enum Kind {
    Gems = 1,
    Gold,
    ShipExperience,
    Skin,
    CrewTokens,
    WholeShipParts,
    CaptainPieces,
    ModuleParts,
    CrewMember,
    SkinTokens,
};

constexpr int FirstLineLength = 4;
constexpr int DayWithItsOwnBackground = 8;
constexpr int ShipPartsChestQuality = 4;
constexpr int CrewLevelQuest = 28;
constexpr int CrewLevelParam = 2;
constexpr float ClaimedAlpha = 0.5F;

// These two kinds use the Item2 frame; the others use Item1.
bool IsWide(int kind) {
    return kind == WholeShipParts || kind == CrewMember;
}

// Skin tokens count as a reward only in the time-limited table. A kind that fails here gets no
// icon from BuildCard and nothing from IGrant.
bool IsKnown(int kind, bool timeLimited) {
    return kind >= Gems && (kind < SkinTokens || (kind == SkinTokens && timeLimited));
}

void AddCrew(int sailorId, int count) {
    // Crew already listed grows by the count; otherwise a new entry is made that starts with it.
    if (const auto crew = GameData::CrewList.ValueOr(sailorId)) {
        crew->set_ownnum(crew->ownnum() + count);
    } else {
        Msg::Crew added;
        added.set_id(sailorId);
        added.set_ownnum(count);
        GameData::CrewList[sailorId] = MakeShared<Msg::Crew>(added);
    }
    // A quest of the adventure asks for crew of a level.
    const auto sailor = CfgMgr::GetRecordById<Config::sailor>(sailorId);
    const auto& adventure = GameData::CurAdventure;
    if (!sailor || !adventure) {
        return;
    }
    const auto quest = CfgMgr::GetRecordById<Config::adventure>(adventure->id());
    // The size is tested before the entry is read, since the level asked for is the third
    // parameter and a quest row may have fewer.
    if (quest && quest->quest_type() == CrewLevelQuest && quest->param_size() > CrewLevelParam &&
        Entry(quest->param(), CrewLevelParam) == sailor->level()) {
        adventure->set_progress(adventure->progress() + 1);
    }
}

/// Adds what the day gives; the gems and gold are the caller's, since they fly in.
void Add(const DaySignPanel::Day& day) {
    MyPlayer& player = *GameData::MyPlayerInfo;
    // Gems and gold are added to the balance here too, before IGrant starts their animation.
    // WholeShipParts has no case, because IShowShipParts credits those itself.
    switch (day.Kind) {
    case Gems:
        return Increase(player.gem, day.Num);
    case Gold:
        return Increase(player.gold, day.Num);
    case ShipExperience:
        // Package ids count from 1, so id 1 raises the first number, and an id outside the list
        // changes nothing.
        if (HasEntry(GameData::ExpPackageNums, day.RewardId)) {
            Increase(GameData::ExpPackageNums[day.RewardId - 1], day.Num);
        }
        return;
    case Skin:
        if (const auto skin = GameData::AllShipSkins.ValueOr(day.RewardId)) {
            skin->set_own(true);
            skin->set_isnew(true);
        }
        return;
    case CrewTokens:
        return Increase(player.crewToken, day.Num);
    case CaptainPieces:
        return Rewards::AddCaptainPices(day.RewardId, ToInt(day.Num));
    case ModuleParts:
        // For this kind Param names the module, and a value outside the module range adds no
        // parts.
        if (day.Param >= Msg::MT_Armor && day.Param <= Msg::MT_Horns) {
            Rewards::AddShipPices(day.RewardId, day.Param, ToInt(day.Num));
        }
        return;
    case CrewMember:
        return AddCrew(day.RewardId, ToInt(day.Num));
    case SkinTokens:
        return Increase(player.skinToken, day.Num);
    default:
        return;
    }
}

} // namespace

void DaySignPanel::BuildCards(const std::vector<Day>& days, bool timeLimited) {
    for (const Day& day : days) {
        const Ref<Node> card = BuildCard(day, timeLimited);
        // Items still lacks this card when its size is read: the first four cards see 0 to 3 and
        // go to the first line, the fifth sees 4 and goes to the second.
        card->SetParent(std::ssize(Items) < FirstLineLength ? Line1Panel : Line2Panel);
        Items.push_back(card);
    }
}

// The copy is activated explicitly, so the template itself can stay hidden in the panel.
Ref<Node> DaySignPanel::Copy(const Ref<Node>& original, const Ref<Node>& parent) const {
    const Ref<Node> copy = original->Instantiate(parent);
    copy->SetActive(true);
    return copy;
}

Ref<Node> DaySignPanel::BuildCard(const Day& day, bool timeLimited) {
    // The panel's own node is only the first parent; BuildCards moves the card to its line.
    const Ref<Node> card = Copy(IsWide(day.Kind) ? Item2 : Item1, GetNode());
    const Ref<Node> bg = card->Find("Bg");
    // The special background is for the eighth day of the permanent table, and only where the
    // panel has that sprite.
    if (IsWide(day.Kind) && !timeLimited && day.Id == DayWithItsOwnBackground && Item2Bg2Spr) {
        bg->Get<Image>()->SetSprite(Item2Bg2Spr);
    }
    bg->Find<Text>("Num")->SetText("×" + std::to_string(day.Num));
    bg->Find<LanguageLabel>("Text")->UpdateParams({std::to_string(day.Id)});
    // A frame may come without a Name label, so it is looked up and tested before use.
    if (const Ref<LanguageLabel> name = bg->Find<LanguageLabel>("Name")) {
        if (day.Kind == WholeShipParts) {
            const auto ship = CfgMgr::GetRecordById<Config::ships>(day.RewardId);
            name->UpdateValue(ship ? ship->name() : "");
            if (ship) {
                // Qualities count from 1, so quality 1 takes the first colour.
                name->GetText()->OutlineColor = GameConfig::ShipNameColors.at(ship->quality() - 1);
            }
        } else if (day.Kind == CrewMember) {
            name->UpdateValue(fmt::format("[[sailor_name{}]]", day.RewardId));
        }
    }
    if (IsKnown(day.Kind, timeLimited)) {
        BuildIcon(day, timeLimited, bg->Find("ItemPos"));
    }
    return card;
}

Ref<Node> DaySignPanel::BuildIcon(const Day& day, bool timeLimited, const Ref<Node>& parent) {
    switch (day.Kind) {
    case Gems:
        return Copy(GemItem, parent);
    case Gold:
        return Copy(GoldItem, parent);
    case ShipExperience: {
        const Ref<Node> icon = Copy(ShipExpItem, parent);
        if (HasEntry(ShipExpSprs, day.RewardId)) {
            icon->Get<Image>()->SetSprite(ShipExpSprs[day.RewardId - 1]);
        }
        return icon;
    }
    case Skin:
        return SignRewardIcons::ShowSkin(Copy(ShipSkinItem, parent), day.RewardId);
    case CrewTokens:
        return Copy(CrewTokenItem, parent);
    case WholeShipParts:
        return SignRewardIcons::ShowShip(Copy(ShipItem, parent), day.RewardId);
    case CaptainPieces:
        return SignRewardIcons::ShowCaptain(Copy(CaptainItem, parent), day.RewardId, CaptainBgSprs);
    case ModuleParts:
        return SignRewardIcons::ShowModulePart(Copy(ShipPartItem, parent), day.RewardId, day.Param);
    case CrewMember:
        return SignRewardIcons::ShowCrew(Copy(CrewCardItem, parent), day.RewardId);
    // BuildCard lets only known kinds through, so skin tokens are what arrives here. A panel
    // without a template for them gets no icon.
    default:
        return timeLimited && ShipSkinTokenItem ? Copy(ShipSkinTokenItem, parent) : nullptr;
    }
}

// `claimed` is a count, taken from the first day on: 3 dims and ticks items 0 to 2. The others are
// set back to full, so it can be called again after each claim.
void DaySignPanel::ShowClaimed(int claimed) {
    for (int i = 0; i < std::ssize(Items); ++i) {
        const Ref<Node> bg = Items[i]->Find("Bg");
        bg->Get<AlphaGroup>()->Alpha = i < claimed ? ClaimedAlpha : 1.0F;
        Items[i]->Find("CompletedIcon")->SetActive(i < claimed);
    }
}

// The day is taken by value, since the coroutine may outlast the caller's copy while the cards
// load.
Task<> DaySignPanel::IGrant(Day day, bool timeLimited) {
    if (!IsKnown(day.Kind, timeLimited)) {
        co_return;
    }
    const Ref<Node> card = Items.at(day.Id - 1);
    if (day.Kind == WholeShipParts) {
        co_await IShowShipParts(day);
        co_return;
    }
    Add(day);
    if (day.Kind == Gems) {
        MenuMgr::Ins->AnimationGetDiamond(card, 0, false);
    } else if (day.Kind == Gold) {
        MenuMgr::Ins->AnimationGetGold(card, false);
    } else {
        MenuMgr::Ins->ShowTips("[[receive_success]]");
    }
}

Task<> DaySignPanel::IShowShipParts(Day day) {
    CardResourceMgr& cards = *CardResourceMgr::Ins;
    // The card view is shared, so cards left from an earlier opening are cleared before these are
    // added.
    cards.ClearCards();
    // Each of the four modules gets the full number: a Num of 10 gives 10 parts of each, 40 in
    // all. They are credited before the first wait, so the player's data doesn't depend on the
    // loading.
    for (const int module : {Msg::MT_Armor, Msg::MT_Cannon, Msg::MT_Torpedo, Msg::MT_Horns}) {
        cards.Cards.push_back({.Type = module, .Id = day.RewardId, .Num = day.Num});
        Rewards::AddShipPices(day.RewardId, module, ToInt(day.Num));
    }
    // Both loads are awaited before the panel opens, so that chest and cards are there when it
    // shows.
    co_await cards.LoadBoxObjs(0, ShipPartsChestQuality);
    co_await cards.LoadCardObjs();
    // The chest view keeps the kind of opening it had: these parts come from no chest of the server's.
    MenuMgr::Ins->ShowOpenBoxPanel();
}
