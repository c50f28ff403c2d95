/*
 * Fills the recruit odds dialog from the config. The two rate lists are written first, and the
 * levels they show are gathered in one set, which then decides which cards are listed below.
 */
#include "ui/fleet/crew/CrewDropMgr.h"

#include "config/CfgMgr.h"
#include "engine/core/strings/Format.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/common/art/CrewCardResourceMgr.h"
#include "ui/common/language/LanguageLabel.h"

#include <set>

REGISTER(CrewDropMgr);

void CrewDropMgr::ShowRates(const Ref<Node>& row, const google::protobuf::RepeatedField<float>& shares,
                            std::set<int>& levels) {
    bool first = true;
    // The index in `shares` is the level itself, so entry 0 is passed over. The first level shown
    // uses `row` itself and later ones use copies of it. A share of 0.25 is written as 25 percent.
    for (int level = 1; level < shares.size(); ++level) {
        if (shares[level] <= 0) {
            continue;
        }
        levels.insert(level);
        const Ref<Node> shown = first ? row : row->Instantiate(row->Parent());
        first = false;
        shown->Find<Text>("Text")->SetText(std::to_string(level));
        shown->Find<Text>("Rate")->SetText(FormatShort(shares[level] * 100, 5) + "%");
    }
}

void CrewDropMgr::Init(int type) {
    const auto config = CfgMgr::Settings<Config::sailor_config>();
    const bool gold = type == 1 || type == 2;
    const bool gems = type == 3 || type == 4;
    // `Item` is only the template for the copies made below, each of which is activated on its
    // own. Hiding it before the type check means an unknown type shows no card.
    Item->SetActive(false);
    if (!gold && !gems) {
        return;
    }
    // Filled by both calls, so a level with a chance in only one of the two lists still has its
    // cards shown.
    std::set<int> levels;
    ShowRates(RateItem, gold ? config->gold_probability() : config->gem_probability(), levels);
    ShowRates(RateItem2, gold ? config->gold_quintic_probability() : config->gem_quintic_probability(), levels);
    for (const auto& card : CfgMgr::GetTable<Config::sailor>()->records()) {
        if (!levels.contains(card.level())) {
            continue;
        }
        const Ref<Node> entry = Item->Instantiate(Content);
        entry->SetActive(true);
        CrewCardResourceMgr::Ins->InitCard(entry->Find("CardPos"), card.icon_name(), card.level(), card.color(), false);
        entry->Find<LanguageLabel>("Des")->UpdateValue(fmt::format("[[sailor_name{}]]", card.id()));
    }
}
