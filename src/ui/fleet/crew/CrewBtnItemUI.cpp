/*
 * Draws a row for a crew form and passes clicks on to the host above it. The index kept while
 * drawing is the one a later click reports, so a recycled row answers for the form it shows now.
 */
#include "ui/fleet/crew/CrewBtnItemUI.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/crew/CrewFormHost.h"

REGISTER(CrewBtnItemUI);

void CrewBtnItemUI::ShowFormName(LanguageLabel& label, int index) {
    const auto& forms = GameData::CrewFormList;
    if (std::cmp_less(index, forms.size()) && !forms.at(index)->name().empty()) {
        label.UpdateValue(Markup::Literal(forms.at(index)->name()));
    } else {
        // Indices start at 0 but the shown number at 1, so form 0 is called 1.
        label.Show("[[default_crew_name]]", {std::to_string(index + 1)});
    }
}

void CrewBtnItemUI::ScrollCellIndex(int index) {
    Index = index;
    const auto host = GetNode()->GetAbove<CrewFormHost>();
    Bg->SetSprite(host->FormRowSprite(index == host->CurFormIndex()));
    ShowFormName(*Name, index);
}

void CrewBtnItemUI::Onclick() {
    GetNode()->GetAbove<CrewFormHost>()->FormBtnOnclick(Index);
}
