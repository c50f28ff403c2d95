#include "ui/widgets/ChestContentsView.h"

#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "engine/core/strings/Format.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/ChestContents.h"
#include "rules/Kinds.h"

#include <fmt/format.h>

REGISTER(ChestContentsView);

void ChestContentsView::Show(int chestId, int arenaLevel) {
    const ChestContents contents = ChestContents::Of(CfgMgr::All(), chestId, arenaLevel);
    const int quality = std::clamp(contents.Quality, 1, QualityCount);
    Chest->SetSprite(Sprite::Get(fmt::format("chests/chest{}", contents.ChestId == 0 ? 0 : quality)));
    Glow->SetColor(GameConfig::ChestLightColors.at(quality - 1));
    Gold->SetText(FormatGrouped(contents.Gold));
    PartCount->SetText("×" + std::to_string(contents.PartCount));
    for (size_t index = 0; index < Tiers.size(); ++index) {
        const Ref<Node>& row = Tiers.at(index);
        const bool shown = contents.ChestId != 0 && index < contents.Tiers.size() && contents.Tiers.at(index).CanDrop;
        row->SetActive(shown);
        if (!shown) {
            continue;
        }
        const ChestContents::Tier& tier = contents.Tiers.at(index);
        row->Find<Text>("Amount")->SetText("×" + FormatShort(tier.Parts));
        row->Find<Text>("Rate")->SetText(tier.DropRate);
    }
}
