/*
 * Leads from a list of areas to a list of that area's countries and raises Chosen with the
 * abbreviation picked. Open groups the country table by area, and ShowList fills and shows one of
 * the two views. The row indices that come back are positions in those groups, so labels must be
 * built in the same order.
 */
#include "ui/menu/profile/CountryPicker.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/ScrollView.h"
#include "ui/menu/profile/CountryItemUI.h"

REGISTER(CountryPicker);

namespace {

// Falls back to the abbreviation when the config has no text for the current language.
std::string NameOf(const std::string& abbr) {
    const CfgMgr::Value name = CfgMgr::GetConfigValue("country", abbr, GameData::Language);
    return std::holds_alternative<std::string>(name) ? std::get<std::string>(name) : abbr;
}

} // namespace

void CountryPicker::Open(std::string_view region) {
    CurRegion = region;
    CountryList.clear();
    // Stays 1 if no country matches the region, so the first area is then selected.
    SelfArea = 1;
    const auto countries = CfgMgr::GetTable<Config::country>();
    for (const Config::country::Record& country : countries->records()) {
        CountryList[country.area()].push_back({country.abbr(), NameOf(country.abbr())});
        if (country.abbr() == region) {
            SelfArea = country.area();
        }
    }
    InitAreaList();
}

bool CountryPicker::StepBack() {
    // Read before the view is hidden, since it is the answer. The area list is not rebuilt, so its
    // selection remains.
    const bool showedCountries = CountryView->GetNode()->Active();
    CountryView->GetNode()->SetActive(false);
    AreaView->GetNode()->SetActive(true);
    return showedCountries;
}

void CountryPicker::InitAreaList() {
    std::vector<std::string> labels;
    // Counts up to the number of areas, so their numbers must run from 1 without gaps: areas 1, 2
    // and 4 would give rows for 1, 2 and 3.
    for (int area = 1; area <= std::ssize(CountryList); ++area) {
        labels.push_back(LanguagesTool::ConvertKey(fmt::format("area{}", area)));
    }
    ShowList(AreaView, labels, SelfArea - 1, {this, &CountryPicker::ToChooseCountry});
}

void CountryPicker::ToChooseCountry(int areaIndex) {
    // Rows count from 0 and areas from 1: row 2 is area 3.
    CurArea = areaIndex + 1;
    std::vector<std::string> labels;
    int selected = 0;
    for (const Country& country : CountryList.at(CurArea)) {
        if (country.Abbr == CurRegion) {
            // The size before the push is the index this country is about to get. If the current
            // country lies in another area, the first row stays selected.
            selected = static_cast<int>(labels.size());
        }
        labels.push_back(country.Name);
    }
    ShowList(CountryView, labels, selected, {this, &CountryPicker::ChangeCountryEnd});
}

void CountryPicker::ChangeCountryEnd(int index) {
    Chosen.Raise(CountryList.at(CurArea).at(index).Abbr);
}

void CountryPicker::ShowList(const Ref<ScrollView>& view, const std::vector<std::string>& labels, int selected,
                             const Callback<int>& onChosen) {
    AreaView->GetNode()->SetActive(view == AreaView);
    CountryView->GetNode()->SetActive(view == CountryView);
    const Ref<Node> list = view->GetContent()->GetNode();
    CountryItemUI::FillList(list, CountryItem, labels, onChosen);
    // Needs at least one label, and relies on FillList having removed the old rows, so that child
    // and label indices agree.
    list->Child(selected)->Get<CountryItemUI>()->Select();
    // The view may still be scrolled to where an earlier list was left.
    view->ScrollToStart();
    view->Reveal(*list->Child(selected)->Get<Rect>());
}
