/*
 * Manages captains and crew cards: hiring, recruiting, dismissing, crew forms and opened
 * positions. Captains live in GameData::AllCaptains and cards in CrewList, both by id, with each
 * card counting its copies. The helpers AddCard and RemoveCards hold the rule that a card is
 * listed only while a copy is owned, and FormAt turns the server's form numbers into list entries.
 * Requests use these after the answer arrives, and those that can cost currency merge balances on
 * any result.
 */
#include "net/MainClient.h"

#include "data/GameData.h"
#include "data/ServerValues.h"
#include "net/Hotfix.h"
#include "net/requests/BalanceTable.h"
#include "net/requests/Merging.h"

#include <algorithm>

namespace {

// Opened positions are counted in groups of ten, which OpenCrewPosByGem uses to find the right
// counter.
constexpr int PositionsPerGroup = 10;

// The numbers run from 1 to 6 and arrive as the plain type that RecruitCrew sends, so the order
// must not change. The free entries go gems first, then gold, unlike the paid ones.
enum RecruitType { OneForGold = 1, FiveForGold, OneForGems, FiveForGems, FreeForGems, FreeForGold };

/// A refusal brings the true record and balance too.
template <class Answer>
void MergeCaptainAction(const Answer& answer) {
    // Both checks are needed. Without a captain in the answer, protobuf returns a default one with
    // id 0, which must not be merged into a record. A captain missing from AllCaptains is not
    // added.
    if (const auto captain = GameData::AllCaptains.ValueOr(answer.captain().cfgid()); captain && answer.has_captain()) {
        captain->MergeMsg(answer.captain());
    }
    MergeBalances(answer);
}

// Adds to the gold or the gem counter. Type 2 (FiveForGold) adds 5 to gold and type 5
// (FreeForGems) adds 1 to gems; an unknown type changes neither.
void CountRecruits(int type) {
    const int cards = type == FiveForGold || type == FiveForGems ? 5 : 1;
    if (type == OneForGold || type == FiveForGold || type == FreeForGold) {
        Increase(Me().crewGoldRecruitTimes, cards);
    } else if (type == OneForGems || type == FiveForGems || type == FreeForGems) {
        Increase(Me().crewGemRecruitTimes, cards);
    }
}

/// A card that is held gains one copy; a new one is taken as it comes.
void AddCard(const Msg::Crew& card) {
    if (const auto held = GameData::CrewList.ValueOr(card.id())) {
        held->set_ownnum(Increased(held->ownnum(), 1));
    } else {
        GameData::CrewList[card.id()] = Share(card);
    }
}

void RemoveCards(int id, int count) {
    if (const auto held = GameData::CrewList.ValueOr(id)) {
        // The count is widened before it is negated, because the lowest int has no positive
        // counterpart.
        held->set_ownnum(Increased(held->ownnum(), -int64_t{count}));
        // The last copy takes the entry with it: 3 held less 3 leaves 0, and the card is erased. A
        // card that is not held is ignored.
        if (held->ownnum() < 1) {
            GameData::CrewList.erase(id);
        }
    }
}

// Forms are numbered from 1, so form 1 is entry 0 of the list. A number without an entry gives
// null, which callers have to check.
Shared<Msg::CrewForm> FormAt(int index) {
    return HasEntry(GameData::CrewFormList, index) ? GameData::CrewFormList[index - 1] : nullptr;
}

} // namespace

Task<Msg::AllCaptainsA> MainClient::GetAllCaptains() {
    PATCH_POINT(MainClient::GetAllCaptains);
    auto answer = co_await DoRequestEasy(Msg::AllCaptainsR());
    for (const Msg::Captain& message : answer.captains()) {
        const Shared<MyCaptain> captain = MyCaptain::ParseMsg(message);
        // Each record is built anew from the message, so the local flag is loaded again here;
        // otherwise it would be lost on every fetch.
        captain->IsLoked = GameData::LoadLooked(GameData::LookedCaptain, captain->CfgId);
        // Replaces the stored object, so a pointer taken earlier goes on showing the old captain.
        GameData::AllCaptains[captain->CfgId] = captain;
    }
    co_return answer;
}

Task<Msg::HireCaptainA::Rlt> MainClient::HireCaptain(int captainId) {
    PATCH_POINT(MainClient::HireCaptain, captainId);
    Msg::HireCaptainR request;
    request.set_captaincfgid(captainId);
    const auto answer = co_await DoRequestEasy(request);
    MergeCaptainAction(answer);
    co_return answer.rlt();
}

Task<Msg::UpgradeCaptainA::Rlt> MainClient::UpgradeCaptain(int captainId) {
    PATCH_POINT(MainClient::UpgradeCaptain, captainId);
    Msg::UpgradeCaptainR request;
    request.set_captaincfgid(captainId);
    const auto answer = co_await DoRequestEasy(request);
    MergeCaptainAction(answer);
    co_return answer.rlt();
}

Task<> MainClient::ChangeMyCaptain(int captainId) {
    PATCH_POINT(MainClient::ChangeMyCaptain, captainId);
    Msg::ChangeCaptainR request;
    request.set_captainid(captainId);
    const auto answer = co_await DoRequestEasy(request);
    if (answer.ok()) {
        Me().nowCaptain = captainId;
    }
}

Task<> MainClient::ChangeCaptain4Ship(int shipId, int captainId) {
    PATCH_POINT(MainClient::ChangeCaptain4Ship, shipId, captainId);
    Msg::ChangeCaptain4ShipR request;
    request.set_shipid(shipId);
    request.set_captaincfgid(captainId);
    const auto answer = co_await DoRequestEasy(request);
    if (const auto ship = GameData::AllShips.ValueOr(shipId); ship && answer.ok()) {
        ship->CaptainId = captainId;
        // The player's current captain follows only when the changed ship is the one in use.
        if (shipId == Me().nowShip) {
            Me().nowCaptain = captainId;
        }
    }
}

Task<> MainClient::GetCrewInfo() {
    PATCH_POINT(MainClient::GetCrewInfo);
    const auto answer = co_await DoRequestEasy(Msg::GetCrewInfoR());
    // Cleared after the answer is in, so the old cards remain available while the request is under
    // way.
    GameData::CrewList.clear();
    for (const Msg::Crew& card : answer.crews()) {
        GameData::CrewList[card.id()] = Share(card);
    }
}

Task<Msg::RecruitCrewA> MainClient::RecruitCrew(int type) {
    PATCH_POINT(MainClient::RecruitCrew, type);
    Msg::RecruitCrewR request;
    request.set_recruittype(type);
    auto answer = co_await DoRequestEasy(request);
    // Only a successful recruit counts. Cards, free timers and balances below are taken from the
    // answer on any result.
    if (answer.rlt() == Msg::RecruitCrewA::Success) {
        CountRecruits(type);
    }
    // Cards are added one by one, so duplicates in one draw add up: a new card sent twice with one
    // copy each is stored with 1 and then raised to 2.
    std::ranges::for_each(answer.crews(), AddCard);
    Me().crewFreeTime4Gem = SecondsFromNow(answer.crewgemfreeremainingtime());
    Me().crewFreeTime4Gold = SecondsFromNow(answer.crewgoldfreeremainingtime());
    MergeBalances(answer);
    co_return answer;
}

Task<Msg::RecruitCrewByTokenA::Rlt> MainClient::RecruitCrewByToken(int crewId) {
    PATCH_POINT(MainClient::RecruitCrewByToken, crewId);
    Msg::RecruitCrewByTokenR request;
    request.set_crewid(crewId);
    const auto answer = co_await DoRequestEasy(request);
    if (answer.rlt() == Msg::RecruitCrewByTokenA::Success) {
        Msg::Crew card;
        card.set_id(crewId);
        // The answer is not read for the card, so it is built here. AddCard stores a new card as
        // it is, and without this count it would be listed with 0 copies.
        card.set_ownnum(1);
        AddCard(card);
    }
    MergeBalances(answer);
    co_return answer.rlt();
}

Task<Msg::ChangeCrewFormNameA::Rlt> MainClient::ChangeCrewFormName(int crewFormIndex, std::string name) {
    PATCH_POINT(MainClient::ChangeCrewFormName, crewFormIndex, name);
    Msg::ChangeCrewFormNameR request;
    request.set_crewformindex(crewFormIndex);
    request.set_name(name);
    const auto answer = co_await DoRequestEasy(request);
    // The form keeps its old name if the server refuses the new one.
    if (const auto form = FormAt(crewFormIndex); form && answer.rlt() == Msg::ChangeCrewFormNameA::Success) {
        form->set_name(name);
    }
    co_return answer.rlt();
}

Task<bool> MainClient::ChangeCrewForm(int crewFormIndex, int crewIndex, int oldCrewId, int newCrewId) {
    PATCH_POINT(MainClient::ChangeCrewForm, crewFormIndex, crewIndex, oldCrewId, newCrewId);
    Msg::ChangeCrewFormR request;
    request.set_crewformindex(crewFormIndex);
    request.set_crewindex(crewIndex);
    request.set_oldcrewid(oldCrewId);
    request.set_newcrewid(newCrewId);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.ok();
}

Task<bool> MainClient::ChangeCrewForm4Ship(int shipId, int crewFormIndex) {
    PATCH_POINT(MainClient::ChangeCrewForm4Ship, shipId, crewFormIndex);
    Msg::ChangeCrewForm4ShipR request;
    request.set_shipid(shipId);
    request.set_crewformindex(crewFormIndex);
    const auto answer = co_await DoRequestEasy(request);
    if (const auto ship = GameData::AllShips.ValueOr(shipId); ship && answer.ok()) {
        ship->CrewFromIndex = crewFormIndex;
    }
    co_return answer.ok();
}

Task<Msg::DismissOneCrewA> MainClient::DismissOneCrew(int crewId, int crewFormIndex, int crewIndex) {
    PATCH_POINT(MainClient::DismissOneCrew, crewId, crewFormIndex, crewIndex);
    Msg::DismissOneCrewR request;
    request.set_crewid(crewId);
    request.set_crewformindex(crewFormIndex);
    request.set_crewindex(crewIndex);
    auto answer = co_await DoRequestEasy(request);
    if (answer.rlt() == Msg::DismissOneCrewA::Success) {
        RemoveCards(crewId, 1);
    }
    MergeBalances(answer);
    // Dismissing a card can change forms that used it, and the server sends those back. A form
    // number with no local entry is skipped.
    for (const Msg::CrewForm& changed : answer.changedforms()) {
        if (const auto form = FormAt(changed.index())) {
            form->set_formstr(changed.formstr());
        }
    }
    co_return answer;
}

Task<Msg::DismissAllCrewA> MainClient::DismissAllCrew(std::vector<Msg::Crew> crewsList) {
    PATCH_POINT(MainClient::DismissAllCrew, crewsList);
    Msg::DismissAllCrewR request;
    // The cards are copied into the request, so crewsList is still intact for the removal after
    // the await.
    request.mutable_crews()->Add(crewsList.begin(), crewsList.end());
    auto answer = co_await DoRequestEasy(request);
    if (answer.rlt() == Msg::DismissAllCrewA::Success) {
        for (const Msg::Crew& dismissed : crewsList) {
            // In this list ownnum is the number of copies to dismiss, not the number held.
            RemoveCards(dismissed.id(), dismissed.ownnum());
        }
    }
    MergeBalances(answer);
    co_return answer;
}

Task<Msg::OpenCrewPosByGemA::Rlt> MainClient::OpenCrewPosByGem(int index) {
    PATCH_POINT(MainClient::OpenCrewPosByGem, index);
    Msg::OpenCrewPosByGemR request;
    request.set_index(index);
    const auto answer = co_await DoRequestEasy(request);
    // A position the server reports as already open is treated like a fresh success, so the
    // group's count rises in both cases.
    const bool open =
        answer.rlt() == Msg::OpenCrewPosByGemA::Success || answer.rlt() == Msg::OpenCrewPosByGemA::Err_HasOpen;
    // Positions start at 1, so 1 is taken off before dividing: 1 to 10 give group 0, and 11 to 20
    // give group 1. Sixty-four bits keep the subtraction from overflowing.
    const int64_t group = (int64_t{index} - 1) / PositionsPerGroup;
    // HasEntry counts from 1 while the list is indexed from 0, hence group + 1 here and group
    // below.
    if (open && HasEntry(Me().crewOpenState, group + 1)) {
        Increase(Me().crewOpenState[group], 1);
    }
    MergeBalances(answer);
    co_return answer.rlt();
}
