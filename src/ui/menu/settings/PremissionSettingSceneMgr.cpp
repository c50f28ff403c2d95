/*
 * Shows a row for each permission, with a button that is live only while the permission is
 * missing. CheckBtnsState asks the platform again each time, so no state is kept here that could
 * go stale. A second panel explains a permission in words.
 */
#include "ui/menu/settings/PremissionSettingSceneMgr.h"

#include "app/App.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "platform/device/ShareMediator.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(PremissionSettingSceneMgr);

namespace {

// Rows 0 to 3 follow the table; row 4 and beyond give the same type as row 2.
int PermissionOfRow(std::size_t row) {
    constexpr std::array Rows{ShareMediator::KPermissionType_设备, ShareMediator::KPermissionType_存储,
                              ShareMediator::KPermissionType_麦克风, ShareMediator::KPermissionType_定位};
    return row < Rows.size() ? Rows[row] : ShareMediator::KPermissionType_麦克风;
}

} // namespace

void PremissionSettingSceneMgr::ToOpen(int index) {
    Audio::Play(SoundMgr::ButtonOn);
    // The index goes to the platform as it is, without PermissionOfRow, so a button must pass a
    // permission type and not its row.
    ShareMediator::OpenPermissionSystemDialog(index);
}

void PremissionSettingSceneMgr::OpenDes(int index) {
    Audio::Play(SoundMgr::ButtonOn);
    // Index 2 gives the keys premission_rules_t2 and premission_tdes2.
    DesTitle->UpdateValue(fmt::format("[[premission_rules_t{}]]", index));
    DesContent->UpdateValue(fmt::format("[[premission_tdes{}]]", index));
    DesPanel->SetActive(true);
}

void PremissionSettingSceneMgr::CloseDes() {
    Audio::Play(SoundMgr::ButtonOff);
    DesPanel->SetActive(false);
}

void PremissionSettingSceneMgr::OnCreate() {
    // The player may grant a permission on a system page outside the game, so coming back has to
    // refresh the rows.
    App::Ins->OnGainFocus.Join(this, &PremissionSettingSceneMgr::CheckBtnsState);
    ShareMediator::Instance()->OnNoticePremission.Join(this, &PremissionSettingSceneMgr::CheckBtnsState);
    CheckBtnsState();
}

void PremissionSettingSceneMgr::CheckBtnsState() {
    for (std::size_t row = 0; row < Btns.size(); ++row) {
        const bool granted = ShareMediator::IsPermissionAccept(PermissionOfRow(row));
        Btns[row]->SetInteractable(!granted);
        Btns[row]->GetNode()->Find<Text>("Text")->SetWritten(granted ? "[[has_open]]" : "[[goto_setting]]");
    }
}
