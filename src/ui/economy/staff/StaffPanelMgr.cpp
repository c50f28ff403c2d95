/*
 * Rolls the credits up the screen at a steady speed and closes itself at the end or on Back.
 * OnCreate hides the menu's layers and fills the text, OnStart measures that text and starts the
 * roll, and OnDestroy undoes the hiding whichever way the panel closes.
 */
#include "ui/economy/staff/StaffPanelMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/os/Input.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(StaffPanelMgr);

namespace {

constexpr float UnitsPerSecond = 80;
constexpr std::string_view HeadingColor = "#A3877AFF";
constexpr std::string_view FallbackLanguage = "Chinese";

void ShowLayer(const Ref<Node>& layer, bool shown) {
    if (layer) {
        layer->SetActive(shown);
    }
}

} // namespace

std::string StaffPanelMgr::CreditsText(std::string_view language) {
    const auto table = CfgMgr::GetTable<Config::staff>();
    const auto* descriptor = Config::staff::Record::descriptor();
    const auto* column = descriptor->FindFieldByName(std::string(language));
    // The language is looked up as a column name. GetString may only be used on a string field, so
    // a column of another type is turned down just like a missing one.
    if (column == nullptr || column->type() != google::protobuf::FieldDescriptor::TYPE_STRING) {
        column = descriptor->FindFieldByName(std::string(FallbackLanguage));
    }
    std::string text;
    const int rows = table->records_size();
    for (int i = 0; i < rows; ++i) {
        const auto& row = table->records(i);
        const std::string line = row.GetReflection()->GetString(row, column);
        const bool isLast = i == rows - 1;
        // A key containing NAME marks a row of names; other rows are coloured headings. A heading
        // ends with one line break and names with two, which leaves the empty line after a group.
        // The last row gets none.
        if (row.key().find("NAME") == std::string::npos) {
            text += fmt::format("<color={}>{}</color>", HeadingColor, line);
        } else {
            text += line;
            if (!isLast) {
                text += '\n';
            }
        }
        if (!isLast) {
            text += '\n';
        }
    }
    return text;
}

void StaffPanelMgr::OnCreate() {
    const Ref<MenuMgr> menu = MenuMgr::Ins;
    // Recorded before the layers are switched off, so that one already hidden stays hidden
    // afterwards.
    MainActive = menu->MainPanel->Active();
    DialogActive = menu->DialogPanel->Active();
    OtherActive = menu->OtherLayer->Active();
    menu->MainPanel->SetActive(false);
    menu->DialogPanel->SetActive(false);
    menu->OtherLayer->SetActive(false);
    Audio::Stop(SoundMgr::TavernSound);
    Audio::Stop(SoundMgr::DockSound);
    StaffText->SetText(CreditsText(GameData::Language));
}

void StaffPanelMgr::OnStart() {
    const float screenHeight = MenuMgr::Ins->MainCanvas->Get<Rect>()->Size().y;
    const Ref<Rect> roll = StaffText->GetRect();
    roll->SetLocalPosition({0, -screenHeight / 2});
    // With a screen 1000 high and a text of 2000, the roll goes from -500 to 2500: 3000 units at
    // 80 a second, or 37.5 seconds. A longer text takes longer but moves no faster.
    const float top = screenHeight / 2 + StaffText->PreferredHeight();
    Tween::MoveLocalY(StaffText->GetNode(), top, (top + screenHeight / 2) / UnitsPerSecond)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] { GetNode()->Destroy(); });
}

void StaffPanelMgr::OnFrame() {
    if (Input::WasBackPressed()) {
        Back();
    }
}

void StaffPanelMgr::Back() {
    Audio::Play(SoundMgr::ButtonOff);
    GetNode()->Destroy();
}

void StaffPanelMgr::OnDestroy() {
    // Back can close the panel in the middle of the roll, so the tween is ended with it.
    Tween::KillOf(StaffText->GetNode());
    if (const Ref<MenuMgr> menu = MenuMgr::Ins) {
        ShowLayer(menu->MainPanel, MainActive);
        ShowLayer(menu->DialogPanel, DialogActive);
        ShowLayer(menu->OtherLayer, OtherActive);
    }
}
