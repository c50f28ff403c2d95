#include "data/LanguagesTool.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "tests/engine/ui/Stage.h"
#include "tests/ui/MenuPlayer.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/vip/VipItemUI.h"

namespace {

using MonthlyCardItem = MenuPlayer;

struct Left {
    std::int64_t Seconds;
    std::string Shown; ///< Empty while the price shows.
};

TEST_F(MonthlyCardItem, ShowsItsPriceUntilBoughtThenTheWholeDaysLeftAndTheLastDay) {
    const Left cases[] = {
        {0, ""},
        {-5, ""},
        {86399, "今天到期"},
        {86400, LanguagesTool::ConvertKey("vip_remaining1", {"1"})},
        {30 * 86400 - 1, LanguagesTool::ConvertKey("vip_remaining1", {"29"})},
    };
    for (const Left& left : cases) {
        Stage stage("");
        Templates::Load("Shop/VipItem")->Instantiate(stage.Root);
        GameData::VipEndTime = DateTime::Now() + Duration::FromSeconds(left.Seconds);
        const Ref<VipItemUI> item = stage.Root->GetBelow<VipItemUI>();
        item->Init();
        stage.Step();
        const bool isRunning = !left.Shown.empty();
        EXPECT_EQ(stage.The<Text>("CostValue")->GetNode()->Active(), !isRunning) << left.Seconds;
        EXPECT_EQ(stage.The<Button>("Btn")->Interactable(), !isRunning) << left.Seconds;
        if (isRunning) {
            EXPECT_EQ(stage.The<LanguageLabel>("RemainingDayText")->GetText()->PlainText(), left.Shown) << left.Seconds;
        } else {
            EXPECT_EQ(stage.The<Text>("CostValue")->GetText(), "30元");
        }
        // Its daily amounts carry the sign, its totals do not.
        EXPECT_EQ(stage.The<Text>("GemNum")->GetText(), "×30");
        EXPECT_EQ(stage.The<Text>("GemNum2")->GetText(), "900");
    }
}

} // namespace
