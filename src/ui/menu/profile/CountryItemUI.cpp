/*
 * Builds a list of selectable rows and reports which one is tapped. FillList gives each row its
 * index and the shared callback, and a tap goes through OnClick to Select and then to that
 * callback.
 */
#include "ui/menu/profile/CountryItemUI.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER(CountryItemUI);

void CountryItemUI::FillList(const Ref<Node>& list, const Ref<Node>& row, const std::vector<std::string>& labels,
                             const Callback<int>& onChosen) {
    // The old rows leave the list at once, so that the new ones are its children from index 0.
    for (const Ref<Node>& old : list->Children()) {
        old->SetActive(false);
        old->SetParent(nullptr);
        old->Destroy();
    }
    for (int index = 0; index < std::ssize(labels); ++index) {
        const auto item = row->Instantiate<CountryItemUI>(list);
        item->GetNode()->SetName(fmt::format("Item{}", index));
        item->Index = index;
        item->onChosen = onChosen;
        item->Content->SetText(labels[index]);
    }
}

// Does not call onChosen, so a row can be preselected without counting as the player's choice.
void CountryItemUI::Select() {
    for (const Ref<CountryItemUI>& row : GetNode()->Parent()->GetAllBelow<CountryItemUI>()) {
        row->ChangeSelected(row == this);
    }
}

void CountryItemUI::OnClick() {
    Audio::Play(SoundMgr::ButtonOn);
    Select();
    // Comes last, because the receiver may close the dialog or refill a list.
    onChosen(Index);
}

void CountryItemUI::ChangeSelected(bool selected) {
    Get<Image>()->SetSprite(selected ? BgSpr2 : BgSpr1);
}
