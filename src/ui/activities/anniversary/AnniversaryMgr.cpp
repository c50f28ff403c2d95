/*
 * Fills the exchange panel when it is created and rewrites its token figures whenever a cell has
 * made an exchange; cells reach it through Ins, which is null once the panel is gone.
 */
#include "ui/activities/anniversary/AnniversaryMgr.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/RecycledList.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(AnniversaryMgr);

void AnniversaryMgr::OnCreate() {
    Ins = this;
    if (const auto& info = GameData::AnniversaryInfo) {
        TimeLabel->UpdateParams({Markup::Literal(info->activetime())});
    }
    // The number of cells follows the exchange counts, not the rows of sp_active.
    ListView->Show(static_cast<int>(GameData::AnniversaryHasExchangeNum.size()));
    Refresh();
}

void AnniversaryMgr::OnDestroy() {
    Ins = nullptr;
}

void AnniversaryMgr::Refresh() {
    const auto& info = GameData::AnniversaryInfo;
    TokenNum->SetText(std::to_string(info ? info->token() : 0));
    Des->UpdateParams({std::to_string(info ? info->todayhasget() : 0)});
}
