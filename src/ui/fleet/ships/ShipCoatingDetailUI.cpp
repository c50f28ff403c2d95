/*
 * Shows one coating and buys it for the ship. Init must come first, since it stores the two ids
 * that the purchase later sends. Use checks the balance, then goes to Buy, directly or through the
 * question that SureContinue answers. Buy hands the price, the request IUse and the follow-up
 * OnUsed to PaidAction.
 */
#include "ui/fleet/ships/ShipCoatingDetailUI.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/audio/Audio.h"
#include "engine/core/strings/Format.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/ships/ShipCoatingListUI.h"
#include "ui/fleet/ships/ShipsDetailSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/rules/RulesMgr.h"
#include "ui/widgets/PaidAction.h"

REGISTER(ShipCoatingDetailUI);

namespace {

constexpr int SecondsPerHour = 3600;

} // namespace

void ShipCoatingDetailUI::Init(int shipId, int coatingId) {
    ShipId = shipId;
    CoatingId = coatingId;
    const auto coating = CfgMgr::GetRecordById<Config::coating>(coatingId);
    // The ids are stored by now, but the texts keep their former content. Use looks the row up
    // again and refuses with a sound.
    if (!coating) {
        return;
    }
    Name->UpdateValue(fmt::format("[[coating_name{}]]", coatingId));
    // The length is kept in seconds and divided as whole numbers: 7200 gives 2, and 5400 gives 1.
    TimeText->UpdateParams({std::to_string(coating->dur() / SecondsPerHour)});
    Cost->SetText(std::to_string(coating->price()));
    const auto ship = GameData::AllShips.ValueOr(shipId);
    // Any running coating shows the note, not just the one on display; IsRunning is the stricter
    // test.
    ContinueText->SetActive(ship && ship->CoatingId >= 1 && ship->CoatingOverTime > DateTime::Now());
    std::string effects;
    if (coating->add_attr_rate() > 0) {
        effects = LanguagesTool::ConvertKey("coating_effect1", {FormatFixed(coating->add_attr_rate(), 1)});
    }
    if (coating->add_speed() > 0) {
        // The line break is added only after a first effect, so a coating that gives speed alone
        // starts on the first line.
        effects += (effects.empty() ? "" : "\n") +
                   LanguagesTool::ConvertKey("coating_effect2", {FormatFixed(coating->add_speed(), 1)});
    }
    Content->SetText(effects);
}

// True only while the ship wears this very coating and its time is not over. An expired one still
// has its id on the ship, so the id alone would not do.
bool ShipCoatingDetailUI::IsRunning() const {
    const auto ship = GameData::AllShips.ValueOr(ShipId);
    return ship && ship->CoatingId == CoatingId && ship->CoatingOverTime > DateTime::Now();
}

void ShipCoatingDetailUI::Use() {
    const auto coating = CfgMgr::GetRecordById<Config::coating>(CoatingId);
    // The balance is checked before the question, so that nobody is asked to confirm what they
    // cannot pay for.
    if (!coating || !Paid->CheckBalance({Currency::Gems, coating->price()})) {
        Audio::Play("ErrorSound");
        return;
    }
    Audio::Play("ButtonOn");
    if (IsRunning()) {
        MenuMgr::Ins->ShowPromptDialog("[[coating_continue_tips]]", 2)
            ->SetBtn1ClickedEvent({this, &ShipCoatingDetailUI::SureContinue});
        return;
    }
    Buy();
}

void ShipCoatingDetailUI::SureContinue() {
    Audio::Play("ButtonOn");
    Buy();
}

void ShipCoatingDetailUI::Buy() {
    const auto coating = CfgMgr::GetRecordById<Config::coating>(CoatingId);
    Paid->Run({.Cost = {Currency::Gems, coating->price()},
               .Send = [this] { return IUse(); },
               .OnSuccess = {this, &ShipCoatingDetailUI::OnUsed},
               .ShowsRefusal = false});
}

// The request answers only yes or no, so the outcome has two forms: code 1 with "Success", or code
// 0 with "Other".
Task<PaidOutcome> ShipCoatingDetailUI::IUse() {
    const bool success = co_await MainClient::Ins->UseCoating(CoatingId, ShipId);
    co_return PaidOutcome{.Success = success, .Code = success ? 1 : 0, .Name = success ? "Success" : "Other"};
}

void ShipCoatingDetailUI::OnUsed() {
    MenuMgr::Ins->ShowTips("[[coating_success]]");
    // The list and the scene manager may be absent; each is brought up to date only if it exists.
    if (ShipCoatingListUI::Ins) {
        ShipCoatingListUI::Ins->RefreshList();
    }
    ContinueText->SetActive(true);
    if (ShipsDetailSceneMgr::Ins) {
        ShipsDetailSceneMgr::Ins->ShowCoating();
    }
}

void ShipCoatingDetailUI::ShowRules() {
    Audio::Play("ButtonOn");
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("RulesPanel")) {
        dialog->Get<RulesMgr>()->Init("[[coating_attr_add_des]]");
    }
}
