/*
 * Draws a PanelRequest as a panel made from a template, and passes on the player's answer. Show
 * creates the panel, fills it and adds it to the list of open ones, whose last is the one the back
 * key closes. Choose ends a panel: it destroys the node and hands over the chosen value with the
 * typed text. The confirm button is disabled while a countdown runs or a field that is shown holds
 * no text.
 */
#include "platform/local/SystemPanel.h"

#include "data/LanguagesTool.h"
#include "engine/os/Input.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Register.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TextInput.h"

REGISTER(SystemPanel);

namespace {

/// The frontmost is last.
std::vector<Ref<SystemPanel>> openPanels;

const FrameSystem backKey(FramePhase::Input, [] {
    // The order matters: IsAnyOpen first drops finished panels, so back() is a live one, and with
    // none open the back press is left for others to take.
    if (SystemPanel::IsAnyOpen() && Input::TakeBackPress()) {
        openPanels.back()->Close();
    }
});

/// An empty text hides the node.
void ShowOrHide(const Ref<Node>& holder, const std::string& text) {
    holder->SetActive(!text.empty());
    holder->GetBelow<Text>()->SetText(LanguagesTool::Compose(text));
}

} // namespace

Ref<SystemPanel> SystemPanel::Show(const PanelRequest& request, Answer onAnswer) {
    const Ref<Node> root = Templates::Load("Platform/SystemPanel")->Instantiate();
    root->KeepAlive();
    const Ref<SystemPanel> panel = root->Get<SystemPanel>();
    panel->answer = std::move(onAnswer);
    panel->Fill(request);
    openPanels.push_back(panel);
    Opened.Raise(root->Find("Shade"));
    return panel;
}

bool SystemPanel::IsAnyOpen() {
    // One that has answered goes at the end of the frame, and hears the back key no more.
    std::erase_if(openPanels, [](const Ref<SystemPanel>& panel) { return !panel || panel->GetNode()->IsDoomed(); });
    return !openPanels.empty();
}

void SystemPanel::Fill(const PanelRequest& request) {
    Title->SetText(LanguagesTool::Compose(request.Title));
    Icon->SetSprite(Sprite::Find(request.Icon));
    Icon->GetNode()->SetActive(!request.Icon.empty());
    ShowOrHide(Message->GetNode(), request.Text);
    Detail->GetNode()->SetActive(!request.Detail.empty());
    Detail->SetLiteral(request.Detail);
    PageView->SetActive(!request.Page.empty());
    Page->SetLiteral(request.Page);
    // Comes after the page's text is set, because it measures the content.
    FitPage();
    EntryView->SetActive(!request.Entries.empty());
    for (const PanelRequest::Option& entry : request.Entries) {
        AddEntry(entry);
    }
    ShowOrHide(Field->GetNode(), request.InputHint);
    Field->Limit = request.InputLimit;
    ShowOrHide(Confirm->GetNode(), request.Confirm);
    ShowOrHide(Cancel->GetNode(), request.Cancel);
    // Comes after the field is shown or hidden, because it reads whether the field is active.
    RefreshConfirm();
}

void SystemPanel::FitPage() {
    const Ref<Rect> view = PageView->Get<Rect>();
    const Ref<ScrollView> scroll = PageView->Get<ScrollView>();
    view->Settle();
    // A window 400 high with content of 250 leaves 150 to spare, and the view shrinks by that.
    // Content of 600 gives -200, so the view keeps its height and the text scrolls.
    const float spare = scroll->WindowSize().y - scroll->GetContent()->Size().y;
    if (spare > 0) {
        view->SetHeight(view->Size().y - spare);
    }
}

Ref<Rect> SystemPanel::PageViewOf() const {
    return PageView->Active() ? PageView->Get<Rect>() : nullptr;
}

void SystemPanel::AddEntry(const PanelRequest::Option& entry) {
    const Ref<Node> row = EntryRow->Instantiate(EntryRow->Parent());
    row->SetActive(true);
    row->Find<Text>("Label")->SetLiteral(entry.Label);
    row->Find<Text>("Note")->SetText(LanguagesTool::Compose(entry.Note));
    // The value is copied, since the request may be gone by the time of the click.
    row->Get<Button>()->Clicked.Join(this, [this, value = entry.Value] { Choose(value); });
}

void SystemPanel::HoldConfirm(int seconds) {
    secondsHeld = seconds;
    RefreshConfirm();
    Start(ICountDown());
}

Task<> SystemPanel::ICountDown() {
    const Ref<Text> label = Confirm->GetNode()->GetBelow<Text>();
    // The label is remembered so that the count never piles up: "Done" held for 3 seconds shows
    // "Done (3)", "Done (2)", "Done (1)" and then "Done" again.
    const std::string words = label->GetText();
    for (; secondsHeld > 0; --secondsHeld) {
        label->SetText(fmt::format("{} ({})", words, secondsHeld));
        co_await RealSeconds(1);
    }
    label->SetText(words);
    RefreshConfirm();
}

void SystemPanel::RefreshConfirm() {
    // Spaces alone count as no text.
    const bool lacksText = Field->GetNode()->Active() && Trim(Field->GetText()).empty();
    Confirm->SetInteractable(secondsHeld == 0 && !lacksText);
}

void SystemPanel::OnConfirm() {
    if (Confirm->Interactable()) {
        Choose(PanelRequest::Confirmed);
    }
}

void SystemPanel::Choose(const std::string& value) {
    // Destroyed before the answer is given, so that code run by the answer no longer counts this
    // panel as open and can show another. The node lasts until the end of the frame, so the field
    // can still be read below.
    GetNode()->Destroy();
    // The stored answer is emptied before it is called, so a second choice in the same frame
    // cannot repeat it.
    std::exchange(answer, nullptr)(value, std::string(Trim(Field->GetText())));
}
