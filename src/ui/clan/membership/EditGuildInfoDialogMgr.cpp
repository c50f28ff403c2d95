/*
 * Runs one form for founding a clan and for changing the own one. InitSate fills it from defaults
 * or from GameData::MyClan, and InitIcons builds the emblem grid over several frames. The controls
 * change only the dialog's own state, which goes out when Create or ModifyInfo starts its request.
 * Emblems and conditions count from 1, while pages and CurNeedCupIndex count from 0. After an
 * accepted edit, OnEdited copies the values into the local clan records and redraws the screens
 * that show them.
 */
#include "ui/clan/membership/EditGuildInfoDialogMgr.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/audio/Audio.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "ui/clan/host/GuildSceneMgr.h"
#include "ui/clan/membership/GuildIconUI.h"
#include "ui/clan/page/GuildInfoMgr.h"
#include "ui/clan/page/GuildMainMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/profile/GuildFlagMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/FoldPanel.h"

#include <cmath>

REGISTER(EditGuildInfoDialogMgr);

namespace {

// Rounds up, so a partly filled last page counts: (88 + 24 - 1) / 24 is 4, and the last page holds
// 16 emblems.
constexpr int PageCount = (EditGuildInfoDialogMgr::IconCount + EditGuildInfoDialogMgr::IconsPerPage - 1) /
                          EditGuildInfoDialogMgr::IconsPerPage;
// Spreads the building of the grid over frames: 88 cells at 5 a frame pause 17 times.
constexpr int CellsPerFrame = 5;
constexpr float SlideSeconds = 0.15f;
constexpr int ConditionCount = 3;

// Brings a value back into 0 to count - 1. In C++ the remainder of a negative number is negative,
// so -1 of 3 gives -1, and adding 3 before the second remainder makes it 2. `count` must not be 0.
int Wrapped(int value, int count) {
    return ((value % count) + count) % count;
}

/// A region may carry a prefix before its last "::"; the country is what follows.
std::string CountryOf(const std::string& region) {
    const size_t cut = region.rfind("::");
    return cut == std::string::npos ? region : region.substr(cut + 2);
}

const std::map<Msg::CreateClanA::Rlt, std::string_view> CreateRefusals{
    {Msg::CreateClanA::Err_Sensitive, "[[name_sensitive_prompt]]"},
    {Msg::CreateClanA::Err_Repeated, "[[repeated_name_tips]]"},
    {Msg::CreateClanA::Err_Des_Sensitive, "[[des_sensitive_prompt]]"},
};

const std::map<Msg::EditClanA::Rlt, std::string_view> EditRefusals{
    {Msg::EditClanA::Err_Sensitive, "[[name_sensitive_prompt]]"},
    {Msg::EditClanA::Err_Repeated, "[[repeated_name_tips]]"},
    {Msg::EditClanA::Err_Des_Sensitive, "[[des_sensitive_prompt]]"},
};

// A result without an entry in the table is shown by its own name, so every refusal gives the
// player some text.
template <class Rlt>
void ShowRefusal(const std::map<Rlt, std::string_view>& texts, Rlt result) {
    const auto text = texts.find(result);
    MenuMgr::Ins->ShowPromptDialog(text != texts.end() ? std::string(text->second) : ResultName(result), 1);
}

} // namespace

// InitSate runs in the callback because the dialog's component can be reached only once the dialog
// is loaded.
void EditGuildInfoDialogMgr::Open(bool isCreate) {
    MenuMgr::Ins->LoadDialog("EditGuildInfoPanel", {MenuMgr::Ins.Get(), [isCreate](const Ref<Node>& dialog) {
                                                        dialog->Get<EditGuildInfoDialogMgr>()->InitSate(isCreate);
                                                    }});
}

void EditGuildInfoDialogMgr::OnCreate() {
    Ins = this;
    // InitIcons selects the cell of CurIconIndex, so InitSate has to have set it before this
    // callback runs.
    AnimationEndCallBack = {this, [this] { Start(InitIcons()); }};
}

void EditGuildInfoDialogMgr::OnDestroy() {
    ShipResources::ClearFlagSprs();
}

// Meant to run once for each dialog, since the scores are appended to NeedCupValues without
// clearing it. What `isCreate` hides or shows here stays so for the life of the dialog.
void EditGuildInfoDialogMgr::InitSate(bool isCreate) {
    const auto arenas = CfgMgr::GetTable<Config::arena>();
    for (const auto& arena : arenas->records()) {
        NeedCupValues.push_back(arena.score());
    }
    GetNode()->FindDeep("Title")->Get<Text>()->SetWritten(isCreate ? "[[guild_create_title]]"
                                                                   : "[[guild_settings_title]]");
    GuildName->GetNode()->SetActive(!isCreate);
    GuildNameEditBtn->SetActive(!isCreate);
    GuildId->GetNode()->SetActive(!isCreate);
    SaveBtn->SetActive(!isCreate);
    CancelBtn->SetActive(!isCreate);
    NameInput->GetNode()->SetActive(isCreate);
    CreateBtn->SetActive(isCreate);
    std::string region;
    // An edit without a record of the own clan starts from the same defaults.
    if (isCreate || !GameData::MyClan) {
        CurNeedCupIndex = 0;
        CurConditionIndex = 1;
        CurIconIndex = 25;
        CrateCost = CfgMgr::Settings<Config::clan>()->create_price();
        CreateCostText->SetText(std::to_string(CrateCost));
        region = CountryOf(GameData::MyPlayerInfo->region);
        ShowDescription("");
    } else {
        const Msg::ShortClanData& clan = *GameData::MyClan;
        SetName(clan.name());
        GuildId->UpdateParams({Markup::Literal(clan.tag())});
        // Keeps the number within 1 to 88, because InitIcons uses it to index the page and the
        // cell.
        CurIconIndex = std::clamp(clan.icon(), 1, IconCount);
        ShowDescription(clan.description());
        CurConditionIndex = std::clamp(clan.condition(), 1, ConditionCount);
        // The record counts from 1, the list from 0, so 3 becomes index 2. With 10 scores a record
        // of 12 is held at index 9. The inner max keeps the upper bound at 0 for an empty table,
        // as std::clamp needs bounds in order.
        CurNeedCupIndex = std::clamp(clan.requirescoreidx() - 1, 0, std::max(0, int(NeedCupValues.size()) - 1));
        region = clan.region();
    }
    ChangeRegion(region);
    ConditionText->UpdateValue(fmt::format("[[join_guild_condition{}]]", CurConditionIndex));
    NeedCupText->SetText(NeedCupValues.empty() ? "-" : std::to_string(NeedCupValues.at(CurNeedCupIndex)));
    GuildIcon->SetSprite(ShipResources::GuildIconIns(CurIconIndex));
    // The grid can't be opened until InitIcons has built every cell and enables the button again.
    ChangeIconBtn->SetInteractable(false);
}

Task<> EditGuildInfoDialogMgr::InitIcons() {
    // A page is as wide as the window onto the strip of pages.
    const float pageWidth = IconPanelItem->GetNode()->Parent()->Get<Rect>()->Width();
    for (const Ref<Node>& page : IconPages) {
        page->Get<Rect>()->SetWidth(pageWidth);
    }
    // Cell i carries emblem i + 1 and goes to page i / 24, so i = 24, emblem 25, is the first cell
    // of the second page. IconPages needs a node for each of the four pages.
    for (int i = 0; i < IconCount; ++i) {
        const Ref<Node> cell = IconItem->Instantiate(IconPages.at(i / IconsPerPage));
        // Cells start hidden and ShowPage turns on a page at a time, so only the pages in view are
        // active.
        cell->SetActive(false);
        const Ref<GuildIconUI> icon = cell->Get<GuildIconUI>();
        icon->Init(i + 1, this);
        Icons.push_back(icon);
        if ((i + 1) % CellsPerFrame == 0) {
            co_await NextFrame();
        }
    }
    // The default emblem 25 gives (25 - 1) / 24 = 1, the second page. CurPage is -1 up to here,
    // which makes ChangePage and PageIconOnclick ignore input while the grid is unfinished.
    SetPage((CurIconIndex - 1) / IconsPerPage);
    Icons.at(CurIconIndex - 1)->SetSelected(true);
    ChangeIconBtn->SetInteractable(true);
}

// InitIcons gives all pages the same width, so the first stands for the rest.
float EditGuildInfoDialogMgr::PageWidth() const {
    return IconPages.front()->Get<Rect>()->Width();
}

void EditGuildInfoDialogMgr::ShowPage(int index, bool shown) {
    const int first = index * IconsPerPage;
    // The last page is short: it starts at 72, and the bound is 88 instead of 96.
    for (int i = first; i < std::min<int>(first + IconsPerPage, std::ssize(Icons)); ++i) {
        Icons.at(i)->GetNode()->SetActive(shown);
    }
}

// Settles on a page: marks its dot, hides the page left behind and puts the strip in place. It
// shows the new page itself only the first time, when CurPage is -1; later ScrollAnim has shown it
// already.
void EditGuildInfoDialogMgr::SetPage(int index) {
    if (index == CurPage) {
        return;
    }
    PageIcons.at(index)->SetSprite(PageIconSelecedSpr);
    if (CurPage != -1) {
        PageIcons.at(CurPage)->SetSprite(PageIconSpr);
        ShowPage(CurPage, false);
    } else {
        ShowPage(index, true);
    }
    // The strip moves left by whole pages, so page 2 at a width of 600 sits at -1200.
    IconPanelItem->SetAnchoredX(-PageWidth() * static_cast<float>(index));
    CurPage = index;
}

// Keeps both pages active during the slide. CurPage changes only at the end, through SetPage,
// which then hides the outgoing page.
Task<> EditGuildInfoDialogMgr::ScrollAnim(int outIndex, int inIndex) {
    ShowPage(inIndex, true);
    const float from = -PageWidth() * static_cast<float>(outIndex);
    const float to = -PageWidth() * static_cast<float>(inIndex);
    for (float t = 0; t < SlideSeconds; t += Time::Delta()) {
        // At 0.05 of 0.15 seconds a slide from 0 to -600 stands at -200.
        IconPanelItem->SetAnchoredX(std::lerp(from, to, t / SlideSeconds));
        co_await NextFrame();
    }
    // The loop stops short of the full time, so the exact end position is set here.
    IconPanelItem->SetAnchoredX(to);
    SetPage(inIndex);
}

void EditGuildInfoDialogMgr::ChangePage(bool toNext) {
    // With four pages, next is refused on page 3 and previous on page 0; there is no wrapping
    // round.
    if (CurPage < 0 || (toNext && CurPage >= PageCount - 1) || (!toNext && CurPage < 1)) {
        return;
    }
    Start(ScrollAnim(CurPage, CurPage + (toNext ? 1 : -1)), "slide");
}

void EditGuildInfoDialogMgr::PageIconOnclick(int page) {
    if (CurPage < 0 || page == CurPage || page < 0 || page >= PageCount) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    Start(ScrollAnim(CurPage, page), "slide");
}

// The buttons are set by the state before Toggle: an open grid is about to close, so the change
// button returns and the save button goes. Reading IsShowing after the toggle could swap them.
void EditGuildInfoDialogMgr::ShowChosseIcon() {
    ChangeIconBtn->GetNode()->SetActive(IconFold->IsShowing());
    SaveIconBtn->SetActive(!IconFold->IsShowing());
    Audio::Play(SoundMgr::ButtonOn);
    IconFold->Toggle();
}

void EditGuildInfoDialogMgr::ChangeSelectIcon(int index) {
    // Without this, choosing the same emblem again would select its cell and at once deselect it.
    if (index == CurIconIndex) {
        return;
    }
    Icons.at(index - 1)->SetSelected(true);
    Icons.at(CurIconIndex - 1)->SetSelected(false);
    CurIconIndex = index;
}

// Expects the grid to be open, since ShowChosseIcon only toggles it.
void EditGuildInfoDialogMgr::SaveIcon() {
    GuildIcon->SetSprite(ShipResources::GuildIconIns(CurIconIndex));
    ShowChosseIcon();
}

// Gives the last text taken over by ShowDescription; what is still being typed in DesInput counts
// only after EndEditDes.
std::string EditGuildInfoDialogMgr::Description() const {
    return description;
}

// Keeps the stored text and the view in step: either the text or the hint is visible, never both.
void EditGuildInfoDialogMgr::ShowDescription(const std::string& text) {
    description = text;
    Des->SetLiteral(text);
    Des->GetNode()->SetActive(!text.empty());
    DesHint->SetActive(text.empty());
}

void EditGuildInfoDialogMgr::BeginEditDes() {
    // Hiding the field takes the keyboard from it, which reports once more that typing has ended.
    if (DesInput->GetNode()->Active()) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    DesInput->GetNode()->SetActive(true);
    Des->GetNode()->SetActive(false);
    DesHint->SetActive(false);
    DesInput->SetText(description);
    DesInput->Focus();
}

void EditGuildInfoDialogMgr::EndEditDes() {
    // Ignores a report that comes when the field is already hidden, so the text is taken over once
    // for each edit.
    if (!DesInput->GetNode()->Active()) {
        return;
    }
    DesInput->GetNode()->SetActive(false);
    ShowDescription(DesInput->GetText());
}

void EditGuildInfoDialogMgr::ChangeCondition(bool toNext) {
    Audio::Play(SoundMgr::ButtonOn);
    // Shifts to a count from 0 for wrapping and back again: from 3, next gives Wrapped(3, 3) + 1 =
    // 1, and from 1, previous gives Wrapped(-1, 3) + 1 = 3.
    CurConditionIndex = Wrapped(CurConditionIndex - 1 + (toNext ? 1 : -1), ConditionCount) + 1;
    ConditionText->UpdateValue(fmt::format("[[join_guild_condition{}]]", CurConditionIndex));
}

void EditGuildInfoDialogMgr::ChangeNeedCup(bool toNext) {
    Audio::Play(SoundMgr::ButtonOn);
    // An empty list would make Wrapped divide by zero.
    if (NeedCupValues.empty()) {
        return;
    }
    CurNeedCupIndex = Wrapped(CurNeedCupIndex + (toNext ? 1 : -1), static_cast<int>(NeedCupValues.size()));
    NeedCupText->SetText(std::to_string(NeedCupValues.at(CurNeedCupIndex)));
}

void EditGuildInfoDialogMgr::ShowEditCountry() {
    Audio::Play(SoundMgr::ButtonOn);
    if (const Ref<Node> picker = MenuMgr::Ins->ShowDialog("GuildFlagPanel")) {
        // The picker hands its choice back through ChangeRegion, the same method InitSate uses, so
        // Region and the flag change together.
        picker->Get<GuildFlagMgr>()->ChangeRegion = {this, &EditGuildInfoDialogMgr::ChangeRegion};
    }
}

void EditGuildInfoDialogMgr::ChangeRegion(const std::string& region) {
    Region = region;
    Flag->SetSprite(ShipResources::FlagSpr(GameData::GetFalgName(region)));
}

void EditGuildInfoDialogMgr::ModifyName() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowDialog("ModifyGuildNameDialog");
}

// The plain name is kept beside the label because IModifyInfo has to send it along with the other
// values.
void EditGuildInfoDialogMgr::SetName(const std::string& name) {
    GuildName->SetLiteral(name);
    clanName = name;
}

// Checks the name and the price before asking the server, so these two failures cost no request.
void EditGuildInfoDialogMgr::Create() {
    if (NameInput->GetText().empty()) {
        MenuMgr::Ins->ShowPromptDialog("[[input_guild_name]]", 1);
        Audio::Play(SoundMgr::ErrorSound);
        return;
    }
    if (!MenuMgr::Ins->CheckDiamondEnough(CrateCost)) {
        Audio::Play(SoundMgr::ErrorSound);
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    Start(ICreate());
}

// The guard lasts until the coroutine ends, refusal prompt included. The trophy index goes out as
// CurNeedCupIndex + 1, the reverse of the step in InitSate.
Task<> EditGuildInfoDialogMgr::ICreate() {
    const LoadingGuard loading;
    const Msg::CreateClanA::Rlt result = co_await MainClient::Ins->CreateClan(
        NameInput->GetText(), Region, Description(), CurConditionIndex, CurNeedCupIndex + 1, CurIconIndex);
    if (result != Msg::CreateClanA::Success) {
        ShowRefusal(CreateRefusals, result);
        co_return;
    }
    CloseAnim("");
    MenuMgr::Ins->SetGem(GameData::MyPlayerInfo->gem, true);
    // Started on the menu because this dialog is closing and the fetch should not depend on it.
    MenuMgr::Ins->Start(MainClient::Ins->FetchClanActivity());
    if (GuildSceneMgr::Ins) {
        GuildSceneMgr::Ins->InitState();
    }
}

void EditGuildInfoDialogMgr::ModifyInfo() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IModifyInfo());
}

Task<> EditGuildInfoDialogMgr::IModifyInfo() {
    const LoadingGuard loading;
    // Keeps the text that was sent, so the local records get what the server accepted even if
    // `description` changes during the wait.
    const std::string sent = Description();
    const Msg::EditClanA::Rlt result = co_await MainClient::Ins->EidtClan(clanName, Region, CurConditionIndex,
                                                                          CurNeedCupIndex + 1, sent, CurIconIndex);
    if (result != Msg::EditClanA::Success) {
        ShowRefusal(EditRefusals, result);
        co_return;
    }
    OnEdited(sent);
}

// Brings the local data up to the accepted edit without fetching the clan again. All records are
// written before any screen is redrawn, since the screens read from them.
void EditGuildInfoDialogMgr::OnEdited(const std::string& sent) {
    CloseAnim("");
    if (!GameData::MyClan) {
        return;
    }
    // A generic lambda, so the same five fields are written to MyClan and TempClan whatever their
    // types.
    const auto apply = [&](auto& record) {
        record.set_condition(CurConditionIndex);
        record.set_requirescoreidx(CurNeedCupIndex + 1);
        record.set_description(sent);
        record.set_icon(CurIconIndex);
        record.set_region(Region);
    };
    Msg::ShortClanData& clan = *GameData::MyClan;
    apply(clan);
    GameData::MyPlayerInfo->clanIcon = CurIconIndex;
    // TempClan may be another clan that the player looked at, so it is touched only if the tags
    // match.
    if (GameData::TempClan && GameData::TempClan->tag() == clan.tag()) {
        apply(*GameData::TempClan);
    }
    // The list of clans may hold its own entry for this clan; it is replaced by MyClan, so that it
    // shows the edit too.
    const auto listed = std::ranges::find(GameData::Clans, clan.tag(), &Msg::ShortClanData::tag);
    if (listed != GameData::Clans.end()) {
        *listed = GameData::MyClan;
    }
    if (GuildMainMgr::Ins && GuildMainMgr::Ins->GetNode()->ActiveInScene()) {
        GuildMainMgr::Ins->Init(false);
    }
    Presence::GuildChat.SetGuildIcon.Raise();
    // This page may be showing some other clan, and then it is left alone.
    if (GuildInfoMgr::Ins && GuildInfoMgr::Ins->Tag == clan.tag() && GameData::TempClan) {
        GuildInfoMgr::Ins->Init(GameData::TempClan, false);
    }
}
