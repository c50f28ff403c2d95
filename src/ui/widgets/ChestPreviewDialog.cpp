/*
 * Fills the preview of a chest from its table record, with the values looked up for the given
 * arena level. If at least one rarity promises a part, the layout with a cell for each rarity is
 * shown; otherwise the plain one, whose two frames are fitted to their texts. The chest camera
 * goes on before the record is looked up and off when the dialog is destroyed, so an unknown chest
 * switches it on too.
 */
#include "ui/widgets/ChestPreviewDialog.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/maths/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "ui/common/MenuServices.h"
#include "ui/widgets/ChestLight.h"

REGISTER(ChestPreviewDialog);

namespace {

constexpr int CaptainsChest = 2;
constexpr float CellSpacing = 160;
constexpr float CardFramePadding = 71;
constexpr float GoldFramePadding = 82;

/// The table writes "N" for a quality that this arena does not drop.
constexpr std::string_view NoDrop = "N";

// The text must be set before this, since the width is measured from it: a text 90 wide with the
// card padding of 71 gives a frame of 161. The height stays.
void FitWidth(Node& frame, Text& text, float padding) {
    const Ref<Rect> rect = frame.Get<Rect>();
    rect->SetSize({text.PreferredWidth() + padding, rect->Height()});
}

void ShowRate(Text& rate, const std::string& value) {
    // Hides the parent, so that whatever stands beside the rate goes with it.
    rate.GetNode()->Parent()->SetActive(value != NoDrop);
    rate.SetText(value);
}

} // namespace

void ChestPreviewDialog::OnDestroy() {
    ShowChestCamera(false);
}

void ChestPreviewDialog::ShowChestCamera(bool shown) const {
    MenuServices* menu = MenuServices::Current();
    // The flag covers both directions: a preview that did not switch the camera on must not switch
    // it off under the dialog below.
    if (UsesChestCamera && menu) {
        menu->ShowChestCamera(shown);
    }
}

void ChestPreviewDialog::ShowContents(int chestId) {
    ShowContents(chestId, GameData::MyArenaLv());
}

void ChestPreviewDialog::ShowContents(int chestId, int arenaLevel) {
    ShowChestCamera(true);
    const auto chest = CfgMgr::GetRecordById<Config::chest>(chestId);
    if (!chest) {
        Log::Warning("The preview has no chest {}", chestId);
        return;
    }
    const int lv = arenaLevel;
    Light->SetColor(ChestLight::ForLook(Entry(chest->quality(), lv)));
    if (chest->type() == CaptainsChest) {
        // CardIcons start at the first sprite and CardIcons2 at the second, so CardSprs must hold
        // at least one more than CardIcons2 has; at() throws otherwise. Other chests keep the
        // pictures they have.
        CardIcon->SetSprite(CardSprs.at(0));
        for (size_t i = 0; i < CardIcons.size(); ++i) {
            CardIcons[i]->SetSprite(CardSprs.at(i));
        }
        for (size_t i = 0; i < CardIcons2.size(); ++i) {
            CardIcons2[i]->SetSprite(CardSprs.at(i + 1));
        }
    }
    const std::array least{ToInt(Entry(chest->rare_pices(), lv)), ToInt(Entry(chest->epic_pices(), lv)),
                           ToInt(Entry(chest->legend_pices(), lv))};
    // Counts wear the "×" of the other chest contents (ChestContentsView); the gold stands bare beside its coin.
    const std::string cards = "×" + std::to_string(Entry(chest->pices_count(), lv));
    const std::string gold = std::to_string(ToInt(Entry(chest->gold(), lv)));
    const bool isGuaranteed = std::ranges::any_of(least, [](int count) { return count >= 1; });
    GoldBg->SetActive(!isGuaranteed);
    CardBg1->SetActive(!isGuaranteed);
    CardBg2->SetActive(isGuaranteed);
    if (isGuaranteed) {
        CardNum2->SetText(cards);
        GoldNum2->SetText(gold);
        ShowGuaranteed(least);
    } else {
        CardNum->SetText(cards);
        FitWidth(*Rt2, *CardNum, CardFramePadding);
        GoldNum->SetText(gold);
        FitWidth(*Rt1, *GoldNum, GoldFramePadding);
    }
    // The rare rate shows whatever its value; only the epic and legendary ones can be hidden.
    CardDropRate1->SetText(Entry(chest->rare_pices_dr(), lv));
    ShowRate(*CardDropRate2, Entry(chest->epic_pices_dr(), lv));
    ShowRate(*CardDropRate3, Entry(chest->legend_pices_dr(), lv));
}

// The cells that are shown stand on one line, centred, in the order rare, epic, legendary.
void ChestPreviewDialog::ShowGuaranteed(const std::array<int, 3>& least) {
    const std::array cells{CardRt1, CardRt2, CardRt3};
    const std::array counts{LeastCard1Num, LeastCard2Num, LeastCard3Num};
    const auto shown = static_cast<float>(std::ranges::count_if(least, [](int count) { return count >= 1; }));
    float place = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->SetActive(least[i] >= 1);
        counts[i]->SetText("×" + std::to_string(least[i]));
        if (least[i] >= 1) {
            // Places count shown cells only: for least counts 3, 0 and 1, the two cells stand at
            // -80 and 80; with all three shown they stand at -160, 0 and 160.
            cells[i]->Get<Rect>()->SetLocalX((place - shown / 2 + 0.5F) * CellSpacing);
            ++place;
        }
    }
}

void ChestPreviewDialog::ShowTips(bool show) {
    TipsToggle.Show(*this, Tips, show);
}
