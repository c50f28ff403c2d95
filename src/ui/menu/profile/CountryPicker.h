#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

#include <map>

class ScrollView;

/// Picks a country in two steps: first an area of the world, then one of its countries.
class CountryPicker : public Component {
public:
    /// Shows the areas. The country with that abbreviation, and its area, are the ones selected at first.
    void Open(std::string_view region);

    /// From the countries back to the areas; false if those show already.
    bool StepBack();

    /// With the country's abbreviation.
    Signal<const std::string&> Chosen;

private:
    REFLECT(CountryPicker, Component, Fields(CountryItem, AreaView, CountryView));

    struct Country {
        std::string Abbr;
        std::string Name;
    };

    void InitAreaList();
    void ToChooseCountry(int areaIndex);
    void ChangeCountryEnd(int index);
    void ShowList(const Ref<ScrollView>& view, const std::vector<std::string>& labels, int selected,
                  const Callback<int>& onChosen);

    Ref<Node> CountryItem;
    Ref<ScrollView> AreaView;
    Ref<ScrollView> CountryView;

    /// By area number, from 1.
    std::map<int, std::vector<Country>> CountryList;
    std::string CurRegion;
    int SelfArea = 1;
    int CurArea = 1;
};
