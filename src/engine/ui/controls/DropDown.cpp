/*
 * Shows the chosen option as a caption and builds a popup with a row for each option on a tap.
 * Choosing a row closes the popup and goes through SetValue, which updates the caption and reports
 * the change.
 */
#include "engine/ui/controls/DropDown.h"

#include "engine/scene/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"

REGISTER(DropDown);

void DropDown::SetValue(int index) {
    const int wanted = Clamp(index, 0, static_cast<int>(options.size()) - 1);
    // Without options the clamped index means nothing, so the emptiness is tested before value is
    // touched.
    if (!options.empty() && std::exchange(value, wanted) != wanted) {
        ShowValue();
        Change({std::int64_t{value}});
        Changed.Raise(value);
    }
}

void DropDown::OnTap(const Pointer&) {
    if (Interactable() && !open) {
        Open();
    }
}

void DropDown::OnEnable() {
    ShowValue();
}

void DropDown::OnDisable() {
    Control::OnDisable();
    Close();
}

void DropDown::Open() {
    open = Popup->Instantiate(GetRect()->GetCanvas()->GetNode());
    open->Get<Button>()->Clicked.Join(this, &DropDown::Close);
    const Ref<Node> original = open->FindDeep("Option");
    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        AddOption(*original, index);
    }

    const Rect& screen = *open->Get<Rect>();
    const Bounds own = GetRect()->BoundsIn(screen);
    const Ref<Rect> list = open->Find<Rect>("List");
    list->SetWidth(own.Size().x);
    const float half = list->Height() / 2;
    // Opens downwards if the list's lower edge stays on the screen, else upwards. With the
    // control's bottom at -250, a list of 200 and the screen's bottom at -400, it would reach
    // -450, so it goes above.
    const bool fitsBelow = own.Min.y - list->Height() >= screen.LocalBounds().Min.y;
    list->SetLocalPosition({own.Center().x, fitsBelow ? own.Min.y - half : own.Max.y + half});
}

void DropDown::AddOption(const Node& original, int index) {
    const Ref<Node> row = original.Instantiate(original.Parent());
    row->SetName(fmt::format("Option{}", index));
    row->GetBelow<Text>()->SetWritten(options.at(index));
    // Set before the handler is joined, so that showing the state cannot count as a choice.
    row->Get<Toggle>()->Show(index == value);
    row->Get<Toggle>()->Changed.Join(this, [this, index](bool) {
        // Closes before listeners hear of the change. The chosen row also closes the list when
        // tapped again, and SetValue then does nothing.
        Close();
        SetValue(index);
    });
    row->SetActive(true);
}

void DropDown::Close() {
    if (open) {
        open->Destroy();
    }
}

void DropDown::ShowValue() const {
    // The value can come from a template without SetValue's clamping, so an index out of range
    // shows an empty caption.
    Caption->SetWritten(value >= 0 && value < static_cast<int>(options.size()) ? options[value] : "");
}
